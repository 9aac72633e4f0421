/*
 * Runs the friends window from creation to release: it finds its nodes, asks the server for the
 * lists at each opening and turns the replies into rows. OnCreate binds nodes and clicks, OnShow
 * registers the handlers before it sends the requests, and OnHide takes the handlers off before it
 * releases the friend and blacklist rows. Server replies arrive through the handlers set in
 * Register, changes announced inside the client through HandleMsg, and both paths end in the same
 * row builders and lists. The lists hold handles, so a row is checked with Get() before it is
 * touched.
 */
#include "client/social/views/friends_view.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/singleValue.h"
#include "client/core/role/LevelFormula.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/PrivateTableParts.h"
#include "client/lobby/views/friendItem.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/social/views/FriendsParts.h"
#include "client/social/views/blackListItem.h"
#include "client/social/views/normalRankItem.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/device/FacebookAppRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using P = PrivateTableParts;

// Together with `this` this string keys the five reply handlers. Register adds and removes them by
// it, so both sides have to use the same one.
constexpr const char* kHandler = "friends_view";
// The unblock result has a key of its own because its handler is registered again, apart from the
// others, whenever the profile hides.
constexpr const char* kBlackListHandler = "friends_view.blacklist";
// Register subscribes to and leaves exactly this set. A message added here also needs a case in
// HandleMsg, or it falls to the default there and does nothing.
constexpr eMsg kBus[] = {eMsg::eRefreshFriendListWhenDelete, eMsg::eRefreshFriendListWhenAdd,
                         eMsg::eRefreshBlackListWhenAdd, eMsg::eRefreshOnlineAndOutLine};
// Compared with FriendsParts::LoginType() in OnFriendGift; a login that is neither of the two gets
// no toast and no message box after a gift.
constexpr int32_t kGoogleLogin = 1;
constexpr int32_t kFacebookLogin = 2;

// The three path tables share one order, that of eTabEnum: 0 top 25, 1 friends, 2 best of the day,
// 3 blacklist. OnCreate casts the index to the enum, so reordering one table alone would open the
// wrong page.
constexpr const char* kTabButtons[] = {"ViewNode_tr/normalTab/btnTop25Nor_tr", "ViewNode_tr/normalTab/btnFriendsNor_tr",
                                       "ViewNode_tr/normalTab/btnBestofDayNor_tr",
                                       "ViewNode_tr/normalTab/btnBlackListNor_tr"};
constexpr const char* kTabSelected[] = {"ViewNode_tr/publicNode/selectedTab/btnTop25Cho_tr",
                                        "ViewNode_tr/publicNode/selectedTab/btnFriendsCho_tr",
                                        "ViewNode_tr/publicNode/selectedTab/btnBestofDayCho_tr",
                                        "ViewNode_tr/publicNode/selectedTab/btnBlackListSelect_tr"};
constexpr const char* kPages[] = {"ViewNode_tr/top25Node_tr", "ViewNode_tr/friendsNode_tr",
                                  "ViewNode_tr/bestOfFriNode_tr", "ViewNode_tr/blackListNode_tr"};

// Joins the ids with commas for an error line: ids 101 and 102 give "101,102", an empty list gives
// an empty string.
std::string SessionIds(const std::vector<role::FriendList>& list) {
    std::string ids;
    for (const role::FriendList& f : list) ids += (ids.empty() ? "" : ",") + f.role();
    return ids;
}

}  // namespace

// The net handlers capture a bare `this`, so they must be gone before the object is. After a
// normal hide this returns at once, as mRegistered is already false.
friends_view::~friends_view() {
    Register(false);
}

// Looks the nodes up by path and binds the clicks once per window; what depends on an opening is
// left to OnShow.
void friends_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(friends_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    mask_tr = Node(root, "mask_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    for (size_t i = 0; i < 4; ++i) {
        tabButtons_tr[i] = Node(root, kTabButtons[i]);
        tabSelected_tr[i] = Node(root, kTabSelected[i]);
        pages_tr[i] = Node(root, kPages[i]);
    }
    time_txt = Find<engine::Text>(root, "ViewNode_tr/publicNode/selectedTab/btnBestofDayCho_tr/bar_time_tr/time_txt");
    btnClose_tr = Node(root, "ViewNode_tr/publicNode/closebg/btnClose_tr");
    top25_Content_tr = Node(root, "ViewNode_tr/top25Node_tr/bg0/Scroll View/Viewport/top25_Content_tr");
    bestOfDay_Content_tr =
        Node(root, "ViewNode_tr/bestOfFriNode_tr/bestOfDay/bg0/Scroll View/Viewport/bestOfDay_Content_tr");
    friendsContent_tr = Node(root, "ViewNode_tr/friendsNode_tr/accountbg/Scroll View/Viewport/friendsContent_tr");
    noFriendsNode_tr = Node(root, "ViewNode_tr/friendsNode_tr/accountbg/noFriendsNode_tr");
    btnAddFriend_tr = Node(root, "ViewNode_tr/addMoreFriends_tr/btnAddFriend_tr");
    blackListContent_tr =
        Node(root, "ViewNode_tr/blackListNode_tr/accountbg/Scroll View/Viewport/blackListContent_tr");
    noBlackListItem_tr = Node(root, "ViewNode_tr/blackListNode_tr/accountbg/noBlackListItem_tr");

    // The click callbacks hold a handle instead of `this`, so a click that comes after the window
    // is gone finds null and does nothing.
    engine::Handle<friends_view> self(this);
    auto close = [self] {
        if (friends_view* view = self.Get()) view->OnClickClose();
    };
    EventListener::OnClick(btnClose_tr, close);
    // The mask closes the window through the same slide as the button.
    EventListener::OnClick(mask_tr, close);
    if (btnAddFriend_tr)
        ButtonWarp::Get(btnAddFriend_tr, kButtonSound)->SetClickFunc([](engine::PointerEventData&, engine::GameObject*) {
            auto opened = UIManager::Instance().OpenView("share_view");
            if (!opened) CustomDebug::LogError(opened.error().message);
        });
    // `tab` is copied into each callback, so a button keeps its own index after the loop has moved
    // on. A button the prefab lacks is skipped and the other tabs still work.
    for (size_t i = 0; i < 4; ++i) {
        if (!tabButtons_tr[i]) continue;
        const auto tab = static_cast<eTabEnum>(i);
        ButtonWarp::Get(tabButtons_tr[i], kButtonSound)
            ->SetClickFunc([self, tab](engine::PointerEventData&, engine::GameObject*) {
                if (friends_view* view = self.Get()) view->OnClickTab(tab);
            });
    }
}

// Puts the window in its start position, registers, sends the requests and then starts the slide
// in. The replies fill the pages whenever they arrive, independent of the slide.
void friends_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(friends_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Has to come before the requests below, so that a handler stands ready for each reply.
    Register(true);
    // Sets the start of the slide on each showing; without it a window left at its end position
    // would have no way to travel.
    if (auto* rt = ViewNode_tr ? engine::RectTransform::Of(ViewNode_tr) : nullptr)
        rt->anchoredPosition = {0.f, defaultPos_y};
    // _curTab outlives a hide, so a window shown again opens on the tab it was left on.
    SetTab(_curTab);
    GameLobby& lobby = GameLobby::Instance();
    // With nobody blocked there is nothing to ask for: the note is shown and the request saved.
    // Otherwise the note is hidden and OnBlackListDetail builds the rows from the reply.
    if (lobby.IsEmptyBlackList()) {
        P::Show(noBlackListItem_tr, true);
    } else {
        P::Show(noBlackListItem_tr, false);
        role::GetBlackList ask;
        ask.set_role(friendItem::SelfId());
        lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_BLACKDETAIL_INFO, &ask);
    }
    role::TopTwentyFive top;
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_TOP_TWENTY_FIVE, &top);
    role::GetTopToday today;
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_TOP_TODAY, &today);
    role::GetFriendRanking friends;
    lobby.SendNetMsg(eMsgId::CMD_C2S_ROLE_GET_FRIEND_RANKING, &friends);
    // Moves from y -320 to y 190 in half a second, at x 0.
    if (ViewNode_tr)
        SingleAnimation::Get(ViewNode_tr)
            .ShowAni(P::SlideTo(ViewNode_tr, 0.f, initPos_y, kSlideSeconds, engine::Ease::Unset), false);
}

// The handlers go first, so that no reply or bus message can add a row to lists that are being
// emptied.
void friends_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(friends_view, poke::UIBase, OnHide);
    Register(false);
    ReleaseRows();
    UIBase::OnHide();
}

// Clears the friend handles without calling Release on their rows; releasing rows is the work of
// OnHide.
void friends_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(friends_view, poke::UIBase, OnRelease);
    Register(false);
    friendsItemList.clear();
    UIBase::OnRelease();
}

// Adds or removes everything the window listens to: five replies, the unblock result, the bus
// messages and the profile's hide event. Both directions walk the same tables, so what was added
// is also what gets removed.
void friends_view::Register(bool on) {
    ENGINE_SLOT(friends_view, Register, on);
    // Makes repeated calls harmless: OnHide, OnRelease and the destructor each ask to unregister,
    // and the first one does the work.
    if (on == mRegistered) return;
    mRegistered = on;
    const std::pair<eMsgId, void (friends_view::*)(const S2CMsgData&)> replies[] = {
        {eMsgId::CMD_S2C_ROLE_RET_FRIEND_GIFT, &friends_view::OnFriendGift},
        {eMsgId::CMD_S2C_ROLE_BLACKDETAIL_INFO, &friends_view::OnBlackListDetail},
        {eMsgId::CMD_S2C_ROLE_RET_TOP_TWENTY_FIVE, &friends_view::OnTopTwentyFive},
        {eMsgId::CMD_S2C_ROLE_RET_TOP_TODAY, &friends_view::OnTopToday},
        {eMsgId::CMD_S2C_ROLE_RET_FRIEND_RANKING, &friends_view::OnFriendRanking},
    };
    if (on) {
        NetMgr& net = NetMgr::Instance();
        for (const auto& reply : replies) {
            // Copied out of the local table because the lambda outlives this call; a captured
            // reference to `reply` would dangle once Register returns.
            auto handler = reply.second;
            net.RegistHandle(reply.first,
                             NetHandler(this, kHandler, [this, handler](S2CMsgData d) { (this->*handler)(d); }), true);
        }
        RegisterBlackListResult();
        for (eMsg ms : kBus) MsgMgr::Instance().Regist(ms, this);
        // A profile opened over the window takes the unblock result while it
        // stands and lets it go at its release; it comes back here when the
        // profile hides, or an unblock in the window would leave its row.
        engine::Handle<friends_view> self(this);
        mProfileHideCall = StackUIManager::Instance().Regist(eStackUIEvent::eHide, kProfileView, [self] {
            if (friends_view* view = self.Get(); view && view->mRegistered) view->RegisterBlackListResult();
        });
        return;
    }
    // The destructor can run while the client shuts down, when a manager may already be released.
    // The checks keep the removal from reaching for an instance that is gone.
    if (!NetMgr::isRelaseIns()) {
        NetMgr& net = NetMgr::Instance();
        for (const auto& reply : replies) net.UnRegistHandle(reply.first, NetHandleKey{this, kHandler});
        net.UnRegistHandle(eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT, NetHandleKey{this, kBlackListHandler});
    }
    if (MsgMgr::HasInstance())
        for (eMsg ms : kBus) MsgMgr::Instance().UnRegist(ms, this);
    // Zero stands for no registered call, so the id is reset below and a second removal is not
    // tried.
    if (mProfileHideCall != 0 && !StackUIManager::isRelaseIns())
        StackUIManager::Instance().UnRegist(eStackUIEvent::eHide, kProfileView, mProfileHideCall);
    mProfileHideCall = 0;
}

// Called from Register and again each time the profile hides. It uses the same key both times, the
// one by which Register(false) takes the handler off.
void friends_view::RegisterBlackListResult() {
    ENGINE_SLOT(friends_view, RegisterBlackListResult);
    NetMgr::Instance().RegistHandle(
        eMsgId::CMD_S2C_ROLE_BLACKLIST_RESULT,
        NetHandler(this, kBlackListHandler, [this](S2CMsgData d) { OnBlackListResult(d); }), true);
}

// Shows the marker and page whose index equals `tab` and hides the other three, so one page stands
// at a time. OnShow calls it even for the current tab, to bring the nodes in line with _curTab.
void friends_view::SetTab(eTabEnum tab) {
    ENGINE_SLOT(friends_view, SetTab, tab);
    for (size_t i = 0; i < 4; ++i) {
        P::Show(tabSelected_tr[i], static_cast<int>(i) == tab);
        P::Show(pages_tr[i], static_cast<int>(i) == tab);
    }
    _curTab = tab;
}

// A click on the tab already open changes nothing.
void friends_view::OnClickTab(eTabEnum tab) {
    ENGINE_SLOT(friends_view, OnClickTab, tab);
    if (tab != _curTab) SetTab(tab);
}

// Splits seconds into hours, minutes and seconds: 3725 gives 3725 / 3600 = 1, 125 / 60 = 2 and a
// rest of 5, so "01:02:05". Hours are not wrapped into days: 90000 reads "25:00:00".
std::string friends_view::FormatTime(int32_t seconds) {
    ENGINE_SLOT_STATIC(friends_view, FormatTime, seconds);
    char out[32];
    std::snprintf(out, sizeof out, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return out;
}

// Counts the best-of-day time down by gathering frame times until a second is full. With
// mSurplusTime at 61, the next full second makes it 60 and the text "00:01:00".
void friends_view::Update() {
    ENGINE_SLOT_OVERRIDE(friends_view, engine::Component, Update);
    // Covers both a countdown that ran out and one that has no reply yet, so the number never goes
    // below zero here.
    if (mSurplusTime < 1) {
        P::SetText(time_txt, "00:00:00");
        return;
    }
    _tmpTime += static_cast<float>(engine::Time::deltaTime());
    if (_tmpTime < 1.f) return;
    --mSurplusTime;
    _tmpTime = 0.f;
    P::SetText(time_txt, FormatTime(mSurplusTime));
}

// Shared by the top 25 and the best of the day; the caller picks the parent node and the list that
// takes the handles. A row's index is its place in the reply, from 0.
void friends_view::RankRows(const google::protobuf::RepeatedPtrField<role::TopList>& data, engine::GameObject* parent,
                            std::vector<engine::Handle<normalRankItem>>& list) {
    ENGINE_SLOT(friends_view, RankRows, data, parent, list);
    list.clear();
    for (int i = 0; i < data.size(); ++i) {
        engine::GameObject* row = engine::Template::Instantiate(normalRankItemPath, parent);
        // Every row comes from the same template, so a failure ends the loop with a single error
        // line.
        if (!row) {
            CustomDebug::LogError("failed to make a rank row: no template " + normalRankItemPath);
            return;
        }
        auto* item = row->AddComponent<normalRankItem>();
        item->InitData(data[i], i, parent);
        list.emplace_back(item);
    }
}

void friends_view::OnTopTwentyFive(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnTopTwentyFive, data);
    auto decoded = MsgCodec::Decode<role::TopTwentyFiveRsp>(data.ms, data.ob.Span());
    if (!decoded) return;
    RankRows(decoded->data(), top25_Content_tr, top25RankItemList);
}

// Besides the rows this reply carries the seconds left, from which Update counts down.
void friends_view::OnTopToday(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnTopToday, data);
    auto decoded = MsgCodec::Decode<role::RetTopToday>(data.ms, data.ob.Span());
    if (!decoded) return;
    mSurplusTime = decoded->times();
    RankRows(decoded->data(), bestOfDay_Content_tr, dailyRankItemList);
}

// Builds one friend row and adds it to friendsItemList. Returns null when the template is missing,
// in which case the list stays as it was; callers that use the row have to check.
friendItem* friends_view::MakeFriendRow(const role::FriendList& record, int32_t index) {
    ENGINE_SLOT(friends_view, MakeFriendRow, record, index);
    engine::GameObject* row = engine::Template::Instantiate(friendItemPath, friendsContent_tr);
    if (!row) {
        CustomDebug::LogError("failed to make a friend row: no template " + friendItemPath);
        return nullptr;
    }
    friendItem* item = friendItem::Get(row);
    item->InitData(record, index, friendsContent_tr);
    friendsItemList.emplace_back(item);
    return item;
}

// Keeps a copy of the records and makes a row for each in the server's order. An empty reply shows
// the no-friends note.
void friends_view::OnFriendRanking(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnFriendRanking, data);
    auto decoded = MsgCodec::Decode<role::RetFriendRanking>(data.ms, data.ob.Span());
    if (!decoded) return;
    friendsItemData.assign(decoded->data().begin(), decoded->data().end());
    for (size_t i = 0; i < friendsItemData.size(); ++i)
        MakeFriendRow(friendsItemData[i], static_cast<int32_t>(i));
    P::Show(noFriendsNode_tr, friendsItemData.empty());
}

// Handles the answer to a gold gift in three steps: mark the record, update the row, then tell the
// player according to the login. Only a Facebook login with a Facebook friend leads to the message
// box; the other handled cases get a toast.
void friends_view::OnFriendGift(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnFriendGift, data);
    auto decoded = MsgCodec::Decode<role::RetFriendGift>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::RetFriendGift& gift = decoded.value();
    CustomDebug::LogWarning(GlobalGameUtil::GetJsonStr(gift));
    // Zero is success; other values are logged and leave record and row untouched.
    if (gift.success() != 0) {
        CustomDebug::LogError("the gold gift to " + gift.frole() + " failed: " + std::to_string(gift.success()));
        return;
    }
    // The kept record is marked as well as the row, so that the two agree on the gift having been
    // sent.
    for (role::FriendList& record : friendsItemData)
        if (record.role() == gift.frole()) record.set_issend(true);
    friendItem* row = nullptr;
    for (const auto& handle : friendsItemList)
        if (friendItem* item = handle.Get(); item && item->roleId == gift.frole()) row = item;
    // A missing row is logged with the ids that are there, and the method goes on: the gift itself
    // went through, so the player is still told.
    if (row) {
        row->SendGoldsSuccess();
    } else {
        std::string ids;
        for (const auto& handle : friendsItemList)
            if (const friendItem* item = handle.Get()) ids += (ids.empty() ? "" : ",") + item->roleId;
        CustomDebug::LogError("no friend row of " + gift.frole() + " among: " + ids);
    }
    const int32_t login = FriendsParts::LoginType();
    if (login == kGoogleLogin) {
        TipsMessage::Open(Localization::GetStr("FRIEND_10"), kToastSeconds);
        return;
    }
    if (login != kFacebookLogin) return;
    GameLobby& lobby = GameLobby::Instance();
    // Looked up among the lobby's friends, not in the window's records, because its from() decides
    // between toast and box.
    const role::FriendList* record = lobby.GetFriendItemData(gift.frole());
    if (!record) {
        CustomDebug::LogError("no session friend " + gift.frole() + " among: " + SessionIds(lobby.friendsList));
        return;
    }
    if (record->from() != kFacebookFriend) {
        TipsMessage::Open(Localization::GetStr("FRIEND_10"), kToastSeconds);
        return;
    }
    // The row's account, taken now: the box may be confirmed after the window went.
    const bool found = row != nullptr;
    const std::string account = row ? row->GetRoleAccount() : std::string();
    // Captures plain values and no row or window pointer. With no row there is no account to send
    // to, so confirming does nothing.
    UIManager::Action confirm = [found, account] {
        if (!found) return;
        // The box can outlast the lobby too, hence the instance check; without a player the
        // message is built with an empty name.
        const common::PlayerInfo* self = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
        const std::string message =
            CompositeFormat(Localization::GetStr("EMAIL_grab_2"),
                            {self ? self->headinfo().name() : std::string(),
                             std::to_string(singleValue::GetInt("NUM_SEND_GOLD"))});
        engine::FacebookAppRequest::Send(message, {account}, "", "");
    };
    UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"), Localization::GetStr("FRIEND_9"),
                                         std::move(confirm), Localization::GetStr("CHAT_3"), [] {},
                                         Localization::GetStr("SHARED_3"), nullptr);
}

// Takes the current list size as the row's index: with two rows standing the new one gets 2. That
// holds because OnBlackListResult renumbers the rows after a removal.
void friends_view::MakeBlackListRow(const role::BlackListItemInfo& entry) {
    ENGINE_SLOT(friends_view, MakeBlackListRow, entry);
    engine::GameObject* row = engine::Template::Instantiate(blackListItemPath, blackListContent_tr);
    if (!row) {
        CustomDebug::LogError("failed to make a blacklist row: no template " + blackListItemPath);
        return;
    }
    blackListItem* item = blackListItem::Get(row);
    item->InitData(entry, static_cast<int32_t>(_blackListItemList.size()), blackListContent_tr);
    _blackListItemList.emplace_back(item);
}

// Follows the rows on display, not the lobby's own blacklist, so it has to be called after the row
// list has changed.
void friends_view::ShowBlackListNote() {
    ENGINE_SLOT(friends_view, ShowBlackListNote);
    P::Show(noBlackListItem_tr, _blackListItemList.empty());
}

// The reply is the full list, so the standing rows are released and rebuilt from it instead of
// merged; the indexes start again at 0.
void friends_view::OnBlackListDetail(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnBlackListDetail, data);
    auto decoded = MsgCodec::Decode<role::BlackLists>(data.ms, data.ob.Span());
    if (!decoded) return;
    for (auto& handle : _blackListItemList)
        if (blackListItem* item = handle.Get()) item->Release();
    _blackListItemList.clear();
    for (const role::BlackListItemInfo& entry : decoded->players()) MakeBlackListRow(entry);
}

// A block result names just the role id, so the head is put together here from the friend record
// if there is one.
void friends_view::AddBlackListRow(const std::string& role) {
    ENGINE_SLOT(friends_view, AddBlackListRow, role);
    role::BlackListItemInfo entry;
    entry.set_role(role);
    if (const role::FriendList* record = GameLobby::Instance().GetFriendItemData(role)) {
        *entry.mutable_headinfo() = record->headinfo();
        // A friend's level and gold travel beside the head, not in it.
        common::PlayerHeadInfo* head = entry.mutable_headinfo();
        // Fills level and gold only where the head has none, so values it already carries are
        // kept.
        if (!head->has_level()) head->set_level(LevelFormula::Instance().TranslateExp2Lv(record->exp()));
        // The head's gold takes 32 bits while the record's may be larger: 3000000000 is stored as
        // 2147483647, and a negative amount as 0.
        if (!head->has_gold())
            head->set_gold(static_cast<int32_t>(std::clamp<int64_t>(record->gold(), 0, INT32_MAX)));
    } else {
        // No friend record to take the head from: an empty head until the next
        // opening brings the full row (built-in head 0, the id as its name).
        common::PlayerHeadInfo* head = entry.mutable_headinfo();
        head->set_name(role);
        head->set_icon(0);
        head->set_avator("");
        head->set_level(0);
        head->set_gold(0);
    }
    MakeBlackListRow(entry);
}

// Handles both directions of a blacklist change. A result of -1 changes no row, and the note is
// renewed in each case once the message could be decoded.
void friends_view::OnBlackListResult(const S2CMsgData& data) {
    ENGINE_SLOT(friends_view, OnBlackListResult, data);
    auto decoded = MsgCodec::Decode<role::ResultBlackList>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::ResultBlackList& result = decoded.value();
    if (result.result() == -1) {
        CustomDebug::LogError("the blacklist change of " + result.targetrole() + " failed");
    } else if (result.type() == role::ResultBlackList::OptAdd) {
        AddBlackListRow(result.targetrole());
    } else if (result.type() == role::ResultBlackList::OptDel) {
        TipsMessage::Open(Localization::GetStr("LOBBY_8"), kToastSeconds);
        // The handle is checked before its role id is read, since a row may be gone while its
        // handle still stands in the list.
        auto found = std::find_if(_blackListItemList.begin(), _blackListItemList.end(), [&](const auto& handle) {
            return handle.Get() && handle.Get()->roleId == result.targetrole();
        });
        if (found != _blackListItemList.end()) {
            // The pointer is taken before the erase, which invalidates `found`; Release then works
            // on a row the list no longer holds.
            blackListItem* item = found->Get();
            _blackListItemList.erase(found);
            item->Release();
        }
        // Keeps the lobby's list in step, even when no row was found; OnShow asks that list
        // whether a request is needed.
        GameLobby::Instance().RemoveBlackList(result.targetrole());
        // Closes the gap in the numbering: after removing B from A, B, C with indexes 0, 1, 2, C
        // is told 1.
        for (size_t i = 0; i < _blackListItemList.size(); ++i)
            if (blackListItem* item = _blackListItemList[i].Get()) item->UpdateMask(static_cast<int32_t>(i));
    }
    ShowBlackListNote();
}

// Takes the row of a deleted friend off the list. An unknown id is logged, and the checks on what
// remains still run.
void friends_view::RemoveFriendRow(const std::string& role) {
    ENGINE_SLOT(friends_view, RemoveFriendRow, role);
    auto found = std::find_if(friendsItemList.begin(), friendsItemList.end(),
                              [&](const auto& handle) { return handle.Get() && handle.Get()->roleId == role; });
    if (found == friendsItemList.end()) {
        CustomDebug::LogError("no friend row of " + role + " to remove");
    } else {
        friendItem* item = found->Get();
        friendsItemList.erase(found);
        item->Release();
    }
    // The player's own row stands among the friends for comparison. When it is the last one left
    // there is no friend to compare with, so it goes too and the note appears.
    if (friendsItemList.size() == 1) {
        friendItem* last = friendsItemList.front().Get();
        if (last && last->roleId == friendItem::SelfId()) {
            friendsItemList.clear();
            last->Release();
        }
    }
    if (friendsItemList.empty()) P::Show(noFriendsNode_tr, true);
}

// Adds a new friend at the end. If that makes it the first row, the player's own row is added
// beside it, the counterpart of the removal in RemoveFriendRow.
void friends_view::AddFriendRow(const role::FriendList& record) {
    ENGINE_SLOT(friends_view, AddFriendRow, record);
    MakeFriendRow(record, static_cast<int32_t>(friendsItemList.size()));
    // A size of 1 after the insert means the list was empty before. If the template failed the
    // size is still 0 and no own row is made.
    if (friendsItemList.size() == 1) {
        const common::PlayerInfo* self = GameLobby::Instance().Player();
        if (self) {
            role::FriendList own;
            own.set_role(self->roleid());
            *own.mutable_headinfo() = self->headinfo();
            own.set_gold(self->gold());
            own.set_exp(static_cast<int32_t>(self->exp()));
            friendItem* ownRow = MakeFriendRow(own, 1);
            // Decides whether the own row moves to the top. With isonline at 0, a friend with 500
            // gold against the player's 800 puts the own row first; one with 900 leaves it second.
            const bool ownFirst = record.isonline() != 0 || record.gold() < self->gold();
            // Moves just the node; the order of friendsItemList stays friend first, own row
            // second.
            if (ownRow && ownFirst && ownRow->gameObject()) ownRow->gameObject()->SetSiblingIndex(0);
        }
    }
    P::Show(noFriendsNode_tr, false);
}

// Stops at the first row with that id; a state for someone without a row is ignored.
void friends_view::UpdateFriendOnline(const role::RetFriendOnLine& state) {
    ENGINE_SLOT(friends_view, UpdateFriendOnline, state);
    for (const auto& handle : friendsItemList)
        if (friendItem* item = handle.Get(); item && item->roleId == state.role()) {
            item->UpdateOnlineAndOutline(state.success());
            return;
        }
}

// Takes the bus messages of kBus. The payload is read with the pointer form of any_cast, which
// gives null on a different type, so a mismatched message is dropped instead of throwing.
bool friends_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(friends_view, HandleMsg, sender, ms, extra);
    (void)sender;
    switch (ms) {
        case eMsg::eRefreshFriendListWhenDelete:
            if (const auto* id = std::any_cast<std::string>(&extra)) RemoveFriendRow(*id);
            break;
        case eMsg::eRefreshFriendListWhenAdd:
            if (const auto* record = std::any_cast<role::FriendList>(&extra)) AddFriendRow(*record);
            break;
        case eMsg::eRefreshBlackListWhenAdd:
            if (const auto* result = std::any_cast<role::ResultBlackList>(&extra)) {
                // Adds a row only for a block that succeeded; the note is renewed for other
                // results as well.
                if (result->result() != -1 && result->type() == role::ResultBlackList::OptAdd)
                    AddBlackListRow(result->targetrole());
                ShowBlackListNote();
            }
            break;
        case eMsg::eRefreshOnlineAndOutLine:
            if (const auto* state = std::any_cast<role::RetFriendOnLine>(&extra)) UpdateFriendOnline(*state);
            break;
        default:
            break;
    }
    return false;
}

// The window is closed by name when the slide out ends, so it stays open while it moves. Without
// the moving node there is no slide to wait for and it closes at once.
void friends_view::OnClickClose() {
    ENGINE_SLOT(friends_view, OnClickClose);
    CustomDebug::Log("close the friends window");
    UiSound::Play(kCloseSound);
    if (!ViewNode_tr) {
        UIManager::Instance().CloseView(kName);
        return;
    }
    SingleAnimation::Get(ViewNode_tr)
        .ShowAni(P::SlideTo(ViewNode_tr, 0.f, defaultPos_y, kSlideSeconds, engine::Ease::Unset).OnComplete([] {
            UIManager::Instance().CloseView(kName);
        }),
                 false);
}

// Releases friend and blacklist rows that still stand, skips handles whose row is gone, then
// empties both lists so that the next opening starts from none.
void friends_view::ReleaseRows() {
    ENGINE_SLOT(friends_view, ReleaseRows);
    for (auto& handle : friendsItemList)
        if (friendItem* item = handle.Get()) item->Release();
    friendsItemList.clear();
    for (auto& handle : _blackListItemList)
        if (blackListItem* item = handle.Get()) item->Release();
    _blackListItemList.clear();
}

}  // namespace poke
