#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The table's network system, its request side: the buttons and stages post
// bus messages and this system turns each into a request on the game
// connection of the network manager, behind the money and show gates. It
// also lends that connection to the in-game chat views. Its handlers take
// the server's messages into the table data, the refresh queues and the bus.
class TeenPattiNetSystem : public SystemBase {
    friend class SystemBase;

public:
    ~TeenPattiNetSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;

    // Hands the request to the game connection; dropped without a trace while
    // there is none or while a replay runs.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob);
    void SendSeeCard();
    void SendDiscardPack();
    void SendMakeBet();
    // A show with two players left, else a side show with the last survivor.
    void SendThanCard();
    void AffirmThanCard(int32_t isAccept);
    void SetSwitchTable();
    void SendGameChat(const game::RoomChat& _info);
    // The panel's money flag; when set it also shows its toast.
    bool GetIsGoldLack();

    // Set for the length of a reconnect replay, so replayed posts send nothing.
    bool IsStopSendMsg() const;
    void SetStopSendMsg(bool stop);

    using Handler = void (TeenPattiNetSystem::*)(const S2CMsgData&);

    // Single registration: each id's handler list holds this system's alone.
    void RegistNetMsg();
    void UnRegistNetMsg();
    // The wire ids this system handles, with the handlers' names.
    const std::map<eMsgId, std::string>& NetMsgs() const;

    void GameEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void RivalEnterCallBack(const S2CMsgData& data);
    void GameBeginCallBack(const S2CMsgData& data);
    void SeeCardUIdBack(const S2CMsgData& data);
    void SeeCardInfoBack(const S2CMsgData& data);
    void MakePackBack(const S2CMsgData& data);
    void RefuelBet(const S2CMsgData& data);
    void SingleGameEndCallBack(const S2CMsgData& data);
    void ThanCardCardInfoBack(const S2CMsgData& data);
    void ThanCardBack(const S2CMsgData& data);
    void SetYouThanCard(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    void NextRoundReady(const S2CMsgData& data);
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void UpdatePlayerGolds(const S2CMsgData& data);
    void RivalLeaveCallBack(const S2CMsgData& data);
    void TeenPattiNewTimeOutCallBack(const S2CMsgData& data);
    void TeenPattiTimeOutCallBack(const S2CMsgData& data);
    void SwitchTableCallBack(const S2CMsgData& data);
    void EmojiShowCallBack(const S2CMsgData& data);
    void CardLaunchShow(const S2CMsgData& data);
    void CardRelevantShow(const S2CMsgData& data);
    void UpdateSeasonInfo(const S2CMsgData& data);
    void RefTrusteeshipState(const S2CMsgData& data);
    void MatchTimeOut(const S2CMsgData& data);
    void MaintainCallBack(const S2CMsgData& data);

protected:
    TeenPattiNetSystem();

private:
    std::map<eMsgId, std::string> mNetMsg_;
    // Read by the registered handlers, so none runs on a freed system.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
    std::array<eMsg, 8> mMs_;
    bool mStopSendMsg_ = false;
    bool mSubscribed_ = false;
};

}  // namespace poke
