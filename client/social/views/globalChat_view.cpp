/*
 * Builds and runs the chat panel: it finds the prefab's nodes, wires taps, drags, scrolling and
 * typing to its methods, and turns collected chat lines into rows. Incoming lines wait in the
 * lobby session's pending lists, and a bus message, a tab tap, a scroll to the bottom or a new
 * showing asks a refresh method to take them. That method appends rows, jumps to the bottom and
 * empties the pending list, but leaves the list alone while the panel is hidden, another tab is
 * open or the player reads older lines. Typed text goes first through the command parser and then
 * to the table or to the lobby. Mode and tab must be set before a refresh, because they decide
 * which list may be filled.
 */
#include "client/social/views/globalChat_view.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleInfo.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/net/NetMgr.h"
#include "client/social/ChatRedPoint.h"
#include "client/social/views/globalChatItem.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "game.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

constexpr const char* kHandler = "globalChat_view";
// Indexed by eChatColor, so the order must stay white, blue, green, purple.
constexpr const char* kSprites[] = {"chat_wihte", "chat_blue", "chat_green", "chat_purple"};
// The position in this array is the number sent as the grant's type, so it must keep the order of
// gmType: "gems" is sent as 1.
constexpr const char* kGmKinds[] = {"coins", "gems", "exp", "roomtime"};

void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

// Looks at the first child only, so a button's label has to be child 0. Gives null for a null
// node, a node without children or a first child without a Text.
engine::Text* FirstChildText(engine::GameObject* node) {
    if (!node || node->childCount() == 0) return nullptr;
    return node->GetChild(0)->GetComponent<engine::Text>();
}

engine::ScrollRect* ZoneScroll(engine::GameObject* zone) {
    return zone ? zone->GetComponent<engine::ScrollRect>() : nullptr;
}

// A decimal integer of 32 bits: digits with an optional '-', nothing else.
std::optional<int32_t> ReadInt32(const std::string& text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Reaching the end is required, so "12x" and "12 " fail as well as "+5"; a number beyond 32
    // bits fails through the error code instead of wrapping.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

globalChat_view::globalChat_view() = default;

// After OnRelease this does nothing, since Register returns when the state is already the wanted
// one. It matters for a view destroyed without a release.
globalChat_view::~globalChat_view() {
    Register(false);
}

bool globalChat_view::IsFullScreenView() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, IsFullScreenView);
    return false;
}

bool globalChat_view::IsAutoDisable() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, IsAutoDisable);
    return false;
}

void globalChat_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Node;
    mask_tr = Node(root, "mask_tr");
    viewport_tr = Node(root, "viewport_tr");
    const std::string inner = "viewport_tr/innerChatNode_tr/";
    innerChatNode_tr = Node(root, "viewport_tr/innerChatNode_tr");
    tabLobbyNormal_tr = Node(root, inner + "tabLobby/tabLobbyNormal_tr");
    tabLobbyChoose_tr = Node(root, inner + "tabLobby/tabLobbyChoose_tr");
    tabTableNormal_tr = Node(root, inner + "tabTable/tabTableNormal_tr");
    tabTableChoose_tr = Node(root, inner + "tabTable/tabTableChoose_tr");
    innerLobbyChatZone_tr = Node(root, inner + "innerLobbyChatZone_tr");
    innerLobbyChatContent_tr = Node(root, inner + "innerLobbyChatZone_tr/Viewport/innerLobbyChatContent_tr");
    innerTableChatZone_tr = Node(root, inner + "innerTableChatZone_tr");
    innerTableChatContent_tr = Node(root, inner + "innerTableChatZone_tr/Viewport/innerTableChatContent_tr");
    lobbyChatNode_tr = Node(root, "viewport_tr/lobbyChatNode_tr");
    lobbyChatZone_tr = Node(root, "viewport_tr/lobbyChatNode_tr/lobbyChatZone_tr");
    lobbyChatContent_tr = Node(root, "viewport_tr/lobbyChatNode_tr/lobbyChatZone_tr/Viewport/lobbyChatContent_tr");
    mInput = ViewParts::Find<engine::InputField>(root, "viewport_tr/inputCom_tr");
    selectArea_tr = Node(root, "viewport_tr/selectArea_tr");
    curColorArea_tr = Node(root, "viewport_tr/curColorArea_tr");

    // The callbacks below outlive this call and may fire after the view is gone. They hold a
    // handle and test it on each call instead of keeping a raw pointer.
    engine::Handle<globalChat_view> self(this);
    auto bind = [self](engine::GameObject* node, std::function<void(globalChat_view&, engine::GameObject*)> action) {
        if (!node) return;
        ButtonWarp::Get(node, kClickSound)
            ->SetClickFunc([self, action = std::move(action)](engine::PointerEventData&, engine::GameObject* ob) {
                if (globalChat_view* view = self.Get()) action(*view, ob);
            });
    };

    // The colour choice: each button's colour is the number after the last "_" of its name.
    const std::string costLabel = CostLabel(singleValue::GetInt("NUM_CHAT_COLOUR"));
    for (int i = 0; i < 4; ++i) {
        _colorSps[static_cast<size_t>(i)] = LobbyViewHosts::LoadSprite(std::string(kSpriteFolder) + kSprites[i] + ".asset");
        engine::GameObject* button = selectArea_tr ? selectArea_tr->Find("btn_" + std::to_string(i)) : nullptr;
        _colorBtns[static_cast<size_t>(i)] = button;
        if (!button) continue;
        bind(button, [](globalChat_view& v, engine::GameObject* ob) {
            const std::string& name = ob ? ob->name() : std::string();
            const size_t at = name.rfind('_');
            // For "btn_2" the last '_' is at 3, so the text from 4 on, "2", gives blue's neighbour
            // green. A name without '_' or with something other than a number after it gives no
            // colour, and the tap is ignored.
            const std::optional<int32_t> color = at == std::string::npos ? std::nullopt : ReadInt32(name.substr(at + 1));
            if (color && *color >= eWhite && *color <= ePurple) v.SetChatColor(*color, false);
        });
        // When the sprite did not load, the button keeps the image it already has.
        if (auto* image = button->GetComponent<engine::Image>(); image && _colorSps[static_cast<size_t>(i)])
            image->SetSprite(_colorSps[static_cast<size_t>(i)]);
        if (engine::Text* label = FirstChildText(button))
            label->SetText(i == eWhite ? Localization::GetStr("CHAT_4") : costLabel);
    }
    bind(curColorArea_tr, [](globalChat_view& v, engine::GameObject*) { v.OpenColorChoice(); });
    if (engine::Text* label = FirstChildText(curColorArea_tr)) label->SetText(Localization::GetStr("CHAT_4"));

    Register(true);

    if (mask_tr) {
        EventListener* mask = EventListener::get(mask_tr);
        // A tap slides the panel out and hides it when the slide ends. A drag starts the same
        // movement, but the end of the drag hides the panel at once, whether or not the slide has
        // finished.
        mask->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
            if (globalChat_view* view = self.Get()) view->OnBackTap();
        };
        mask->onDragBegin = [self](engine::PointerEventData&, engine::GameObject*) {
            if (globalChat_view* view = self.Get()) view->Slide(view->viewInitPos.x, true);
        };
        mask->onDragEnd = [self](engine::PointerEventData&, engine::GameObject*) {
            if (globalChat_view* view = self.Get()) UIManager::Instance().HideView(kName, view);
        };
    }
    for (engine::GameObject* tab : {tabLobbyNormal_tr, tabLobbyChoose_tr})
        bind(tab, [](globalChat_view& v, engine::GameObject*) {
            // The tab has to switch first, because RefreshLobbyChat returns while the table tab is
            // current. If the switch already filled an empty world list from the kept lines, it
            // also emptied the pending list, and the refresh after it finds nothing to add.
            v.SetInnerShow(innerChatType::lobby);
            v.RefreshLobbyChat(GameLobby::Instance().lobbyChatDatas, v.innerLobbyChatContent_tr);
            v.JumpToBottom(chatType::Table, innerChatType::lobby);
        });
    for (engine::GameObject* tab : {tabTableNormal_tr, tabTableChoose_tr})
        bind(tab, [](globalChat_view& v, engine::GameObject*) {
            v.SetInnerShow(innerChatType::table);
            v.RefreshTableChat();
            v.JumpToBottom(chatType::Table, innerChatType::table);
        });
    // Back at the bottom of a list: its waiting lines come in.
    auto onScrolled = [self](engine::GameObject* zone, bool table) {
        engine::ScrollRect* scroll = ZoneScroll(zone);
        if (!scroll) return;
        scroll->onValueChanged.AddListener([self, table](glm::vec2 value) {
            globalChat_view* view = self.Get();
            // The vertical position is 0 at the bottom and 1 at the top, so anything above 0 means
            // the player has not come back down yet. Values below 0 count as the bottom too.
            if (!view || value.y > 0.f) return;
            if (table) {
                view->RefreshTableChat();
                return;
            }
            view->RefreshLobbyChat(GameLobby::Instance().lobbyChatDatas, view->WorldContent());
        });
    };
    onScrolled(lobbyChatZone_tr, false);
    onScrolled(innerLobbyChatZone_tr, false);
    onScrolled(innerTableChatZone_tr, true);
    if (mInput)
        mInput->onEndEdit.AddListener([self](const std::string& typed) {
            if (globalChat_view* view = self.Get()) view->OnEndEdit(typed);
        });
}

// Switches the bus and network subscriptions on or off as one set. The flag makes repeated calls
// harmless, so both OnRelease and the destructor may ask for the removal.
void globalChat_view::Register(bool on) {
    ENGINE_SLOT(globalChat_view, Register, on);
    if (on == mRegistered_) return;
    mRegistered_ = on;
    MsgMgr& bus = MsgMgr::Instance();
    if (on) {
        engine::Handle<globalChat_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_RET_ROLE_CLINE_ADD_SOME,
                                        NetHandler(this, kHandler,
                                                   [self](S2CMsgData d) {
                                                       if (globalChat_view* view = self.Get()) view->OnGainReply(d);
                                                   }),
                                        true);
        bus.Regist(eMsg::eRefreshLobbyChat, this);
        bus.Regist(eMsg::eRefreshTableChat, this);
        return;
    }
    bus.UnRegist(eMsg::eRefreshLobbyChat, this);
    bus.UnRegist(eMsg::eRefreshTableChat, this);
    // The handler is removed by the same pair of owner and name it was registered with; a
    // different kHandler here would not match it. NetMgr::Instance() is not called once
    // isRelaseIns() is true.
    if (!NetMgr::isRelaseIns())
        NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_RET_ROLE_CLINE_ADD_SOME, NetHandleKey{this, kHandler});
}

// A mode set by a scene wins over everything. Otherwise only a game in progress whose private
// state differs from NoPrivate gives Table; the lobby instance is tested for before it is read.
globalChat_view::chatType globalChat_view::CurrentMode() {
    ENGINE_SLOT_STATIC(globalChat_view, CurrentMode);
    if (sSceneMode) return *sSceneMode;
    if (!GameLobby::InGame() || !GameLobby::HasInstance()) return chatType::Lobby;
    return GameLobby::Instance().mPrivateGameState == ePrivateGameState::NoPrivate ? chatType::Lobby : chatType::Table;
}

// Prepares each showing. The first one arranges the nodes and fills the list, later ones only add
// what arrived meanwhile. The mode is worked out before either step, as both choose their list by
// it.
void globalChat_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    ChatRedPoint::Instance().SetChatDataAction([] { return 0; });
    // The slide starts from wherever the panel stands, so it is put back at its start first: it
    // then travels from x -400 to 36 each time.
    if (auto* rt = viewport_tr ? engine::RectTransform::Of(viewport_tr) : nullptr) rt->anchoredPosition = viewInitPos;
    Slide(kShownX, false);
    mCurChatType = CurrentMode();
    if (!isInit)
        ArrangeNodes();
    else
        AppendPending();
    JumpToBottom(mCurChatType, mCurInnerChatType);
    // Passing true restores the colour remembered by the lobby even if it equals the current one,
    // and keeps the price message from opening.
    SetChatColor(GameLobby::Instance().mColorSetting, true);
}

void globalChat_view::ArrangeNodes() {
    ENGINE_SLOT(globalChat_view, ArrangeNodes);
    // From here on HandleMsg accepts refresh messages; before the first showing it ignores them
    // and the lines stay pending.
    isInit = true;
    GameLobby& lobby = GameLobby::Instance();
    if (mCurChatType == chatType::Table) {
        Show(innerChatNode_tr, true);
        Show(lobbyChatNode_tr, false);
        // The tab is still Null on the first opening, so this call really switches and sets up
        // both tabs; with the tab already at table it would return at once.
        SetInnerShow(innerChatType::table);
        // The lines that waited for the first opening show in the tab it opens on.
        RefreshTableChat();
        return;
    }
    Show(innerChatNode_tr, false);
    Show(lobbyChatNode_tr, true);
    // The first filling uses the kept lines, not the pending ones. RefreshLobbyChat empties the
    // pending list whichever list it is given, so lines found in both do not show twice.
    RefreshLobbyChat(lobby.lobbyChatBackupsDatas, lobbyChatContent_tr);
}

void globalChat_view::AppendPending() {
    ENGINE_SLOT(globalChat_view, AppendPending);
    if (mCurChatType == chatType::Table && mCurInnerChatType == innerChatType::table)
        RefreshTableChat();
    else
        RefreshLobbyChat(GameLobby::Instance().lobbyChatDatas, WorldContent());
}

engine::GameObject* globalChat_view::WorldContent() const {
    ENGINE_SLOT(globalChat_view, WorldContent);
    return mCurChatType == chatType::Table ? innerLobbyChatContent_tr : lobbyChatContent_tr;
}

// Shows one tab's buttons and list and hides the other's. It has an effect only in Table mode and
// only when the tab changes.
void globalChat_view::SetInnerShow(innerChatType tab) {
    ENGINE_SLOT(globalChat_view, SetInnerShow, tab);
    if (mCurChatType != chatType::Table || tab == mCurInnerChatType) return;
    const bool world = tab == innerChatType::lobby;
    // The world list of a private table starts with the kept lines, as the lobby's does.
    const bool firstWorld = world && lobbyItemList.empty();
    Show(tabLobbyNormal_tr, !world);
    Show(tabLobbyChoose_tr, world);
    Show(tabTableNormal_tr, world);
    Show(tabTableChoose_tr, !world);
    Show(innerLobbyChatZone_tr, world);
    Show(innerTableChatZone_tr, !world);
    // Must be set before the refresh at the end of this method, which returns as long as the
    // current tab is table.
    mCurInnerChatType = tab;
    engine::GameObject* shown = world ? innerLobbyChatContent_tr : innerTableChatContent_tr;
    // The list may have been inactive until now. Rebuilding it gives IsDraging an up-to-date
    // height when a refresh follows.
    if (auto* rt = shown ? engine::RectTransform::Of(shown) : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    if (firstWorld) RefreshLobbyChat(GameLobby::Instance().lobbyChatBackupsDatas, innerLobbyChatContent_tr);
}

// Compares the content's lower edge with the viewport's. With a content height of 1000 and a
// viewport of 400, the bottom is at y = 600: -400 < -400 is false. Scrolled up to y = 500 it is
// -500 < -400, so true. Content shorter than the viewport never counts as scrolled: 200 high at y
// = 0 gives -200 < -400, false.
bool globalChat_view::IsDraging(engine::GameObject* content) {
    ENGINE_SLOT_STATIC(globalChat_view, IsDraging, content);
    auto* rt = content ? engine::RectTransform::Of(content) : nullptr;
    auto* parent = content && content->parent() ? engine::RectTransform::Of(content->parent()) : nullptr;
    if (!rt || !parent) return false;
    const float h = rt->rect().height;
    const float y = rt->anchoredPosition.y;
    const float H = parent->rect().height;
    // Cutting to whole units forgives a fraction: y = 599.5 gives -400.5, which becomes -400 and
    // still counts as the bottom.
    return static_cast<int>(y - h) < static_cast<int>(-H);
}

// Prefers the oldest spare row and builds a new one only when none is left. Handles whose row no
// longer exists are dropped on the way. The spares are shared, so a row from the world list can
// return in the table list; InitData sets it under its new content.
globalChatItem* globalChat_view::TakeRow() {
    ENGINE_SLOT(globalChat_view, TakeRow);
    while (!itemCache.empty()) {
        globalChatItem* spare = itemCache.front().Get();
        itemCache.erase(itemCache.begin());
        if (spare) return spare;
    }
    engine::GameObject* row = engine::Template::Instantiate(globalChatItem::kTemplate, nullptr);
    if (!row) {
        CustomDebug::LogError(std::string("failed to make a chat row: no template ") + globalChatItem::kTemplate);
        return nullptr;
    }
    return row->AddComponent<globalChatItem>();
}

void globalChat_view::AppendRows(const std::deque<globalChatDataItem>& lines, engine::GameObject* content,
                                 std::vector<engine::Handle<globalChatItem>>& shown, engine::Color color,
                                 bool tableLine) {
    ENGINE_SLOT(globalChat_view, AppendRows, lines, content, shown, color, tableLine);
    for (const globalChatDataItem& line : lines) {
        globalChatItem* row = TakeRow();
        // Without a row the batch ends here, and the lines after this one get no row.
        if (!row) return;
        row->InitData(line, content, color, tableLine);
        if (shown.size() >= mContainerCap) {
            // The oldest row becomes a spare; it stays on screen until it is reused.
            engine::Handle<globalChatItem> oldest = shown.front();
            if (itemCache.size() < mContainerCap) {
                shown.erase(shown.begin());
                itemCache.push_back(oldest);
            }
        }
        shown.emplace_back(row);
    }
    // Done once after the whole batch, so the content has its new height before the caller asks
    // for the jump to the bottom.
    if (auto* rt = content ? engine::RectTransform::Of(content) : nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

// Fills whichever world list the caller names. Each early return leaves the pending list
// untouched, so lines that arrive while the table tab is open, the panel is hidden or the player
// has scrolled up wait for the next refresh.
void globalChat_view::RefreshLobbyChat(const std::deque<globalChatDataItem>& lines, engine::GameObject* content) {
    ENGINE_SLOT(globalChat_view, RefreshLobbyChat, lines, content);
    if (mCurChatType == chatType::Table && mCurInnerChatType == innerChatType::table) return;
    if (!content || IsDraging(content) || isHide || lines.empty()) return;
    // The records may be the pending list itself, emptied below.
    const std::deque<globalChatDataItem> records = lines;
    AppendRows(records, content, lobbyItemList, mLobbyContentLabelColor, false);
    JumpToBottom(mCurChatType, innerChatType::lobby);
    // Clears the pending list even when the rows came from the kept lines.
    GameLobby::Instance().lobbyChatDatas.clear();
}

// The table tab's counterpart of RefreshLobbyChat, with the same waiting rules. Its rows are made
// with tableLine set, so InitData masks and escapes the text, which world lines have had done
// already.
void globalChat_view::RefreshTableChat() {
    ENGINE_SLOT(globalChat_view, RefreshTableChat);
    GameLobby& lobby = GameLobby::Instance();
    if (mCurChatType == chatType::Lobby || mCurInnerChatType != innerChatType::table) return;
    if (!innerTableChatContent_tr || IsDraging(innerTableChatContent_tr) || isHide || lobby.tableChatDatas.empty())
        return;
    const std::deque<globalChatDataItem> records = lobby.tableChatDatas;
    AppendRows(records, innerTableChatContent_tr, tableItemList, mTableContentLabelColor, true);
    JumpToBottom(chatType::Table, innerChatType::table);
    lobby.tableChatDatas.clear();
}

void globalChat_view::JumpToBottom(chatType mode, innerChatType tab) {
    ENGINE_SLOT(globalChat_view, JumpToBottom, mode, tab);
    // In Lobby mode the tab is ignored. In Table mode a tab of Null matches no list and the call
    // ends without a jump.
    engine::GameObject* zone = mode == chatType::Lobby          ? lobbyChatZone_tr
                               : tab == innerChatType::lobby ? innerLobbyChatZone_tr
                               : tab == innerChatType::table ? innerTableChatZone_tr
                                                              : nullptr;
    engine::ScrollRect* scroll = ZoneScroll(zone);
    // The jump runs as a routine on this view, so none is started while the view is inactive.
    if (!scroll || !gameObject() || !gameObject()->activeInHierarchy()) return;
    engine::Routines::Start(*this, BottomAfterTwoFrames(engine::Handle<engine::ScrollRect>(scroll)));
}

engine::Routine globalChat_view::BottomAfterTwoFrames(engine::Handle<engine::ScrollRect> zone) {
    ENGINE_SLOT_ROUTINE(globalChat_view, BottomAfterTwoFrames, zone);
    // Scrolling waits two frames so that rows added in the current frame can take their final size
    // first; the position is relative to the content's height. The list may disappear meanwhile,
    // hence the handle.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    if (engine::ScrollRect* scroll = zone.Get()) scroll->SetVerticalNormalizedPosition(0.f);
}

// Counts the cool-down for world lines. Time is added only while sending is blocked, and the
// counter returns to zero when it ends, so each cool-down starts from 0 and lasts at least 5
// seconds.
void globalChat_view::Update() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, Update);
    if (canSendLobbyMsg) return;
    mtime += engine::Time::deltaTime();
    if (mtime >= kCoolDownSeconds) {
        canSendLobbyMsg = true;
        mtime = 0.0;
    }
}

bool globalChat_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(globalChat_view, HandleMsg, sender, ms, extra);
    // Nothing is lost by ignoring a message here: the lines remain in the pending lists and OnShow
    // picks them up.
    if (isHide || !isInit) return false;
    if (ms == eMsg::eRefreshLobbyChat)
        RefreshLobbyChat(GameLobby::Instance().lobbyChatDatas, WorldContent());
    else if (ms == eMsg::eRefreshTableChat)
        RefreshTableChat();
    return false;
}

void globalChat_view::OnEndEdit(const std::string& typed) {
    ENGINE_SLOT(globalChat_view, OnEndEdit, typed);
    // The command test comes first so that a command is never posted as chat. Ordinary text is
    // then cut to 80 UTF-16 units, where a character outside the basic plane, such as most emoji,
    // takes two.
    if (AnalysisGMCommder(typed)) return;
    if (typed.empty()) return;
    SendLine(engine::Utf8::TruncateUtf16(typed, kMaxUnits));
}

// Sends to the table or to the world, depending on the open tab. Table lines skip the cool-down,
// level and gold checks below. World lines must pass all three, and a refused line stays in the
// input field so the player can send it later.
void globalChat_view::SendLine(const std::string& text) {
    ENGINE_SLOT(globalChat_view, SendLine, text);
    GameLobby& lobby = GameLobby::Instance();
    if (mCurChatType == chatType::Table && mCurInnerChatType == innerChatType::table) {
        game::RoomChat chat;
        chat.set_id(RoleInfo::Instance().mSelfId());
        chat.set_messagecontext(text);
        // A handler set in mWeb takes the line; otherwise it goes out on the message bus.
        if (gamechat_view_v1::mWeb)
            gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
        else
            MsgMgr::Instance().SendMsg(0, eMsg::eGameChat, std::any(chat));
        if (mInput) mInput->SetText("");
        return;
    }
    if (!canSendLobbyMsg) {
        TipsMessage::Open(Localization::GetStr("TIPS_LOBBY_4"), kToastSeconds);
        return;
    }
    const role::LoginRsp* login = lobby.mLoginRsp();
    // Without a login reply, experience and gold count as 0, so the checks below run on the lowest
    // values.
    const int64_t exp = login ? login->playeinfo().exp() : 0;
    const int64_t gold = login ? login->playeinfo().gold() : 0;
    if (LevelFormula::Instance().TranslateExp2Lv(exp) < singleValue::GetInt("LEVEL_CHAT")) {
        TipsMessage::Open(Localization::GetStr("RULE_CHAT_7"), kToastSeconds);
        return;
    }
    // White costs nothing and skips this test. For a paid colour, gold equal to the price is
    // enough: with a price of 10000, 10000 passes and 9999 is refused. The gold is only compared
    // here, not reduced.
    if (_curChatColorEnum != eWhite && gold < singleValue::GetInt("NUM_CHAT_COLOUR")) {
        TipsMessage::Open(Localization::GetStr("LOBBY_TIPS_10"), kToastSeconds);
        return;
    }
    // Starts the cool-down that Update counts off. It begins with the sending, without waiting for
    // a reply.
    canSendLobbyMsg = false;
    role::C2SChat chat;
    chat.set_messagecontext(text);
    chat.set_messagetype(_curChatColorEnum);
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_CHAT, &chat);
    if (mInput) mInput->SetText("");
}

// Recognises "@gm <kind> <amount>" in any letter case. "@GM gems 20" splits into "@gm", "gems" and
// "20" and sends type 1 with number 20. True means the text is used up, also when kind or amount
// is wrong and only the format toast opens; false lets OnEndEdit treat it as chat.
bool globalChat_view::AnalysisGMCommder(const std::string& text) {
    ENGINE_SLOT(globalChat_view, AnalysisGMCommder, text);
    std::string lower = text;
    // The bytes pass through unsigned char because tolower is undefined for negative values, which
    // bytes of non-ASCII text can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.rfind("@gm ", 0) != 0) return false;
    std::vector<std::string> parts;
    size_t from = 0;
    // Splits at every single space, so two spaces in a row give an empty part. "@gm  coins 5" has
    // four parts, fails the count below and is handled as ordinary chat.
    for (size_t at; (at = lower.find(' ', from)) != std::string::npos; from = at + 1)
        parts.push_back(lower.substr(from, at - from));
    parts.push_back(lower.substr(from));
    if (parts.size() != 3) return false;
    const auto kind = std::find(std::begin(kGmKinds), std::end(kGmKinds), parts[1]);
    const std::optional<int32_t> amount = ReadInt32(parts[2]);
    if (kind == std::end(kGmKinds) || !amount) {
        TipsMessage::Open(kFormatToast, kToastSeconds);
        return true;
    }
    role::AddRoleInfo ask;
    ask.set_addtype(static_cast<int32_t>(kind - std::begin(kGmKinds)));
    ask.set_number(*amount);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_CLINE_ADD_SOME, &ask);
    return true;
}

// The input field keeps the typed command until this reply arrives. The reply's content is not
// read.
void globalChat_view::OnGainReply(const S2CMsgData& data) {
    ENGINE_SLOT(globalChat_view, OnGainReply, data);
    if (mInput) mInput->SetText("");
    TipsMessage::Open(kGainToast, kToastSeconds);
}

std::string globalChat_view::CostLabel(int64_t cost) {
    ENGINE_SLOT_STATIC(globalChat_view, CostLabel, cost);
    // Below a thousand there are no thousands to drop: the number itself.
    if (cost < 1000) return std::to_string(cost);
    // Whole thousands only, the rest is dropped: 1999 reads "1k", while 999 above stays "999".
    return std::to_string(cost / 1000) + "k";
}

// Swaps the current colour's button for the row of choices. SetChatColor swaps them back.
void globalChat_view::OpenColorChoice() {
    ENGINE_SLOT(globalChat_view, OpenColorChoice);
    if (!selectArea_tr || selectArea_tr->activeSelf()) return;
    Show(selectArea_tr, true);
    Show(curColorArea_tr, false);
}

// Makes a colour current for the button, for the next world lines and for the lobby's memory.
// Choosing the colour already in use changes nothing and only closes the choice.
void globalChat_view::SetChatColor(int color, bool initial) {
    ENGINE_SLOT(globalChat_view, SetChatColor, color, initial);
    // Must come before the sprite lookup below, because the colour is used as an index into an
    // array of four.
    if (color < eWhite || color > ePurple) color = eWhite;
    if (color != _curChatColorEnum || initial) {
        const int64_t cost = singleValue::GetInt("NUM_CHAT_COLOUR");
        if (auto* image = curColorArea_tr ? curColorArea_tr->GetComponent<engine::Image>() : nullptr;
            image && _colorSps[static_cast<size_t>(color)])
            image->SetSprite(_colorSps[static_cast<size_t>(color)]);
        if (engine::Text* label = FirstChildText(curColorArea_tr)) {
            label->SetColor(color == eWhite ? engine::Color{0.f, 0.f, 0.f, 1.f} : engine::Color::White());
            label->SetText(color == eWhite ? Localization::GetStr("CHAT_4") : CostLabel(cost));
        }
        _curChatColorEnum = color;
        // Kept in the lobby session, from which OnShow reads it back at the next showing.
        GameLobby::Instance().mColorSetting = color;
        // The price message opens only for a paid colour the player has just picked, not when a
        // showing restores it.
        if (color != eWhite && !initial)
            UIManager::Instance().OpenMessageBox(
                Localization::GetStr("SHARED_22"),
                CompositeFormat(Localization::GetStr("LOBBY_TIPS_9"), {NumberShow::GetShowNumber(cost, true, false)}),
                [] {}, Localization::GetStr("SHARED_18"), nullptr, "", nullptr);
    }
    Show(selectArea_tr, false);
    Show(curColorArea_tr, true);
}

// Moves the panel's x to the given place in 0.2 seconds. Showing uses OutBack, which runs a little
// past the target and settles back; the linear form is for leaving. The tween reads and writes
// through a handle, so a vanished transform is simply skipped.
void globalChat_view::Slide(float x, bool linear) {
    ENGINE_SLOT(globalChat_view, Slide, x, linear);
    if (!viewport_tr) return;
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(viewport_tr));
    engine::Tween move = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition.x : 0.f; },
                                            [rt](float v) {
                                                if (rt) rt->anchoredPosition.x = v;
                                            },
                                            x, kSlideSeconds)
                             .SetEase(linear ? engine::Ease::Linear : engine::Ease::OutBack)
                             .SetLink(viewport_tr);
    SingleAnimation::Get(viewport_tr).ShowAni(move, false);
}

// Hides the view only after the slide has finished, so the movement stays visible. Without a
// viewport there is nothing to move and the view is hidden at once.
void globalChat_view::SlideOut() {
    ENGINE_SLOT(globalChat_view, SlideOut);
    if (!viewport_tr) {
        UIManager::Instance().HideView(kName, this);
        return;
    }
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(viewport_tr));
    engine::Handle<globalChat_view> self(this);
    engine::Tween move = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition.x : 0.f; },
                                            [rt](float v) {
                                                if (rt) rt->anchoredPosition.x = v;
                                            },
                                            viewInitPos.x, kSlideSeconds)
                             .SetEase(engine::Ease::Linear)
                             .SetLink(viewport_tr);
    move.OnComplete([self] {
        if (globalChat_view* view = self.Get()) UIManager::Instance().HideView(kName, view);
    });
    SingleAnimation::Get(viewport_tr).ShowAni(move, false);
}

void globalChat_view::OnBackTap() {
    ENGINE_SLOT(globalChat_view, OnBackTap);
    UiSound::Play(kClickSound);
    SlideOut();
    // The count is cleared before the message goes out, so a listener that reads it sees 0.
    GameLobby::Instance().unread = 0;
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyChat);
}

// Undoes what a showing set up: it removes the red point's data action and stops jumps still
// waiting for their frames. Rows and subscriptions stay, which is why the next OnShow only has to
// append.
void globalChat_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, OnHide);
    ChatRedPoint::Instance().SetChatDataAction(nullptr);
    engine::Routines::StopAll(*this);
    UIBase::OnHide();
    MsgMgr::Instance().SendMsg(0, eMsg::eLobbyChatIconShow);
}

// Forgets the handles of shown and spare rows; the row objects are not destroyed here.
void globalChat_view::ReleaseRows() {
    ENGINE_SLOT(globalChat_view, ReleaseRows);
    lobbyItemList.clear();
    tableItemList.clear();
    itemCache.clear();
}

// Subscriptions, routines and the input listener go before the rows are forgotten and the base
// class releases, so none of them can bring new rows in afterwards.
void globalChat_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(globalChat_view, poke::UIBase, OnRelease);
    Register(false);
    engine::Routines::StopAll(*this);
    if (mInput) mInput->onEndEdit.RemoveAllListeners();
    ReleaseRows();
    UIBase::OnRelease();
}

}  // namespace poke
