/*
 * Drives a table chat panel that slides into place, sends quick phrases or typed text, and lists
 * the table's chat history. OnCreate finds the scene nodes and wires the buttons, so the other
 * methods depend on it having run. Clicks build a RoomChat and pass it to the connection in mWeb.
 * History comes the other way: eFreshGameChat, or showing the view, makes FreshHistory read the
 * callbacks given to SetHistory and refill the lines. The subscription starts in OnShow and ends
 * in Leave.
 */
#include "client/table/gamechat_view.h"

#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/social/ChangeChatScrollView.h"
#include "client/table/GameChatUtil.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// One set of callbacks serves all views of this class. It is built on first use, so SetHistory may
// run before a view exists.
gamechat_view::History& Installed() {
    static gamechat_view::History history;
    return history;
}

}  // namespace

void gamechat_view::SetHistory(History history) {
    ENGINE_SLOT_STATIC(gamechat_view, SetHistory, history);
    Installed() = std::move(history);
}

gamechat_view::gamechat_view() = default;

gamechat_view::~gamechat_view() {
    // Covers a view destroyed while still subscribed, since MsgMgr was given the raw this pointer.
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eFreshGameChat, this);
}

void gamechat_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(gamechat_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    auto* root = gameObject();
    root_tr = ViewParts::Node(root, "root_tr");
    down_tr = ViewParts::Node(root, "root_tr/back/down_tr");
    input = ViewParts::Find<engine::InputField>(root, "root_tr/input_tr");
    btnSend_tr = ViewParts::Node(root, "root_tr/btnSend_tr");
    PreContentItem_tr = ViewParts::Node(root, "root_tr/PreContentItem_tr");
    ContentItem_tr = ViewParts::Node(root, "root_tr/ContentItem_tr");
    ChatContent_tr = ViewParts::Node(root, "root_tr/Chat_Scroll_View/Viewport/ChatContent_tr");
    // Every layout pass of the history then keeps its newest line in view.
    if (ChatContent_tr && !ChatContent_tr->GetComponent<ChangeChatScrollView>())
        ChatContent_tr->AddComponent<ChangeChatScrollView>();
    PreContent_tr = ViewParts::Node(root, "root_tr/PreItem_Scroll_View/Viewport/PreContent_tr");

    for (engine::GameObject* item :
         GameChatUtil::BuildPhraseItems(PreContentItem_tr, PreContent_tr, ScrollAbove(PreContent_tr), "item_txt")) {
        // The item's name must begin with its row number, or std::stoi throws. An item named "7"
        // gives row 7, which OnClickPhrase sends as the enummessage.
        const int row = std::stoi(item->name());
        ButtonWarp::Get(item, kClickSound)->SetClickFunc([this, row](engine::PointerEventData&, engine::GameObject*) {
            OnClickPhrase(row);
        });
    }
    if (down_tr)
        ButtonWarp::Get(down_tr, kClickSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            Close();
        });
    if (btnSend_tr)
        ButtonWarp::Get(btnSend_tr, kClickSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            OnClickSend();
        });
}

void gamechat_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(gamechat_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    Slide(kShownY, false);
    // The flag keeps a second OnShow, with no hide between, from registering twice. Messages
    // missed while unsubscribed are made up for by the FreshHistory call below.
    if (!mSubscribed_) MsgMgr::Instance().Regist(eMsg::eFreshGameChat, this);
    mSubscribed_ = true;
    FreshHistory();
}

// Runs from both OnHide and OnRelease, so a view hidden and then released sends eClearGameChat
// twice.
void gamechat_view::Leave() {
    ENGINE_SLOT(gamechat_view, Leave);
    MsgMgr::Instance().UnRegist(eMsg::eFreshGameChat, this);
    mSubscribed_ = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eClearGameChat);
}

void gamechat_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(gamechat_view, poke::UIBase, OnHide);
    Leave();
    UIBase::OnHide();
}

void gamechat_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(gamechat_view, poke::UIBase, OnRelease);
    Leave();
    UIBase::OnRelease();
}

bool gamechat_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(gamechat_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshGameChat) FreshHistory();
    return true;
}

void gamechat_view::Slide(float y, bool hideAfter) {
    ENGINE_SLOT(gamechat_view, Slide, y, hideAfter);
    if (!root_tr) return;
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(root_tr));
    // Starts from the panel's current position. Cubic easing slows the opening at its end and
    // speeds up the closing: at 0.2 s of the 0.4 s, opening from 0 to 720 has reached 630 (7/8 of
    // the way), and closing from 720 to 0 is also at 630 (1/8 of the way).
    engine::Tween move = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition.y : 0.f; },
                                            [rt](float v) {
                                                if (rt) rt->anchoredPosition.y = v;
                                            },
                                            y, kSlideSeconds)
                             .SetEase(hideAfter ? engine::Ease::InCubic : engine::Ease::OutCubic)
                             .SetLink(root_tr);
    if (hideAfter) {
        // Hiding waits for the slide to end, and the view may be gone by then, hence the handle.
        engine::Handle<gamechat_view> self(this);
        move.OnComplete([self] {
            if (auto* view = self.Get()) UIManager::Instance().HideView(kName, view);
        });
    }
    SingleAnimation::Get(root_tr).ShowAni(move, false);
}

void gamechat_view::Close() {
    ENGINE_SLOT(gamechat_view, Close);
    Slide(kHiddenY, true);
}

void gamechat_view::OnClickPhrase(int row) {
    ENGINE_SLOT(gamechat_view, OnClickPhrase, row);
    if (auto web = mWeb.lock()) {
        game::RoomChat chat;
        chat.set_id(RoleInfo::Instance().mSelfId());
        chat.set_enummessage(row);
        web->SendNetMsg(eMsgId::CMD_C2S_GAME_CHAT, &chat);
    }
    Close();
}

// Unlike a phrase click, this leaves the panel open. The sent line is not added to the history
// here; it appears once chats() returns it.
void gamechat_view::OnClickSend() {
    ENGINE_SLOT(gamechat_view, OnClickSend);
    if (!input || input->text().empty()) return;
    if (auto web = mWeb.lock()) {
        game::RoomChat chat;
        chat.set_id(RoleInfo::Instance().mSelfId());
        chat.set_messagecontext(GameChatUtil::CutFreeText(input->text()));
        web->SendNetMsg(eMsgId::CMD_C2S_GAME_CHAT, &chat);
    }
    input->SetText("");
}

// Starts at content itself and climbs its parents, so the nearest ScrollRect wins. Null content,
// or no ScrollRect up to the root, gives nullptr.
engine::ScrollRect* gamechat_view::ScrollAbove(engine::GameObject* content) const {
    ENGINE_SLOT(gamechat_view, ScrollAbove, content);
    for (engine::GameObject* go = content; go; go = go->parent())
        if (auto* scroll = go->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

void gamechat_view::FreshHistory() {
    ENGINE_SLOT(gamechat_view, FreshHistory);
    const History& h = Installed();
    // Lines already on screen stay as they are when this returns early.
    if (!h.tableOpen || !h.tableOpen() || !h.chats || !ChatContent_tr || !ContentItem_tr) return;
    const std::vector<game::RoomChat> chats = h.chats();
    // Lines are filled one per shown chat, so a skipped chat never leaves
    // an earlier chat's words on its line.
    size_t shown = 0;
    for (const game::RoomChat& chat : chats) {
        // An unset hasHead counts as no head, so each chat is then logged and skipped.
        if (!h.hasHead || !h.hasHead(chat.id())) {
            CustomDebug::LogError(CompositeFormat("id:{0} 不存在", {chat.id()}));
            continue;
        }
        std::optional<std::string> name = h.playerName ? h.playerName(chat.id()) : std::nullopt;
        if (!name) continue;
        const std::string format =
            Localization::GetStr(RoleInfo::Instance().isSelfId(chat.id()) ? "WHITE_NAME_MODULE" : "BLUE_NAME_MODULE");
        // The name is an argument, escaped, never part of the format or mark-up.
        const std::string nameLine =
            CompositeFormat(format, {engine::RichText::Escape(GameChatUtil::ShortName(*name))});
        if (nameLine.empty()) {
            CustomDebug::LogError("聊天名字为空：name:" + *name + " id:" + chat.id());
            continue;
        }
        engine::GameObject* line = nullptr;
        if (shown < ChatContent_tr->childCount()) {
            line = ChatContent_tr->GetChild(shown);
        } else {
            line = engine::ObjectCopy::Copy(*ContentItem_tr, ChatContent_tr);
            line->SetActive(true);
        }
        ++shown;
        std::vector<engine::Text*> texts = line->GetComponentsInChildren<engine::Text>(true);
        // The order of the Text components matters: the first takes the name, the second the
        // message. Rich text is off for the message, so tags a player types show as plain
        // characters.
        if (texts.size() >= 1) texts[0]->SetText(nameLine);
        if (texts.size() >= 2) {
            texts[1]->SetSupportRichText(false);
            texts[1]->SetText(GameChatUtil::ChatText(chat));
        }
    }
    std::vector<engine::GameObject*> extra;
    extra.reserve(100);
    // Lines past the last filled one remain from a longer history: with 4 shown and 6 children,
    // children 4 and 5 go. They are gathered first so that this index loop never runs over a list
    // that Destroy may be changing.
    for (size_t i = shown; i < ChatContent_tr->childCount(); ++i) extra.push_back(ChatContent_tr->GetChild(i));
    for (engine::GameObject* line : extra) line->Destroy();
    // Rebuilt before scrolling, because a normalized position is relative to the content's height,
    // which the new lines have changed.
    if (auto* rt = engine::RectTransform::Of(ChatContent_tr)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    // The newest line in view once the list outgrows its window.
    if (auto* scroll = ScrollAbove(ChatContent_tr)) scroll->SetVerticalNormalizedPosition(0.f);
}

}  // namespace poke
