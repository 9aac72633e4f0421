// The per-second chip accounting and the head throwers: what each slot bet
// since the last second, the labels, who pays, and the release pace.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/redblack/RedBlackFightFreshCoins.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightShowCoinSystem.h"
#include "client/redblack/RedBlackInstall.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/LocalizeText.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "tests/redblack/RedBlackFixture.h"
#include "tests/redblack/RedBlackHeadsView.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

// One wire entry: five side counts and five luck counts.
game::PerPlayerRaiseInfo Entry(const std::string& id, int32_t flag, std::vector<int32_t> side,
                               std::vector<int32_t> luck = {}) {
    game::PerPlayerRaiseInfo e;
    e.set_roleid(id);
    e.set_betflag(flag);
    // Short lists are padded with zeros, and anything past five counts is cut. The wire list thus
    // holds ten numbers in a fixed order: Entry("w0", 0, {3}, {0, 0, 0, 0, 1}) gives 3 0 0 0 0 0 0
    // 0 0 1. The tests use flag 0 for blue, 1 for red and 2 for an entry without a side bet.
    side.resize(5);
    luck.resize(5);
    for (int32_t c : side) e.add_goldlist(c);
    for (int32_t c : luck) e.add_goldlist(c);
    return e;
}

class ChipFlights : public RedBlackFixture {
protected:
    void SetUp() override {
        RedBlackFixture::SetUp();
        NumberShowAni::RegisterTemplateType();
        LocalizeText::RegisterTemplateType();
        AnimationCurveRepositor::RegisterTemplateType();
        // The loader is process-wide state that the table's prefabs come through, so it has to be
        // in place before a test enters the table. TearDown takes it away again.
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"})));
        InstallRedBlackTable();
        // The install's table view stands aside for the stand-in.
        UIManager::RegisterView<HeadsView>("red_black_view");
    }
    // The head parts are emptied while the table still stands. The loader goes last, after the
    // base has taken down the scene whose objects were built from templates.
    void TearDown() override {
        RedBlackHeadParts::Set({});
        RedBlackFixture::TearDown();
        engine::Template::SetLoader(nullptr);
    }

    // A snapshot: seven head entries in slot order (missing ones empty) and the table's totals.
    static game::TotalInfoPerSecond Second(std::vector<game::PerPlayerRaiseInfo> heads, std::vector<int32_t> blue,
                                           std::vector<int32_t> red, std::vector<int32_t> luck) {
        game::TotalInfoPerSecond s;
        // Heads are added as given and are not padded to seven, unlike the totals, so a test may
        // send a list with a single entry.
        for (auto& h : heads) *s.add_richmanlist() = h;
        blue.resize(5), red.resize(5), luck.resize(5);
        for (int i = 0; i < 5; ++i) {
            // The wire's "black" list carries what the tests and the labels call blue.
            s.add_blackareadgoldlist(blue[i]);
            s.add_redareadgoldlist(red[i]);
            s.add_luckyareadgoldlist(luck[i]);
        }
        return s;
    }
    void PushSecond(const game::TotalInfoPerSecond& s) { Push(eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, s); }
    static RedBlackFightFreshCoins* Coins() {
        // Looks the system up by its type, so the tests don't depend on its place in the list. It
        // needs an entered table and gives null when no such system is installed.
        for (auto& system : Table()->mSystemList)
            if (auto* c = dynamic_cast<RedBlackFightFreshCoins*>(system.get())) return c;
        return nullptr;
    }
    static std::string Label(const char* path) {
        engine::GameObject* node = Table()->mView->gameObject()->Find(path);
        return node->GetComponent<engine::Text>()->text();
    }
    // The chips asked to fly, as (area, chip) per frame in which any flew.
    struct Flown {
        // One element per frame that released chips. Idle frames leave no element, so the index
        // counts releases and not frames.
        std::vector<std::vector<std::pair<int32_t, int32_t>>> ticks;
        // Chips heard since the last sorting into ticks. A test that runs no TickInto can read
        // them here directly.
        std::vector<std::pair<int32_t, int32_t>> now;
    };
    // One post may stand for several chips, so a count of 3 is written out as three equal pairs.
    // The tap keeps a reference to `flown`, which must therefore be declared before the tap and
    // outlive it.
    std::unique_ptr<BusTap> Record(Flown& flown) {
        return std::make_unique<BusTap>(std::vector<eMsg>{eMsg::eRBShowGolds}, [&flown](eMsg, const std::any& extra) {
            const auto& coin = std::any_cast<const RBFreshCoin&>(extra);
            for (int i = 0; i < coin.count; ++i) flown.now.push_back({coin.area, coin.type});
        });
    }
    static void TickInto(Flown& flown, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            // Chips released during the frame that Push itself runs are still in `now` here and
            // join the first tick. The clear that follows is needed because a moved-from vector
            // has no guaranteed content.
            if (!flown.now.empty()) flown.ticks.push_back(std::move(flown.now));
            flown.now.clear();
        }
    }
};

using Chips = std::vector<std::pair<int32_t, int32_t>>;

// 3 x blue chip 0 and 1 x red chip 4 (luck chip 4 for a head, whose wire
// entry has one side): a head releases one a tick, slot 7 one of each kind.
TEST_F(ChipFlights, HeadsReleaseOneChipATickTheOthersOneOfEachKind) {
    Enter();
    PushShow(Show({"r0", "r1", "r2"}, {"w0", "w1", "w2"}));
    Flown flown;
    auto tap = Record(flown);
    std::vector<game::PerPlayerRaiseInfo> heads = {Entry("r0", 2, {}), Entry("r1", 2, {}), Entry("r2", 2, {}),
                                                   Entry("w0", 0, {3}, {0, 0, 0, 0, 1}),
                                                   Entry("w1", 2, {}), Entry("w2", 2, {}), Entry(kSelf, 2, {})};
    // Slot 7 gets the table less the heads: 6 - 3 = 3 blue chip 0, 1 red chip 4, and 1 - 1 = 0
    // luck chips. That makes four chips for the head and four for the others, eight in all over
    // the ticks below.
    PushSecond(Second(heads, {6}, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}));
    // 36 frames are 1.2 s, enough for the four releases and for a fifth to show up if one chip too
    // many were queued.
    TickInto(flown, 36);
    ASSERT_EQ(flown.ticks.size(), 4u) << "the head's four chips take four ticks; slot 7's three ride along";
    // Within a tick the order is by slot, head first, so the first blue pair is the head's and the
    // other two entries are slot 7's.
    EXPECT_EQ(flown.ticks[0], (Chips{{0, 0}, {0, 0}, {1, 4}})) << "head blue 0; others blue 0 and red 4 together";
    EXPECT_EQ(flown.ticks[1], (Chips{{0, 0}, {0, 0}}));
    EXPECT_EQ(flown.ticks[2], (Chips{{0, 0}, {0, 0}}));
    EXPECT_EQ(flown.ticks[3], (Chips{{2, 4}})) << "the head's luck chip comes last";
}

TEST_F(ChipFlights, TheFirstSnapshotCountsEverythingThenOnlyTheSecondsDifference) {
    auto table = Enter();
    PushShow(Show({"r0"}, {}));
    // Gold is compared as a difference from this starting value, so the checks don't depend on
    // what the show handed out.
    const int32_t gold = table->mPlayers.GetHeadData(0)->mGold;
    std::vector<game::PerPlayerRaiseInfo> heads = {Entry("r0", 1, {2, 1}), Entry("", 2, {}), Entry("", 2, {}),
                                                   Entry("", 2, {}), Entry("", 2, {}), Entry("", 2, {}),
                                                   Entry(kSelf, 0, {1}, {0, 1})};
    PushSecond(Second(heads, {5}, {2, 1}, {0, 1}));
    const auto& sub = Coins()->SubInfos();
    // Counters are indexed by area * 5 + chip, with area 0 blue, 1 red and 2 luck. Red chip 0 is
    // therefore 1 * 5 + 0 = 5.
    EXPECT_EQ(sub[0].goldList[5], 2) << "red chip 0, all of it on a late join";
    EXPECT_EQ(gold - table->mPlayers.GetHeadData(0)->mGold, 2 * 10 + 50);
    EXPECT_EQ(sub[7].goldList[0], 4) << "blue chip 0 of the others: 5 on the table less the own 1";
    EXPECT_EQ(table->mSelfTotalBetCoin, 10 + 50);
    EXPECT_EQ(Label("Number_tr/totalBlue/totalBlueCoin_txt"), "50");
    EXPECT_EQ(Label("Number_tr/SelfSpecal_tr/selfSpecalCoin_txt"), "50");
    // The own player bet on blue and luck only, so the red sum is hidden by a zero scale while the
    // blue one stands at full size.
    EXPECT_EQ(engine::RectTransform::Of(table->mView->gameObject()->Find("Number_tr/SelfRed_tr"))->localScale.x, 0.f);
    EXPECT_EQ(engine::RectTransform::Of(table->mView->gameObject()->Find("Number_tr/SelfBlue_tr"))->localScale.x, 1.f);

    // The wire counts are running totals for the round, not amounts per second. Chip 0 going from
    // 2 to 3 means one new chip, and chip 1 staying at 1 means none.
    heads[0] = Entry("r0", 1, {3, 1});
    PushSecond(Second(heads, {5}, {3, 1}, {0, 1}));
    // `sub` was taken before this push and is read again without a new call, so the numbers here
    // are those of the latest second.
    EXPECT_EQ(sub[0].goldList[5], 1);
    EXPECT_EQ(sub[0].goldList[6], 0);
    // 80 in all: 70 from the first second and 10 from this one. Charging the whole snapshot again
    // would give 150.
    EXPECT_EQ(gold - table->mPlayers.GetHeadData(0)->mGold, 3 * 10 + 50);
}

// The own player in top slot 2 and in seat 6: one payment, and slot 7 loses the own chips once.
TEST_F(ChipFlights, TheOwnPlayerInTwoSlotsPaysOnceAndIsTakenOffTheOthersOnce) {
    auto table = Enter();
    PushShow(Show({"r0", "r1", kSelf}, {"w0"}));
    Flown flown;
    auto tap = Record(flown);
    const int32_t gold = table->SelfHead()->mGold;
    // The same own bet, one blue chip 2 worth 100, is listed at slots 2 and 6, while the table's
    // total counts it once.
    std::vector<game::PerPlayerRaiseInfo> heads = {Entry("r0", 2, {}), Entry("r1", 2, {}), Entry(kSelf, 0, {0, 0, 1}),
                                                   Entry("w0", 2, {}), Entry("", 2, {}), Entry("", 2, {}),
                                                   Entry(kSelf, 0, {0, 0, 1})};
    PushSecond(Second(heads, {0, 0, 1}, {}, {}));
    EXPECT_EQ(gold - table->SelfHead()->mGold, 100);
    // Taking the own chip off for both slots would leave 1 - 2 = -1 at blue chip 2, and not taking
    // it off would leave 1. Only a single subtraction gives zero.
    for (int32_t k = 0; k < kRBCounterCount; ++k) EXPECT_EQ(Coins()->SubInfos()[7].goldList[k], 0) << k;
    TickInto(flown, 36);
    EXPECT_TRUE(flown.ticks.empty()) << "the own per-second chips already flew at the touch";
}

TEST_F(ChipFlights, ASecondBeforeAnyShowChangesNoHead) {
    Enter();
    // Tap and log capture start after Enter, so whatever entering the table posts or logs is not
    // counted.
    BusTap fresh({eMsg::eFreshPlayer});
    LogCapture log;
    PushSecond(Second({Entry("r0", 0, {4})}, {4}, {}, {}));
    EXPECT_EQ(fresh.Count(eMsg::eFreshPlayer), 0);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(ChipFlights, TheOwnSeatFliesTheTouchedChipOnceWithItsSound) {
    struct Case {
        int32_t chip, sound;
    } sounds[] = {{0, 55}, {1, 55}, {2, 56}, {3, 56}, {4, 57}, {9, 55}};
    // Chip 9 lies outside the five chips and gets the sound of the smallest ones.
    for (const Case& c : sounds) EXPECT_EQ(RBChipSound(c.chip), c.sound) << c.chip;

    auto table = Enter();
    PushShow(Show({"r0"}, {}));
    Flown flown;
    auto tap = Record(flown);
    auto* own = dynamic_cast<redBlackPlayer*>(table->mPlayers.GetHeadFunc(6));
    ASSERT_NE(own, nullptr);
    // The chip, area and count are set on the head first; the refresh message names only the
    // player and the kind of refresh, and the thrower reads the rest from the head.
    own->mGoldType(3);
    own->mGoldArea(1);
    own->mGoldNum(1);
    RBPlayerFreshData fresh;
    fresh.mFreshId = kSelf;
    fresh.mFreshType = redBlackPlayer::eThrowGold;
    Post(eMsg::eFreshPlayer, fresh);
    // The first refresh throws the chip and sets the count back to 0. This second one finds
    // nothing left to throw, which keeps a repeated refresh from doubling the bet on the desk.
    Post(eMsg::eFreshPlayer, fresh);
    // Read straight after the posts with no frame in between, so the flight is asked for inside
    // the post itself.
    EXPECT_EQ(flown.now, (Chips{{1, 3}})) << "one chip, the second refresh flies nothing";
    EXPECT_EQ(own->mGoldNum(), 0);
}


TEST_F(ChipFlights, AFlightsChipsStartTogetherAndSpreadOverTheirArea) {
    auto table = Enter();
    PushShow(Show({"r0"}, {}));
    const glm::vec3 from = engine::RectTransform::Of(RedBlackFightPlayerSystem::HeadAnchor(6))->position();
    // Arguments are the area, the chip, the number of chips and the world point they start from:
    // three chips of kind 4 onto red.
    UIHeadTool::CreateGold(1, 4, 3, from);
    const auto& red = table->GetGoldByArea(1);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_EQ(table->mGoldObs.size(), 3u);
    engine::GameObject* area = RedBlackFightShowCoinSystem::GetAreaRectById(1);
    for (const auto& chip : red) {
        EXPECT_EQ(chip->parent(), area);
        EXPECT_EQ(chip->name(), "goldLevel4_tr");
        // Checked before any frame has run. The chips are already children of the area, so the
        // start is compared in world space, not in the area's own coordinates.
        const glm::vec3 at = engine::RectTransform::Of(chip.Get())->position();
        EXPECT_NEAR(at.x, from.x, 0.01f);
        EXPECT_NEAR(at.y, from.y, 0.01f);
    }
    // 33 frames are 1.1 s, after which the chips have to lie within 150 by 60 units either side of
    // the area's origin.
    Frame(33);
    for (const auto& chip : red) {
        const glm::vec3 p = engine::RectTransform::Of(chip.Get())->localPosition();
        EXPECT_LE(std::abs(p.x), 150.f);
        EXPECT_LE(std::abs(p.y), 60.f);
    }
    LogCapture log;
    // Area 3 and chip 5 are each one past the last valid value. Both calls log an error and add no
    // chip, so the table's list stays at three.
    UIHeadTool::CreateGold(3, 0, 1, from);
    UIHeadTool::CreateGold(0, 5, 1, from);
    EXPECT_EQ(log.Count("failed to find a red/black"), 2);
    EXPECT_EQ(table->mGoldObs.size(), 3u);
}

// Counts far apart from one second to the next, as a broken server could send
// them: the differences are clamped to 32 bits, so a fall never reads as a
// huge rise that the heads would throw.
TEST_F(ChipFlights, DifferencesBeyond32BitsAreClampedNotWrapped) {
    Enter();
    PushShow(Show({"r0"}, {}));
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    std::vector<game::PerPlayerRaiseInfo> heads(7, Entry("", 2, {}));
    // The head's chip 0 falls by 4000000001 and its chip 1 rises by 4000000000, both beyond 32
    // bits. Wrapped, the fall would read as a rise of 294967295.
    heads[0] = Entry("r0", 0, {2000000000, -2000000000});
    PushSecond(Second(heads, {kMax, kMin}, {}, {}));
    heads[0] = Entry("r0", 0, {-2000000001, 2000000000});
    PushSecond(Second(heads, {kMin, kMax}, {}, {}));
    const auto& sub = Coins()->SubInfos();
    EXPECT_EQ(sub[0].goldList[0], kMin);
    EXPECT_EQ(sub[0].goldList[1], kMax);
    // The table's own change is clamped to the same limit as the head's, so kMin - kMin is 0, and
    // likewise kMax - kMax for chip 1.
    EXPECT_EQ(sub[7].goldList[0], 0) << "the others' fall less the head's fall, each clamped";
    EXPECT_EQ(sub[7].goldList[1], 0);
}

// Over a scripted round with the own player in top slot 1, once the throwers
// have emptied, the chips on the desk per area and chip equal the table's
// totals of the last second, counted apart from the code.
TEST_F(ChipFlights, TheDeskMatchesTheLastSecondsTotals) {
    auto table = Enter();
    PushShow(Show({"r0", kSelf, "r2"}, {"w0", "w1", "w2"}));
    auto* own = dynamic_cast<redBlackPlayer*>(table->mPlayers.GetHeadFunc(6));
    ASSERT_NE(own, nullptr);
    // Per second: the listed heads' entries (side flag, five side counts, five luck counts), the own touches, the others.
    struct Head {
        const char* id;
        int32_t flag;
        std::vector<int32_t> side, luck;
    };
    // The expected result, kept as running totals indexed by area * 5 + chip. It is built from the
    // script alone and never read back from the table.
    std::array<int32_t, kRBCounterCount> total{};
    std::array<int32_t, kRBCounterCount> ownCounts{};
    // Running counts per head id. An id seen for the first time starts at zeros, so heads that bet
    // nothing need no setup.
    std::map<std::string, std::array<int32_t, kRBCounterCount>> cumulative;
    auto second = [&](std::vector<Head> heads, std::vector<std::pair<int32_t, int32_t>> touches,
                      std::array<int32_t, kRBCounterCount> others) {
        // Own chips fly at the touch and not from the per-second counts, so they must be posted
        // here or they would be missing from the desk at the end.
        for (auto [area, chip] : touches) {
            own->mGoldType(chip);
            own->mGoldArea(area);
            own->mGoldNum(1);
            RBPlayerFreshData fresh;
            fresh.mFreshId = kSelf;
            fresh.mFreshType = redBlackPlayer::eThrowGold;
            Post(eMsg::eFreshPlayer, fresh);
            ++ownCounts[area * 5 + chip];
            ++total[area * 5 + chip];
        }
        std::vector<game::PerPlayerRaiseInfo> wire(7);
        for (size_t i = 0; i < heads.size(); ++i) {
            auto& c = cumulative[heads[i].id];
            for (int k = 0; k < 5; ++k) {
                const int32_t side = k < (int)heads[i].side.size() ? heads[i].side[k] : 0;
                const int32_t luck = k < (int)heads[i].luck.size() ? heads[i].luck[k] : 0;
                c[heads[i].flag * 5 + k] += side;
                c[10 + k] += luck;
                total[heads[i].flag * 5 + k] += side;
                total[10 + k] += luck;
            }
        }
        // `others` uses the same index: {4, 0, 0, 0, 0, 0, 2} is four blue chip 0 and two red chip
        // 1. These go only into the table's totals, and slot 7 has to find them by subtraction.
        for (int k = 0; k < kRBCounterCount; ++k) total[k] += others[k];
        const char* slots[] = {"r0", kSelf, "r2", "w0", "w1", "w2", kSelf};
        for (int s = 0; s < 7; ++s) {
            // Slots 1 and 6 are both the own player and send the same counts, which go into the
            // totals once.
            std::array<int32_t, kRBCounterCount> c = s == 1 || s == 6 ? ownCounts : cumulative[slots[s]];
            // An entry has room for one side only, so any red count makes it a red entry. This
            // loses nothing as long as the script keeps each head on one side for the whole round.
            const int32_t flag = c[5] + c[6] + c[7] + c[8] + c[9] > 0 ? 1 : 0;
            std::vector<int32_t> side(c.begin() + flag * 5, c.begin() + flag * 5 + 5);
            wire[s] = Entry(slots[s], flag, side, std::vector<int32_t>(c.begin() + 10, c.end()));
        }
        PushSecond(Second(wire, std::vector<int32_t>(total.begin(), total.begin() + 5),
                          std::vector<int32_t>(total.begin() + 5, total.begin() + 10),
                          std::vector<int32_t>(total.begin() + 10, total.end())));
        // With the frame inside Push this makes 30 frames, exactly one second between snapshots.
        Frame(29);
    };
    second({{"r0", 0, {2, 1}, {}}, {"w1", 1, {0, 0, 3}, {1}}}, {{0, 1}, {2, 4}}, {4, 0, 0, 0, 0, 0, 2});
    second({{"r0", 0, {1}, {}}, {"r2", 1, {0, 0, 0, 0, 2}, {}}}, {{0, 1}}, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3});
    second({{"w0", 0, {0, 4}, {0, 0, 1}}}, {}, {1});
    // Four more seconds let the throwers run empty. A head releases one chip a tick, and w0 alone
    // has five queued from the last second.
    Frame(120);
    std::array<int32_t, kRBCounterCount> desk{};
    for (int32_t area = 0; area < kRBAreaCount; ++area)
        for (const auto& chip : table->GetGoldByArea(area)) {
            const std::string& name = chip->name();
            // In "goldLevel4_tr" the chip's digit is at index 9, right after the nine letters of
            // "goldLevel".
            ++desk[area * 5 + (name[9] - '0')];
        }
    EXPECT_EQ(desk, total);
    // The script ends with 8 blue chip 0, 7 chip 1 and 1 chip 3, so the label shows 80 + 350 + 500
    // = 930 in the game's number format.
    EXPECT_EQ(Label("Number_tr/totalBlue/totalBlueCoin_txt"),
              NumberShow::GetShowNumber(int64_t{total[0]} * 10 + total[1] * 50 + total[2] * 100 + total[3] * 500 +
                                            total[4] * 1000, true, false));
}

}  // namespace
}  // namespace poke::test
