/*
 * Drives the simulated server through shuffle, deal, turns and release, with Seconds moving the
 * clock and messages sent through MsgMgr standing in for the own seat's moves. The checks compare
 * the server's stock and last played card with both hands and the pile, which together have to
 * hold each of the 52 cards once. A saved deal goes into deal before Begin, and tests that loop
 * over cases call Release first so that each case starts a new game. Where a LogCapture is made or
 * cleared just before a step, its counts cover that step alone.
 */
#include <algorithm>
#include <set>

#include "tests/prototype/PrototypeScene.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::Cards;
using test::LogCapture;
using test::PrototypeScene;

// Takes its vector by value, so the caller's order stays as it was and can still be compared with
// the sorted copy.
std::vector<int32_t> Sorted(std::vector<int32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(PrototypeScene, TheShuffleIsSeededAndHoldsEachCardOnce) {
    engine::Random::InitState(kSeed);
    const std::vector<int32_t> a = ServerSimu(GameEntity::SERVER).mPokes;
    // Seeding again puts the generator back to the same start; without it the second shuffle would
    // go on from where the first one ended and the two orders would differ.
    engine::Random::InitState(kSeed);
    const std::vector<int32_t> b = ServerSimu(GameEntity::SERVER).mPokes;
    EXPECT_EQ(a, b);
    ASSERT_EQ(a.size(), 52u);
    // A set drops repeats, so 52 entries that leave a set of 52 hold no card twice.
    EXPECT_EQ(std::set<int32_t>(a.begin(), a.end()).size(), 52u);
    EXPECT_NE(a, Sorted(a)) << "shuffled";
}

TEST_F(PrototypeScene, TheDealRunsOnTheClockAndGivesTheOwnSeatTheFirstTurn) {
    // A value is suit * 16 + rank: 17 is 1 * 16 + 1, the AC, 39 is 2 * 16 + 7, the 7D, and 76 is 4
    // * 16 + 12, the QH.
    deal = R"({"mValue":[17,18,19,39,55,71,24,41,58,76]})";
    LogCapture log;
    PrototypeGame::Begin();
    EXPECT_TRUE(own()->mPlayerNoSortPoke.empty()) << "nothing dealt within the start call";
    Seconds(0.15);
    EXPECT_EQ(own()->mPlayerNoSortPoke, Cards("AC 2C 3C 7D 7S 7H 8C 9D TS QH"));
    EXPECT_EQ(rival()->mHandCard.size(), 10u);
    EXPECT_EQ(pile()->mTurn, 0) << "no turn before the first card";
    // Half a second after the start in all, by which time the first card has been turned up and
    // the own turn has begun. The earlier stop at 0.15 s catches the state between the deal and
    // that card.
    Seconds(0.35);
    EXPECT_EQ(server()->mPokes.size(), 52u - 10u - 10u - 1u);
    engine::GameObject* first = CardObject(server()->mLastPlay);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), ProtoFind("Poke/stackPos")) << "the turned-up card lies on the pile";
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(server()->mTurn, GameEntity::SELFPLAYER);
    EXPECT_EQ(pile()->mTurn, GameEntity::SELFPLAYER);
    EXPECT_TRUE(own()->isCanGetCard());
    const auto lines = log.Texts();
    const std::vector<std::string> steps = {"give card____server", "show card___server", "first card show____server",
                                            "player turn____server"};
    auto at = lines.begin();
    for (const auto& step : steps) {
        // Each search starts where the last one ended, so a line logged too early is not found.
        // Once a step is missing, at stays at the end and the later steps fail with it.
        at = std::find(at, lines.end(), step);
        EXPECT_NE(at, lines.end()) << step << " missing or out of order";
    }
    // Every card is somewhere exactly once: stock, both hands, the turned-up card.
    std::vector<int32_t> all = server()->mPokes;
    for (int32_t v : own()->mPlayerNoSortPoke) all.push_back(v);
    for (const auto& p : rival()->mHandCard) all.push_back(p->mValue);
    all.push_back(server()->mLastPlay);
    // The stock was checked above at 31 cards, and 31 + 10 + 10 + 1 = 52, so 52 different values
    // mean that nothing is lost or doubled.
    EXPECT_EQ(std::set<int32_t>(all.begin(), all.end()).size(), 52u);
}

// A file of nullopt means that no deal was saved. An empty expectFirst makes no claim about the
// hand's order, as std::equal over an empty range is true.
struct DealCase {
    const char* name;
    std::optional<std::string> file;
    std::vector<int32_t> expectFirst;  // the hand starts with these, the rest comes from the stock
};

TEST_F(PrototypeScene, ASavedDealNeverMakesASecondCopyOfACard) {
    const std::vector<DealCase> cases = {
        {"an unknown value and a repeated card are skipped", R"({"mValue":[17,99,17,18]})", Cards("AC 2C")},
        {"more than ten cards: the first ten", R"({"mValue":[17,18,19,20,21,22,23,24,25,26,27,28]})",
         Cards("AC 2C 3C 4C 5C 6C 7C 8C 9C TC")},
        {"no file", std::nullopt, {}},
        {"not a record", R"({"mValue":"AC"})", {}},
    };
    for (const DealCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameCenter::Release();
        deal = c.file;
        PrototypeGame::Begin();
        Seconds(0.5);
        const std::vector<int32_t> hand = own()->mPlayerNoSortPoke;
        // This has to stop the test on failure, because std::equal below gets no end for the hand
        // and would read past a shorter one.
        ASSERT_EQ(hand.size(), 10u);
        EXPECT_TRUE(std::equal(c.expectFirst.begin(), c.expectFirst.end(), hand.begin()));
        std::vector<int32_t> all = server()->mPokes;
        all.insert(all.end(), hand.begin(), hand.end());
        for (const auto& p : rival()->mHandCard) all.push_back(p->mValue);
        all.push_back(server()->mLastPlay);
        // The size and the set are both needed: 52 entries could include a repeat, and 52
        // different values could come with extra copies.
        EXPECT_EQ(all.size(), 52u);
        EXPECT_EQ(std::set<int32_t>(all.begin(), all.end()).size(), 52u);
    }
}

TEST_F(PrototypeScene, TheOpponentsDrawIsJudgedAgainstTheOldTurnAndItsTurnLapses) {
    BeginToOwnTurn();
    auto s = server();
    // Counted before the own draw, so the later stock - 2 covers both that draw and the card
    // forced from the opponent.
    const size_t stock = s->mPokes.size();
    // The own seat draws and discards; the server hands the turn on.
    MsgMgr::Instance().SendMsg(GameEntity::SELFPLAYER, GameEntity::SERVER, eMsg::eGetCard, false);
    ASSERT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
    const int32_t drop = own()->mPlayerHandSortPoke.front()->mValue;
    LogCapture log;
    MsgMgr::Instance().SendMsg(GameEntity::SELFPLAYER, GameEntity::SERVER, eMsg::ePlayCard, drop);
    EXPECT_EQ(PileTop(), drop);
    EXPECT_EQ(s->mTurn, GameEntity::OTHERPLAYER);
    // No time has passed since the discard was sent, so the opponent's request came within that
    // SendMsg call, before the turn changed hands. It was refused, which is why the rival still
    // holds ten cards below.
    EXPECT_EQ(log.Count("it not your turn"), 1) << "the opponent asked while the turn was still the own seat's";
    EXPECT_EQ(log.Count("force play card"), 0) << "an accepted discard needs no forced one";
    EXPECT_EQ(rival()->mHandCard.size(), 10u);

    Seconds(2.0);
    EXPECT_EQ(s->mTurn, GameEntity::SELFPLAYER);
    EXPECT_EQ(log.Count("force play card"), 1);
    EXPECT_EQ(s->mPokes.size(), stock - 2) << "one draw, one forced card from the stock";
    EXPECT_EQ(PileTop(), s->mLastPlay);
    EXPECT_NE(PileTop(), drop);
}

TEST_F(PrototypeScene, ALapsedOwnTurnGivesBackTheCardPickedThatTurn) {
    struct Case {
        const char* name;
        bool fromPile;
    };
    for (const Case& c : {Case{"drawn from the stock", false}, Case{"taken from the pile", true}}) {
        SCOPED_TRACE(c.name);
        GameCenter::Release();
        BeginToOwnTurn();
        auto s = server();
        const int32_t pileBefore = s->mLastPlay;
        MsgMgr::Instance().SendMsg(GameEntity::SELFPLAYER, GameEntity::SERVER, eMsg::eGetCard, c.fromPile);
        ASSERT_EQ(own()->mPlayerNoSortPoke.size(), 11u);
        // The picked card is appended to the unsorted hand, so back() is the one that the lapse
        // has to take away again.
        const int32_t picked = own()->mPlayerNoSortPoke.back();
        if (c.fromPile) {
            EXPECT_EQ(picked, pileBefore);
        }
        // Counted after the pick, so only the lapse can change it. With n cards here, a stock draw
        // leaves n, as the drawn card itself is discarded, while a pile card leaves n - 1, as one
        // more stock card goes on top of it.
        const size_t stock = s->mPokes.size();
        Seconds(ServerSimu::kOwnTurn);
        EXPECT_EQ(s->mTurn, GameEntity::OTHERPLAYER);
        EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u) << "the seat is back to a full hand, not 11 nor 9";
        // Ten cards alone would not show which one left; this proves that it was the picked card
        // and not another.
        EXPECT_EQ(std::count(own()->mPlayerNoSortPoke.begin(), own()->mPlayerNoSortPoke.end(), picked), 0);
        if (c.fromPile) {
            EXPECT_EQ(s->mPokes.size(), stock - 1) << "a stock card covers the returned one";
            EXPECT_EQ(PileTop(), s->mLastPlay);
            EXPECT_NE(s->mLastPlay, picked);
        } else {
            EXPECT_EQ(s->mPokes.size(), stock) << "the drawn card itself goes to the pile";
            EXPECT_EQ(PileTop(), picked);
            EXPECT_EQ(s->mLastPlay, picked);
        }
    }
}

TEST_F(PrototypeScene, ReleaseCancelsTheServersPendingSteps) {
    LogCapture log;
    PrototypeGame::Begin();
    GameCenter::Release();
    Seconds(30.0);
    EXPECT_EQ(log.Count("give card"), 0);
    EXPECT_EQ(log.Count("turn____server"), 0);

    BeginToOwnTurn();
    GameCenter::Release();
    // Beginning the own turn logs a turn line of its own. With those lines dropped, one counted
    // after the wait could come only from a timer that outlived the release.
    log.Clear();
    Seconds(30.0);
    EXPECT_EQ(log.Count("turn"), 0) << "the turn timer went with the release";
}

TEST_F(PrototypeScene, AnEmptyStockRefusesTheDrawInsteadOfInventingACard) {
    BeginToOwnTurn();
    // Emptied only after the deal, which needs the stock itself. The refused draw must leave the
    // hand at ten.
    server()->mPokes.clear();
    LogCapture log;
    MsgMgr::Instance().SendMsg(GameEntity::SELFPLAYER, GameEntity::SERVER, eMsg::eGetCard, false);
    EXPECT_EQ(own()->mPlayerNoSortPoke.size(), 10u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to draw a card: the stock is empty"));
}

// Every way an empty stock stops a step is an error line: a lapsed turn with
// nothing to force, and a returned pile card that no stock card can cover
// (it stays the pile's top).
TEST_F(PrototypeScene, AnEmptyStockAtALapsedTurnIsLoggedAsAnError) {
    struct Case {
        const char* name;
        bool tookPile;
        const char* line;
    };
    for (const Case& c : {Case{"nothing picked", false, "failed to force a discard: the stock is empty"},
                          Case{"the pile's card taken", true, "failed to cover the returned card: the stock is empty"}}) {
        SCOPED_TRACE(c.name);
        GameCenter::Release();
        BeginToOwnTurn();
        auto s = server();
        const int32_t pileBefore = s->mLastPlay;
        if (c.tookPile) MsgMgr::Instance().SendMsg(GameEntity::SELFPLAYER, GameEntity::SERVER, eMsg::eGetCard, true);
        // Cleared after the pick and before the capture begins, so the lapse is the first step to
        // meet the empty stock and the log holds just what it writes.
        s->mPokes.clear();
        LogCapture log;
        Seconds(ServerSimu::kOwnTurn);
        EXPECT_TRUE(log.Has(engine::LogType::Error, c.line));
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
        // Holds in both cases: with nothing picked there is no card to force, and a returned pile
        // card was the last one played already.
        EXPECT_EQ(s->mLastPlay, pileBefore);
        if (c.tookPile) {
            EXPECT_EQ(PileTop(), pileBefore) << "the returned card lies on the pile again";
        }
    }
}

}  // namespace
}  // namespace poke
