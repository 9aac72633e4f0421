#pragma once

#include <cstdint>
#include <vector>

#include "client/core/Singleton.h"
#include "client/net/protocol/MsgId.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/TweenTimer.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// A scripted deal server in the common game messages: an enter plays the
// enter reply (0.5 s), a two-seat notify-begin (1 s), a 12-card deal ending
// with the printed joker of rank 1 (2 s), then a turn every 15 s from 5 s on,
// the player's and the rival "aaaaaa"'s in turn; a pick answers a random card
// of the deck. A second enter stops the running timeline first; releasing
// the singleton stops it. Main thread only.
class Rummy500LocalServer : public Singleton<Rummy500LocalServer> {
    friend class Singleton<Rummy500LocalServer>;

public:
    static constexpr const char* kRivalId = "aaaaaa";
    static constexpr double kEnterDelay = 0.5;
    static constexpr double kNotifyBeginDelay = 1.0;
    static constexpr double kDealDelay = 2.0;
    static constexpr double kFirstTurnDelay = 5.0;
    static constexpr double kTurnInterval = 15.0;
    static constexpr int32_t kTurnSeconds = 15;

    ~Rummy500LocalServer() override;
    void Init() override;
    void ReleaseIns() override;

    // The library `Rummy500LocalServer` for scripts: Instance() with Client2Server(id).
    static void OpenLuaLibrary(engine::LuaState& state);

    void Client2Server(eMsgId ms);
    void BuildCards();
    void BeginStep();
    std::vector<int32_t> GetCards();
    void PickCard();
    bool IsLooping() const {
        ENGINE_SLOT(Rummy500LocalServer, IsLooping);
        return mTurnLoop_.IsRunning();
    }

    std::vector<int32_t> mCards_;

private:
    Rummy500LocalServer() = default;
    void Stop();
    void SendEnter();
    void SendNotifyBegin();
    void SendDeal();
    void SendTurn();

    engine::TweenTimer mTurnLoop_;
    std::vector<uint64_t> mSteps_;
    int32_t mTurnCount_ = 0;
};

}  // namespace poke
