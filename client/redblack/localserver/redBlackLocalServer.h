#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/net/protocol/MsgId.h"
#include "client/redblack/RedBlackTypes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Tween.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

class IWebFuction;

// The scripted red/black demo table. An enter request starts a round that
// repeats for ever: the show at once, the betting state 2 s later, the
// other players' bets simulated once a second and reported as the table's
// per-second totals, the settlement 20 s into betting and the next round
// 15 s after it, which the server enters itself. The own bets count on the
// own record (position 6); it never gets simulated ones.
//
// A round's frames reach the handlers only while the game connection that
// was installed when its enter came is still the installed one; once it is
// not, the frame is dropped and that round's cycle ends, so a left table's
// timeline reaches neither a later red/black table nor another game's
// handlers of the same ids. Made by the first request. Main thread only.
class redBlackLocalServer : public MonoSingleton<redBlackLocalServer> {
public:
    // From the enter request.
    static constexpr double kStateDelay = 2.0;
    // From the betting state.
    static constexpr double kSettleDelay = 20.0;
    static constexpr double kNextRoundDelay = 35.0;
    static constexpr double kBetTick = 1.0;
    static constexpr int32_t kWaitBetTime = 20;
    static constexpr int32_t kBlueWinRate = 30;
    static constexpr int32_t kListedPerKind = 3;
    static constexpr int32_t kOtherCount = 10;
    static constexpr size_t kSelfPos = 6;
    // The records of a round: three richest, three top winners, the own one, ten others.
    static constexpr size_t kRecordCount = 17;
    // The head records a per-second report carries: slots 0 to 5 and the own one.
    static constexpr size_t kReportedHeads = 7;
    static constexpr int32_t kNoSide = 2;
    static constexpr const char* kRichPrefix = "rick";
    static constexpr const char* kWinPrefix = "winman";
    static constexpr const char* kOtherPrefix = "other";
    static constexpr const char* kTotalId = "total";

    redBlackLocalServer();

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(redBlackLocalServer, poke::MonoSingleton<poke::redBlackLocalServer>, ReleaseIns);
        MonoSingleton<redBlackLocalServer>::ReleaseIns();
    }

    // An enter starts a round; a bet (onceRaise, or a PerPlayerRaiseInfo of
    // 15 counts or more) counts on the own record; nothing else is answered.
    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob);

    // The chip values of the show, in chip order.
    static std::vector<int32_t> ChipValues();
    // The settlement every round: blue and red both A-2-3 of clubs, red wins.
    static game::BlackRedSettle Settlement();

    bool BetSimulationRunning() const;

    // The round's bet records in table order, and their sums.
    std::vector<CustomPerPlayerRaiseInfo> players;
    CustomPerPlayerRaiseInfo total;

private:
    using Web = std::weak_ptr<IWebFuction>;

    void StartRound(const Web& askedOn);
    void BeginBetting(const Web& askedOn);
    void Settle(const Web& askedOn);
    void NextRound(const Web& askedOn);
    void At(double seconds, std::function<void()> step);
    // True while the round's connection is the installed game connection;
    // otherwise logs what was dropped.
    static bool StillInstalled(const Web& askedOn, const char* what);

    game::BeginGameShow BuildShow();
    game::playerInfo Listed(const std::string& id);
    void AddRecord(const std::string& id);
    void AddOwnBet(const google::protobuf::Message* ob);
    void Count(size_t pos, int32_t counter, int32_t amount);

    void StartBetSimulation(const Web& askedOn);
    void StopBetSimulation();
    void BetTick(const Web& askedOn);
    void SimulateBets();
    void SumTotal();
    void SendTotals();

    // Per record: the side of its first blue or red chip this round.
    std::vector<eRBRaiseType> mSides_;
    engine::Tween mGoldDownTween;
};

}  // namespace poke
