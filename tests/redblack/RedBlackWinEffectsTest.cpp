// The settlement's money on the real table view: the payout's three flights
// and its end, the split over the winners' heads, the win texts, and the
// earlier payout scripts build.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "client/redblack/RBWinEffects.h"
#include "client/redblack/RBWinGolds_lua.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/ui/SingleAnimation.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackViewFixture.h"

namespace poke::test {
namespace {

// Plays settlements on a real table view and steps the clock to fixed moments to see where the
// chips are, how long their flights take, which sounds have played and which texts appear. The
// base fixture enters the table and pushes a show; its helpers lay chips, read a chip's running
// tween and finish it early. The script tests reuse that table but start the older payout from Lua
// with chips handed over as globals. Most checks depend on order: a position or duration has to be
// read before the tween that changes it is completed.
constexpr engine::Color kGone{1.f / 255.f, 1.f / 255.f, 1.f / 255.f, 0.f};
// Where the settlement's chain begins the payout and the win texts.
constexpr double kPayoutAt = 9.4;
// Seconds from the push of the settlement, like the payout's start above; tests add or subtract a
// few tenths to look just before or just after.
constexpr double kTextsAt = 11.8;

// An empty handle gives null instead of being dereferenced.
engine::Text* TextOf(const engine::Handle<engine::GameObject>& node) {
    return node ? node->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The position in `changes` is the head slot. With {50, 0, 0, 0, 0, 0, 100, -20}, slot 0 wins 50,
// slot 6 wins 100 and slot 7 loses 20. `redWins` false makes blue the winner.
game::BlackRedSettle Settle(bool redWins, std::vector<int64_t> changes) {
    game::BlackRedSettle s;
    s.set_winstate(redWins);
    s.mutable_bluecard()->set_cardtype(0);
    s.mutable_redcard()->set_cardtype(0);
    for (int64_t c : changes) s.add_goldchange(c);
    return s;
}

class WinEffects : public RedBlackViewFixture {
protected:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        Enter();
        PushShow(FirstShow());
        ASSERT_NE(View(), nullptr);
    }
    // Virtual so that a derived fixture can seat other players; SetUp calls it on the complete
    // object, so the override takes effect before the first show is pushed.
    virtual game::BeginGameShow FirstShow() { return Show({"r0", "r1", "r2"}, {"w0", "w1", "w2"}); }

    // `count` chips of one kind flown into an area and landed; the new ones.
    static RBChipList Lay(int32_t area, int32_t type, int32_t count) {
        // New chips are appended to the table's list, so remembering the old size lets the
        // function return just the tail it added, even when earlier chips still lie there.
        const size_t before = Table()->mGoldObs.size();
        RBFreshCoin coin;
        coin.beginPos = View()->GetHeadPos(RedBlackFightPlayer::otherIdx)->position();
        coin.area = area;
        coin.type = type;
        coin.count = count;
        Post(eMsg::eRBShowGolds, coin);
        // Lets the flight into the area finish, so that positions read afterwards belong to chips
        // at rest.
        Run(1.1);
        const auto& all = Table()->mGoldObs;
        return RBChipList(all.begin() + static_cast<long>(before), all.end());
    }
    static glm::vec3 World(engine::GameObject* ob) { return engine::RectTransform::Of(ob)->position(); }
    static glm::vec3 World(engine::Component* c) { return World(c->gameObject()); }
    // Gives the tween that is running now. Completing it or starting the next flight changes what
    // this reports, so callers read the duration first.
    static const engine::Tween& Move(const engine::Handle<engine::GameObject>& chip) {
        return SingleAnimation::Get(chip.Get()).RunningTween();
    }
    // The chip's running flight: it takes coinSpeed x factor x d² and ends at `to`.
    static void ExpectFlight(const engine::Handle<engine::GameObject>& chip, float factor, glm::vec3 from,
                             glm::vec3 to, const std::string& what) {
        const engine::Tween& move = Move(chip);
        ASSERT_TRUE(move.IsActive()) << what;
        const glm::vec3 d = to - from;
        // The distance is converted to world units before squaring. The duration grows with the
        // square, so a flight twice as long takes four times the time.
        const glm::vec3 u = d / RBWinGoldsV2::WorldUnit();
        const double want = factor * RBWinGoldsV2::coinSpeed * glm::dot(u, u);
        // The relative part of the tolerance suits long flights; the small fixed part keeps a
        // flight of almost no distance from failing on rounding.
        EXPECT_NEAR(move.Duration(), want, want * 1e-3 + 1e-4) << what;
        (void)move.Complete();
        // The tween was completed just before, so the chip already stands at its target. Callers
        // rely on this: the next phase then starts from a known resting place.
        EXPECT_LT(glm::distance(World(chip.Get()), to), 1e-2f) << what;
    }
    static engine::Color ColourOf(const engine::Handle<engine::GameObject>& chip) {
        return chip->GetComponent<engine::Image>()->color();
    }
    void PushSettle(const game::BlackRedSettle& settle) { Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle); }
};

TEST_F(WinEffects, BlueWinningGathersTheLostChipsAtTheBlueJokerSpreadsThemOverBlueThenPaysEveryHeadAndHidesThem) {
    const RBChipList blue = Lay(0, 0, 2);
    const RBChipList red = Lay(1, 1, 2);
    const RBChipList luck = Lay(2, 2, 1);
    RBChipList lost = red;
    lost.insert(lost.end(), luck.begin(), luck.end());
    const RBChipList all = Table()->mGoldObs;
    ASSERT_EQ(all.size(), 5u);
    std::vector<glm::vec3> blueAt;
    for (const auto& chip : blue) blueAt.push_back(World(chip.Get()));

    // The own seat and slot 0 won: the walk from the last slot puts seat 6 first.
    PushSettle(Settle(false, {50, 0, 0, 0, 0, 0, 100, -20}));
    // Stops 0.2 s before the payout, where no coin sound may have played yet. The lost chips'
    // positions are read here because they are the starting points of the first flight.
    Run(kPayoutAt - 0.2);
    EXPECT_EQ(sounds->Count(RBWinGoldsV2::kCoinSound), 0);
    std::vector<glm::vec3> lostAt;
    for (const auto& chip : lost) lostAt.push_back(World(chip.Get()));

    // The clock now stands at 9.5 s, 0.1 s into the first flight.
    Run(0.3);
    EXPECT_EQ(sounds->Count(RBWinGoldsV2::kCoinSound), 1);
    EXPECT_EQ(View()->Blue_tr->gameObject()->GetSiblingIndex(), 0) << "the winner's coins lie beneath the others";
    const glm::vec3 joker = World(View()->JokerBlue_img);
    for (size_t i = 0; i < lost.size(); ++i) ExpectFlight(lost[i], 1.f, lostAt[i], joker, "to the joker");
    for (size_t i = 0; i < blue.size(); ++i) {
        // Only the losing areas' chips are gathered at the joker; blue's two chips must have
        // neither a tween nor a changed position.
        EXPECT_FALSE(Move(blue[i]).IsActive()) << "the winner's own chips wait";
        EXPECT_EQ(World(blue[i].Get()), blueAt[i]);
    }

    // Up to the spread's start, where each lost chip's flight begins.
    Run(0.7 - 1e-4);
    std::vector<glm::vec3> spreadFrom;
    for (const auto& chip : lost) spreadFrom.push_back(World(chip.Get()));
    // Steps across the start of the spread at 10.2 s: the clock goes from 10.1999 to 10.2001. A
    // wider step would let the chips travel before their starting points were read.
    Run(2e-4);
    EXPECT_EQ(sounds->Count(RBWinGoldsV2::kCoinSound), 2);
    engine::RectTransform* area = View()->Blue_tr;
    for (size_t i = 0; i < lost.size(); ++i) {
        const auto& chip = lost[i];
        const engine::Tween& move = Move(chip);
        ASSERT_TRUE(move.IsActive());
        const glm::vec3 d0 = spreadFrom[i];
        const double took = move.Duration();
        (void)move.Complete();
        const glm::vec3 landed = World(chip.Get());
        const glm::vec3 d = (landed - d0) / RBWinGoldsV2::WorldUnit();
        // The spread runs at factor 2, so it takes twice as long as the gathering flight would
        // over the same distance.
        EXPECT_NEAR(took, 2 * RBWinGoldsV2::coinSpeed * glm::dot(d, d), glm::dot(d, d) * 1e-3 + 1e-3);
        // The exact landing point is not fixed, just its bounds: in the area's own coordinates it
        // lies within half the width and half the height of the centre.
        const glm::vec3 local = area->InverseTransformPoint(landed);
        EXPECT_LE(std::abs(local.x), area->sizeDelta.x / 2 + 1e-3f);
        EXPECT_LE(std::abs(local.y), area->sizeDelta.y / 2 + 1e-3f);
    }

    // Read after the spread was completed by hand, so these are resting places, and the blue chips
    // are still where they were laid.
    std::vector<glm::vec3> before;
    for (const auto& chip : all) before.push_back(World(chip.Get()));
    // Reaches 11.0 s, just after the third flight begins.
    Run(0.8);
    EXPECT_EQ(sounds->Count(RBWinGoldsV2::kCoinSound), 3);
    // Five chips over two heads: two to the first, the rest to the last.
    const glm::vec3 seat = View()->GetHeadPos(6)->position();
    const glm::vec3 slot0 = View()->GetHeadPos(0)->position();
    // Follows the order of `all`: the two blue chips go to seat 6, the two red ones and the luck
    // chip to slot 0.
    const std::vector<glm::vec3> to = {seat, seat, slot0, slot0, slot0};
    for (size_t i = 0; i < all.size(); ++i) ExpectFlight(all[i], 0.5f, before[i], to[i], "to the heads");
    for (const auto& chip : all) EXPECT_EQ(ColourOf(chip).a, 1.f) << "shown until the end";

    // At 11.8 s the payout is over and each chip has the transparent colour.
    Run(0.8);
    for (const auto& chip : all) EXPECT_EQ(ColourOf(chip), kGone);
}

TEST_F(WinEffects, EndingTheSettlementDuringThePayoutStopsEveryChipTransparentAndBeforeItLeavesThemAsTheyLie) {
    struct Case {
        const char* what;
        double endAt;
        bool hidden;
    };
    // The second case ends at 10.0 s, between the gathering flight's start at 9.4 s and the spread
    // at 10.2 s, so exactly one coin sound has played by then.
    const Case cases[] = {{"before the payout", 5.0, false}, {"during the payout", kPayoutAt + 0.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lay(0, 0, 1);
        Lay(1, 3, 2);
        const RBChipList all = Table()->mGoldObs;
        // The sound counter keeps running through both cases, so each case compares with the count
        // it started from.
        const int sounded = sounds->Count(RBWinGoldsV2::kCoinSound);
        PushSettle(Settle(false, {0, 0, 0, 0, 0, 0, 30, 0}));
        Run(c.endAt);
        std::vector<glm::vec3> at;
        for (const auto& chip : all) at.push_back(World(chip.Get()));
        // Moving the table to the next round's stage is what ends the settlement early. The four
        // seconds that follow would reveal any phase that still fired.
        Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eNextRoundReady));
        Run(4.0);
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_FALSE(Move(all[i]).IsActive()) << i;
            // Chips must stay where they were at the moment of the end, neither jumping to their
            // targets nor flying on.
            EXPECT_LT(glm::distance(World(all[i].Get()), at[i]), 1e-3f) << i;
            if (c.hidden)
                EXPECT_EQ(ColourOf(all[i]), kGone) << i;
            else
                EXPECT_EQ(ColourOf(all[i]), engine::Color::White()) << i;
        }
        EXPECT_EQ(sounds->Count(RBWinGoldsV2::kCoinSound) - sounded, c.hidden ? 1 : 0);
        // The next case plays a fresh settlement on the same table.
        for (const auto& chip : all) chip->Destroy();
        // The destroyed chips go during this frame; the table's lists are emptied afterwards, so
        // the next case does not find dead handles in them.
        Frame();
        Table()->mGoldObs.clear();
        for (auto& area : Table()->mAreaGolds) area.clear();
    }
}

TEST_F(WinEffects, ThePayoutSplitsTheChipsEvenlyOverTheHeadsAndTheLastTakesTheRest) {
    struct Case {
        int32_t chips;
        std::vector<int32_t> slots;
        std::vector<int32_t> received;
    };
    // Each head gets chips divided by heads, rounded down, and the last also takes the remainder.
    // Seven over three gives 2, 2 and 2 + 1 = 3; two over three gives 0, 0 and 2.
    const Case cases[] = {
        {7, {6, 3, 0}, {2, 2, 3}},
        {6, {6, 3, 0}, {2, 2, 2}},
        {2, {6, 3, 0}, {0, 0, 2}},
        {4, {7}, {4}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.chips) + " chips to " + std::to_string(c.slots.size());
        const RBChipList chips = Lay(0, 1, c.chips);
        std::vector<glm::vec3> heads;
        for (int32_t slot : c.slots) heads.push_back(View()->GetHeadPos(slot)->position());
        // Called directly, without a settlement, so the split is tested apart from the timing.
        // Chips of earlier cases may still lie on the table; Lay returned just the new ones.
        RBWinGoldsV2::Move2DeskPos(chips, heads);
        std::vector<int32_t> received(heads.size(), 0);
        for (const auto& chip : chips) {
            const glm::vec3 from = World(chip.Get());
            const double took = Move(chip).Duration();
            (void)Move(chip).Complete();
            // After completion a chip rests on one head, and being within 0.01 of it tells which
            // head received it. The duration can be checked only now that the target is known.
            for (size_t h = 0; h < heads.size(); ++h)
                if (glm::distance(World(chip.Get()), heads[h]) < 1e-2f) {
                    ++received[h];
                    const glm::vec3 d = (heads[h] - from) / RBWinGoldsV2::WorldUnit();
                    EXPECT_NEAR(took, 0.5 * RBWinGoldsV2::coinSpeed * glm::dot(d, d), glm::dot(d, d) * 1e-3 + 1e-4)
                        << what;
                }
        }
        EXPECT_EQ(received, c.received) << what;
    }
    // No head at all moves nothing.
    const RBChipList left = Lay(0, 0, 1);
    const glm::vec3 at = World(left[0].Get());
    // With no heads there is no share to work out and no last head to take the rest, so the call
    // has to leave the chips without a tween.
    RBWinGoldsV2::Move2DeskPos(left, {});
    EXPECT_FALSE(Move(left[0]).IsActive());
    EXPECT_EQ(World(left[0].Get()), at);
}

// The rich list fills slots 0 to 2 and the winners' list 3 to 5, which is why one role id can own
// two heads at once.
class WinTexts : public WinEffects {
protected:
    // "p" is both a rich player (slot 1) and a top winner (slot 4).
    game::BeginGameShow FirstShow() override { return Show({"r0", "p", "r2"}, {"w0", "p", "w2"}); }
};

TEST_F(WinTexts, EveryHeadThatWonOrLostShowsItsAmountOncePerSlotAfterThePayout) {
    // Listening starts before the settlement is pushed, so a text shown too early would be
    // recorded as well.
    BusTap bus({eMsg::eFreshPlayer});
    // Slots 1 and 4 both carry the 300 of "p" and slot 6 loses 40. The slots with zero must show
    // no text.
    PushSettle(Settle(true, {0, 300, 0, 0, 300, 0, -40, 0}));
    auto texts = [&bus] {
        std::vector<std::string> ids;
        // The pointer form of any_cast yields null for a payload of another type, so other refresh
        // events are passed over instead of throwing.
        for (const std::any& extra : bus.extras)
            if (const auto* fresh = std::any_cast<RBPlayerFreshData>(&extra); fresh && fresh->mFreshType == 10) {
                EXPECT_FALSE(fresh->mFreshAll);
                ids.push_back(fresh->mFreshId);
            }
        return ids;
    };
    Run(kTextsAt - 0.2);
    EXPECT_TRUE(texts().empty());
    Run(0.3);
    // "p" is expected twice: texts are sent per slot and not merged by role id. A change of zero
    // sends none, which leaves three entries.
    EXPECT_EQ(texts(), (std::vector<std::string>{kSelf, "p", "p"})) << "slots 6, 4 and 1, from the last down";
    RedBlackFightPlayer& players = Table()->mPlayers;
    for (int32_t slot : {1, 4})
        EXPECT_EQ(TextOf(players.GetHeadUiData(slot)->mWinText)->text(), "+300") << slot;
    EXPECT_EQ(TextOf(players.GetHeadUiData(6)->mLostText)->text(), "-40");
}

// The earlier payout, built and run by a script.
class ScriptWinGolds : public WinEffects {
protected:
    void SetUp() override {
        WinEffects::SetUp();
        // The base SetUp has already built the table; this adds the RBWinGolds global that the
        // scripts call.
        OpenRedBlackWinGoldsLua(lua);
    }
    void Lua(const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    }
    void Put(const std::string& name, engine::GameObject* ob) {
        lua.SetGlobal(name, engine::SceneArg<engine::GameObject>{ob});
    }
    template <class T>
    T Get(const std::string& name) {
        // A global that is missing or of the wrong type reads as T's default, here 0, so the
        // comparison with 1.8 fails plainly.
        return lua.Global(name).As<T>().value_or(T{});
    }
    engine::LuaState lua;
};

TEST_F(ScriptWinGolds, ItSplitsTheChipsFadesThemAndDestroysEachAtOnePointTwoSeconds) {
    const RBChipList chips = Lay(0, 0, 3);
    std::vector<float> x0;
    for (size_t i = 0; i < chips.size(); ++i) {
        Put("c" + std::to_string(i), chips[i].Get());
        x0.push_back(World(chips[i].Get()).x);
    }
    // Three chips over two heads: 3 / 2 = 1 for the first, and the last takes the other two. That
    // gives the expected targets -2000, 2000 and 2000.
    Lua("step = RBWinGolds.New(); t = step:BeginAni({ c0, c1, c2 }, { { x = -2000, y = 0 }, { x = 2000, y = 0 } });"
        " length = step:GetAniTime()");
    EXPECT_FLOAT_EQ(Get<float>("t"), 1.8f);
    EXPECT_FLOAT_EQ(Get<float>("length"), 1.8f);
    // A chip's run: a wait of up to 0.4 s, the 0.5 s hop, then |x0 - xd| x 0.5 s to its head.
    const std::vector<float> heads = {-2000.f, 2000.f, 2000.f};
    for (size_t i = 0; i < chips.size(); ++i) {
        // Only the horizontal distance counts. A gap of 2000 takes 1000 s, so the chip is
        // destroyed long before it could arrive.
        const double flight = std::abs(x0[i] - heads[i]) * 0.5;
        // The duration covers the whole chain including the wait, which differs from chip to chip.
        // The test can therefore only bound it, between the flight plus 0.5 s and the flight plus
        // 0.9 s.
        const double run = Move(chips[i]).Duration();
        EXPECT_GE(run, flight + RBWinGolds::kHop - 1e-3) << i;
        EXPECT_LE(run, flight + RBWinGolds::kHop + RBWinGolds::kMaxWait + 1e-3) << i;
    }
    Run(1.1);
    for (const auto& chip : chips) {
        ASSERT_TRUE(chip) << "not before 1.2 s";
        EXPECT_LT(ColourOf(chip).a, 1.f) << "fading";
    }
    // Moves from 1.1 s to 1.25 s, past the moment of destruction.
    Run(0.15);
    for (const auto& chip : chips) EXPECT_FALSE(chip) << "destroyed at 1.2 s";
}

TEST_F(ScriptWinGolds, ItsEndClearsTheCoinAreasAndItsChipsButKeepsTheAreas) {
    const RBChipList paid = Lay(0, 0, 2);
    // A chip in another area that the script is never given; it shows whether the end clears the
    // areas as a whole or just its own chips.
    const RBChipList lying = Lay(1, 2, 1);
    Put("c0", paid[0].Get());
    Put("c1", paid[1].Get());
    Lua("step = RBWinGolds.New(); step:BeginAni({ c0, c1 }, { { x = 0, y = 0 } })");
    Run(0.5);
    // Ends the payout at 0.5 s, before the chips' own destruction at 1.2 s could explain their
    // absence.
    Lua("step:EndAni()");
    Frame();
    for (const auto& chip : paid) EXPECT_FALSE(chip);
    EXPECT_FALSE(lying[0]) << "what lies in the coin areas goes too";
    // The areas belong to the view and later flights need them, so they must survive with no
    // children left.
    for (engine::RectTransform* area : {View()->Blue_tr, View()->Red_tr, View()->Specal_tr}) {
        EXPECT_FALSE(area->gameObject()->IsDestroying());
        EXPECT_TRUE(area->gameObject()->children().empty());
    }
    // A later flight still finds its area.
    EXPECT_EQ(Lay(2, 0, 1).size(), 1u);
}

TEST_F(ScriptWinGolds, ABeginWithoutAHeadMovesNothing) {
    const RBChipList chips = Lay(0, 0, 1);
    const glm::vec3 at = World(chips[0].Get());
    Put("c0", chips[0].Get());
    Lua("t = RBWinGolds.New():BeginAni({ c0 }, {})");
    // The length is reported even when nothing is played, so a caller that waits for it keeps its
    // timing.
    EXPECT_FLOAT_EQ(Get<float>("t"), 1.8f);
    // Waits beyond 1.2 s, when a chip taking part would be gone; finding it alive shows that no
    // destruction was scheduled either.
    Run(1.5);
    ASSERT_TRUE(chips[0]);
    EXPECT_EQ(World(chips[0].Get()), at);
}

}  // namespace
}  // namespace poke::test
