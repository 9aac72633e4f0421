// Friends, blacklist, chat lines and reward mails of the session.
#include <algorithm>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/social/FilterHelper.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/widgets/RichText.h"

namespace poke {

namespace {

constexpr float kToastSeconds = 5.0f;

// A localised format filled with another player's words as plain text.
std::string Filled(const std::string& key, const std::string& arg) {
    return CompositeFormat(Localization::GetStr(key), {arg});
}

}  // namespace

// ---- lookups ----

const role::FriendList* GameLobby::GetFriendItemData(const std::string& id) const {
    // Returns a pointer into friendsList, or null for an unknown id. Do not keep it: the list is
    // replaced, extended and erased from by the server's messages, after which the pointer may
    // dangle.
    ENGINE_SLOT(GameLobby, GetFriendItemData, id);
    for (const role::FriendList& f : friendsList)
        if (f.role() == id) return &f;
    return nullptr;
}

bool GameLobby::IsContainFriend(const std::string& id) const {
    ENGINE_SLOT(GameLobby, IsContainFriend, id);
    return GetFriendItemData(id) != nullptr;
}

// Changes the local record only. An id that is not a friend is ignored, and no refresh is sent, so
// a caller that needs the views updated has to see to it.
void GameLobby::UpdateFriendsSendGoldState(const std::string& id, bool isSend) {
    ENGINE_SLOT(GameLobby, UpdateFriendsSendGoldState, id, isSend);
    for (role::FriendList& f : friendsList) {
        if (f.role() == id) {
            f.set_issend(isSend);
            return;
        }
    }
}

bool GameLobby::IsContainInBlackList(const std::string& role) const {
    ENGINE_SLOT(GameLobby, IsContainInBlackList, role);
    return std::find(mBlackList.begin(), mBlackList.end(), role) != mBlackList.end();
}

bool GameLobby::IsEmptyBlackList() const {
    ENGINE_SLOT(GameLobby, IsEmptyBlackList);
    return mBlackList.empty();
}

// Adding a role twice has no effect, which keeps each role added here to one entry, so a single
// erase in RemoveBlackList is enough to take it off.
void GameLobby::AddBlackList(const std::string& role) {
    ENGINE_SLOT(GameLobby, AddBlackList, role);
    if (!IsContainInBlackList(role)) mBlackList.push_back(role);
}

void GameLobby::RemoveBlackList(const std::string& role) {
    ENGINE_SLOT(GameLobby, RemoveBlackList, role);
    auto it = std::find(mBlackList.begin(), mBlackList.end(), role);
    if (it != mBlackList.end()) mBlackList.erase(it);
}

// Rebuilds the list from ids separated by semicolons, dropping what was there. Empty pieces are
// skipped: "12;;34;" gives 12 and 34, and an empty text leaves the list empty.
void GameLobby::AnalysisBlackList(const std::string& text) {
    ENGINE_SLOT(GameLobby, AnalysisBlackList, text);
    mBlackList.clear();
    size_t start = 0;
    // The start may equal the size, which covers a text ending in a semicolon; that last piece is
    // empty and is skipped. After the last piece, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) mBlackList.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// ---- friends ----

void GameLobby::AddFriendPopPanel(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, AddFriendPopPanel, data);
    ILobbyNeighbours* n = LobbyHosts::Neighbours();
    // Tested before decoding: with friend requests switched off, or with no neighbours installed
    // to show them, the request is dropped without any notice.
    if (!n || !n->FriendRequestsOn()) return;
    auto decoded = MsgCodec::Decode<role::PushAddFriendQuery>(data.ms, data.ob.Span());
    if (!decoded) return;
    n->ShowFriendRequest(decoded.value());
}

void GameLobby::AddFriendAgreeResponse(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, AddFriendAgreeResponse, data);
    auto decoded = MsgCodec::Decode<role::RetAgreAddFriend>(data.ms, data.ob.Span());
    // An entry without head info is not taken into the list, and no refresh is sent for it.
    if (!decoded || !decoded->info().has_headinfo()) return;
    friendsList.push_back(decoded->info());
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
    // The event carries its own copy of the entry, so listeners can use it without a pointer into
    // friendsList.
    bus.SendMsg(0, eMsg::eRefreshFriendListWhenAdd, std::any(decoded->info()));
}

void GameLobby::AddFriendSuccessResponse(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, AddFriendSuccessResponse, data);
    auto decoded = MsgCodec::Decode<role::RetAgreAddFriend>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::FriendList& info = decoded->info();
    friendsList.push_back(info);
    // The listeners of the two messages may destroy the lobby. The info reference stays valid
    // regardless, as it points into the decoded message held by this call.
    std::weak_ptr<bool> alive = mAlive_;
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
    bus.SendMsg(0, eMsg::eRefreshFriendListWhenAdd, std::any(info));
    if (alive.expired()) return;
    // The entry joins the list even without a name; only the toast needs one and is left out when
    // it is missing.
    if (info.has_headinfo() && info.headinfo().has_name())
        TipsMessage::Open(Filled("FRIEND_tips_3", info.headinfo().name()), kToastSeconds);
}

void GameLobby::AddFriendRefuseResponse(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, AddFriendRefuseResponse, data);
    auto decoded = MsgCodec::Decode<role::RetDelQueryFriend>(data.ms, data.ob.Span());
    if (!decoded) return;
    if (!decoded->success()) {
        CustomDebug::LogError("dispear error by system");
        return;
    }
    // Protobuf getters return a default object for a field that is not set, so this chain cannot
    // meet a null. A missing name just gives an empty one.
    TipsMessage::Open(Filled("FRIEND_tips_2", decoded->name().headinfo().name()), kToastSeconds);
}

void GameLobby::UpdateStateOnlineAndOutline(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, UpdateStateOnlineAndOutline, data);
    auto decoded = MsgCodec::Decode<role::RetFriendOnLine>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Updates the first entry with this role. The events below go out even if the role is not in
    // the list, so listeners must not assume that a friend was found.
    for (role::FriendList& f : friendsList) {
        if (f.role() == decoded->role()) {
            f.set_isonline(decoded->success() ? 0 : 1);
            break;
        }
    }
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshOnlineAndOutLine, std::any(decoded.value()));
    bus.SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
}

void GameLobby::FriendsListRequest(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, FriendsListRequest, data);
    auto decoded = MsgCodec::Decode<role::RetFriendList>(data.ms, data.ob.Span());
    if (!decoded) return;
    // The reply is the complete friend list and replaces the local one, which also throws away
    // changes made since, such as the gold flag set by UpdateFriendsSendGoldState.
    friendsList.assign(decoded->data().begin(), decoded->data().end());
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
    bus.SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
}

void GameLobby::RemoveFriendShipMsg(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, RemoveFriendShipMsg, data);
    auto decoded = MsgCodec::Decode<role::RetDelFriend>(data.ms, data.ob.Span());
    if (!decoded) return;
    const std::string role = decoded->info().role();
    auto it = std::find_if(friendsList.begin(), friendsList.end(),
                           [&](const role::FriendList& f) { return f.role() == role; });
    // The role may already be gone from the list, and then nothing is erased. The delete event is
    // sent in either case, so a view still showing the entry can remove it.
    if (it != friendsList.end()) friendsList.erase(it);
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshLobbyFriendFunctionRedPoint);
    bus.SendMsg(0, eMsg::eRefreshFriendListWhenDelete, std::any(role));
}

void GameLobby::GetFaceBookFriendsData(const std::vector<std::string>& ids) {
    ENGINE_SLOT(GameLobby, GetFaceBookFriendsData, ids);
    CustomDebug::LogError("receive facebook friends :" + std::to_string(ids.size()));
    // An empty list is ignored: the ids stored earlier stay, and the server is not asked.
    if (ids.empty()) return;
    facebookFriendsList = ids;
    role::GetFaceBookFriendList ask;
    for (const std::string& id : ids) ask.add_frole(id);
    SendNetMsg(eMsgId::CMD_C2S_ROLE_FACEBOOK_FRIEND_LIST, &ask);
}

// ---- chat ----

std::string GameLobby::ChatContent(const std::string& text, int32_t messageType) {
    // Types 1 to 3 each get a colour and any other type stays plain. The text has to come in
    // unescaped, and it is escaped before the colour is put around it; the other way round, the
    // client's own tags would be shown as text.
    ENGINE_SLOT_STATIC(GameLobby, ChatContent, text, messageType);
    // The player's words can carry no mark-up; only the client's colour is applied.
    const std::string plain = engine::RichText::Escape(text);
    switch (messageType) {
        case 1:
            return "<color=#44a5ff>" + plain + "</color>";
        case 2:
            return "<color=#42e14a>" + plain + "</color>";
        case 3:
            return "<color=#ff34f8>" + plain + "</color>";
        default:
            return plain;
    }
}

// Makes room first and then appends, so a list never ends up longer than kChatLimit. If the limit
// were 3, a list of three lines would lose its oldest and be back at three. The loop also cuts
// down a list that was longer to begin with.
void GameLobby::AppendChat(std::deque<globalChatDataItem>& list, globalChatDataItem item) {
    ENGINE_SLOT(GameLobby, AppendChat, list, item);
    while (list.size() > static_cast<size_t>(kChatLimit - 1)) list.pop_front();
    list.push_back(std::move(item));
}

void GameLobby::LobbyChatInfo(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, LobbyChatInfo, data);
    auto decoded = MsgCodec::Decode<role::S2CChat>(data.ms, data.ob.Span());
    if (!decoded) return;
    const role::S2CChat& chat = decoded.value();
    // Stands before everything else, so a line from a blacklisted role is neither stored nor
    // counted as unread, and raises no red point.
    if (IsContainInBlackList(chat.role_id())) return;
    // The word filter runs on the raw text, before ChatContent escapes and colours it. In the
    // reverse order it would have to search through tags and escapes.
    globalChatDataItem item{chat.role_id(), chat.name(),
                            ChatContent(FilterHelper::Instance().Filter(chat.messagecontext()), chat.messagetype())};
    // The line goes into two separate lists, each with its own limit. ChatHostory fills only the
    // backup list, so the two can differ.
    AppendChat(lobbyChatBackupsDatas, item);
    AppendChat(lobbyChatDatas, item);
    ++unread;
    if (ILobbyNeighbours* n = LobbyHosts::Neighbours()) n->AddChatRedPoint();
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshLobbyChat);
    bus.SendMsg(0, eMsg::eRefreshLobbyChatTips, std::any(item));
}

void GameLobby::ChatHostory(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ChatHostory, data);
    auto decoded = MsgCodec::Decode<role::S2CChatList>(data.ms, data.ob.Span());
    if (!decoded || decoded->chats().empty()) return;
    // Pointers into the decoded message, which lives until the end of this method. Nothing is
    // copied until it is clear which lines will fit.
    std::vector<const role::S2CChat*> kept;
    for (const role::S2CChat& chat : decoded->chats())
        if (!IsContainInBlackList(chat.role_id())) kept.push_back(&chat);
    // The size is capped at the limit before the subtraction, as an unsigned result below zero
    // would wrap to a huge number.
    const size_t room = static_cast<size_t>(kChatLimit) - std::min<size_t>(lobbyChatBackupsDatas.size(), kChatLimit);
    const size_t take = std::min(kept.size(), room);
    // When not all lines fit, the last ones of the batch are taken. With a limit of 50, 45 lines
    // present and 8 kept, there is room for 5, so indices 3 to 7 are added.
    for (size_t i = kept.size() - take; i < kept.size(); ++i) {
        const role::S2CChat& chat = *kept[i];
        lobbyChatBackupsDatas.push_back(
            {chat.role_id(), chat.name(),
             ChatContent(FilterHelper::Instance().Filter(chat.messagecontext()), chat.messagetype())});
    }
    // Also runs when the batch added nothing, as long as the backup list holds a line. The last
    // line there is the one shown as the tip.
    if (!lobbyChatBackupsDatas.empty())
        MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyChatTips, std::any(lobbyChatBackupsDatas.back()));
}

void GameLobby::TableChatInfo(const globalChatDataItem& item) {
    ENGINE_SLOT(GameLobby, TableChatInfo, item);
    // The caller supplies a finished line, stored as it stands under the same limit as the lobby
    // lists. The unread count and the backup list are not touched.
    AppendChat(tableChatDatas, item);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTableChat);
}

void GameLobby::ResponseNoTalkInfo(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ResponseNoTalkInfo, data);
    auto decoded = MsgCodec::Decode<role::S2CForbiddenChat>(data.ms, data.ob.Span());
    if (!decoded) return;
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("LOBBY_TIPS_5"),
        CompositeFormat(Localization::GetStr("LOBBY_TIPS_6"), {std::to_string(decoded->fobiddenhours())}), [] {},
        Localization::GetStr("TUT_MSG_BUTTON_6"), nullptr, "", nullptr);
}

// ---- mail ----

void GameLobby::ReceiveMailCollectCoinsData(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ReceiveMailCollectCoinsData, data);
    auto decoded = MsgCodec::Decode<role::SetCollectMail>(data.ms, data.ob.Span());
    if (!decoded) return;
    // Appends to the mails already held, unlike the exclusive items below, which are replaced by
    // each reply. Both lists feed the same red point.
    collectCoinsList.insert(collectCoinsList.end(), decoded->data().begin(), decoded->data().end());
    MsgMgr& bus = MsgMgr::Instance();
    bus.SendMsg(0, eMsg::eRefreshMailCollectCoins);
    bus.SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
}

void GameLobby::ReceiveMailExclusiveData(const S2CMsgData& data) {
    ENGINE_SLOT(GameLobby, ReceiveMailExclusiveData, data);
    auto decoded = MsgCodec::Decode<role::RetSpecial>(data.ms, data.ob.Span());
    if (!decoded) return;
    // The reply is the full set, so items that are no longer in it disappear from the local list.
    exclusiveItemsList.assign(decoded->data().begin(), decoded->data().end());
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshLobbyMailFunctionRedPoint);
}

}  // namespace poke
