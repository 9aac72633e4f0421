#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/lobby/GameEntryBase.h"
#include "client/localserver/ILocalServer.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The owner of the hold'em table's game connection: it picks the in-process
// server ("localServer" above 0) or a WebSocket, installs it as the game
// connection, sends the enter request when it opens and rebuilds the whole
// table on a new connection when it fails (the third failure in a row
// leaves). It lives as long as its connection is the game connection; once
// that closes, it is freed at the end of the frame. Main thread.
class TexasWeb : public IWebUserInterface,
                 public IWebStateCallBack,
                 public enter::IWebEntryConnect,
                 public std::enable_shared_from_this<TexasWeb> {
public:
    static constexpr const char* kUniqueName = "texasPokerWeb";

    // The WebSocket's stand-in for an owner (tests); unset: a WebSocketConnect.
    using ConnectionMaker = std::function<std::shared_ptr<IWebFuction>(IWebConfig* owner)>;
    static void SetConnectionMaker(ConnectionMaker maker);
    // The in-process server current at each request; none: requests are logged and dropped.
    using LocalServerSource = std::function<ILocalServer*()>;
    static void SetLocalServerSource(LocalServerSource source);

    // A new owner with its connection chosen and installed; it is the current one.
    static std::shared_ptr<TexasWeb> Create();
    static std::shared_ptr<TexasWeb> Current();
    // What the lobby's entry flow holds while it enters: it connects the current owner.
    static std::unique_ptr<enter::IWebEntryConnect> MakeStarter();
    // Tests: no current owner, no makers.
    static void ResetForTests();

    ~TexasWeb() override;
    TexasWeb(const TexasWeb&) = delete;
    TexasWeb& operator=(const TexasWeb&) = delete;

    void EntryConnect() override;
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    // Rebuilds the table on a new connection, or leaves; always false.
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    // "{net.gameScheme}://ip:port/game" of the current match reply.
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    void CallState(int state) override;

    const std::shared_ptr<IWebFuction>& Connection() const {
        ENGINE_SLOT(TexasWeb, Connection);
         return mWeb; }

private:
    TexasWeb();

    std::shared_ptr<IWebFuction> mWeb;
};

}  // namespace poke
