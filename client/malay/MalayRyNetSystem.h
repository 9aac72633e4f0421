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
#include "client/table/ReBuildGameUtil.h"
#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

class IDiscardMidder;
class MalayRyRoundEndMidder;

// The only Malay part that writes to the game connection after the enter
// request: it installs the server-message handlers, turns the table's bus
// requests into sends, sends the quit when the table closes and blocks sending
// while a reconnect replay runs. The connection itself belongs to the game
// (NetMgr's game connection). Made through SystemBase::Create; it ends on
// eGameOver. Main thread only.
class MalayRyNetSystem : public SystemBase {
public:
    using Handler = void (MalayRyNetSystem::*)(const S2CMsgData&);

    // What the handlers reach in parts built beside this one or above it; the
    // entry's installer sets them. A missing hook is skipped.
    struct Hooks {
        std::function<bool()> isInTutorial;
        // Whose turn it is, from a turn message (an empty id: no one's).
        std::function<void(const game::Turn&)> setTurnInfo;
        // Sets the own-turn hint state on the data and answers whether a play remains.
        std::function<bool(bool firstTurn)> selfTurnHint;
        // Sets the hint state of another player's turn on the data.
        std::function<void(bool firstTurn)> otherTurnHint;
        // The point tipper sees a possible play.
        std::function<bool()> pointTipPossible;
        // The operator under which the client has asked to fold.
        std::function<std::shared_ptr<IDiscardMidder>()> askFoldOperator;
        // The lap tracker over the pass order, and what the handlers ask of it.
        std::function<std::shared_ptr<MalayRyRoundEndMidder>(const std::vector<std::string>&)> makeRoundEnd;
        std::function<void(MalayRyRoundEndMidder&, const std::string&, game::S2CFold::FoldStatus)> roundEndFold;
        std::function<bool(MalayRyRoundEndMidder&, const std::string&)> roundEndCheck;
        std::function<void(MalayRyRoundEndMidder&)> roundEndNewPass;
        // The hand lists: an own play's cards taken out, confirmed, rolled back.
        std::function<void(const std::vector<int32_t>&)> removeHandCards;
        std::function<void(const std::vector<int32_t>&)> confirmHand;
        std::function<void()> rollBackHand;
        // The joker choice page closes.
        std::function<void()> closeJokerPage;
        // The view's trusteeship banner.
        std::function<void(bool)> showTrusteeship;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    static constexpr int32_t kOwnTurnSound = 15;
    static constexpr int32_t kStickSound = 41;
    static constexpr int32_t kFoldSound = 42;
    static constexpr const char* kRebuildName = "malayrummy";

    ~MalayRyNetSystem() override;

    // ---- system ----
    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // ---- requests ----
    // Dropped without a game connection and while a replay blocks sending.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob);

    // ---- handler table ----
    void RegistNetMsg();
    void UnRegistNetMsg();
    // The 18 server ids, in registration order.
    static const std::vector<eMsgId>& HandledIds();

    // ---- server messages ----
    void GameEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GameBeginCallBack(const S2CMsgData& data);
    void FoldCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void RivalEnterCallBack(const S2CMsgData& data);
    void RivalLeaveCallBack(const S2CMsgData& data);
    void StickCallBack(const S2CMsgData& data);
    void RivalStickCallBack(const S2CMsgData& data);
    void SettleCallBack(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    void NextRoundCallBack(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void EmojiCallBack(const S2CMsgData& data);
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void TrusteeshipCallBack(const S2CMsgData& data);
    void TrusteeshipQuitCallBack(const S2CMsgData& data);
    void SeasonInfoCallBack(const S2CMsgData& data);

    const std::map<eMsgId, Handler>& NetMsgs() const {
        ENGINE_SLOT(MalayRyNetSystem, NetMsgs);
        return mNetMsg;
    }
    bool StopSendMsg() const {
        ENGINE_SLOT(MalayRyNetSystem, StopSendMsg);
        return mStopSendMsg_;
    }

protected:
    MalayRyNetSystem();
    friend class SystemBase;

private:
    std::map<eMsgId, Handler> mNetMsg;
    bool mStopSendMsg_ = false;
    std::vector<eMsg> mMs_;
    bool mEnded_ = false;
    // Handlers and the chat hook hold it weakly: none runs once the system is gone.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// The Malay replay's filter: the shared one's packets, only from after the
// last next-round notice (the live enter reply seats the players) and only
// those of the ids this table handles, so a replay reaches no lobby or other
// game's handler and no replayed packet replaces its round.
class MalayRyRebuildFilter : public IRebuildFilter {
public:
    RebuildItems FilterItems(RebuildItems list) const override;

private:
    NormalFilter mNormal_;
};

}  // namespace poke
