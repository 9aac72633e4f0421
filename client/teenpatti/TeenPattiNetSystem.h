#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <string>

#include "client/net/protocol/MsgId.h"
#include "client/table/SystemBase.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The table's network system, its request side: the buttons and stages post
// bus messages and this system turns each into a request on the game
// connection of the network manager, behind the money and show gates. It
// also lends that connection to the in-game chat views. The server
// messages' side comes with the handlers.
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

protected:
    TeenPattiNetSystem();

private:
    std::array<eMsg, 8> mMs_;
    bool mStopSendMsg_ = false;
    bool mSubscribed_ = false;
};

}  // namespace poke
