#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/eMsg.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The hold'em table's server side: it keeps the hand's data in step with
// the game server (seats, blinds, bets, streets, desk cards, settlement,
// trusteeship, auto buy-in, gold), runs the table events, asks for the
// stages, replays a running hand after a reconnect, and leaves the table or
// moves to the next hand or table. Made through SystemBase::Create, first of
// the hand's systems; it ends on eGameOver and takes no frame after that.
// Main thread only.
class TexasNetSystem : public SystemBase {
public:
    using Handler = void (TexasNetSystem::*)(const S2CMsgData&);

    // What the handlers ask of parts built apart; a missing hook is skipped.
    struct Hooks {
        // The head refresh request (a screen seat or -1, the parts mask) for the next eFreshPlayer.
        std::function<void(int32_t uiPos, int32_t mask)> freshRequest;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    static constexpr const char* kRebuildName = "texaspoker";
    static constexpr const char* kEnterErrorAction = "gin13EnterError";
    static constexpr const char* kNoMoneyAction = "texasNoEnoughMoney";
    static constexpr const char* kTrusteeshipQuitAction = "texasTrusteeshipQuit";
    static constexpr int32_t kNoMoneyPrompt = 166;
    static constexpr float kToastSeconds = 5.f;
    static constexpr int32_t kAllInSound = 56;
    static constexpr int32_t kBetSound = 55;
    static constexpr int32_t kFoldSound = 42;
    static constexpr int32_t kCheckSound = 44;

    ~TexasNetSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // On the current game connection, when there is one.
    void SendNetMsg(eMsgId id, const google::protobuf::Message* body);
    // The server ids, in registration order.
    static const std::vector<eMsgId>& HandledIds();

    // The bookkeeping of one bet: state is a turn state for the blinds, -1 for
    // a bet the server reported. False (and nothing written) for an unseated id.
    bool Bet(const std::string& id, int32_t bet, int32_t state);
    // The seat gets its bet label first; an unseated id is logged and skipped.
    void BlindBet(const std::string& id, int32_t bet, int32_t state);
    // A leaver's dealt cards fly to the pot.
    void HideDeskCard(const std::string& id);
    // The table is left for lack of gold.
    static void NoEnoughMoneyAction();
    // Runs the table's quit action.
    static void QuitTable();

    void GameEnterCallBack(const S2CMsgData& data);
    void RivalEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GameBeginCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void RaiseCallBack(const S2CMsgData& data);
    void DrawCardCallBack(const S2CMsgData& data);
    void GameSettleCallBack(const S2CMsgData& data);
    void DropCardCallBack(const S2CMsgData& data);
    void NextRoundCallBack(const S2CMsgData& data);
    void RivalDropCallBack(const S2CMsgData& data);
    void ChatCallBack(const S2CMsgData& data);
    void EmojiCallBack(const S2CMsgData& data);
    void RivalLevalCallBack(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void SwitchTableCallBack(const S2CMsgData& data);
    void AutoBuyInCallBack(const S2CMsgData& data);
    void CommonPromptCallBack(const S2CMsgData& data);
    void TrusteeShipCallBack(const S2CMsgData& data);
    void TrusteeshipQuitCallBack(const S2CMsgData& data);
    void UpdatePlayerGolds(const S2CMsgData& data);

    bool Ended() const {
        ENGINE_SLOT(TexasNetSystem, Ended);
         return mEnded_; }

protected:
    TexasNetSystem();
    friend class SystemBase;

private:
    void RegistNetMsg();
    void UnregistNetMsg();

    std::map<eMsgId, Handler> mNetMsg;
    bool mStopSendMsg_ = false;
    bool mEnded_ = false;
    // Handlers and the chat hook hold it weakly: none runs once the system has ended.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke
