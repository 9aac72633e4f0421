#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/core/MonoSingleton.h"
#include "client/core/SingleActionCalls.h"
#include "client/localserver/ILocalServer.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// One seated player of the local hold'em server.
struct TexasPlayerServer {
    game::GamePlayer player;
    std::array<int32_t, 2> cards{};
    int32_t turnBet = 0;
};

// The scripted in-process hold'em server behind "localServer" above 0. An
// enter request seats the own player and two fixed rivals, deals from the
// built-in card order "TexasCards", lays the flop, turn and river and settles
// with the built-in "TexasEndData"; a fold settles at once and starts the
// next hand. It also holds a betting-round machine (blinds, turns, robot
// calls, streets) that only BeginPlayGame starts.
//
// The own player is seated and settled under the role record's own id as it
// is at that moment; the record itself is never written. Each pending
// timeline's stop sits under action names 0..4; the release filed at enter
// under the table's game over runs them and lets the instance go, so a later
// hand's requests reach a fresh one. Main thread only.
class TexasLocalServer : public MonoSingleton<TexasLocalServer>, public ILocalServer {
public:
    static constexpr const char* kCardsResource = "TexasCards";
    static constexpr const char* kEndDataResource = "TexasEndData";
    // The own player's id as the built-in settlement names it.
    static constexpr const char* kScriptSelfId = "179";
    static constexpr int32_t kSeats = 5;
    static constexpr int32_t mCardsCount_ = 52;
    static constexpr int32_t kMinCards = 11;
    static constexpr int32_t kReleaseSlot = 99999;
    static constexpr int64_t kGameId = 1;
    static constexpr int32_t kFoldLoss = 600;

    // The action names of the pending timelines.
    static constexpr int32_t kTurnTimer = 0;
    static constexpr int32_t kStreetDelay = 1;
    static constexpr int32_t kEnterTimeline = 2;
    static constexpr int32_t kFirstTurnDelay = 3;
    static constexpr int32_t kRobotThink = 4;

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(TexasLocalServer, poke::MonoSingleton<poke::TexasLocalServer>, ReleaseIns);
        MonoSingleton<TexasLocalServer>::ReleaseIns();
    }

    void Client2Server(const std::string& id, eMsgId ms, const google::protobuf::Message* ob) override;

    // Tests: sees every frame the server sends, before it is handed on.
    using SentHook = std::function<void(eMsgId ms, const google::protobuf::Message& body)>;
    static void SetSentHookForTests(SentHook hook);

    // The flows.
    void EnterFlow();
    void FoldFlow();
    // Runs and clears the action names 0..4: every pending timeline stops.
    void StopAll();

    // Seats.
    static game::GamePlayer CreatePlayerInfo(const std::string& id, int32_t icon, int32_t gold, int32_t pos);
    void AddOrFreshData(const game::GamePlayer& player);
    // The first occupied seat after / before n (n itself when none is).
    int32_t MoveNext(int32_t n) const;
    int32_t MovePre(int32_t n) const;
    std::string IdAt(int32_t pos) const;

    // Cards and settlements. False (logged) when a resource is missing or malformed.
    bool InitCardsAndPlay();
    void DealCards();
    int32_t RemoveCards();
    void PlayTest();
    // The fold's settlement; empty card groups before the deal.
    game::TexasOver CreateTexasOver() const;

    // The betting-round machine.
    void BeginPlayGame();
    void Bet(int32_t addNum, bool needPre);
    void PlayerBet(int32_t num, bool needPre);
    void SendTurn();
    void AiTurnThink(const std::string& id);
    void TurnPre();

    // Reading the built-in resources: the card order, or the settlement with
    // the own id in place of the script's; none (logged) when malformed.
    static std::optional<std::vector<int32_t>> ParseCards(const std::string& text);
    static std::optional<game::TexasOver> ParseEndData(const std::string& text, const std::string& selfId);

    std::array<std::string, kSeats> mPos2Id;
    std::map<std::string, TexasPlayerServer> mPlayers;
    // Role ids in seating order.
    std::vector<std::string> mSeatOrder;
    std::vector<int32_t> mCards_;
    int32_t mDealCard_ = 0;
    bool mDealt = false;
    std::vector<int32_t> mDeskCards;
    static constexpr std::array<int32_t, 4> sendDeskCards = {0, 3, 4, 5};
    int32_t PlayCardsTime = 0;
    int32_t mOneBet_ = 100;
    int32_t mDealerPos_ = 2;
    int32_t mMaxBet_ = 0;
    int32_t mTurnPos_ = 0;
    int32_t mDownPos_ = 0;
    int32_t mTurnCount_ = 0;
    std::optional<game::TexasOver> mEndData;
    SingleActionCalls mActionCalls;

private:
    using Build = std::function<void()>;
    // Delayed calls dropped with the server's object; the returned stop kills those not run yet.
    struct Timeline {
        std::shared_ptr<std::vector<uint64_t>> ids = std::make_shared<std::vector<uint64_t>>();
        std::function<void()> Stop() const;
    };
    void At(const Timeline& line, double seconds, Build step);
    void ResetHand();
    void RegisterRelease();
    void SendDeskSlice();
    TexasPlayerServer* PlayerAt(int32_t pos);
};

}  // namespace poke
