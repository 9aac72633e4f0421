#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/lobby/GameEntryBase.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The owner of a Malay table's game connection: it chooses the transport (the
// tutorial's Lua server, the in-process demo server, or the WebSocket), installs
// it as the game connection, announces the player on every open and sends the
// table back to the lobby, and at most twice in a row straight in again, when
// the connection fails. The Malay game owns it: it lives as long as its
// transport is the game connection and is freed, outside any of its own
// calls, only once the next table's owner has replaced it. Main thread.
class MalayRyWeb : public IWebUserInterface, public enter::IWebEntryConnect, public IWebStateCallBack {
public:
    static constexpr const char* kUniqueName = "malayRyWeb";

    // The WebSocket transport for an owner; tests put an in-process one here.
    // Unset: a WebSocketConnect.
    using ConnectionMaker = std::function<std::shared_ptr<IWebFuction>(IWebConfig* owner)>;
    static void SetConnectionMaker(ConnectionMaker maker);

    ~MalayRyWeb() override;
    MalayRyWeb(const MalayRyWeb&) = delete;
    MalayRyWeb& operator=(const MalayRyWeb&) = delete;

    // A new owner with its transport chosen and installed; it becomes the
    // current one and the one before it is freed after the running call returns.
    static std::shared_ptr<MalayRyWeb> Make();
    // The current owner, none before the first Malay table.
    static MalayRyWeb* Current();
    // What the lobby's connection maker hands back: it connects the current
    // owner (the entry flow frees it right after).
    static std::unique_ptr<enter::IWebEntryConnect> MakeStarter();
    // Tests: the current owner and the connection maker dropped.
    static void ResetForTests();

    // ---- IWebEntryConnect ----
    void EntryConnect() override;

    // ---- IWebUserInterface / IWebConfig ----
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;

    // ---- IWebStateCallBack ----
    void CallState(int state) override;

    const std::shared_ptr<IWebFuction>& Transport() const {
        ENGINE_SLOT(MalayRyWeb, Transport);
        return mWeb_;
    }
    // The tutorial's server was missing: connecting leaves the table.
    bool BindFailed() const {
        ENGINE_SLOT(MalayRyWeb, BindFailed);
        return mBindFailed_;
    }

private:
    MalayRyWeb();
    void ChooseTransport();

    std::shared_ptr<IWebFuction> mWeb_;
    bool mBindFailed_ = false;
};

}  // namespace poke
