/*
 * Holds the one shared host through which the settlement boards reach the running game, and falls
 * back to a host that does nothing while none is installed. Get therefore always has something to
 * return, and callers need no null check.
 */
#include "client/gin13/SettleHost.h"

#include <utility>

namespace poke {

namespace {

// Until a host is installed: no 13-card game runs, so nothing is at the
// table and the boards' steps go nowhere.
class NoGameHost : public ISettleHost {
public:
    int32_t SeatsAtTable() override { return 0; }
    bool SelfIsWatcher() override { return false; }
    std::optional<int32_t> NextRoundSeconds() override { return std::nullopt; }
    const game::PoolUpdate* PoolUpdate() override { return nullptr; }
    void ForgetPoolUpdate() override {}
    bool InGame() override { return false; }
    bool RoomLive() override { return false; }
    void SendNetMsg(eMsgId, const google::protobuf::Message*) override {}
    void QuitGame() override {}
    void EnterNewGame() override {}
    void AsynCloseWeb() override {}
    void ClearForNextMatch() override {}
    bool IsInTutorial() override { return false; }
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&) override {}
};

// The function-local static is built on first use, so calling Install during static initialisation
// raises no ordering problem.
std::shared_ptr<ISettleHost>& Installed() {
    static std::shared_ptr<ISettleHost> installed;
    return installed;
}

}  // namespace

ISettleHost& SettleHost::Get() {
    ENGINE_SLOT_STATIC(SettleHost, Get);
    // A null pointer counts as no host. The returned reference is good only while that host stays
    // installed or is held elsewhere, so fetch it anew for each use.
    if (const auto& host = Installed()) return *host;
    static NoGameHost none;
    return none;
}

void SettleHost::Install(std::shared_ptr<ISettleHost> host) {
    ENGINE_SLOT_STATIC(SettleHost, Install, host);
    Installed() = std::move(host);
}

void SettleHost::ResetForTests() { Installed().reset(); }

}  // namespace poke
