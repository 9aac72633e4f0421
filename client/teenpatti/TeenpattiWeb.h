#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/lobby/GameEntryBase.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The owner of a Teen Patti table's game connection. It makes the
// connection, installs it as the network manager's game connection and sends
// the enter request on every open. The entry flow drops its handle at once,
// so the current owner is kept by the class until the next owner replaces it
// or the return to the lobby closes the connection; each call from the
// connection keeps its owner alive for its length. Main thread.
class TeenpattiWeb : public IWebUserInterface,
                     public IWebStateCallBack,
                     public enter::IWebEntryConnect,
                     public std::enable_shared_from_this<TeenpattiWeb> {
public:
    static constexpr const char* webName = "teenpattiWeb";
    // The connection for an owner; a WebSocket connection unless replaced.
    using ConnectionMaker = std::function<std::shared_ptr<IWebFuction>(IWebConfig*)>;

    // A new owner with its connection installed; it becomes the current owner.
    static std::shared_ptr<TeenpattiWeb> Create();
    // The current owner, or none.
    static std::shared_ptr<TeenpattiWeb> Current();
    // The current owner is no longer kept (the return to the lobby).
    static void DropCurrent();
    // The entry flow's handle on a new current owner: connecting through it
    // connects the owner, which outlives the handle.
    static std::unique_ptr<enter::IWebEntryConnect> MakeHandle();
    static void SetConnectionMaker(ConnectionMaker maker);

    ~TeenpattiWeb() override;
    TeenpattiWeb(const TeenpattiWeb&) = delete;
    TeenpattiWeb& operator=(const TeenpattiWeb&) = delete;

    // Nothing without a connection.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    // Back to the lobby; at most twice in a row a fresh table of the same kind
    // on a fresh connection. Always false: the connection does not retry.
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    // "{net.gameScheme}://ip:port/game" of the current match reply.
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    void EntryConnect() override;
    void CallState(int state) override;

    const std::shared_ptr<IWebFuction>& Connection() const {
        ENGINE_SLOT(TeenpattiWeb, Connection);
        return mWeb_;
    }

private:
    TeenpattiWeb();
    std::shared_ptr<IWebFuction> mWeb_;
};

}  // namespace poke
