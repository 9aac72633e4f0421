/*
 * Drives one season tab through a scene fixture: a login sets the player's own record, Make builds
 * the tab, Deliver feeds it server replies, and the checks read the resulting texts, sprites, node
 * visibility, sent messages, logs and sounds. Filling needs two replies, the top list and the
 * season data, so most tests send both and differ in order, role, level or box value. The player's
 * own profile also covers the reward boxes and the season red point, while another player's
 * profile shows neither. Tests that build several tabs tear down the tab and its object tree
 * between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core/CompositeFormat.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/lobby/views/seasonRankItem.h"
#include "client/lobby/views/seasonRulesItem.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "tests/settings/season/SeasonTabScene.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using Scene = test::SeasonTabScene;
using St = eSeasonRewardState;

// Adds test-side views over what the scene recorded: messages sent, boxes that can be clicked, and
// award views opened. Log in before calling FillOwn, because the player's level, score and season
// texts come from the login record; OwnData carries just the box value.
struct SeasonTab : Scene {
    std::vector<role::SeasonRankDataC2S> TopAsks() const { return SentOf<role::SeasonRankDataC2S>(eMsgId::CMD_C2S_ROLE_PULL_SEASON_TOP_RANK); }
    std::vector<common::SeasonNeedIndex> BoxAsks() const {
        return SentOf<common::SeasonNeedIndex>(eMsgId::CMD_C2S_ROLE_GET_SEASON_BOX_REWARD);
    }
    // The own profile, filled from a top list of two and the given boxes.
    void FillOwn(int32_t boxReward) {
        Make(kOwn, true);
        tab->Select();
        Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}, {2, 12}}));
        Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(boxReward));
    }
    // Looks for a click handler on the box's icon; no animation is examined. A missing icon or
    // listener counts as false, so an unearned box can be checked without setting one up.
    static bool Pulsing(engine::GameObject* box) {
        auto* icon = box->Find("icon");
        return icon && icon->GetComponent<EventListener>() && icon->GetComponent<EventListener>()->onClick;
    }
    // Counts over the whole list of opened views and never resets it, so a test that opens two
    // awards expects 1 and then 2.
    size_t Awards() const {
        size_t n = 0;
        for (const auto& o : opened) n += o.name == "award_view";
        return n;
    }
};

// The badge, texts and bar follow the own record's level: rank + 1 names the
// rank, the card and the badge, stars + 41 the star text.
TEST_F(SeasonTab, TheOwnLevelSetsBadgeTextsCardAndBar) {
    // A level holds both rank and stars, five levels to a rank: rank is level / 5 and shown stars
    // are level % 5 + 1. Level 7 gives rank 1 and 3 stars, hence SEASON_LEVEL_2, season_bg2 and
    // GV_44 (3 + 41). The bar is the score over that level's bound, so 30 of 200 gives 0.15, and
    // level 19 at 6000 of 6000 fills it.
    struct Case {
        int32_t level, score;
        const char* rankKey;
        const char* starKey;
        const char* card;
        int stars;
        float bar;
        const char* label;
    };
    const Case cases[] = {
        {0, 30, "SEASON_LEVEL_1", "GV_42", "season_bg1", 1, 0.3f, "30<color=#000000>/100</color>"},
        {1, 30, "SEASON_LEVEL_1", "GV_43", "season_bg1", 2, 0.15f, "30<color=#000000>/200</color>"},
        {7, 1020, "SEASON_LEVEL_2", "GV_44", "season_bg2", 3, 1020.f / 1100.f, "1020<color=#000000>/1100</color>"},
        {19, 6000, "SEASON_LEVEL_4", "GV_46", "season_bg4", 5, 1.f, "6000<color=#000000>/6000</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LogInWith(Record(c.level, c.score, 3, "01.03 - 31.03"));
        FillOwn(0);
        EXPECT_TRUE(tab->_seasonInfoInit);
        EXPECT_EQ(Text(tab->rank_txt), Localization::GetStr(c.rankKey) + " " + Localization::GetStr(c.starKey));
        EXPECT_EQ(SpriteOf(tab->seasonInfoBg_img), std::string("Assets/client_res/ui_atlas/roleinfo/") + c.card + ".asset");
        ASSERT_NE(tab->_slider, nullptr);
        EXPECT_NEAR(tab->_slider->value(), c.bar, 1e-6f);
        // The slider serves as a progress bar, so the player must not be able to drag it.
        EXPECT_FALSE(tab->_slider->interactable());
        EXPECT_EQ(Text(tab->expLabel_txt), c.label);
        EXPECT_EQ(Text(tab->seasonTime_txt), "01.03 - 31.03");
        EXPECT_EQ(Text(tab->seasonPos_txt), "S3");
        seasonRankHead* head = tab->seasonRankHead_tr->GetComponent<seasonRankHead>();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(SpriteOf(head->_rankImg), seasonRankHead::BadgeSprite(SeasonManager::Instance().GetRank(c.level)));
        ASSERT_EQ(head->_starsLst.size(), 5u);
        // All five star nodes exist at any level; only the first c.stars of them are shown.
        for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(head->_starsLst[i]), static_cast<int>(i) < c.stars) << i;
        EXPECT_FALSE(Shown(head->_rankDes->gameObject())) << "the tab's badge has no rank name";
        // Teardown between cases: the tab goes first, then the object tree, and root is nulled so
        // that it doesn't keep pointing at a destroyed object when the next Make runs.
        tab.reset();
        world.Destroy(root);
        root = nullptr;
    }
    // The loop looks up both sides of its text comparison through the same call, so it would also
    // pass if lookups merely echoed their keys. These two literals prove that the keys resolve to
    // real text.
    EXPECT_EQ(Localization::GetStr("SEASON_LEVEL_1"), "Rookie");
    EXPECT_EQ(Localization::GetStr("GV_43"), "II");
}

// The tab asks for the top list at every selection until both replies are
// in, fills only then (in either order), and asks no more once filled.
TEST_F(SeasonTab, SelectingAsksUntilBothRepliesFillTheTab) {
    LogInWith(Record(1, 30));
    for (bool topFirst : {true, false}) {
        SCOPED_TRACE(topFirst);
        // Messages from the previous pass would otherwise add to the counts below.
        web->sent.clear();
        Make(kOwn, true);
        tab->Select();
        // The second selection comes before any reply, so it must ask again, giving two requests.
        tab->Select();
        ASSERT_EQ(TopAsks().size(), 2u);
        EXPECT_EQ(TopAsks()[0].role(), kOwn);
        if (topFirst) Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}}));
        else Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(3601));
        // One reply alone must leave the tab unfilled and the list empty, whichever of the two it
        // is.
        EXPECT_FALSE(tab->_seasonInfoInit);
        EXPECT_TRUE(tab->rankListContent_tr->children().empty());
        // Sends whichever reply was held back above; this one completes the pair and triggers the
        // fill.
        if (topFirst) Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(3601));
        else Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}}));
        EXPECT_TRUE(tab->_seasonInfoInit);
        EXPECT_EQ(Places(), std::vector<std::string>{"1"});
        tab->Select();
        EXPECT_EQ(TopAsks().size(), 2u) << "a filled tab asks no more";
        tab.reset();
        world.Destroy(root);
        root = nullptr;
    }
}

TEST_F(SeasonTab, TheTopListShowsThePlaceAndEachRowsPrizes) {
    LogInWith(Record(1, 30));
    struct Case {
        int32_t myRank;
        const char* shown;
    };
    // Places start at 1, so zero and negative values both mean unplaced and show dashes.
    for (const Case& c : {Case{0, "--"}, Case{-3, "--"}, Case{1, "1"}, Case{27, "27"}}) {
        SCOPED_TRACE(c.myRank);
        // No Select here: the replies fill the tab even if it was never selected. The season data
        // also comes first, the reverse of FillOwn.
        Make(kOwn, true);
        Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(0));
        Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(c.myRank, {{1, 19}, {2, 7}, {3, 0}}));
        EXPECT_EQ(Text(tab->myRank_txt), c.shown);
        tab.reset();
        world.Destroy(root);
        root = nullptr;
    }
    // The passes above filled rows too, so the record is emptied to let the final count cover this
    // list's two rows only.
    host->heads.clear();
    Make(kOwn, true);
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(0));
    Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(5, {{1, 19}, {2, 7}}));
    ASSERT_EQ(Places(), (std::vector<std::string>{"1", "2"}));
    struct Row {
        const char* badge;
        const char* stars;
        const char* gold;
        const char* gems;
    };
    // Badge and stars follow the row's level by the same five-per-rank split: level 19 is the
    // fourth rank with 5 stars, level 7 the second with 3. Gold is printed with thousands
    // separators.
    const Row rows[] = {{"icon_level4", "x5", "100,000", "100"}, {"icon_level2", "x3", "50,000", "50"}};
    for (size_t i = 0; i < 2; ++i) {
        seasonRankItem* row = tab->rankListContent_tr->children()[i]->GetComponent<seasonRankItem>();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(row->gameObject()));
        EXPECT_EQ(SpriteOf(row->_rankImg), std::string("Assets/client_res/ui_atlas/common/") + rows[i].badge + ".asset");
        EXPECT_EQ(Text(row->_rankDesLabel), rows[i].stars);
        EXPECT_EQ(Text(row->_goldsLabel), rows[i].gold);
        EXPECT_EQ(Text(row->_gemsLabel), rows[i].gems);
    }
    EXPECT_EQ(host->heads.size(), 2u) << "heads through the one head setter";
}

// Pinned: every complete pair of replies appends the rows again.
TEST_F(SeasonTab, ASecondPairOfRepliesAppendsTheTopListAgain) {
    LogInWith(Record(1, 30));
    FillOwn(0);
    ASSERT_EQ(Places(), (std::vector<std::string>{"1", "2"}));
    // Only the top list is sent again. The season data from the first fill still counts, so this
    // single reply completes a pair, and the old rows are not cleared first.
    Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}, {2, 12}}));
    EXPECT_EQ(Places(), (std::vector<std::string>{"1", "2", "1", "2"}));
}

// A row whose level the table lacks stops at its badge (logged); the rows
// after it still fill.
TEST_F(SeasonTab, ARowOfAnUnknownLevelStopsAloneAndIsLogged) {
    LogInWith(Record(1, 30));
    Make(kOwn, true);
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(0));
    // Capture starts after the season data, so the error count covers only what the completing
    // reply logs.
    test::LogCapture log;
    Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 42}, {2, 7}}));
    // The bad row still shows its place, so the place is written before the level is looked up,
    // while the star text comes after the lookup and keeps the template's value.
    ASSERT_EQ(Places(), (std::vector<std::string>{"1", "2"}));
    auto* bad = tab->rankListContent_tr->children()[0]->GetComponent<seasonRankItem>();
    auto* good = tab->rankListContent_tr->children()[1]->GetComponent<seasonRankItem>();
    EXPECT_EQ(Text(bad->_rankDesLabel), "x1") << "the template's";
    EXPECT_EQ(Text(good->_rankDesLabel), "x3");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no season level 42"), std::string::npos) << log.Errors()[0];
}

TEST_F(SeasonTab, TheOwnBoxesShowTheirStatesAndOnlyEarnedOnesOpen) {
    LogInWith(Record(1, 30));
    FillOwn(3601);
    ASSERT_TRUE(Shown(tab->rewardsNode_tr));
    // eNoGain is a box earned but not yet opened, eGained one already opened, and eNoReach one not
    // earned. Of the three, only eNoGain gets a click handler.
    ASSERT_EQ(tab->_finishState, (std::vector<St>{St::eNoGain, St::eGained, St::eNoReach, St::eNoReach}));
    const bool gained[] = {false, true, false, false};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(Box(i)->Find("gainedSign")), gained[i]);
        EXPECT_EQ(Pulsing(Box(i)), i == 0);
        const engine::Color colour = Box(i)->Find("icon")->GetComponent<engine::Image>()->color();
        EXPECT_EQ(colour.r < 1.f, gained[i]) << "an opened box's icon is grey";
    }
    Frame();
    // Drops earlier sounds so that the list compared below holds only those of the three taps.
    sounds.clear();
    Tap(Box(0)->Find("icon"));
    // A tap sends a request but does not change the box's state; that waits for the server's
    // answer. The second tap therefore still finds the box earned and asks again.
    Tap(Box(0)->Find("icon"));
    Tap(Box(2)->Find("icon"));
    ASSERT_EQ(BoxAsks().size(), 2u) << "each tap on the earned box asks; an unearned box does nothing";
    EXPECT_EQ(BoxAsks()[0].rewardindex(), 0);
    EXPECT_EQ(sounds, (std::vector<int>{ProfileSeasonTab::kBoxSound, ProfileSeasonTab::kBoxSound}));
}

// Opening a box greys it and shows the award; opening the last earned one
// clears the season red point.
TEST_F(SeasonTab, OpenedBoxesShowTheAwardAndTheLastClearsTheRedPoint) {
    LogInWith(Record(1, 30));
    // The flag must be set before the tab is built and filled, since the test needs the red point
    // showing from the start.
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;
    // Recording begins before the fill, so the later count of 0 also proves that filling the tab
    // sends no red point message.
    test::BusRecorder bus({eMsg::eFreshRedPoint});
    FillOwn(1 | (1 << 6));  // boxes 0 and 2 earned
    ASSERT_TRUE(Shown(tab->tabSeasonRedPoint_tr));
    // Box 2 pays 2,500,000 with type 0, which the award shows as gold and shortens to 2.5M. The
    // answer for box 0 further down uses type 1, which gives gems.
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(2, true, 2500000, 0));
    EXPECT_EQ(tab->_finishState[2], St::eGained);
    EXPECT_TRUE(Shown(Box(2)->Find("gainedSign")));
    EXPECT_FLOAT_EQ(Box(2)->Find("icon")->GetComponent<engine::Image>()->color().r, 0.5f);
    // The icon must end at its normal size, whatever scale it had while waiting to be opened.
    EXPECT_EQ(engine::RectTransform::Of(Box(2)->Find("icon"))->localScale, glm::vec3(1.f));
    ASSERT_EQ(Awards(), 1u);
    const AwardBox& award = GameLobby::AwardData();
    EXPECT_EQ(award.mType, AwardBox::eRewardType::Gold);
    EXPECT_EQ(award.mCoinTex, "2.5M");
    EXPECT_EQ(award.mDescribe, CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {"2.5M"}));
    EXPECT_TRUE(Shown(tab->tabSeasonRedPoint_tr)) << "box 0 is still to open";
    EXPECT_EQ(bus.Count(eMsg::eFreshRedPoint), 0);

    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(0, false));
    EXPECT_EQ(tab->_finishState[0], St::eNoGain) << "a refused box changes nothing";
    EXPECT_EQ(Awards(), 1u);

    // Box 0 is the last one in eNoGain; boxes 1 and 3 were not earned and don't hold the red
    // point. Opening it clears the lobby flag, sends one refresh message and hides the tab's mark.
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(0, true, 20, 1));
    EXPECT_EQ(GameLobby::AwardData().mType, AwardBox::eRewardType::Gem);
    EXPECT_EQ(Awards(), 2u);
    EXPECT_FALSE(GameLobby::Instance().GetRedPointShow(eRedPointEnum::eSeasonRewards));
    EXPECT_EQ(bus.Count(eMsg::eFreshRedPoint), 1);
    EXPECT_FALSE(Shown(tab->tabSeasonRedPoint_tr));
}

// Another player's profile: their record from the season data, no boxes, and
// no box can be opened.
TEST_F(SeasonTab, AnotherPlayersProfileShowsTheirSeasonWithoutBoxes) {
    LogInWith(Record(1, 30));
    // Set on purpose, so that a hidden mark can only be due to the profile being someone else's.
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;
    Make(kOther, false);
    EXPECT_FALSE(Shown(tab->tabSeasonRedPoint_tr)) << "the red point is the own profile's";
    tab->Select();
    EXPECT_EQ(TopAsks().at(0).role(), kOther);
    // Level 12 is 12 / 5 = 2 and 12 % 5 + 1 = 3, so the texts are SEASON_LEVEL_3 and GV_44. They
    // must follow this record and not the logged-in player's level 1.
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OtherData(kOther, Record(12, 2200, 4, "April")));
    Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(8, {{1, 19}}));
    EXPECT_EQ(Text(tab->rank_txt), Localization::GetStr("SEASON_LEVEL_3") + " " + Localization::GetStr("GV_44"));
    EXPECT_EQ(Text(tab->seasonPos_txt), "S4");
    EXPECT_EQ(Text(tab->myRank_txt), "8");
    EXPECT_FALSE(Shown(tab->rewardsNode_tr));
    EXPECT_TRUE(tab->_finishState.empty());
    test::LogCapture log;
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(0));
    EXPECT_EQ(Awards(), 0u);
    EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 1u);
}

// What the tab cannot show is logged once and changes nothing it cannot
// stand behind.
TEST_F(SeasonTab, RepliesItCannotShowAreLoggedAndChangeNothing) {
    LogInWith(Record(1, 30));
    // Each case has its own profile kind and its own replies. The two role mismatches send a valid
    // top list first, so the wrong role is the one thing left to stop the fill.
    struct Case {
        const char* name;
        bool own;
        std::function<void(Scene&)> deliver;
    };
    const std::vector<Case> cases = {
        {"another role's data on the own profile", true,
         [](Scene& s) {
             s.Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}}));
             s.Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OtherData(kOther, Record(12, 2200)));
         }},
        {"the own data on another's profile", false,
         [](Scene& s) {
             s.Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}}));
             s.Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(3601));
         }},
        {"a box answer before the tab is filled", true,
         [](Scene& s) { s.Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.own ? kOwn : kOther, c.own);
        // Created anew for each case after the tab is built, so the single expected warning
        // belongs to that case's replies.
        test::LogCapture log;
        c.deliver(*this);
        EXPECT_FALSE(tab->_seasonInfoInit);
        EXPECT_TRUE(tab->rankListContent_tr->children().empty());
        EXPECT_EQ(Awards(), 0u);
        EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 1u);
        tab.reset();
        world.Destroy(root);
        root = nullptr;
    }
    // A box outside 0 to 3 on a filled own profile.
    FillOwn(1 | (1 << 3));
    // Boxes 0 and 1 are earned at this point, so the saved states are not all alike and a stray
    // write is more likely to show.
    const auto states = tab->_finishState;
    // The two indexes just outside the range: 4 is one past the last box and -1 is below the
    // first.
    for (int32_t index : {4, -1}) {
        test::LogCapture log;
        Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_BOX_REWARD, Got(index));
        EXPECT_EQ(tab->_finishState, states) << index;
        EXPECT_EQ(Awards(), 0u) << index;
        EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 1u) << index;
    }
}

// Without a record of its own, or with a level the table lacks, the own tab
// still fills its boxes and top list and leaves the badge, score and texts
// as the template has them; the bar of a level bound of 0 reads 0.
TEST_F(SeasonTab, AMissingRecordOrLevelLeavesTheTemplatesBadgeAndTexts) {
    struct Case {
        const char* name;
        std::optional<common::SeasonInfo> record;
    };
    const Case cases[] = {{"no record", std::nullopt}, {"a level beyond the table", Record(25, 30)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogInWith(c.record);
        Make(kOwn, true);
        // Taken before any reply, these are the template's own values, which must survive the fill
        // unchanged.
        const std::string rank = Text(tab->rank_txt), label = Text(tab->expLabel_txt), pos = Text(tab->seasonPos_txt);
        const std::string card = SpriteOf(tab->seasonInfoBg_img);
        test::LogCapture log;
        Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(3, {{1, 19}}));
        Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(3601));
        // The player's own missing level gives one warning and no error, unlike an unknown level
        // in a top list row, which logs an error.
        EXPECT_EQ(log.Texts(engine::LogType::Warning).size(), 1u);
        EXPECT_TRUE(log.Errors().empty());
        EXPECT_EQ(Text(tab->rank_txt), rank);
        EXPECT_EQ(Text(tab->expLabel_txt), label);
        EXPECT_EQ(Text(tab->seasonPos_txt), pos);
        EXPECT_EQ(SpriteOf(tab->seasonInfoBg_img), card);
        // The badge component is absent until a badge is actually filled, so null shows that the
        // fill never reached it.
        EXPECT_EQ(tab->seasonRankHead_tr->GetComponent<seasonRankHead>(), nullptr) << "the badge untouched";
        EXPECT_EQ(tab->_finishState.size(), 4u);
        EXPECT_EQ(Places(), std::vector<std::string>{"1"});
        EXPECT_EQ(Text(tab->myRank_txt), "3");
        tab.reset();
        world.Destroy(root);
        root = nullptr;
    }
    LogInWith(Record(1, 30));
    // Entry 1 is the bound for the record's level 1, which read 200 in the first test. With 0
    // there, the bar must read 0 instead of the result of dividing 30 by zero.
    SeasonManager::Instance().mIntegralDetails[1] = 0;
    FillOwn(0);
    EXPECT_EQ(tab->_slider->value(), 0.f);
    EXPECT_EQ(Text(tab->expLabel_txt), "30<color=#000000>/0</color>");
}

TEST_F(SeasonTab, TheBadgeOpensTheRulesOfTheFourRanksOnce) {
    LogInWith(Record(1, 30));
    FillOwn(0);
    Frame();
    Tap(tab->seasonRankHead_tr);
    EXPECT_TRUE(Shown(tab->rewardRulesNode_tr));
    EXPECT_FALSE(tab->ViewNode_tr->activeSelf());
    ASSERT_EQ(tab->ruleContent_tr->children().size(), 4u);
    // Reads the score range on line i of a rank's row, which stands for level rank * 5 + i. A line
    // runs from the previous level's bound to its own: level 1 is 100-200 and level 5 is 500-700.
    // Level 19 is the last and has no upper end, so it reads 5,000+ although its bound is 6000.
    auto line = [&](size_t rank, size_t i) {
        seasonRulesItem* row = tab->ruleContent_tr->children()[rank]->GetComponent<seasonRulesItem>();
        return Text(row->_ruleItemList[i].label);
    };
    auto* rookie = tab->ruleContent_tr->children()[0]->GetComponent<seasonRulesItem>();
    EXPECT_EQ(Text(rookie->_rankDes), "Rookie");
    EXPECT_EQ((std::vector<std::string>{line(0, 0), line(0, 1), line(0, 4)}),
              (std::vector<std::string>{"0-100", "100-200", "400-500"}));
    EXPECT_EQ(line(1, 0), "500-700");
    EXPECT_EQ(line(3, 3), "4,500-5,000");
    EXPECT_EQ(line(3, 4), "5,000+");
    // Line i shows i + 1 stars, matching the star count of that level within its rank.
    for (size_t i = 0; i < 5; ++i)
        for (size_t s = 0; s < 5; ++s) EXPECT_EQ(Shown(rookie->_ruleItemList[i].stars[s]), s < i + 1) << i << s;
    Tap(tab->btnCloseRules_tr);
    EXPECT_FALSE(Shown(tab->rewardRulesNode_tr));
    EXPECT_TRUE(Shown(tab->ViewNode_tr));
    // Reopening must reuse the four rows; building them again would leave eight.
    Tap(tab->seasonRankHead_tr);
    EXPECT_EQ(tab->ruleContent_tr->children().size(), 4u) << "built once";
    Click(tab->rewardRulesMask_tr);
    EXPECT_FALSE(Shown(tab->rewardRulesNode_tr));
    EXPECT_EQ(sounds, (std::vector<int>{2, 2, 2})) << "the badge and the back button click; the mask is silent";
}

TEST_F(SeasonTab, AfterReleaseTheRepliesAndTheBusReachNothing) {
    LogInWith(Record(1, 30));
    Make(kOwn, true);
    tab->Release();
    Deliver(eMsgId::CMD_S2C_ROLE_PULL_SEASON_TOP_RANK, TopList(0, {{1, 19}}));
    Deliver(eMsgId::CMD_S2C_ROLE_GET_SEASON_DATA, OwnData(0));
    EXPECT_FALSE(tab->_rankListInfo);
    EXPECT_FALSE(tab->_seasonInfoInit);
    // With the flag set, a tab still listening to the bus would show its mark on the next message.
    // Without it the mark would stay hidden either way and the check would prove nothing.
    GameLobby::Instance().mRedPointFreshs[eRedPointEnum::eSeasonRewards] = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshRedPoint);
    EXPECT_FALSE(Shown(tab->tabSeasonRedPoint_tr));
}

}  // namespace
}  // namespace poke
