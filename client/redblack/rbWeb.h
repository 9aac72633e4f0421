#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/core/IMsg.h"
#include "client/lobby/GameEntryBase.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The owner of the red/black game connection. The later rounds' tables keep
// using it; a reconnect builds a new one. The game keeps the owner while its
// connection is current and releases it at the end of the frame after the
// connection closed. Its operations take no patch: they carry the session
// token and decide the reconnects.
class rbWeb : public IWebUserInterface,
              public IWebStateCallBack,
              public enter::IWebEntryConnect,
              public IMsg,
              public std::enable_shared_from_this<rbWeb> {
public:
    static constexpr const char* webName = "redBlackFightConnect";
    static constexpr const char* kReconnectName = "rb";
    using ConnectionMaker = std::function<std::shared_ptr<IWebFuction>(IWebConfig*)>;

    // A new owner with its connection installed as the game connection.
    static std::shared_ptr<rbWeb> Create();
    // The owner of the current connection, or none.
    static std::shared_ptr<rbWeb> Current();
    // The entry flow's handle: it forwards to the owner, which outlives it.
    static std::unique_ptr<enter::IWebEntryConnect> MakeHandle();
    // A WebSocket connection unless set.
    static void SetConnectionMaker(ConnectionMaker maker);
    static void DropCurrent();

    ~rbWeb() override;
    rbWeb(const rbWeb&) = delete;
    rbWeb& operator=(const rbWeb&) = delete;

    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    void CallState(int state) override;
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    void EntryConnect() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // Ends the table and closes the connection; the lobby opens.
    void CloseGame();
    bool HeartStarted() const;
    bool WaitsForShow() const;
    const std::shared_ptr<IWebFuction>& Connection() const;

private:
    rbWeb();
    void StopWaitingForShow();
    std::shared_ptr<IWebFuction> mWeb_;
    bool mWaitsForShow_ = false;
    bool mHeartStarted_ = false;
};

}  // namespace poke
