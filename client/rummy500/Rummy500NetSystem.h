#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/eMsg.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

class ICalcMidder;
class Rummy500Data;

// The one Rummy 500 system on the game connection: it owns the connection,
// installs the server-message handlers, turns the table's bus requests into
// sends and takes part in a reconnect's replay. Made through SystemBase::Create;
// it ends on eGameOver. Main thread only.
class Rummy500NetSystem : public SystemBase, public IRebuildFunction, public IWebUserInterface {
public:
    using Handler = void (Rummy500NetSystem::*)(const S2CMsgData&);

    // What the handlers reach above this layer or in parts made beside it; the
    // entry's installer sets them. A missing hook is skipped.
    struct Hooks {
        std::function<bool()> isInTutorial;
        // Completes the current tutorial step.
        std::function<void()> triggerTutorial;
        // Drops the tutorial's data after a refused enter.
        std::function<void()> releaseTutorialData;
        // The tutorial's in-process server bound to "rummy500".
        std::function<std::shared_ptr<IWebFuction>(IWebConfig*)> tutorialServer;
        // The live connection; a WebSocket connection when unset.
        std::function<std::shared_ptr<IWebFuction>(IWebConfig*)> connection;
        // A fresh table for the same match reply (the four-seat entry).
        std::function<void()> enterAgain;
        // Empties the hand fan.
        std::function<void()> resetHandFan;
        // The plain selection step, and the one that must hold a card taken from the pile.
        std::function<std::shared_ptr<ICalcMidder>()> normalStep;
        std::function<std::shared_ptr<ICalcMidder>(int32_t)> pileStep;
        // The discard-hint data: the pile to search, and the card just taken.
        std::function<void(const std::vector<int32_t>&)> setThrowCards;
        std::function<void(int32_t)> setSelectCard;
        // Whether the score-history view is open.
        std::function<bool()> isDetailOpen;
        // The two-player result view's open flag.
        std::function<bool()> isMatchResultOpen;
        std::function<void()> clearMatchResultOpen;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    static constexpr const char* kReconnectName = "rummy500";
    static constexpr int32_t kOwnTurnSound = 15;
    static constexpr int32_t kMeldSound = 41;
    static constexpr double kRebuildDelay = 0.1;
    static constexpr const char* kFirstGameKey = "FirstGameTagRummy500";

    ~Rummy500NetSystem() override;

    // ---- system ----
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    // Subscribes; the first time also installs the handlers and connects
    // (Create subscribes after the constructor).
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // ---- replay ----
    void BeginRebuild() override;
    void EndRebuild() override;

    // ---- connection ----
    // Dropped without a connection and while a replay blocks sending.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    // The connection this table talks on: the tutorial's server while a
    // tutorial runs, else the live one. `owner` is this system as the
    // connection's owner, so a patch of the choice is handed it as such.
    std::shared_ptr<IWebFuction> CreateWeb(IWebConfig* owner);
    void SendEnterGameMsg();

    // ---- handler table ----
    void RegistNetMsg();
    void UnRegistNetMsg();

    // ---- shared by the handlers ----
    static void SeatPlayers(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players);
    void NewRoundGame(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players);

    // ---- round messages ----
    void GameEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GameBeginCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void PickCardCallBack(const S2CMsgData& data);
    void StickCardCallBack(const S2CMsgData& data);
    void DiscardCallBack(const S2CMsgData& data);
    void Rummy500TimeOutDiscardCallBack(const S2CMsgData& data);
    void SettleCallBack(const S2CMsgData& data);
    void NextRoundReady(const S2CMsgData& data);
    void BigSettle(const S2CMsgData& data);
    void ReScoreDetail(const S2CMsgData& data);
    void CalcRummy500Ai(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);

    // ---- seat and table messages ----
    void RivalEnterCallBack(const S2CMsgData& data);
    void RivalLeaveCallBack(const S2CMsgData& data);
    void PrivateMasterLeave(const S2CMsgData& data);
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void SwitchTable(const S2CMsgData& data);
    void SwitchTableNoMoney(const S2CMsgData& data);
    void Rummy500TimeOutCallBack(const S2CMsgData& data);
    void Rummy500NewTimeOutCallBack(const S2CMsgData& data);
    void RefTrusteeshipState(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void EmojiCallBack(const S2CMsgData& data);
    void UpdatePlayerGolds(const S2CMsgData& data);
    void UpdateSeasonInfo(const S2CMsgData& data);

    // The handler table, by wire id.
    const std::map<eMsgId, std::string>& NetMsgs() const {
        ENGINE_SLOT(Rummy500NetSystem, NetMsgs);
        return mNetMsg_;
    }
    const std::shared_ptr<IWebFuction>& Web() const {
        ENGINE_SLOT(Rummy500NetSystem, Web);
        return mWeb_;
    }
    bool StopSendMsg() const {
        ENGINE_SLOT(Rummy500NetSystem, StopSendMsg);
        return mStopSendMsg_;
    }

protected:
    Rummy500NetSystem();
    friend class SystemBase;

private:
    // The tip resets every time-out ends with.
    static void TimeOutTipResets();
    // The hand reset and the one-button box of the endings.
    void LeaveWithBox(const char* title, const char* text, const char* button);

    std::map<eMsgId, std::string> mNetMsg_;
    std::vector<eMsg> mMs_;
    std::shared_ptr<IWebFuction> mWeb_;
    bool mStopSendMsg_ = false;
    bool mStarted_ = false;
    bool mEnded_ = false;
    uint64_t mDelayTween_ = 0;
    // Handlers and queued actions hold it weakly: none runs once the system is gone.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke
