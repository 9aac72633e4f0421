// The controller's table of server handlers, registered on entry and removed on leaving.
#include <utility>

#include "client/gin13/Gin13Rummy.h"
#include "client/net/NetMgr.h"

namespace poke {

namespace {

// One message and the member function that answers it. RegistMsgEvents walks these rows, so a new
// server message needs one row here and nothing more in the two methods below.
struct Row {
    eMsgId id;
    // Part of the key a handler is registered and removed under, so it has to be the same text
    // both times. Two rows may share a name as long as their ids differ, as the leave and kick
    // rows do.
    const char* name;
    // A pointer to a member function; it needs a controller to be called on, which the lambda in
    // RegistMsgEvents supplies.
    Gin13Rummy::Handler handler;
};

// In registration order; the two leave messages share one handler.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &Gin13Rummy::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_PLAYER_POS, "GamePlayerPosCallBack", &Gin13Rummy::GamePlayerPosCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &Gin13Rummy::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiCallBack", &Gin13Rummy::EmojiCallBack},
    {eMsgId::CMD_S2C_GAME_NO_CARD, "NoCardCallBack", &Gin13Rummy::NoCardCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &Gin13Rummy::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, "GameDeclareShowTime", &Gin13Rummy::GameDeclareShowTime},
    {eMsgId::CMD_S2C_GAME_ENTER, "EnterCallBack", &Gin13Rummy::EnterCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &Gin13Rummy::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &Gin13Rummy::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &Gin13Rummy::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_TURN, "TurnCallBack", &Gin13Rummy::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_PICK, "PickCardCallBack", &Gin13Rummy::PickCardCallBack},
    {eMsgId::CMD_S2C_GAME_DISCARD, "DiscardCardCallBack", &Gin13Rummy::DiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_DECLARE, "GameDeclareCallBack", &Gin13Rummy::GameDeclareCallBack},
    {eMsgId::CMD_S2C_GAME_DECLARE_TURN, "DeclareTurnCallBack", &Gin13Rummy::DeclareTurnCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_DECLARE, "RivalDeclareCallBack", &Gin13Rummy::RivalDeclareCallBack},
    {eMsgId::CMD_S2C_GAME_UPLOAD_CARD, "UpLoadCardCallBack", &Gin13Rummy::UpLoadCardCallBack},
    {eMsgId::CMD_S2C_GAME_OVER, "GameOverCallBack", &Gin13Rummy::GameOverCallBack},
    {eMsgId::CMD_S2C_GAME_QUIT, "QuitCallBack", &Gin13Rummy::QuitCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_QUIT, "RivalQuitCallBack", &Gin13Rummy::RivalQuitCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_PICK, "RivalPickCardCallBack", &Gin13Rummy::RivalPickCardCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "RivalDiscardCardCallBack", &Gin13Rummy::RivalDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_FORCE_DISCARD, "ForceDiscardCardCallBack", &Gin13Rummy::ForceDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_RET_ALL_DROP_CARD, "GetAllDropCardCallBack", &Gin13Rummy::GetAllDropCardCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "TurnTimeOutCallBack", &Gin13Rummy::TurnTimeOutCallBack},
    {eMsgId::CMD_S2C_GAME_DROP_CUR_ROUND, "DropStateChange", &Gin13Rummy::DropStateChange},
    {eMsgId::CMD_S2C_GAME_RIVAL_DROPED, "RivalDropCallBack", &Gin13Rummy::RivalDropCallBack},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "PrepareNextRoundCallBack", &Gin13Rummy::PrepareNextRoundCallBack},
    {eMsgId::CMD_S2C_GAME_PRE_ROUND_HISTORY, "PreRoundHistoryCallBack", &Gin13Rummy::PreRoundHistoryCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_KICK, "RivalLevelOrKikeCallBack", &Gin13Rummy::RivalLevelOrKikeCallBack},
    {eMsgId::CMD_S2C_GAME_POOL_UPDATE, "PoolUpdate", &Gin13Rummy::PoolUpdate},
    {eMsgId::CMD_S2C_GAME_ALL_POOL_POINT, "AllPoolPointUpdate", &Gin13Rummy::AllPoolPointUpdate},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "UpdatePlayerGolds", &Gin13Rummy::UpdatePlayerGolds},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLevelOrKikeCallBack", &Gin13Rummy::RivalLevelOrKikeCallBack},
    {eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, "PrivateMasterLeave", &Gin13Rummy::PrivateMasterLeave},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "SwitchTableCallBack", &Gin13Rummy::SwitchTableCallBack},
    {eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, "UpdateCardSequenceCallBack", &Gin13Rummy::UpdateCardSequenceCallBack},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE_NO_MONEY, "SwitchTableNoMoney", &Gin13Rummy::SwitchTableNoMoney},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "UpdateSeasonInfo", &Gin13Rummy::UpdateSeasonInfo},
    {eMsgId::CMD_S2C_GAME_DISMISS_TABLE, "DismissTable", &Gin13Rummy::DismissTable},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "RefTrusteeshipState", &Gin13Rummy::RefTrusteeshipState},
    {eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT, "MatchTimeOut", &Gin13Rummy::MatchTimeOut},
    {eMsgId::CMD_S2C_GAME_MAINTENANCE, "MaintainCallBack", &Gin13Rummy::MaintainCallBack},
};

}  // namespace

// Registers each row with the network manager and notes its id and name in mMsgCallBacks. That
// list is what UnregistMsgEvents works from, so a handler registered without being noted there
// would stay behind after leaving.
void Gin13Rummy::RegistMsgEvents() {
    ENGINE_SLOT(Gin13Rummy, RegistMsgEvents);
    NetMgr& net = NetMgr::Instance();
    mMsgCallBacks.clear();
    // A weak copy of the controller's life token. The lambdas hold a bare this, which keeps
    // nothing alive; holding the token strongly instead would stop it from ever expiring while a
    // handler is registered.
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        // The member pointer is copied into the lambda, so the call does not depend on the loop's
        // row variable.
        NetHandler::Fn fn = [this, alive, h = row.handler](S2CMsgData d) {
            // A message that comes after the token has expired is dropped here, before this is
            // used. Without the test the call would go through a pointer to a destroyed
            // controller.
            if (!alive.expired()) (this->*h)(d);
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Noted in the same order as registered; the name becomes a string owned by the list.
        mMsgCallBacks.emplace_back(row.id, row.name);
    }
}

// Removes what RegistMsgEvents noted. Calling it twice, or without a registration, does nothing.
void Gin13Rummy::UnregistMsgEvents() {
    ENGINE_SLOT(Gin13Rummy, UnregistMsgEvents);
    if (mMsgCallBacks.empty()) return;
    std::vector<std::pair<eMsgId, std::string>> rows;
    // The swap empties the member before any handler is removed, so a second call made meanwhile
    // finds no work, and the list is cleared even when the next line returns early.
    rows.swap(mMsgCallBacks);
    // This has to come before Instance(): when it reports true, the manager is not touched at all
    // and only the local list is dropped.
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // The key is rebuilt from the same this and name as at registration, together with the row's
    // id. The two RivalLevelOrKikeCallBack rows are therefore removed one by one, each under its
    // own message.
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

}  // namespace poke
