#pragma once

#include <cstdint>
#include <string>

#include "client/core/Singleton.h"

namespace poke::testServer {

// The turn clock: seat 0 first, then in turn, each turn ended by a discard
// or by the 30 s time-out, which finishes the turn for its holder. The test
// table has no round end: once a hand is empty or the stock is empty when a
// draw is due, the clock stops for good and the server answers nothing more.
class ServerTurn : public Singleton<ServerTurn> {
    friend class Singleton<ServerTurn>;

public:
    ~ServerTurn() override;
    void ReleaseIns() override;

    void BeginTurn();
    // Ends the running turn and announces the next.
    void NextTurn();
    void SendTurnData();
    void ResetPlayerState(int32_t pos);
    // The time-out: the holder draws when it has not, then discards its last card.
    void DoTurn();
    // Stops the clock for good.
    void StopRound(const std::string& why);
    bool IsRoundOver() const;
    bool HasTimeOut() const;

    int32_t nowPos = 0;
    uint64_t mTween_ = 0;

private:
    ServerTurn() = default;
    void StopTimeOut();
    void StartTimeOut();

    bool mRoundOver_ = false;
};

}  // namespace poke::testServer
