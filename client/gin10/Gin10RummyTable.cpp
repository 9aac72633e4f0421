// The controller's table of server handlers, registered on entry and removed on leaving.
#include <iterator>
#include <utility>

#include "client/gin10/Gin10Rummy.h"
#include "client/net/NetMgr.h"

namespace poke {

namespace {

// The name is more than a label: together with the controller's address it forms the key that
// UnregistMessage later uses to find the handler again.
struct Row {
    eMsgId id;
    const char* name;
    Gin10Rummy::Handler handler;
};

// In registration order.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &Gin10Rummy::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &Gin10Rummy::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_ENTER, "EnterCallBack", &Gin10Rummy::EnterCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &Gin10Rummy::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &Gin10Rummy::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &Gin10Rummy::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_TURN, "TurnCallBack", &Gin10Rummy::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_PICK, "PickCardCallBack", &Gin10Rummy::PickCardCallBack},
    {eMsgId::CMD_S2C_GAME_DISCARD, "DiscardCardCallBack", &Gin10Rummy::DiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_PICK, "RivalPickCardCallBack", &Gin10Rummy::RivalPickCardCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_DISCARD, "RivalDiscardCardCallBack", &Gin10Rummy::RivalDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_FORCE_DISCARD, "ForceDiscardCardCallBack", &Gin10Rummy::ForceDiscardCardCallBack},
    {eMsgId::CMD_S2C_GAME_DECLARE, "GameDeclareCallBack", &Gin10Rummy::GameDeclareCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_SHOWTIME, "GameDeclareShowTime", &Gin10Rummy::GameDeclareShowTime},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "PrepareNextRoundCallBack", &Gin10Rummy::PrepareNextRoundCallBack},
    {eMsgId::CMD_S2C_GAME_OVER, "GameOverCallBack", &Gin10Rummy::GameOverCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiCallBack", &Gin10Rummy::EmojiCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &Gin10Rummy::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_GIN_ROUND_SETTLE, "RoundSettleCallBack", &Gin10Rummy::RoundSettleCallBack},
    {eMsgId::CMD_S2C_GAME_GIN_GAMEOVER, "GinGameOverCallBack", &Gin10Rummy::GinGameOverCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLeaveCallBack", &Gin10Rummy::RivalLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "TrusteeshipQuitCallBack", &Gin10Rummy::TrusteeshipQuitCallBack},
    {eMsgId::CMD_S2C_GAME_NO_CARD, "NoCardCallBack", &Gin10Rummy::NoCardCallBack},
    {eMsgId::CMD_S2C_GAME_PRIVATE_GAME_HOST_LEAVE, "PrivateHostLeaveCallBack", &Gin10Rummy::PrivateHostLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "SwitchTableCallBack", &Gin10Rummy::SwitchTableCallBack},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "UpdatePlayerGolds", &Gin10Rummy::UpdatePlayerGolds},
    {eMsgId::CMD_S2C_GAME_FORCE_UPDATE_CARD, "UpdateCardSequenceCallBack", &Gin10Rummy::UpdateCardSequenceCallBack},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "UpdateSeasonInfo", &Gin10Rummy::UpdateSeasonInfo},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "RefTrusteeshipState", &Gin10Rummy::RefTrusteeshipState},
    {eMsgId::CMD_S2C_GAME_RIVAL_KICK, "RivalKickCallBack", &Gin10Rummy::RivalKickCallBack},
    {eMsgId::CMD_S2C_GAME_MAINTENANCE, "MaintainCallBack", &Gin10Rummy::MaintainCallBack},
};
// The count is pinned, so a row that is added or dropped by accident stops the build. Change the
// number together with the table.
static_assert(std::size(kRows) == 31);

}  // namespace

// Starts by removing whatever an earlier call registered, so entering twice leaves one set of
// handlers and one set of records in mNetDic, not two.
void Gin10Rummy::RegistMessage() {
    ENGINE_SLOT(Gin10Rummy, RegistMessage);
    UnregistMessage();
    NetMgr& net = NetMgr::Instance();
    // The closures hold a bare this, so they need another way to learn that the controller is
    // gone. The weak copy of mAlive_ gives them that; a shared copy would keep the token from ever
    // expiring while the handler is registered.
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        NetHandler::Fn fn = [this, alive, h = row.handler](S2CMsgData d) {
            // Must come before the first use of this: once the token has expired the message is
            // dropped, and shared_from_this would act on a dead object.
            if (alive.expired()) return;
            // A handler may leave the table, which releases the controller:
            // it stays alive until the handler returns.
            std::shared_ptr<Gin10Rummy> keep = shared_from_this();
            (this->*h)(d);
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Remembers exactly what was registered. Removal walks this list and not kRows, so an id
        // without a record is left alone.
        mNetDic.emplace_back(row.id, row.name);
    }
}

// Can be called at any time: with no records it returns at once, which is the case on the first
// RegistMessage.
void Gin10Rummy::UnregistMessage() {
    ENGINE_SLOT(Gin10Rummy, UnregistMessage);
    if (mNetDic.empty()) return;
    std::vector<std::pair<eMsgId, std::string>> rows;
    // The records move to a local list first, so mNetDic is already empty if a removal leads back
    // here, and also when the next check returns early.
    rows.swap(mNetDic);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // The key must match the registration in both parts, the same controller address and the same
    // row name.
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

}  // namespace poke
