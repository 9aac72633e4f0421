/*
 * Keeps one process-wide host through which the settlement views reach the running game. Get hands
 * out the installed host or else an inert stand-by, so callers never have to test for a missing
 * one. Only the records it returns can be absent.
 */
#include "client/gin10/GinSettleHost.h"

#include <utility>

#include "client/table/GinPokeMono.h"

namespace poke {

namespace {

// Until a host is installed: no gin game runs, so there are no records and
// the views' steps go nowhere.
class NoGinGameHost : public IGinSettleHost {
public:
    const GinJiesuanResultData* GameResult() override { return nullptr; }
    void ForgetRoundSettlement() override {}
    void ForgetGameResult() override {}
    std::optional<common::PlayerInfo> Opponent() override { return std::nullopt; }
    // A real width even with no game, so layout sums that use it don't work with zero.
    float HandCardWidth() override { return GinPokeMono::CARDWIDTH; }
    bool ResultViewPosted() override { return false; }
    void NoteResultViewPosted() override {}
    void EnterNewGame() override {}
    void SendNetMsg(eMsgId, const google::protobuf::Message*) override {}
    void ChangeTrusteeship() override {}
    void QuitGame(bool) override {}
    bool IsInTutorial() override { return false; }
    bool IsFacebookLogin() override { return false; }
    void ShareLink(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    bool RankUpdatePending() override { return false; }
    void PlayParticles(engine::GameObject*, bool, int) override {}
};

// A function-local static is built on first use, so Install may run during static start-up.
std::shared_ptr<IGinSettleHost>& Installed() {
    static std::shared_ptr<IGinSettleHost> installed;
    return installed;
}

}  // namespace

IGinSettleHost& GinSettleHost::Get() {
    ENGINE_SLOT_STATIC(GinSettleHost, Get);
    // The reference is borrowed: a later Install or reset can destroy the host behind it, so fetch
    // it anew instead of storing it.
    if (const auto& host = Installed()) return *host;
    static NoGinGameHost none;
    return none;
}

void GinSettleHost::Install(std::shared_ptr<IGinSettleHost> host) {
    ENGINE_SLOT_STATIC(GinSettleHost, Install, host);
    // Installing null brings the inert host back.
    Installed() = std::move(host);
}

void GinSettleHost::ResetForTests() { Installed().reset(); }

}  // namespace poke
