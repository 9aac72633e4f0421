#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/Singleton.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The lobby session as the rest of the client sees it: the lobby connection
// slot, sends on it, the marquee feed and the broadcast handlers that fill
// it; the owner of the lobby connection, which reports its states to the
// login chain. Main thread only.
class GameLobby : public Singleton<GameLobby>, public IWebConfig, public IWebStateCallBack {
    friend class Singleton<GameLobby>;

public:
    ~GameLobby() override;
    GameLobby(const GameLobby&) = delete;
    GameLobby& operator=(const GameLobby&) = delete;

    // The lobby connection; none until the lobby has connected.
    void SetLobbyWeb(std::shared_ptr<IWebFuction> web);
    std::shared_ptr<IWebFuction> GetLobbyWeb() const {
        ENGINE_SLOT(GameLobby, GetLobbyWeb);
        return mLobbyWeb_;
    }

    // Sends `ob` with wire id `ms` on the lobby connection; nothing when
    // there is no connection.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob);
    // Sends an already-encoded body with wire id `id`, for callers that
    // build bodies themselves (scripts). Nothing when there is no connection.
    void SendNetMsg(uint16_t id, std::string bytes);

    // Broadcast handlers, registered with the network manager while the
    // session lives.
    void ResponseBroadTopMsg(const S2CMsgData& data);
    void ResponseBroadRewardMsg(const S2CMsgData& data);

    // Marquee texts waiting for the marquee view, which empties it when it
    // takes them.
    std::vector<std::string> mHorseLampCons;

    // Entering the lobby after the login server: makes the connection once,
    // with this session as its owner, and starts a connect attempt each call.
    void LobbyEnter();
    // The login chain's state callback; registering replaces the earlier one,
    // none clears it.
    void RegistStateCallBack(std::function<void(int)> callBack);
    void CallState(int state) override;

    // The lobby connection's owner.
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;

    // The current UTC time as whole milliseconds since 1970, in decimal: the
    // text of every device-verify token.
    static std::string GetTimeSpan();

    // Logout: the handlers go, the session is made again on its next use.
    void ReleaseIns() override;

protected:
    void Init() override;

private:
    GameLobby() = default;
    void RegistHandlers();
    void UnRegistHandlers();

    std::shared_ptr<IWebFuction> mLobbyWeb_;
    bool mHandlersRegistered_ = false;
    std::function<void(int)> mWebStateCallBack_;
};

}  // namespace poke
