// The table's buttons on the real view, pressed through the event system:
// chips and areas live only in the betting time, the side rule through the
// three areas, a tap on chips lying on an area, the selection display, the
// unaffordable labels, the bar's help, the chat sender, the close button, the
// others' head and the signal icon.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "client/ui/HelpPageEntry.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/login/views/wifiShowModel.h"
#include "client/redblack/RedBlackFightBtnListenerSystem.h"
#include "client/redblack/red_black_view.h"
#include "client/table/gamechat_view_v1.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Text.h"
#include "tests/redblack/RedBlackTaps.h"
#include "tests/redblack/RedBlackViewFixture.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {
namespace {

const engine::Color kWhite = engine::Color::White();
const engine::Color kRed{1.f, 0.f, 0.f, 1.f};
const engine::Color kChosen{1.f, 0.886f, 0.356f, 1.f};

std::string Bet(int type, int index) {
    std::string out;
    // Zero fields are written too (proto2 optional fields that were set).
    out += '\x08';
    out += static_cast<char>(type);
    out += '\x10';
    out += static_cast<char>(index);
    return out;
}

class Buttons : public RedBlackViewFixture {
public:
    void SetUp() override {
        RedBlackViewFixture::SetUp();
        engine::World::Instance().CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // The table entered and shown; its view made.
    void Seated(game::BeginGameShow show = Show({"a"}, {"b"})) {
        Enter();
        PushShow(show);
        Frame();
        ASSERT_NE(View(), nullptr);
        TipsMessage::Instance().ClearTips();
    }
    // The round begin run up to its betting step.
    void Betting() {
        BusTap bus({eMsg::eRBBeginAniDown});
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet));
        for (int i = 0; i < 30 * 30 && bus.Count(eMsg::eRBBeginAniDown) == 0; ++i) Frame();
        ASSERT_EQ(bus.Count(eMsg::eRBBeginAniDown), 1);
    }
    void Settle() {
        game::BlackRedSettle settle;
        settle.set_winstate(true);
        Push(eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, settle);
    }
    static engine::GameObject* Chip(int i) { return View()->GetChipById(i)->gameObject(); }
    static engine::GameObject* Area(int i) {
        engine::RectTransform* areas[] = {View()->blueArea_tr, View()->redArea_tr, View()->specalArea_tr};
        return areas[i]->gameObject();
    }
    static void ClickRelay(engine::GameObject* node) {
        EventListener* relay = node->GetComponent<EventListener>();
        ASSERT_TRUE(relay && relay->onClick) << node->name();
        engine::PointerEventData press;
        relay->onClick(press, node);
    }
    size_t Bets() { return Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_BET); }
    static engine::Color Label(int i) { return View()->GetChipText(i)->color(); }
    static float MarkerScale(int i) { return View()->GetChipSel(i)->localScale.x; }
};

// Each phase of a round: a chip tap and a blue tap, with what they do.
TEST_F(Buttons, ChipsAndAreasAreLiveOnlyFromTheBettingStepToTheSettlement) {
    Seated();
    struct Phase {
        const char* what;
        std::function<void(Buttons&)> enter;
        bool live;
    } phases[] = {
        {"wired with the view", [](Buttons&) {}, false},
        {"at the betting step", [](Buttons& t) { t.Betting(); }, true},
        {"at the settlement", [](Buttons& t) { t.Settle(); }, false},
    };
    int chip = 1;
    for (const Phase& p : phases) {
        p.enter(*this);
        if (HasFatalFailure()) return;
        const int clicks = sounds->Count(RedBlackFightBtnListenerSystem::kClickSound);
        const int32_t before = Table()->mCurrentSelChip;
        const size_t bets = Bets();
        EXPECT_EQ(RedBlackFightBtnListenerSystem::TouchesLive(), p.live) << p.what;
        // Through its relay: the settlement hides the chips.
        ClickRelay(Chip(chip));
        EXPECT_EQ(sounds->Count(RedBlackFightBtnListenerSystem::kClickSound) - clicks, 1)
            << p.what << ": a chip clicks, live or not";
        EXPECT_EQ(Table()->mCurrentSelChip, p.live ? chip : before) << p.what;
        Tap(Area(RedBlackFightData::blueArea));
        EXPECT_EQ(Bets() - bets, p.live ? 1u : 0u) << p.what;
        if (p.live) {
            EXPECT_EQ(Wire()->sent.back().bytes, Bet(0, chip)) << p.what;
            EXPECT_EQ(RedBlackFightData::mSelectChipIdx, chip) << p.what << ": kept for the next rounds";
        }
        ++chip;
    }
}

// Pinned: a settlement before the round begin reached betting makes the
// touches live during the settlement (the chips are hidden then); with the
// selection cleared an area tap does nothing until a chip is chosen.
TEST_F(Buttons, AnEarlySettlementLeavesLateLiveTouchesWithNoChip) {
    Seated();
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GamePlayerBet));
    Settle();
    ASSERT_EQ(Table()->mCurrentSelChip, -1);
    Tap(Area(RedBlackFightData::redArea));
    EXPECT_EQ(Bets(), 0u);
    EXPECT_TRUE(QueuedToasts().empty());
    ClickRelay(Chip(2));
    EXPECT_EQ(Table()->mCurrentSelChip, 2) << "the chip's touch is live";
    Tap(Area(RedBlackFightData::redArea));
    ASSERT_EQ(Bets(), 1u);
    EXPECT_EQ(Wire()->sent.back().bytes, Bet(1, 2));
}

// Two quick bets pass though the gold is only the chip's: neither is counted
// until the next second's totals. Luck fixes no side; red then does.
TEST_F(Buttons, LuckThenRedThenBlueThroughTheAreas) {
    Seated();
    Betting();
    Tap(Chip(4));
    Table()->SelfHead()->mGold = Table()->mChipNums[4];
    struct Row {
        int area;
        bool bets;
        const char* toast;
    } rows[] = {
        {RedBlackFightData::specalArea, true, nullptr},
        {RedBlackFightData::redArea, true, nullptr},
        {RedBlackFightData::blueArea, false, "TIPS_BET_REDANDBLUE_1"},
        {RedBlackFightData::specalArea, true, nullptr},
    };
    for (const Row& r : rows) {
        TipsMessage::Instance().ClearTips();
        const size_t bets = Bets();
        Tap(Area(r.area));
        EXPECT_EQ(Bets() - bets, r.bets ? 1u : 0u) << "area " << r.area;
        if (r.bets) {
            EXPECT_EQ(Wire()->sent.back().bytes, Bet(r.area, 4)) << "area " << r.area;
        }
        const std::vector<std::string> toasts = QueuedToasts();
        EXPECT_EQ(toasts, r.toast ? std::vector<std::string>{r.toast} : std::vector<std::string>{}) << r.area;
    }
    EXPECT_EQ(Table()->mRaiseType, eRBRaiseType::eRed);
}

// Chips that flew to an area lie over it, and their layer takes no press: a
// tap there is the area's.
TEST_F(Buttons, ATapWhereChipsLieStillBets) {
    Seated();
    Betting();
    Tap(Chip(0));
    Tap(Area(RedBlackFightData::blueArea));
    ASSERT_EQ(Bets(), 1u);
    Run(1.5);
    const auto& lying = Table()->GetGoldByArea(RedBlackFightData::blueArea);
    ASSERT_FALSE(lying.empty()) << "the own chip landed on the blue area";
    engine::GameObject* chip = lying.back().Get();
    ASSERT_NE(chip, nullptr);
    Tap(chip);
    ASSERT_EQ(Bets(), 2u);
    EXPECT_EQ(Wire()->sent.back().bytes, Bet(0, 0));
}

TEST_F(Buttons, TheSelectionShowsMarkerLabelAndATurningRingThatTheRoundEndStops) {
    Seated();
    Betting();
    engine::RectTransform* ring = View()->choose_tr;
    Tap(Chip(1));
    EXPECT_EQ(MarkerScale(1), 1.f);
    EXPECT_EQ(Label(1), kChosen);
    EXPECT_EQ(ring->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(ring->localPosition().x, View()->GetChipSel(1)->localPosition().x);

    Tap(Chip(3));
    EXPECT_EQ(MarkerScale(1), 0.f) << "the chip left is put back";
    EXPECT_EQ(Label(1), kWhite);
    EXPECT_EQ(MarkerScale(3), 1.f);
    EXPECT_FLOAT_EQ(ring->localPosition().x, View()->GetChipSel(3)->localPosition().x);

    const glm::quat start = ring->localRotation;
    Run(0.75);
    EXPECT_NEAR(glm::degrees(glm::angle(ring->localRotation * glm::inverse(start))), 90.f, 2.f)
        << "a turn every 3 s";

    // The settlement clears the choice: the ring goes and stops turning.
    Settle();
    EXPECT_EQ(ring->localScale.x, 0.f);
    EXPECT_EQ(MarkerScale(3), 0.f);
    const glm::quat stopped = ring->localRotation;
    Run(0.5);
    EXPECT_EQ(ring->localRotation, stopped);
}

// The touched chip is kept: the next round's view shows it at its betting step.
TEST_F(Buttons, TheKeptChipIsShownInTheNextRound) {
    Seated();
    Betting();
    Tap(Chip(3));
    red_black_view* first = View();
    Push(eMsgId::CMD_S2C_GAME_BLACKRED_TURN, Status(game::Statenotify::GameNextRound));
    PushShow(Show({"a"}, {"b"}));
    Frame();
    ASSERT_NE(View(), nullptr);
    ASSERT_NE(View(), first);
    Betting();
    for (int i = 0; i < kRBChipCount; ++i) EXPECT_EQ(MarkerScale(i), i == 3 ? 1.f : 0.f) << i;
    EXPECT_EQ(Label(3), kChosen);
    EXPECT_EQ(View()->choose_tr->localScale.x, 1.f);
    EXPECT_FLOAT_EQ(View()->choose_tr->localPosition().x, View()->GetChipSel(3)->localPosition().x);
}

TEST_F(Buttons, TheRoundEndsActionKillsTheRingsTurn) {
    Seated();
    Betting();
    Tap(Chip(2));
    engine::RectTransform* ring = View()->choose_tr;
    Run(0.3);
    RedFightHelper::DoAllAction(*Table(), RedFightActionName::eGameOver);
    const glm::quat stopped = ring->localRotation;
    Run(0.5);
    EXPECT_EQ(ring->localRotation, stopped);
}

// A label turns red when its chip is worth more than the own gold (equal
// passes), and white only when its chip was chosen and left.
TEST_F(Buttons, AnUnaffordableLabelStaysRedUntilItsChipIsChosenAndLeft) {
    Seated(Show({"a"}, {"b"}, {10, 50, 100, kOwnGold, 2 * kOwnGold}));
    EXPECT_EQ(Label(3), kWhite) << "gold equal to the chip";
    EXPECT_EQ(Label(4), kRed);
    Table()->SelfHead()->mGold = 60;
    Post(eMsg::eFreshPlayer, RBPlayerFreshData{});
    const engine::Color marked[] = {kWhite, kWhite, kRed, kRed, kRed};
    for (int i = 0; i < kRBChipCount; ++i) EXPECT_EQ(Label(i), marked[i]) << i;

    Betting();
    Tap(Chip(2));
    EXPECT_EQ(Label(2), kChosen);
    Tap(Chip(0));
    EXPECT_EQ(Label(2), kWhite);
    EXPECT_EQ(Label(3), kRed) << "a chip never chosen stays red";
    Post(eMsg::eFreshPlayer, RBPlayerFreshData{});
    EXPECT_EQ(Label(2), kRed);
}

// Mended: before the connection's first show there is no own record.
TEST_F(Buttons, AHeadRefreshBeforeTheFirstShowMarksNoLabel) {
    Enter();
    ASSERT_NE(View(), nullptr);
    Table()->mChipNums = {10, 20, 30, 40, 50};
    Post(eMsg::eFreshPlayer, RBPlayerFreshData{});
    for (int i = 0; i < kRBChipCount; ++i) EXPECT_EQ(Label(i), kWhite) << i;
}

TEST_F(Buttons, TheHelpOpensTheRulesPageAndAMissingHelpIsLogged) {
    Seated();
    {
        LogCapture log;
        Tap(View()->btnHelp_tr->gameObject());
        EXPECT_TRUE(log.Has("help_view"));
    }
    UIManager::RegisterView<RecordedView>("help_view");
    Tap(View()->btnHelp_tr->gameObject());
    ASSERT_EQ(OpenedCount("help_view"), 1);
    // The rules page of this game, asked for beside the opening the help window takes it from.
    EXPECT_TRUE(OpenedViews().back().args.empty());
    EXPECT_EQ(HelpPageEntry::noMaskPageIndex, 0);
    EXPECT_EQ(HelpPageEntry::rulesIndex, 5);
    HelpPageEntry::Reset();
}

TEST_F(Buttons, TheChatSendsOnTheCurrentConnectionAndNothingWithoutOne) {
    Seated();
    ASSERT_TRUE(gamechat_view_v1::mWeb);
    game::RoomChat chat;
    chat.set_id(kSelf);
    chat.set_enummessage(3);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    ASSERT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_CHAT), 1u);
    EXPECT_EQ(Wire()->Last<game::RoomChat>(eMsgId::CMD_C2S_GAME_CHAT).enummessage(), 3);
    NetMgr::Instance().CloseGameWeb();
    Frame();
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_CHAT), 1u);
}

// The chat panel may outlive the table: once the table's systems are freed
// a send reaches none of them.
TEST_F(Buttons, AChatAfterTheTableEndedSendsNothing) {
    Seated();
    std::shared_ptr<RedBlackFightData> table = Table();
    RunQuit(*table);
    Frame();
    ASSERT_EQ(RedBlackRoundPark::Count(), 0u) << "the ended table's systems are freed";
    game::RoomChat chat;
    chat.set_id(kSelf);
    gamechat_view_v1::mWeb(eMsgId::CMD_C2S_GAME_CHAT, chat);
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_CHAT), 0u);
}

TEST_F(Buttons, TheOthersHeadAsksForTheListAndOpensIt) {
    Seated();
    UIManager::RegisterView<RecordedView>(RedBlackFightBtnListenerSystem::kListView);
    const int clicks = sounds->Count(RedBlackFightBtnListenerSystem::kClickSound);
    Tap(View()->head7_tr->gameObject());
    EXPECT_EQ(sounds->Count(RedBlackFightBtnListenerSystem::kClickSound) - clicks, 1);
    ASSERT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_BLACKRED_REQPLAYERLIST), 1u);
    EXPECT_TRUE(Wire()->sent.back().bytes.empty());
    EXPECT_EQ(OpenedCount(RedBlackFightBtnListenerSystem::kListView), 1);
}

// No confirmation: the quit sends Quit, ends the table's systems and lands
// in the lobby; the quit's first step releases the unused assets.
TEST_F(Buttons, TheCloseButtonLeavesTheTable) {
    Seated();
    LogCapture log;
    Tap(View()->btnMenu_tr->gameObject());
    Tap(View()->BtnClose_tr->gameObject());
    Frame();
    EXPECT_EQ(Wire()->Count(eMsgId::CMD_C2S_GAME_QUIT), 1u);
    EXPECT_EQ(OpenedCount("lobby_view_v2"), 1);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eRBBeginAniDown), 0);
    EXPECT_EQ(MsgMgr::Instance().SubscriberCount(eMsg::eFreshPlayer), 0);
    EXPECT_FALSE(log.Has("no release of unused assets"));
}

TEST_F(Buttons, TheSignalIconSitsUnderTheCommonBar) {
    Seated();
    engine::GameObject* icon = View()->commonBtn_tr->gameObject()->Find(wifiShowModel::kTemplate);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(engine::RectTransform::Of(icon)->anchoredPosition, glm::vec2(-40.f, -150.f));
}

}  // namespace
}  // namespace poke::test
