// The action strip: costs at rate 1 and 2, the button gates and limits, the
// money warning's blink, toast and store, and the strip across stages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/table/SystemBase.h"
#include "client/teenpatti/TeenPattiPanel.h"
#include "client/teenpatti/TeenPattiPanelSystem.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/LocalProxy.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "tests/support/log/LogCapture.h"
#include "tests/teenpatti/TeenPattiTableFixture.h"

namespace poke {
namespace {

// The strip's words in one language.
struct StripWordsTable : localization_interface {
    std::string GetStr(const std::string& key, const std::string&) override {
        static const std::map<std::string, std::string> rows = {
            {"GV_31", "Blind"}, {"GV_32", "Chaal"}, {"GV_33", "Show"}, {"GV_37", "Side show"}};
        auto it = rows.find(key);
        return it == rows.end() ? key : it->second;
    }
};
// Claims each asset and hands out the same table whatever name is asked, so ChangeLanguage
// succeeds without language files.
struct StripWords : ILanguageTableSource {
    bool HasAsset(const std::string&) override { return true; }
    std::shared_ptr<localization_interface> RunAndBind(const std::string&) override {
        return std::make_shared<StripWordsTable>();
    }
};

using test::kSelf;
using Btn = TeenPattiPanelSystem::Btn;
using N = TeenPattiViewNodes;

constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kWhite = engine::Color::White();

TEST(TeenPattiPanelTest, RateStaysWithinOneAndTheMaximumAndAResetKeepsThePendingShow) {
    struct Case {
        const char* name;
        int32_t from, op, to;
    };
    // A step lands inside 1 to 2 whatever its size: 5 from rate 1 gives 2, and a step up at 2 or
    // down at 1 leaves the rate where it was.
    for (const Case& c : {Case{"up from 1", 1, 1, 2}, Case{"up at 2", 2, 1, 2}, Case{"down from 2", 2, -1, 1},
                          Case{"down at 1", 1, -1, 1}, Case{"no step", 2, 0, 2}, Case{"a big step is one", 1, 5, 2}}) {
        SCOPED_TRACE(c.name);
        TeenPattiPanel panel;
        panel.mBetRate = c.from;
        panel.SetBetRate(c.op);
        EXPECT_EQ(panel.mBetRate, c.to);
    }
    TeenPattiPanel panel;
    panel.mBetRate = 2;
    // The flags, the rate and the count are all set away from their reset values, so one that the
    // reset skipped would show.
    panel.mIsInThanCard = panel.mIsSee = panel.mIsPack = panel.mIsGameEnd = panel.mIsMarchGame = true;
    panel.mIsSelThanCard = panel.mIsGoldLack = true;
    panel.mResidualPourNum = 3.f;
    panel.ResetPanelData();
    EXPECT_EQ(panel.mBetRate, 1);
    EXPECT_EQ(panel.mResidualPourNum, -1.f);
    EXPECT_FALSE(panel.mIsSee || panel.mIsPack || panel.mIsGameEnd || panel.mIsMarchGame || panel.mIsSelThanCard ||
                 panel.mIsGoldLack);
    EXPECT_TRUE(panel.mIsInThanCard) << "only the next turn clears a pending show";
    EXPECT_EQ(panel.mMaxRate, 2);
}

TEST(TeenPattiPanelTest, PourCountDividesTheMoneyByTheStakeOrTwiceItOnceSeen) {
    struct Case {
        const char* name;
        int64_t money, stake;
        bool seen;
        float count;
    };
    // A blind bet costs the stake and a seen one twice it: 300 / 100 = 3 and 300 / (2 * 100) =
    // 1.5. In the last row twice the stake is 4,000,000,000, more than a signed 32-bit integer
    // holds, so the doubling has to be done in a wider type.
    for (const Case& c : {Case{"blind", 300, 100, false, 3.f}, Case{"seen", 300, 100, true, 1.5f},
                          Case{"last seen bet", 200, 100, true, 1.f}, Case{"short", 50, 100, false, 0.5f},
                          Case{"broke", 0, 100, false, 0.f}, Case{"plenty", 600, 100, false, 6.f},
                          Case{"no stake keeps the last count", 300, 0, false, 7.f},
                          Case{"a seen stake past 32 bits", 4'000'000'000, 2'000'000'000, true, 1.f}}) {
        SCOPED_TRACE(c.name);
        TeenPattiPanel panel;
        // Starts at 7, a count no other row produces, so the stake of 0 can be seen to leave it
        // alone instead of dividing.
        panel.mResidualPourNum = 7.f;
        panel.mIsSee = c.seen;
        panel.SetResidualPourNum(c.money, c.stake);
        EXPECT_FLOAT_EQ(panel.mResidualPourNum, c.count);
    }
}

// The strip's system over the hand-built view, the own player at server seat 3 with two rivals.
class TeenPattiPanelSystemTest : public test::TeenPattiTableFixture {
protected:
    std::unique_ptr<TeenPattiPanelSystem> panel;

    void SetUp() override {
        TeenPattiTableFixture::SetUp();
        Seated();
        Make();
    }
    // Create runs before the assignment drops the old system, so for a moment both exist; tests
    // that must not have the two overlap call reset first.
    void Make() { panel = SystemBase::Create<TeenPattiPanelSystem>(); }
    // Relative seats count on from the own server seat 3 in a ring of five: "a" at 4 becomes 1 and
    // "b" at 0 becomes 0 - 3 + 5 = 2.
    void Seated(int32_t gold = 100000, int32_t gem = 0) {
        SeatAt(kSelf, 3, gold, gem);
        SeatAt("a", 4);
        SeatAt("b", 0);
    }
    // Sets the boot and the running stake without posting anything; a test that wants the panel to
    // react sends eGameBegin or a refresh itself.
    void Begin(int32_t boot) {
        data->mGameBeginData.set_basic(boot);
        data->mBasicBets = boot;
    }
    void OwnTurn(bool mine = true) { data->mTurn.mIsMyTurn = mine; }
    bool Enabled(Btn which) const {
        const ButtonWarp* btn = panel->GetBtn(which);
        return btn && btn->mState() == ButtonWarp::eNormal;
    }
};

TEST_F(TeenPattiPanelSystemTest, BetAmountIsTheOwnMultiplierTimesStakeAndRateInSixtyFourBits) {
    struct Case {
        const char* name;
        bool seen;
        int32_t rate, stake;
        std::string shown;
    };
    // Amount = own multiplier (1 blind, 2 seen) * stake * rate. Seen at rate 2 on 1250 gives 2 *
    // 1250 * 2 = 5,000; on 2,000,000,000 it gives 8,000,000,000, beyond 32 bits and shown short as
    // 8B.
    for (const Case& c : {Case{"blind at rate 1", false, 1, 100, "100"}, Case{"blind at rate 2", false, 2, 100, "200"},
                          Case{"seen at rate 1", true, 1, 100, "200"}, Case{"seen at rate 2", true, 2, 1250, "5,000"},
                          Case{"seen at rate 2 past 32 bits", true, 2, 2'000'000'000, "8B"}}) {
        SCOPED_TRACE(c.name);
        // The multiplier comes from the seated player's mType; mPanel.mIsSee, which the pour count
        // uses, is not touched here.
        data->mPlayers.GetPlayerById(kSelf)->mType = c.seen ? PlayerGameType::Know : PlayerGameType::Dark;
        data->mPanel.mBetRate = c.rate;
        data->mBasicBets = c.stake;
        Post(eMsg::eTPOpBet);
        EXPECT_EQ(TextAt(N::chipContent_txt)->text(), c.shown);
    }
    data->mPlayers.RstPlayersData();
    data->mPanel.mBetRate = 1;
    data->mBasicBets = 100;
    Post(eMsg::eTPOpBet);
    EXPECT_EQ(TextAt(N::chipContent_txt)->text(), "100") << "with nobody seated the multiplier is 1";
    data->mPanel.mIsGoldLack = true;
    Post(eMsg::eTPOpBet);
    EXPECT_EQ(TextAt(N::chipContent_txt)->color(), kRed);
}

TEST_F(TeenPattiPanelSystemTest, GemTableShowsThousandthsInTheTwoDecimalFormAndTheGemMark) {
    // The fixture's view is for the coin table. It and the system bound to it have to go before
    // Build(true) sets up the gem one, and Make comes last so that the new system finds the new
    // view and the lobby's choice.
    UIManager::Instance().CloseView(N::kViewName);
    panel.reset();
    Build(true);
    Seated(0, 900000);
    GameLobby::Instance().mCurChooseGameType = Play_TeenPattiGem;
    role::GameChipsControl stakes;
    stakes.set_antelv2(12345);
    GameLobby::Instance().mGameChipsControl[Play_TeenPattiGem] = stakes;
    GameLobby::Instance().mCurPointIndex = 2;
    Make();
    Post(eMsg::eGameEnter);
    EXPECT_EQ(data->mBasicBets, 12345);
    // Gems are kept in thousandths: 12345 is 12.345, and the two-decimal form shows 12.34, not
    // 12.35.
    EXPECT_EQ(TextAt(N::chipContent_txt)->text(), "12.34");
    EXPECT_EQ(TextAt(N::bootValue_txt)->text(), "SHOW_TEEN_PATTI_3:<color=#eaa830>12.34</color>");
    EXPECT_EQ(TextAt(N::blinds_txt)->text(), "SHOW_TEEN_PATTI_2:<color=#eaa830>100</color>")
        << "blinds are a count, never gems";
    EXPECT_TRUE(Shown(N::chip_gem_tr));
    EXPECT_FALSE(Shown(N::chip_coin_tr));
}

TEST_F(TeenPattiPanelSystemTest, EnterShowsTheChosenLevelsLimitsUntilTheBeginBringsTheBoot) {
    role::GameChipsControl stakes;
    stakes.set_antelv1(50);
    GameLobby::Instance().mCurChooseGameType = Play_TeenPatti;
    GameLobby::Instance().mGameChipsControl[Play_TeenPatti] = stakes;
    GameLobby::Instance().mCurPointIndex = 1;
    // Made again so that the system starts with the lobby's choice already in place.
    Make();
    // The own turn is set on purpose: it would show the strip, which is how the test tells that
    // the enter hides it regardless.
    OwnTurn();
    Post(eMsg::eGameEnter);
    EXPECT_EQ(data->mBasicBets, 50) << "the ante stands for the stake";
    EXPECT_FALSE(Shown(N::kOperatorNode)) << "whatever the turn";
    EXPECT_TRUE(Shown(N::infoShowAreaNode_tr));
    // Limits are table values times the stake: 128 * 50 = 6,400 here and 1024 * 50 = 51,200 for
    // the pot.
    EXPECT_EQ(TextAt(N::maxChaal_txt)->text(), "SHOW_TEEN_PATTI_4:<color=#eaa830>6,400</color>");
    EXPECT_EQ(TextAt(N::maxPot_txt)->text(), "SHOW_TEEN_PATTI_1:<color=#eaa830>51,200</color>");
    EXPECT_TRUE(Shown(N::chip_coin_tr));
    EXPECT_FALSE(Shown(N::chip_gem_tr));

    // The begin's boot takes over from the ante, so the chaal limit falls to 128 * 10 = 1,280.
    Begin(10);
    Post(eMsg::eGameBegin);
    EXPECT_EQ(TextAt(N::bootValue_txt)->text(), "SHOW_TEEN_PATTI_3:<color=#eaa830>10</color>");
    EXPECT_EQ(TextAt(N::maxChaal_txt)->text(), "SHOW_TEEN_PATTI_4:<color=#eaa830>1,280</color>");
    EXPECT_TRUE(Shown(N::kOperatorNode)) << "the own turn shows the strip";
    EXPECT_FALSE(Shown(N::infoShowAreaNode_tr));
}

// Rows the configuration cannot read: each failure names its own key, the
// value reads 0 and the other limits stand.
TEST_F(TeenPattiPanelSystemTest, ALimitThatCannotBeReadIsLoggedByItsKeyAndReadsZero) {
    // Throws for the listed keys and reads the rest as the plain table does, which lets one limit
    // fail while its neighbours keep working.
    struct BrokenRows : test::FakeSingleValue {
        std::vector<std::string> broken;
        int GetInt(const std::string& key1, const std::string& key2) override {
            for (const std::string& b : broken)
                if (b == key1) throw std::runtime_error("no row " + key1);
            return test::FakeSingleValue::GetInt(key1, key2);
        }
    };
    auto rows = std::make_shared<BrokenRows>();
    rows->values = tables->single->values;
    rows->broken = {"MAX_POT", "BLINDS"};
    tables->single = rows;
    Make();
    Begin(10);
    test::LogCapture log;
    Post(eMsg::eGameBegin);
    EXPECT_GE(log.Count("failed to read single_value MAX_POT: no row MAX_POT"), 1);
    EXPECT_GE(log.Count("failed to read single_value BLINDS: no row BLINDS"), 1);
    EXPECT_EQ(log.Count("failed to read single_value MAX_CHAAL"), 0);
    EXPECT_EQ(TextAt(N::maxPot_txt)->text(), "SHOW_TEEN_PATTI_1:<color=#eaa830>0</color>");
    EXPECT_EQ(TextAt(N::blinds_txt)->text(), "SHOW_TEEN_PATTI_2:<color=#eaa830>0</color>");
    EXPECT_EQ(TextAt(N::maxChaal_txt)->text(), "SHOW_TEEN_PATTI_4:<color=#eaa830>1,280</color>");
}

TEST_F(TeenPattiPanelSystemTest, NoStakeTableLeavesTheAnteAtZero) {
    GameLobby::Instance().mCurChooseGameType = Play_TeenPatti;
    GameLobby::Instance().mGameChipsControl.clear();
    Make();
    // A left-over stake that has to be replaced, so the 0 afterwards comes from the enter and not
    // from a fresh field.
    data->mBasicBets = 77;
    Post(eMsg::eGameEnter);
    EXPECT_EQ(data->mBasicBets, 0);
    EXPECT_EQ(TextAt(N::bootValue_txt)->text(), "SHOW_TEEN_PATTI_3:<color=#eaa830>0</color>");
}

TEST_F(TeenPattiPanelSystemTest, ShowButtonGateAndLabel) {
    struct Case {
        const char* name;
        bool threeLeft, ownSeen, lastSeen, ownTurn, inShow;
        bool enabled;
        const char* label;
    };
    // With two left the own turn is enough, blind or not. With three left the request is a side
    // show, which needs the own hand and the last player's hand both seen. A pending request of
    // one's own closes the button even on the own turn.
    for (const Case& c : {Case{"two left, blind", false, false, false, true, false, true, "GV_33"},
                          Case{"three left, own blind", true, false, true, true, false, false, "GV_37"},
                          Case{"three left, last blind", true, true, false, true, false, false, "GV_37"},
                          Case{"three left, both seen", true, true, true, true, false, true, "GV_37"},
                          Case{"not the own turn", false, true, true, false, false, false, "GV_33"},
                          Case{"own show pending", false, true, true, true, true, false, "GV_33"}}) {
        SCOPED_TRACE(c.name);
        data->mPlayers.GetPlayerById("b")->mType = c.threeLeft ? PlayerGameType::Dark : PlayerGameType::Pack;
        // Relative seats: me 0, a 1, b 2; the last survivor is b with three left, a with two.
        data->mPlayers.GetPlayerById(c.threeLeft ? "b" : "a")->mType = c.lastSeen ? PlayerGameType::Know
                                                                                  : PlayerGameType::Dark;
        data->mPanel.mIsSee = c.ownSeen;
        data->mPanel.mIsInThanCard = c.inShow;
        OwnTurn(c.ownTurn);
        Post(eMsg::eTPRefOpBtnState);
        EXPECT_EQ(Enabled(Btn::Show), c.enabled);
        EXPECT_EQ(SpriteAt(N::btnShow_tr), c.enabled ? TeenPattiPanelSystem::kShowSprite : TeenPattiPanelSystem::kGreySprite);
        EXPECT_EQ(TextAt(N::btnShow_txt)->text(), c.label);
    }
}

TEST_F(TeenPattiPanelSystemTest, MaxChaalGreysBothRateButtons) {
    struct Case {
        const char* name;
        int32_t maxChaal, boot, stake;
        bool reached;
    };
    // The limit is half of MAX_CHAAL, in whole numbers, times the boot, and is reached when the
    // stake equals it: 128 / 2 * 5 = 320, so 319 is below. For 7 the half is 3, giving 3 * 10 =
    // 30. In the last row 64 * 2^30 is 2^36, which would wrap to 0 in 32 bits and look reached.
    for (const Case& c : {Case{"128 boots of 5 below", 128, 5, 319, false}, Case{"128 boots of 5 at", 128, 5, 320, true},
                          Case{"odd 7: 3 boots, below", 7, 10, 29, false}, Case{"odd 7: 3 boots, at", 7, 10, 30, true},
                          Case{"a limit past 32 bits", 128, 1 << 30, 2'000'000'000, false}}) {
        SCOPED_TRACE(c.name);
        tables->single->values["MAX_CHAAL"] = c.maxChaal;
        Begin(c.boot);
        data->mBasicBets = c.stake;
        // Both rates are tried because the rate shuts one button by itself: at 1 only Add can show
        // the limit's effect, at 2 only Sub.
        data->mPanel.mBetRate = 1;
        OwnTurn();
        Post(eMsg::eTPRefOpBtnState);
        EXPECT_EQ(TeenPattiPanelSystem::GetIsMaxChaal(), c.reached);
        EXPECT_EQ(Enabled(Btn::Add), !c.reached);
        EXPECT_FALSE(Enabled(Btn::Sub)) << "rate 1 cannot go down";
        data->mPanel.mBetRate = 2;
        Post(eMsg::eTPRefOpBtnState);
        EXPECT_EQ(Enabled(Btn::Sub), !c.reached);
        EXPECT_FALSE(Enabled(Btn::Add)) << "rate 2 is the top";
    }
    // An unset protobuf number reads 0, so the limit is 64 * 0 = 0 and a stake of 10 is past it.
    data->mGameBeginData.Clear();
    data->mBasicBets = 10;
    EXPECT_TRUE(TeenPattiPanelSystem::GetIsMaxChaal()) << "before the begin message the boot reads 0";
}

TEST_F(TeenPattiPanelSystemTest, AnOwnShowRequestGreysEveryActionUntilTheNextTurn) {
    Begin(10);
    OwnTurn();
    data->mPlayers.GetPlayerById("b")->mType = PlayerGameType::Pack;
    // Rate 2 makes the lowering button usable; Add is off at that rate anyhow and so is missing
    // from the lists of enabled buttons.
    data->mPanel.mBetRate = 2;
    Post(eMsg::eTPRefOpBtnState);
    for (Btn b : {Btn::Show, Btn::Bet, Btn::Pack, Btn::Sub}) EXPECT_TRUE(Enabled(b));
    EXPECT_EQ(SpriteAt(N::BtnBlind_tr), TeenPattiPanelSystem::kBetSprite);
    EXPECT_EQ(SpriteAt(N::BtnPack_tr), TeenPattiPanelSystem::kPackSprite);

    Post(eMsg::eTPClickThanCardAffirm);
    EXPECT_TRUE(data->mPanel.mIsInThanCard);
    for (Btn b : {Btn::Show, Btn::Bet, Btn::Pack, Btn::Sub, Btn::Add}) EXPECT_FALSE(Enabled(b));
    EXPECT_EQ(SpriteAt(N::BtnBlind_tr), TeenPattiPanelSystem::kGreySprite);

    Post(eMsg::eFreshTurn);
    EXPECT_FALSE(data->mPanel.mIsInThanCard);
    for (Btn b : {Btn::Show, Btn::Bet, Btn::Pack, Btn::Sub}) EXPECT_TRUE(Enabled(b));
}

TEST_F(TeenPattiPanelSystemTest, StripShowsOnlyOnTheOwnTurnBeforeAPackOrTheEnd) {
    struct Case {
        const char* name;
        bool ownTurn, packed, ended;
        bool strip;
    };
    // Each row expects exactly one of the strip and the info area. A pack or the end of the hand
    // hides the strip even while the turn is still the own one.
    for (const Case& c : {Case{"own turn", true, false, false, true}, Case{"a rival's turn", false, false, false, false},
                          Case{"packed", true, true, false, false}, Case{"hand over", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        OwnTurn(c.ownTurn);
        data->mPanel.mIsPack = c.packed;
        data->mPanel.mIsGameEnd = c.ended;
        Post(eMsg::eFreshPlayer);
        EXPECT_EQ(Shown(N::kOperatorNode), c.strip);
        EXPECT_EQ(Shown(N::infoShowAreaNode_tr), !c.strip);
    }
}

TEST_F(TeenPattiPanelSystemTest, SideShowQuestionTakesTheStripsPlaceUntilAnsweredOrAStageChange) {
    OwnTurn();
    // Three ways out of the question: the answer, a stage change and a new turn. Each pass asks
    // again, and since it is the own turn the strip has to return afterwards.
    for (eMsg closer : {eMsg::eTPAffirmThanCard, eMsg::ePlayStage, eMsg::eFreshTurn}) {
        SCOPED_TRACE(static_cast<int>(closer));
        data->mPanel.mIsSelThanCard = true;
        Post(eMsg::eTPSetYouThanCard);
        EXPECT_TRUE(Shown(N::affirmThanCard_tr));
        EXPECT_FALSE(Shown(N::kOperatorNode));
        EXPECT_FALSE(Shown(N::infoShowAreaNode_tr));
        // Both arms are wrapped in std::any since a conditional needs one type. The stage handler
        // looks at the type it is given: the enum sent here closes the question, the string sent
        // below is refused.
        Post(closer, closer == eMsg::ePlayStage ? std::any(eTeenPattiStage::ePlay) : std::any(int32_t{1}));
        EXPECT_FALSE(data->mPanel.mIsSelThanCard);
        EXPECT_FALSE(Shown(N::affirmThanCard_tr));
        EXPECT_TRUE(Shown(N::kOperatorNode));
    }
    test::LogCapture log;
    data->mPanel.mIsSelThanCard = true;
    Post(eMsg::ePlayStage, std::string("2"));
    EXPECT_TRUE(data->mPanel.mIsSelThanCard) << "a stage of the wrong type is ignored";
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to follow the stage"));
}

TEST_F(TeenPattiPanelSystemTest, BetLabelAndItsHandSound) {
    struct Case {
        const char* name;
        bool seen;
        int type;
        std::vector<int> sounds;
    };
    // The sounds run by type 2 to 5 as 59, 60, 58, 61, not in rising order. High card and pair
    // have none, nor do 6 and the unlisted 7.
    for (const Case& c : {Case{"blind high card", false, 0, {}}, Case{"pair", true, 1, {}}, Case{"colour", true, 2, {59}},
                          Case{"sequence", true, 3, {60}}, Case{"pure sequence", true, 4, {58}}, Case{"set", true, 5, {61}},
                          Case{"no hand", true, 6, {}}, Case{"an unknown type", true, 7, {}}}) {
        SCOPED_TRACE(c.name);
        sounds->asked.clear();
        data->mPanel.mIsSee = c.seen;
        data->mPlayers.GetPlayerById(kSelf)->mGrpEnum = static_cast<eCardsGroupType>(c.type);
        Post(eMsg::eTP2SeeCard);
        EXPECT_EQ(TextAt(N::BtnBlind_label_txt)->text(), c.seen ? "GV_32" : "GV_31");
        // Other sounds may be asked for on the same message, so just the ids 58 to 61 are
        // compared.
        std::vector<int> hand;
        for (int id : sounds->asked)
            if (id >= 58 && id <= 61) hand.push_back(id);
        EXPECT_EQ(hand, c.sounds);
    }
}

TEST_F(TeenPattiPanelSystemTest, TheTablesTemplateHoldsEveryNodeTheStripAndButtonsUse) {
    // Swaps the hand-built view for the table's own template, whose paths have to match the
    // constants the code looks up.
    UIManager::Instance().CloseView(N::kViewName);
    panel.reset();
    realTemplate = true;
    Build(false);
    for (const char* path : {N::kOperatorNode, N::infoShowAreaNode_tr, N::chip_coin_tr, N::chip_gem_tr,
                             N::btnOnlineReward_tr, N::btnMenu_tr, N::btnEmoji_tr, N::btnChat_tr, N::btnHelp_tr,
                             N::affirmThanCard_tr, N::btn_no_tr, N::btn_yes_tr, N::Down_tr, N::switchSound_tr,
                             N::switchVib_tr, N::BtnStore_tr, N::btnBack_tr, N::kFirstView})
        EXPECT_NE(view->Find(path), nullptr) << path;
    for (const char* path : {N::btnShow_txt, N::BtnBlind_label_txt, N::chipContent_txt, N::blinds_txt, N::bootValue_txt,
                             N::maxChaal_txt, N::maxPot_txt})
        EXPECT_NE(TextAt(path), nullptr) << path;
    for (const char* path : {N::BtnPack_tr, N::btnShow_tr, N::BtnBlind_tr, N::btnReduce_tr, N::btnAdd_tr, N::TopEv_tr}) {
        engine::GameObject* ob = view->Find(path);
        EXPECT_TRUE(ob && ob->GetComponent<engine::Image>()) << path;
    }
    engine::GameObject* switchBtn = view->Find(N::BtnSwitchTable_tr);
    ASSERT_NE(switchBtn, nullptr);
    ASSERT_GT(switchBtn->childCount(), 0u);
    EXPECT_NE(switchBtn->GetChild(0)->GetComponent<engine::Text>(), nullptr) << "the countdown's label";

    Seated();
    Make();
    Begin(10);
    OwnTurn();
    Post(eMsg::eFreshTurn);
    EXPECT_TRUE(view->Find(N::kOperatorNode)->activeSelf());
    EXPECT_EQ(TextAt(N::chipContent_txt)->text(), "10");
    EXPECT_EQ(SpriteAt(N::BtnBlind_tr), TeenPattiPanelSystem::kBetSprite);
}

// The strip's bet and show labels are the panel's to write: the strip's first
// showing (or a language change) must not put the template's words back.
TEST_F(TeenPattiPanelSystemTest, TheLabelsTheStripWritesSurviveItsFirstShowing) {
    UIManager::Instance().CloseView(N::kViewName);
    panel.reset();
    realTemplate = true;
    Build(false);
    // Keyed template texts are worded as the app words them: when they wake.
    LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
    Localization::Instance().SetTableSource(std::make_shared<StripWords>());
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    Seated();
    Make();
    Begin(10);
    // The labels are written while it is not yet the own turn and the strip is hidden. Its texts
    // wake at the first showing below, after the panel has written, which is the moment their
    // keyed words could replace the panel's.
    data->mPanel.mIsSee = true;
    Post(eMsg::eTP2SeeCard);
    OwnTurn();
    Post(eMsg::eFreshTurn);
    ASSERT_TRUE(view->Find(N::kOperatorNode)->activeInHierarchy());
    EXPECT_EQ(TextAt(N::BtnBlind_label_txt)->text(), "Chaal");
    EXPECT_EQ(TextAt(N::btnShow_txt)->text(), "Side show");
    // Same language as before, so a label that falls back to its keyed words differs by its key
    // and not by the language.
    ASSERT_TRUE(Localization::ChangeLanguage("eng"));
    EXPECT_EQ(TextAt(N::BtnBlind_label_txt)->text(), "Chaal") << "a language change keeps the panel's words";
    EXPECT_EQ(TextAt(N::btnShow_txt)->text(), "Side show");
    // The receiver is a singleton, so leaving it registered would carry over into later tests.
    LocalProxy::Instance().UnRegistProxy(&LocalProxyReceiver::Instance());
}

TEST_F(TeenPattiPanelSystemTest, WithoutTheViewOrTheDataEveryMessageIsSafe) {
    const std::vector<eMsg> all = {eMsg::eFreshTurn,      eMsg::eTP2DiscardPack,  eMsg::eTPRefOpBtnState,
                                   eMsg::eTP2MakeBet,     eMsg::eTPOpBet,         eMsg::eFreshUI,
                                   eMsg::eFreshPlayer,    eMsg::eFreshHeadResult, eMsg::eGameBegin,
                                   eMsg::eTP2SeeCard,     eMsg::eGameEnter,       eMsg::eTPSetYouThanCard,
                                   eMsg::eTPAffirmThanCard, eMsg::eTPClickThanCardAffirm};
    // 300 over 100 is three bets left, a count that starts a blink when the own head is there;
    // without that the blink check below would say nothing.
    Begin(100);
    data->mPlayers.GetPlayerById(kSelf)->mPlayer.mutable_info()->set_gold(300);
    UIManager::Instance().CloseView(N::kViewName);
    Frame();
    ASSERT_EQ(N::Root(), nullptr);
    for (eMsg ms : all) Post(ms);
    Post(eMsg::ePlayStage, eTeenPattiStage::eNextRoundReady);
    Post(eMsg::ePlayStage, eTeenPattiStage::eBack2Lobby);
    EXPECT_FALSE(panel->IsBlinking()) << "no head to blink";

    GlobalData::Instance().Remove(static_cast<int32_t>(eGlobalData::eTeenPartty));
    TeenPattiDataUtil::ClearData();
    ASSERT_EQ(TeenPattiDataUtil::mData(), nullptr);
    for (eMsg ms : all) Post(ms);
    Post(eMsg::ePlayStage, int32_t{4});
    // Without data the limit counts as not reached, while data with a boot of 0 counts as reached.
    EXPECT_FALSE(TeenPattiPanelSystem::GetIsMaxChaal());
}

// The money warning over the own head, the own player at seat 0 of five heads.
class TeenPattiPanelWarningTest : public TeenPattiPanelSystemTest {
protected:
    // The heads are needed for the blink, which colours the coin text on the own head. The boot of
    // 100 makes the gold easy to read as bets: 300 is three blind and one and a half seen.
    void SetUp() override {
        TeenPattiPanelSystemTest::SetUp();
        MakeHeads();
        Begin(100);
    }
    // Sets gold and sight first, because eTP2MakeBet is what recounts the bets left and decides on
    // the warning.
    void Money(int32_t gold, bool seen) {
        data->mPlayers.GetPlayerById(kSelf)->mPlayer.mutable_info()->set_gold(gold);
        data->mPanel.mIsSee = seen;
        Post(eMsg::eTP2MakeBet);
    }
    int StoreOpens() const { return test::OpenedCount("innerStore_view"); }
};

TEST_F(TeenPattiPanelWarningTest, PourCountsDecideBlinkToastAndStore) {
    struct Case {
        const char* name;
        bool blinkBefore;
        int32_t gold;
        bool seen;
        bool blinking, finalWarning, store;
    };
    // Counts of 3 and 1.5 blink, exactly 1 adds the toast, the sound and the final flag, 0 stops
    // the blink and opens the store, 6 stops it. At 0.5, too little for a bet but not broke, the
    // state stays as it was, which is why it is tried with and without a blink running.
    for (const Case& c : {Case{"3 bets left", false, 300, false, true, false, false},
                          Case{"1.5 bets left", false, 300, true, true, false, false},
                          Case{"the last bet", false, 200, true, true, true, false},
                          Case{"half a bet changes nothing", false, 50, false, false, false, false},
                          Case{"half a bet keeps a blink", true, 50, false, true, false, false},
                          Case{"broke opens the store", true, 0, false, false, false, true},
                          Case{"6 bets stop the blink", true, 600, false, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Brings the blink to the wanted start through the panel's own rule: 300 blind is 3 bets
        // and starts it, 600 is 6 and stops it.
        Money(c.blinkBefore ? 300 : 600, false);
        ASSERT_EQ(panel->IsBlinking(), c.blinkBefore);
        // Cleared after the set-up bet and before the tested one, so the counts below belong to
        // the latter.
        TipsMessage::Instance().ClearTips();
        sounds->asked.clear();
        const int storesBefore = StoreOpens();
        Money(c.gold, c.seen);
        EXPECT_EQ(panel->IsBlinking(), c.blinking);
        EXPECT_EQ(panel->mIsFinally, c.finalWarning);
        EXPECT_EQ(test::QueuedToasts().size(), c.finalWarning ? 1u : 0u);
        EXPECT_EQ(sounds->Count(TeenPattiPanelSystem::kLastBetSound), c.finalWarning ? 1 : 0);
        EXPECT_EQ(StoreOpens() - storesBefore, c.store ? 1 : 0);
        if (!c.blinking) {
            EXPECT_EQ(OwnCoinText()->color(), kWhite);
            EXPECT_EQ(TextAt(N::chipContent_txt)->color(), kWhite);
        }
    }
}

TEST_F(TeenPattiPanelWarningTest, BlinkAlternatesEveryHalfSecondStartingWhite) {
    Money(300, false);
    std::vector<bool> red;
    for (int i = 0; i < 4; ++i) {
        // Samples fall at 0.25, 0.75, 1.25 and 1.75 s, in the middle of each half second, so a
        // frame of drift cannot turn a reading.
        Run(0.25);
        red.push_back(OwnCoinText()->color() == kRed);
        Run(0.25);
    }
    EXPECT_EQ(red, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(TextAt(N::chipContent_txt)->color(), kWhite) << "only the last-bet warning blinks the amount";

    Money(200, true);
    EXPECT_TRUE(panel->mIsFinally) << "the running blink takes up the last-bet warning";
    bool amountWentRed = false, labelWentRed = false;
    // Thirty frames are one second, a full white and red turn, so a red half is met wherever the
    // blink stood.
    for (int i = 0; i < 30; ++i) {
        Frame();
        amountWentRed |= TextAt(N::chipContent_txt)->color() == kRed;
        labelWentRed |= TextAt(N::BtnBlind_label_txt)->color() == kRed;
    }
    EXPECT_TRUE(amountWentRed);
    EXPECT_TRUE(labelWentRed);
}

TEST_F(TeenPattiPanelWarningTest, LastBetWarnsOnEveryRefreshAndTheStoreOnEveryRefreshAtZero) {
    Money(200, true);
    // The toast list is emptied and the sound log is not: two sounds stand for both warnings, one
    // toast for the second alone.
    TipsMessage::Instance().ClearTips();
    Post(eMsg::eFreshUI, eTeenPattiUI::eDeskBets);
    EXPECT_EQ(sounds->Count(TeenPattiPanelSystem::kLastBetSound), 2);
    EXPECT_EQ(test::QueuedToasts(), (std::vector<std::string>{"TIPS_3_PATTI_1"}));

    Money(0, false);
    Post(eMsg::eFreshUI, eTeenPattiUI::eDeskBets);
    EXPECT_EQ(StoreOpens(), 2);
    const auto& opened = test::OpenedViews();
    EXPECT_EQ(std::any_cast<int32_t>(opened.back().args.at(0)), TeenPattiPanelSystem::kGoldPage);
    EXPECT_FALSE(panel->IsBlinking());
}

TEST_F(TeenPattiPanelWarningTest, NoOwnHeadOrNoOwnSeatStartsNoBlink) {
    data->mHeadUis.clear();
    Money(300, false);
    EXPECT_FALSE(panel->IsBlinking());
    data->mPlayers.RemovePlayer(kSelf);
    // 9 is a marker: 300 over 100 would have overwritten it with 3 if the count had been taken.
    data->mPanel.mResidualPourNum = 9.f;
    Post(eMsg::eTP2MakeBet);
    EXPECT_FLOAT_EQ(data->mPanel.mResidualPourNum, 9.f) << "without the own seat the count stays";
}

TEST_F(TeenPattiPanelWarningTest, LeavingResetsThePanelAndTheNextRoundStartsAtTheAnte) {
    role::GameChipsControl stakes;
    // Index 0 reads antelv0. At 20 it differs from the boot of 100 set in SetUp, so the two
    // rounds' stakes can be told apart.
    stakes.set_antelv0(20);
    GameLobby::Instance().mCurChooseGameType = Play_TeenPatti;
    GameLobby::Instance().mGameChipsControl[Play_TeenPatti] = stakes;
    GameLobby::Instance().mCurPointIndex = 0;
    panel.reset();
    Make();
    data->mPanel.mIsSee = data->mPanel.mIsMarchGame = true;
    data->mPanel.mBetRate = 2;
    Post(eMsg::ePlayStage, eTeenPattiStage::eBack2Lobby);
    EXPECT_FALSE(data->mPanel.mIsSee || data->mPanel.mIsMarchGame);
    EXPECT_EQ(data->mPanel.mBetRate, 1);

    // Stage 4 reaches the old round's panel after the new round's data is in the registry.
    std::shared_ptr<TeenPattiData> old = data;
    // `old` keeps the finished round's data alive while the registry moves on, so the test can see
    // which of the two the panel writes to.
    NextRound();
    Post(eMsg::ePlayStage, int32_t{4});
    EXPECT_EQ(data->mBasicBets, 20);
    EXPECT_EQ(old->mBasicBets, 100);
    EXPECT_EQ(TextAt(N::bootValue_txt)->text(), "SHOW_TEEN_PATTI_3:<color=#eaa830>20</color>");
}

TEST_F(TeenPattiPanelWarningTest, ABlinkOutlivingItsSystemTouchesNothing) {
    Money(300, false);
    ASSERT_TRUE(panel->IsBlinking());
    // A quarter of a second in, the blink is in its white half; the 30 frames below cover the red
    // half, so a blink still running would change the colour.
    Run(0.25);
    panel.reset();
    const engine::Color before = OwnCoinText()->color();
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_EQ(OwnCoinText()->color(), before);
    }
    UIManager::Instance().CloseView(N::kViewName);
    Run(1.0);
}

}  // namespace
}  // namespace poke
