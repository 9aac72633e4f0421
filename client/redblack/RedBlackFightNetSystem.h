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

class RedBlackFightData;

// The table's one handler of server messages and its one sender: it fills
// the table data from the server, drives the round from the state notices,
// builds the next round's table and replays what a reconnect missed.
class RedBlackFightNetSystem : public SystemBase {
    friend class SystemBase;

public:
    using Handler = void (RedBlackFightNetSystem::*)(const S2CMsgData&);

    ~RedBlackFightNetSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    // Nothing while a replay runs or without a game connection.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob);
    // True while any red/black replay runs: a table built inside one takes its state.
    static bool IsReplaying();

    void RegistNetMsg();
    void UnRegistNetMsg();
    const std::map<eMsgId, std::string>& NetMsgs() const;

    void GameEnterCallBack(const S2CMsgData& data);
    void GameTurnCallBack(const S2CMsgData& data);
    void GameShowCallBack(const S2CMsgData& data);
    void GameRaiseCallBack(const S2CMsgData& data);
    void GameSettleCallBack(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    void PlayerListCallBack(const S2CMsgData& data);
    void EmojiShowCallBack(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void GameQuitCallBack(const S2CMsgData& data);

    // The show's chip values and head slots into the table, then its posts.
    void FreshPlayerAndCoins(const game::BeginGameShow& show);
    void FreshPlayers(const game::BeginGameShow& show);

protected:
    RedBlackFightNetSystem();

private:
    RedBlackFightData* Table(const char* what) const;
    std::map<eMsgId, std::string> mNetMsg_;
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
    std::array<eMsg, 2> mMs_;
    std::weak_ptr<RedBlackFightData> mTable_;
    bool mStopSendMsg_ = false;
    bool mIsRebuild = false;
    bool mSubscribed_ = false;
};

}  // namespace poke
