/*
 * Plays the gin round board frame by frame and checks its geometry, timing, sounds and messages.
 * The layout tests call ginJiesuanView's static functions with plain numbers; the others build
 * data with Round, open it with Board and step frames until a node appears or a message is sent.
 * The board deals the declaring side first, flies the lay-offs and counts the chips. Then it runs
 * the next-round countdown or, on a game over, plays a jackpot if the loser's total is zero and
 * hands over to the result page. Round data must be complete before Board, which builds heads and
 * lay-off placeholders from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "tests/gin10/GinSettleScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using test::GinSettleScene;
// Waits end on a frame and not between two, so the timing checks below state their tolerance as a
// number of these steps.
constexpr double kDt = 1.0 / 30;

struct GinSettleBoard : GinSettleScene {
    // Steps frames until `done` holds; the seconds it took, or -1.
    static double RunUntil(const std::function<bool()>& done, double limit = 30.0) {
        // The condition is tested before the first frame, so one that already holds gives 0. A
        // timeout gives -1, which callers can rule out with ASSERT_GE against 0.0.
        for (double t = 0; t < limit; t += kDt) {
            if (done()) return t;
            Frame(kDt);
        }
        return done() ? limit : -1.0;
    }
    // The distinct texts a label shows while frames run until `done`.
    static std::vector<std::string> Watch(const std::function<std::string()>& read, const std::function<bool()>& done,
                                          double limit = 30.0) {
        std::vector<std::string> seen;
        for (double t = 0; t < limit && !done(); t += kDt) {
            const std::string now = read();
            // Compares with the previous text alone, so a label that returns to an older value is
            // listed again and a count running back and forth is visible.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            Frame(kDt);
        }
        // The frame that makes done true may also change the label, so it is read once more;
        // otherwise the final value of a count could be missing. A read callback therefore runs
        // once a frame plus one extra time.
        const std::string last = read();
        if (seen.empty() || seen.back() != last) seen.push_back(last);
        return seen;
    }
};

// ---------------------------------------------------------------- layout

TEST(GinSettleLayout, MeldRowsSitSideBySideCentredWithOverlappingCards) {
    struct Case {
        std::vector<int32_t> melds;
        float width;
        std::vector<std::pair<std::pair<int, int>, float>> cards;  // (meld, card) -> x
    };
    // Card width 60, gap 20, step 40.
    const Case cases[] = {
        {{3, 4, 3}, 500.f, {{{0, 0}, -220.f}, {{1, 0}, -60.f}, {{1, 2}, 20.f}, {{2, 2}, 220.f}}},
        {{4}, 180.f, {{{0, 0}, -60.f}, {{0, 3}, 60.f}}},
        // An empty meld from the server takes no room and no gap.
        {{3, 0, 3}, 300.f, {{{0, 2}, -40.f}, {{2, 0}, 40.f}}},
        {{}, 0.f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.melds));
        // A meld of n cards is 60 + 40(n - 1) wide. For {3, 4, 3} that is 140 + 180 + 140 plus two
        // gaps of 20, so 500, and the row runs from -250 to 250. Positions are card centres: card
        // 2 of meld 1 lies at -250 + 140 + 20 + 30 + 2 x 40 = 20.
        EXPECT_FLOAT_EQ(ginJiesuanView::MeldRowWidth(c.melds, 60.f), c.width);
        for (const auto& [at, x] : c.cards)
            EXPECT_FLOAT_EQ(ginJiesuanView::MeldCardX(c.melds, at.first, at.second, 60.f), x)
                << at.first << "," << at.second;
    }
}

TEST(GinSettleLayout, RowsKeepTheirStepAndShrinkItToFillANarrowArea) {
    struct Case {
        int32_t count;
        float area;
        float width, step, first, last;
    };
    // The natural width is 60 + 40(n - 1). Ten cards would need 420, so in 240 the step becomes
    // (240 - 60) / 9 = 20. Two cards in 50 get a step of (50 - 60) / 1 = -10, which puts the
    // second card to the left of the first, at -25 + 30 - 10 = -5.
    const Case cases[] = {
        {5, 400.f, 220.f, 40.f, -80.f, 80.f},
        // Ten cards in 240: the step shrinks so the row ends at the area's edges.
        {10, 240.f, 240.f, 20.f, -90.f, 90.f},
        {1, 400.f, 60.f, 40.f, 0.f, 0.f},
        // One card in an area narrower than a card: centred on the area, a number.
        {1, 40.f, 40.f, 40.f, 10.f, 10.f},
        {2, 50.f, 50.f, -10.f, 5.f, -5.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " in " + std::to_string(c.area));
        const auto row = ginJiesuanView::DeadwoodRow(c.count, c.area, 60.f);
        EXPECT_FLOAT_EQ(row.width, c.width);
        EXPECT_FLOAT_EQ(row.step, c.step);
        const float first = ginJiesuanView::DeadwoodCardX(0, row, 60.f);
        const float last = ginJiesuanView::DeadwoodCardX(c.count - 1, row, 60.f);
        // With one card, count - 1 is 0, so shrinking the step by a plain division would yield an
        // infinite step and a position that is not a number.
        EXPECT_TRUE(std::isfinite(first) && std::isfinite(last));
        EXPECT_FLOAT_EQ(first, c.first);
        EXPECT_FLOAT_EQ(last, c.last);
    }
    // No cards is a case of its own: the width formula alone would give 60 - 40 = 20.
    EXPECT_FLOAT_EQ(ginJiesuanView::DeadwoodRow(0, 100.f, 60.f).width, 0.f);
}

// ---------------------------------------------------------------- deal and lay-offs

TEST_F(GinSettleBoard, BothHeadsNameTheirPlayersAsTypedAndThePanelSpansAWideTable) {
    common::PlayerInfo rival;
    rival.set_roleid("op");
    rival.mutable_headinfo()->set_name("<b>Rosa</b>");
    rival.mutable_headinfo()->set_icon(2);
    rival.mutable_headinfo()->set_avator("");
    host->opponent = rival;
    // Round takes the own melds, the own deadwood, the opponent's melds and the opponent's
    // deadwood, then optional lay-offs. A bar separates two melds.
    ginJiesuanView* board = Board(Round("4H 5H 6H | 9C 9D 9S", "KC", "2S 3S 4S", "QD JH"));
    ASSERT_NE(board, nullptr);
    Frame();
    EXPECT_EQ(Text(board->ownHeadNode, "name"), "Me");
    EXPECT_EQ(Text(board->opHeadNode, "name"), "<b>Rosa</b>");
    engine::GameObject* opName = board->opHeadNode->Find("name");
    ASSERT_NE(opName, nullptr);
    EXPECT_FALSE(opName->GetComponent<engine::Text>()->supportRichText());
    // Stretched over a wide table, the panel dims it to both edges.
    auto* root = engine::RectTransform::Of(board->gameObject());
    ASSERT_NE(root, nullptr);
    // With both anchors on one point the size no longer depends on the parent, so sizeDelta is the
    // board's full size.
    root->anchorMin = root->anchorMax = glm::vec2(0.5f);
    root->sizeDelta = glm::vec2(2340.f, 1080.f);
    engine::GameObject* back = board->gameObject()->Find("back");
    ASSERT_NE(back, nullptr);
    EXPECT_GE(engine::RectTransform::Of(back)->rect().width, 2340.f - 12.f);
}

TEST_F(GinSettleBoard, TheDeclaringSideIsDealtFirstMeldsThenDeadwoodIntoTheirRows) {
    ginJiesuanData data = Round("4H 5H 6H | 9C 9D 9S", "KC", "2S 3S 4S", "QD JH");
    data.isOwnJiesuan = false;  // the opponent declared
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->CardWidth(), 60.f);
    Frame();
    // Opponent's melds first: its first card is on its way from (300, 500) of its area.
    const JieSuanCardItem& opFirst = board->OpMelds()[0][0];
    ASSERT_NE(Rt(opFirst), nullptr);
    EXPECT_EQ(Rt(opFirst)->gameObject()->parent(), board->mOpMeldAreaNode);
    EXPECT_GT(Rt(opFirst)->localPosition().y, 100.f);
    // A card joins its area when its turn comes, so the parent tells which side is being dealt.
    EXPECT_NE(Rt(board->SelfMelds()[0][0])->gameObject()->parent(), board->mSelfMeldAreaNode);

    // 12 cards at 0.225 s each (a routine resumes on the frame after its wait).
    const double dealt = RunUntil([&] { return Active(board->mOwnChipPoint); });
    // A wait of 0.225 s is 6.75 frames, so a card can take 7 of them: 12 x 7 / 30 = 2.8 s against
    // the nominal 2.7 s. The tolerance allows one frame per card.
    EXPECT_NEAR(dealt, 12 * 0.225, 12 * kDt);
    // A failed ASSERT in here leaves just the lambda, so the rows after a broken one are still
    // checked.
    auto expectRow = [&](const std::vector<JieSuanCardItem>& row, engine::GameObject* area, std::vector<float> xs) {
        ASSERT_EQ(row.size(), xs.size());
        for (size_t i = 0; i < row.size(); ++i) {
            ASSERT_NE(Rt(row[i]), nullptr);
            EXPECT_EQ(Rt(row[i])->gameObject()->parent(), area) << i;
            EXPECT_NEAR(X(row[i]), xs[i], 0.01f) << i;
            EXPECT_NEAR(Rt(row[i])->localPosition().y, 0.f, 0.01f) << i;
            EXPECT_NEAR(Rt(row[i])->localScale.x, 0.6f, 1e-3f) << i;
        }
    };
    // Own melds 3 + 3: width 20 + 120 + 160 = 300.
    std::vector<JieSuanCardItem> ownMelds;
    for (const auto& meld : board->SelfMelds()) ownMelds.insert(ownMelds.end(), meld.begin(), meld.end());
    expectRow(ownMelds, board->mSelfMeldAreaNode, {-120.f, -80.f, -40.f, 40.f, 80.f, 120.f});
    expectRow(board->SelfDeadwood(), board->mSelfDeadwoodAreaNode, {0.f});
    expectRow(board->OpMelds()[0], board->mOpMeldAreaNode, {-40.f, 0.f, 40.f});
    expectRow(board->OpDeadwood(), board->mOpDeadwoodAreaNode, {-20.f, 20.f});
    int deals = 0;
    for (int s : sounds) deals += s == ginJiesuanView::kDealSound;
    EXPECT_EQ(deals, 12);
}

TEST_F(GinSettleBoard, LayOffsTakeTheirPlaceInTheMeldRowAndFlyIntoTheLayOffRow) {
    // Two front lay-offs onto meld 0 (the second ends up in front of the
    // first), one at the end of meld 1, and 3H named twice.
    ginJiesuanData data = Round("4H 5H 6H | 9C 9D 9S", "", "KC KD", "3H 2H 9H",
                                {Fix("3H", 0, 0), Fix("2H", 0, 0), Fix("9H", 1, 1), Fix("3H", 0, 0)});
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->FixCards().size(), 3u) << "a card named twice is one lay-off";
    const auto& meld0 = board->SelfMelds()[0];
    std::vector<std::string> order;
    for (const JieSuanCardItem& item : meld0) order.push_back(CardOf(item));
    // Front lay-offs go in one after the other: 3H before 4H, then 2H before 3H. The first lay-off
    // therefore ends up at index 1, and that is the placeholder expected to appear first below.
    EXPECT_EQ(order, (std::vector<std::string>{Name("2H"), Name("3H"), Name("4H"), Name("5H"), Name("6H")}));
    EXPECT_TRUE(meld0[0].IsFixCard() && meld0[1].IsFixCard() && !meld0[2].IsFixCard());
    EXPECT_TRUE(board->SelfMelds()[1].back().IsFixCard());
    // The index ties a giver's card to its lay-off. Here the deadwood 3H 2H 9H is in the same
    // order as the lay-offs, so card i carries index i, and the repeated 3H leaves the first link
    // as it was.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(board->OpDeadwood()[static_cast<size_t>(i)].GetFixCardIndex(), i);

    // Deal: 6 own + 2 + 3 opponent cards; placeholders take no time.
    const double dealt = RunUntil([&] { return !board->FlownCards().empty(); });
    EXPECT_NEAR(dealt, 11 * 0.225, 11 * kDt);
    // The row counts placeholders: melds of 5 and 4 -> 20 + 120 + 160 + 120 = 420.
    EXPECT_NEAR(X(meld0[0]), -180.f, 0.01f);
    EXPECT_NEAR(X(board->SelfMelds()[1].back()), 180.f, 0.01f);
    for (const JieSuanCardItem* p : {&meld0[0], &meld0[1], &board->SelfMelds()[1].back()})
        EXPECT_FLOAT_EQ(Rt(*p)->localScale.x, 0.f) << "placeholders stay hidden until their flight lands";

    // Time starts at the first take-off. The placeholder in the meld appears when its flight
    // lands, 0.6 s later, while the one for the second lay-off stays at scale 0.
    const double landed = RunUntil([&] { return Rt(meld0[1])->localScale.x > 0.f; });
    EXPECT_NEAR(landed, 0.6, 2 * kDt);
    EXPECT_NEAR(Rt(meld0[1])->localScale.x, 0.6f, 1e-3f) << "the first lay-off's placeholder shows";
    EXPECT_FLOAT_EQ(Rt(meld0[0])->localScale.x, 0.f);
    const double rest = RunUntil([&] { return Active(board->mOwnChipPoint); });
    // RunUntil counts from its own call, so the two spans are added. Three lay-offs at 0.975 s
    // each make 2.925 s from the first take-off to the chips.
    EXPECT_NEAR(landed + rest, 3 * 0.975, 8 * kDt) << "the chips follow the last flight";
    const auto flown = board->FlownCards();
    ASSERT_EQ(flown.size(), 3u);
    // Three in the 560-wide lay-off row: -40, 0, 40, every one at the end scale.
    for (size_t i = 0; i < flown.size(); ++i) {
        ASSERT_NE(flown[i], nullptr);
        EXPECT_EQ(flown[i]->gameObject()->parent(), board->mFixCardAreaNode);
        EXPECT_NEAR(flown[i]->localPosition().x, -40.f + 40.f * static_cast<float>(i), 0.01f);
        EXPECT_NEAR(flown[i]->localScale.x, 0.6f, 0.01f) << "curve 0 brings the card back to its size";
    }
    // The giver's cards stay, dimmed.
    for (const JieSuanCardItem& item : board->OpDeadwood())
        EXPECT_EQ(item.mMask->color(), JieSuanCardItem::maskColor);
}

TEST_F(GinSettleBoard, OnlyDirectionZeroPutsALayOffInFrontOfItsMeld) {
    // -1 and 7 show that a direction other than 0 or 1 is not refused: the card goes to the end of
    // the meld.
    for (const int32_t dir : {0, 1, -1, 7}) {
        SCOPED_TRACE(dir);
        ginJiesuanView* board = Board(Round("4H 5H 6H", "", "", "3H", {Fix("3H", 0, dir)}));
        ASSERT_NE(board, nullptr);
        const auto& meld = board->SelfMelds()[0];
        ASSERT_EQ(meld.size(), 4u);
        EXPECT_TRUE((dir == 0 ? meld.front() : meld.back()).IsFixCard());
        // The object is gone after the next frame; without this the old board would go on playing
        // beside the next one.
        engine::World::Instance().Destroy(board->gameObject());
        Frame();
    }
}

TEST_F(GinSettleBoard, LayOffsThatDoNotFitTheHandsAreLoggedAndSkipped) {
    // Lay-offs are placed while Board builds the view, so the capture has to exist before that
    // call to see the messages.
    test::LogCapture log;
    // Meld 7 and -1 do not exist; 8C is not in the opponent's deadwood.
    ginJiesuanData data = Round("4H 5H 6H", "", "", "3H KD",
                                {Fix("KD", 7, 1), Fix("3H", 0, 0), Fix("8C", 0, 1), Fix("QS", -1, 0)});
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(log.Count("failed to place a lay-off: meld 7"), 1);
    EXPECT_EQ(log.Count("failed to place a lay-off: meld -1"), 1);
    // Placement looks at the meld index and not at the giver's hand, so 8C gets a placeholder
    // although nobody holds it: 3 + 2 = 5.
    EXPECT_EQ(board->SelfMelds()[0].size(), 5u) << "3H and 8C get placeholders";

    // 3 + 2 dealt, then one flight (3H) of 0.975 s.
    const double chips = RunUntil([&] { return Active(board->mOwnChipPoint); });
    // The three lay-offs that cannot fly take no time, which leaves 5 x 0.225 + 0.975 = 2.1 s.
    EXPECT_NEAR(chips, 5 * 0.225 + 0.975, 8 * kDt);
    // A flight needs a giver's card to start from and a placeholder to land on. 8C lacks the
    // first, KD the second and QS both; QS is in both counts, so one missing end does not cut the
    // other check short.
    EXPECT_EQ(log.Count("beginItem is null"), 2) << "8C and QS";
    EXPECT_EQ(log.Count("midItem is null"), 2) << "KD and QS";
    ASSERT_EQ(board->FlownCards().size(), 1u);
    EXPECT_NEAR(board->FlownCards()[0]->localPosition().x, 0.f, 0.01f) << "the row is laid out for the one flight";
}

TEST_F(GinSettleBoard, ABoardGoneBeforeItsDealLeavesNoLayOffCopyBehind) {
    ginJiesuanView* board = Board(Round("4H 5H 6H", "", "", "3H", {Fix("3H", 0, 0)}));
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->FixCards().size(), 1u);
    // A handle turns empty when its object is destroyed, and the last check relies on that; a
    // plain pointer would dangle instead.
    engine::Handle<engine::RectTransform> copy = board->FixCards()[0]->mIns;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->gameObject()->root(), board->gameObject()) << "made under the board";
    engine::World::Instance().Destroy(board->gameObject());
    Frame();
    EXPECT_FALSE(copy) << "went with the board";
}

// ---------------------------------------------------------------- chips, gin, countdown

TEST_F(GinSettleBoard, TheGinWinnersHeadCountsUpThroughChipAndBonus) {
    ginJiesuanData data = Round("4H 5H 6H", "", "", "KD QD");
    data.isGin = true;
    data.ownRoundPoint = 0;
    data.opRoundPoint = 30;
    data.ownTotalPoint = 100;
    data.opTotalPoint = 40;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Text(board->opHeadNode, "gin_sbar/value"), "40") << "the loser shows the total";
    std::vector<std::string> chip;
    const auto head = Watch(
        [&] {
            // Watch calls this on each frame, so the chip label is sampled together with the head.
            // It is recorded only while its node is active, which keeps text set on a hidden node
            // out of the list.
            const std::string label = Text(board->mOwnChipPoint, "label");
            if (Active(board->mOwnChipPoint) && (chip.empty() || chip.back() != label)) chip.push_back(label);
            return Text(board->ownHeadNode, "gin_sbar/value");
        },
        [&] { return Active(board->mNextRoundNode); });
    // The head starts from the total with this round's gain taken out: 100 + 0 - 30 - 25 = 45. The
    // opponent's 30 points bring it to 75, and the 25 for gin bring it to the final 100.
    EXPECT_EQ(head, (std::vector<std::string>{"45", "75", "100"}));
    EXPECT_EQ(chip, (std::vector<std::string>{"0", "30"}));
    EXPECT_TRUE(Active(board->mOwnGinEffect));
    EXPECT_FALSE(Active(board->mOpGinEffect));
    EXPECT_NEAR(board->mOwnGinEffect->GetComponent<engine::RectTransform>()->localPosition().x,
                ginJiesuanView::mOwnPointTargetPos.x, 0.01f);
}

TEST_F(GinSettleBoard, GinWonByTheSideThatDidNotDeclareFliesTheOtherEffectWithItsSound) {
    ginJiesuanData data = Round("4H 5H 6H", "KC", "", "");
    data.isGin = true;
    data.isOwnWin = false;  // the own player knocked and was undercut
    data.ownRoundPoint = 10;
    data.opRoundPoint = 0;
    data.opTotalPoint = 60;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    // The winner's head starts low on the opponent's side too; adding back the 10 points and the
    // 25 for gin gives the 60 checked at the end.
    EXPECT_EQ(Text(board->opHeadNode, "gin_sbar/value"), "25") << "60 + 0 - 10 - 25";
    RunUntil([&] { return Active(board->mNextRoundNode); });
    EXPECT_TRUE(Active(board->mOpGinEffect));
    EXPECT_FALSE(Active(board->mOwnGinEffect));
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ginJiesuanView::kGinLostSound), 1);
    EXPECT_EQ(Text(board->opHeadNode, "gin_sbar/value"), "60");
}

TEST_F(GinSettleBoard, TheCountdownReadsFiveToZeroAndAsksForTheNextRound) {
    ginJiesuanView* board = Board(Round("4H 5H 6H", "", "", "KD"));
    ASSERT_NE(board, nullptr);
    ASSERT_GE(RunUntil([&] { return Active(board->mNextRoundNode); }), 0.0);
    EXPECT_EQ(host->newGames, 0);
    auto* group = board->mNextRoundNode->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The node is switched on while still transparent, so Active alone does not mean that the
    // player can see it.
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_EQ(Text(board->mNextRoundSurTimeLabel), "5");
    Run(0.6);
    EXPECT_FLOAT_EQ(group->alpha, 1.f) << "faded in";
    double shown = 0.6;
    const auto texts = Watch(
        [&] {
            // The clock advances in the read callback. Watch reads once more after the end, so it
            // runs one frame ahead, which the 0.1 s tolerance below covers.
            shown += kDt;
            return Text(board->mNextRoundSurTimeLabel);
        },
        [&] { return host->newGames > 0; });
    // The 5 is missing because it has already given way during the 0.6 s run above. The next round
    // is asked for about a second after the 0 appears, near 5.5 s.
    EXPECT_EQ(texts, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_NEAR(shown, 5.5, 0.1);
    EXPECT_EQ(host->newGames, 1);
    EXPECT_EQ(bus->Count(eMsg::eGin10GameBegin), 1);
    EXPECT_EQ(host->roundForgets, 1);
    EXPECT_TRUE(board->Released());
}

TEST_F(GinSettleBoard, TheCloseButtonStartsTheNextRoundButNeverShowsOnTheLastRound) {
    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "last round" : "a round");
        ginJiesuanData data = Round("4H 5H 6H", "", "", "KD");
        data.isGameOver = gameOver;
        ginJiesuanView* board = Board(data);
        ASSERT_NE(board, nullptr);
        // The button asks for the next round, and after the last round there is none: the result
        // page follows instead.
        EXPECT_EQ(Active(board->mBtnClose), !gameOver);
        if (!gameOver) {
            const int before = host->newGames;
            Click(board->mBtnClose);
            EXPECT_EQ(host->newGames, before + 1);
            EXPECT_EQ(bus->Count(eMsg::eGin10GameBegin), 1);
            EXPECT_EQ(sounds.back(), ginJiesuanView::kCloseSound);
        }
        engine::World::Instance().Destroy(board->gameObject());
        Frame();
    }
}

TEST_F(GinSettleBoard, TheShareButtonShowsForSocialLoginsAndSharesTheLink) {
    for (const bool facebook : {false, true}) {
        host->facebook = facebook;
        ginJiesuanView* board = Board(Round("4H 5H 6H", "", "", "KD"));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Active(board->mBtnShare), facebook);
        if (facebook) {
            Click(board->mBtnShare);
            // Only this pass clicks, so the whole list has to be this single entry.
            EXPECT_EQ(host->shares,
                      (std::vector<std::string>{"eng:LINK_FACEBOOK||eng:SHARE_FACEBOOK|eng:LINK_FACEBOOK"}));
        }
        engine::World::Instance().Destroy(board->gameObject());
        Frame();
    }
}

TEST_F(GinSettleBoard, ClosingTheTableStopsTheBoardWhereItIs) {
    ginJiesuanView* board = Board(Round("4H 5H 6H", "KC", "", "KD QD"));
    ASSERT_NE(board, nullptr);
    // The deal takes 6 x 0.225 = 1.35 s, so the table closes in the middle of it, with chips and
    // countdown still to come.
    Run(0.5);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameViewClose);
    EXPECT_TRUE(board->Released());
    EXPECT_EQ(host->roundForgets, 1);
    Run(10.0);
    EXPECT_FALSE(Active(board->mOwnChipPoint)) << "no later step runs";
    EXPECT_FALSE(Active(board->mNextRoundNode));
    EXPECT_EQ(host->newGames, 0);
    // The release also ends the subscription, although the board's object has not been destroyed
    // here; a leftover one would call into a finished board at the next close.
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eGameViewClose), 0);
}

// ---------------------------------------------------------------- game end

TEST_F(GinSettleBoard, AWonJackpotCountsUpToTheAmountThatArrivedWhileTheBoardPlayed) {
    ginJiesuanData data = Round("4H 5H 6H", "", "", "KD");
    data.isGameOver = true;
    // The loser's total of zero is what brings on the jackpot step; with both totals above zero
    // the board goes from the chips to the hand-over.
    data.opTotalPoint = 0;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->JackpotAmount(), 0) << "no game over yet";
    Run(0.3);
    // The deal lasts 4 x 0.225 = 0.9 s, so at 0.3 s it is still running. The amount was 0 when the
    // board opened, and a board that kept that value would count up to nothing.
    host->result.emplace().jackpot = 12500;  // the game over comes during the deal
    host->result->isWin = true;
    ASSERT_GE(RunUntil([&] { return Active(board->mJackpotNode); }), 0.0);
    EXPECT_EQ(Text(board->mJackpotValueLabel), "0");
    const auto texts = Watch([&] { return Text(board->mJackpotValueLabel); },
                             [&] { return bus->Count(eMsg::eShowGinJiesuanResultView) > 0; });
    EXPECT_EQ(texts.back(), "12,500");
    // A jump from 0 straight to 12,500 gives two texts and would pass the check above; more than
    // four show that there are steps in between.
    EXPECT_GT(texts.size(), 4u) << "it counts up";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ginJiesuanView::kJackpotWinSound), 1);
    ASSERT_EQ(host->particles.size(), 2u);
    EXPECT_TRUE(host->particles[0].first);
    EXPECT_FALSE(host->particles[1].first);
    EXPECT_FALSE(Active(board->mJackpotNode));
    EXPECT_TRUE(host->posted);
}

TEST_F(GinSettleBoard, ALostJackpotCountsDownWhileCoinsFlyToTheWinner) {
    ginJiesuanData data = Round("4H 5H 6H", "", "", "KD");
    data.isGameOver = true;
    data.isOwnWin = false;
    data.ownTotalPoint = 0;
    data.opTotalPoint = 110;
    // Here the record exists before the board opens. The own side is the loser with a total of
    // zero, so the label begins at the full 8,000 and runs down.
    host->result.emplace().jackpot = 8000;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    ASSERT_GE(RunUntil([&] { return Active(board->mJackpotNode); }), 0.0);
    EXPECT_EQ(Text(board->mJackpotValueLabel), "8,000");
    const auto texts = Watch([&] { return Text(board->mJackpotValueLabel); },
                             [&] { return bus->Count(eMsg::eShowGinJiesuanResultView) > 0; });
    EXPECT_EQ(texts.back(), "0");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), ginJiesuanView::kJackpotLoseSound), 1);
    EXPECT_TRUE(host->particles.empty());
}

TEST_F(GinSettleBoard, WithBothTotalsAboveZeroTheHandOverFollowsTheChips) {
    ginJiesuanData data = Round("4H 5H 6H", "", "", "KD");
    data.isGameOver = true;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    // 4 cards dealt, 1.6 s of chips.
    const double handOver = RunUntil([&] { return bus->Count(eMsg::eShowGinJiesuanResultView) > 0; });
    // 0.9 s of dealing plus 1.6 s of chips gives 2.5 s, with no jackpot time added.
    EXPECT_NEAR(handOver, 4 * 0.225 + 1.6, 8 * kDt);
    EXPECT_FALSE(Active(board->mJackpotNode));
    EXPECT_FALSE(Active(board->mNextRoundNode));
    EXPECT_EQ(host->newGames, 0);
    EXPECT_EQ(host->roundForgets, 1);
}

TEST_F(GinSettleBoard, InATutorialTheHandOverWaitsForTheTutorial) {
    host->tutorial = true;
    ginJiesuanData data = Round("4H 5H 6H", "", "", "KD");
    data.isGameOver = true;
    ginJiesuanView* board = Board(data);
    ASSERT_NE(board, nullptr);
    ASSERT_GE(RunUntil([&] { return bus->Count(eMsg::eTutorialTriggerFromLocal) > 0; }), 0.0);
    // Nothing may happen however long the tutorial takes: the hand-over depends on the reply
    // message and not on a timer.
    Run(3.0);
    EXPECT_EQ(bus->Count(eMsg::eShowGinJiesuanResultView), 0);
    EXPECT_FALSE(board->Released());
    MsgMgr::Instance().SendMsg(0, eMsg::eTutorialTriggerToLocal);
    EXPECT_EQ(bus->Count(eMsg::eShowGinJiesuanResultView), 1);
    EXPECT_TRUE(board->Released());
    // The first reply released the board, so a repeated one must not send the result message
    // again.
    MsgMgr::Instance().SendMsg(0, eMsg::eTutorialTriggerToLocal);
    EXPECT_EQ(bus->Count(eMsg::eShowGinJiesuanResultView), 1) << "once";
}

}  // namespace
}  // namespace poke
