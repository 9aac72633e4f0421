/*
 * Checks how the stake pop-up shows the server's stake tables and what a press on a level leads
 * to. The fixture logs in, feeds a gold and a gem table to GameLobby, then empties the records of
 * opened views and sent messages. Both tests open the pop-up, reach the panel through `_Base` and
 * switch to the gold page before reading its buttons. One compares range texts, hidden levels and
 * the preselected level; the other presses a level under several balances and looks for a match
 * request or a box.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "client/core/Localization.h"
#include "client/lobby/GameDetailBase.h"
#include "client/lobby/PlayInfo_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Text.h"
#include "tests/lobby/views/PrivateTableViewsScene.h"

namespace poke {
namespace {

// The stake-choice pop-up on its own template, with the stake tables the
// server would send.
struct StakePanel : test::PrivateTableViewsScene {
    void SetUp() override {
        PrivateTableViewsScene::SetUp();
        bareViews.erase(PlayInfo_view::kName);
        PlayInfo_view::Register();
        LogIn();
        UI().CloseAll();
        Frame();
        GameLobby& lobby = GameLobby::Instance();
        // Level i pairs floor i with ceiling i, so level 1 of the gold table runs from 4,000 to
        // 200,000. Level 2's ceiling of two billion is what the panel shows as an open range, and
        // -1 closes level 3.
        lobby.UpdataGameChipsControl(Table(Play_13, {800, 4000, 20000, 100000}, {40000, 200000, 2000000000, -1}));
        lobby.UpdataGameChipsControl(Table(Play_13Gem, {1000, 5000, 25000, 0}, {50000, 250000, 1000000, -1}));
        // Emptied last, so that nothing recorded during login and set-up is counted by a test.
        opened.clear();
        web->sent.clear();
    }
    static role::GameChipsControl Table(PlayMethodType type, std::array<int32_t, 4> floors,
                                        std::array<int32_t, 4> ceilings) {
        role::GameChipsControl c;
        c.set_gametype(type);
        c.set_enterfloorlv0(floors[0]), c.set_enterfloorlv1(floors[1]), c.set_enterfloorlv2(floors[2]);
        c.set_enterfloorlv3(floors[3]);
        c.set_enterceilinglv0(ceilings[0]), c.set_enterceilinglv1(ceilings[1]), c.set_enterceilinglv2(ceilings[2]);
        c.set_enterceilinglv3(ceilings[3]);
        c.set_antelv0(10), c.set_antelv1(50), c.set_antelv2(250), c.set_antelv3(1000);
        return c;
    }
    PlayInfo_view* OpenPanel(PlayMethodType type) {
        return Open<PlayInfo_view>(PlayInfo_view::kName, {std::any(type)});
    }
    // Returns a marker text when the button, its range node or the Text component is missing, so a
    // comparison fails with a readable value instead of following a null pointer.
    static std::string Range(engine::GameObject* button) {
        engine::GameObject* range = button ? button->Find("moneyNode/range") : nullptr;
        auto* text = range ? range->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    // Gives null both for a missing view and for a view whose base is another panel type, so
    // callers assert on the result before using it.
    static GameDetail_PublicTable* Panel(PlayInfo_view* view) {
        return view ? dynamic_cast<GameDetail_PublicTable*>(view->_Base.get()) : nullptr;
    }
};

TEST_F(StakePanel, PagesShowTheirLevelsWithOpenCeilingsAsFloorPlusAndClosedLevelsHidden) {
    GameDetail_PublicTable* panel = Panel(OpenPanel(Play_13));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_nowGameType, Play_13Gem) << "a game with both pages opens on gems";
    panel->OnClickTabGold();
    ASSERT_EQ(panel->_nowGameType, Play_13);
    ASSERT_EQ(panel->_goldBtnLst.size(), 4u);
    EXPECT_EQ(Range(panel->_goldBtnLst[0]), "800-40,000");
    EXPECT_EQ(Range(panel->_goldBtnLst[2]), "20,000+");
    EXPECT_FALSE(panel->_goldBtnLst[3]->activeSelf()) << "a ceiling of -1 closes the level";
    EXPECT_TRUE(panel->_goldBtnLst[2]->activeSelf());
    // The first level whose ceiling lies above the gold (1,284,500) is chosen.
    EXPECT_EQ(panel->_curChooseIndex, 2);
    panel->OnClickTabGem();
    // Gem amounts are held in thousandths: the floor of 1000 reads 1.00 and the ceiling of 50000
    // reads 50.00.
    EXPECT_EQ(Range(panel->_gemBtnLst[0]), "1.00-50.00") << "gems shown in units";
}

TEST_F(StakePanel, AChosenLevelEntersHalfASecondLaterAndMoneyOutsideItOpensTheBox) {
    struct Case {
        int64_t gold;
        int64_t gem;  // thousandths; the exchange's price is 10 whole gems
        int level;
        size_t matches;
        const char* text;   // the box's text key, "" for none
        const char* label;  // its button
    };
    const Case cases[] = {
        {3999, 0, 1, 0, "TIPS_LACK_GOLD_2", "SHARED_16"},      // short of the floor
        {3999, 9999, 1, 0, "TIPS_LACK_GOLD_2", "SHARED_16"},   // one thousandth short of the exchange
        {3999, 10000, 1, 0, "TIPS_LACK_GOLD_2", "BUY_L_16"},   // gems enough to exchange
        {200001, 0, 1, 0, "GAME_DET_05", "SHARED_18"},         // above the ceiling
        {4000, 0, 1, 1, "", ""},                               // exactly the floor
        {1900000000, 0, 2, 1, "", ""},                         // shown as "floor+", chosen already: at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gem " + std::to_string(c.gem) + " at level " +
                     std::to_string(c.level));
        // The gold field takes 32 bits. The largest case, 1,900,000,000, lies below INT32_MAX
        // (2,147,483,647), so the clamp leaves the listed amounts unchanged.
        GameLobby::Instance().Player()->set_gold(static_cast<int32_t>(std::min<int64_t>(c.gold, INT32_MAX)));
        GameLobby::Instance().Player()->set_gem(c.gem);
        GameLobby::Instance().isConnectMatch = false;
        web->sent.clear();
        opened.clear();
        GameDetail_PublicTable* panel = Panel(OpenPanel(Play_13));
        ASSERT_NE(panel, nullptr);
        panel->OnClickTabGold();
        // A press on another level moves the choice and enters half a second
        // later; a press on the chosen one enters at once.
        const bool chosen = panel->_curChooseIndex == c.level;
        panel->OnClickMenuItem(panel->_goldBtnLst[static_cast<size_t>(c.level)]);
        EXPECT_EQ(panel->_curChooseIndex, c.level);
        if (!chosen) {
            // The two runs add up to 0.6 s, which puts one check before the half-second mark and
            // the next ones after it.
            Run(0.4);
            EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_MATCH), 0u) << "not before half a second";
            Run(0.2);
        }
        const auto matches = SentOf<role::Match>(eMsgId::CMD_C2S_ROLE_MATCH);
        // Fatal on a mismatch, because the next step reads matches[0].
        ASSERT_EQ(matches.size(), c.matches);
        if (c.matches) {
            EXPECT_EQ(matches[0].point2glod(), c.level) << "the level goes on the wire, not an amount";
        }
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), *c.text ? 1u : 0u);
        if (*c.text) {
            EXPECT_EQ(BoxText(boxes[0], 1), Localization::GetStr(c.text));
            EXPECT_EQ(BoxText(boxes[0], 3), Localization::GetStr(c.label));
        }
        // The next case expects an exact number of boxes, so this one's box must be gone before it
        // starts.
        UI().CloseAll();
        Frame();
    }
}

}  // namespace
}  // namespace poke
