#include <gtest/gtest.h>

#include "tests/tutorial/walk/WalkSupport.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/BootSequence.h"
#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "app/Driver.h"
#include "app/SceneSamples.h"
#include "app/TutorialWalk.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/gin13/Gin13AssistantModel.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/table/GinPokeMono.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/noviceGuide_view.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/table/game_view.h"
#include "engine/ui/widgets/Text.h"
#include "engine/platform/Config.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

using namespace walk;

class Gin13TutorialWalk : public WalkClient {
protected:
    Gin13TutorialWalk() : WalkClient("mFirstBeginKey_13Rummy") {}
};

TEST_P(Gin13TutorialWalk, FromTheMainLobbysTileThroughEveryStepToTheLobbyWhoseNextPressOpensTheStakes) {
    using enum eMsgId;
    test::LogCapture log;
    TutorialWalk walk;
    // At each step's show: the step reports sent so far; at the last one the own balance.
    std::vector<size_t> reportsAtShow;
    std::string balance, namePlate;
    int32_t shown = -1;
    // Each step is looked at before the walk acts on it, once the tip has
    // grown in and a card just picked has come to rest.
    constexpr int kSettleFrames = 60;
    constexpr int kTipFrames = 16;  // the tip's half second
    int shownFor = 0;
    std::optional<std::string> fingerFault;
    int32_t checked = -1;
    int frames = 0;
    for (; frames < 30 * 150 && !walk.Done(); ++frames) {
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        const bool looking = item && item->IsShown() && !item->IsEnd() && m->mCurTutorialIndex() == shown &&
                             checked != shown;
        // The finger stays on a tap step's target while the step waits (no
        // slide left over from an earlier step carries it away).
        if (looking && shownFor >= kTipFrames && !fingerFault) {
            auto* overlay = dynamic_cast<noviceGuide_view*>(m->mTutorialView());
            if (overlay) fingerFault = FingerAway(item->Record(), *m, *overlay);
            if (fingerFault) ADD_FAILURE() << "step " << shown + 1 << " (" << item->Record().content_str << "): " << *fingerFault;
        }
        // A drag step is acted on while its finger slides, as a player who
        // follows the finger would: 0.8 s into a cycle.
        const auto kind = item ? static_cast<guideType>(item->Record().guide_type) : guideType::NoOperator;
        const int settle =
            kind == guideType::MoveCard || kind == guideType::PokeCard ? kSettleFrames + 24 : kSettleFrames;
        if (looking && ++shownFor >= settle) {
            checked = shown;
            auto* overlay = dynamic_cast<noviceGuide_view*>(m->mTutorialView());
            ASSERT_NE(overlay, nullptr);
            for (const std::string& fault : CheckStep(item->Record(), *m, *overlay))
                ADD_FAILURE() << "step " << shown + 1 << " (" << item->Record().content_str << "): " << fault;
        }
        if (!looking || checked == shown) walk.Tick();
        Frame();
        m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        if (!item || !item->IsShown() || m->mCurTutorialIndex() == shown) continue;
        shown = m->mCurTutorialIndex();
        shownFor = 0;
        fingerFault.reset();
        reportsAtShow.push_back(lobby->Count(CMD_C2S_ROLE_TUTORIAL_INFO_LOG));
        if (m->IsLastTutorialItem(item->Record())) {
            if (game_view* table = game_view::mIns(); table && table->Coin_txt) balance = table->Coin_txt->text();
            namePlate = OwnNamePlate();
        }
    }
    ASSERT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
    EXPECT_EQ(checked, shown) << "every step was looked at";

    EXPECT_EQ(Sent<role::PlayOnclick>(CMD_C2S_ROLE_PLAY_ONCLICK_LOG,
                                      [](const role::PlayOnclick& m) { return std::vector{m.gametype(), m.onclicktype()}; }),
              (std::vector<std::vector<int32_t>>{{2, 4}}))
        << "the offer's start";
    const auto steps = Sent<role::TutorialLogs>(
        CMD_C2S_ROLE_TUTORIAL_INFO_LOG, [](const role::TutorialLogs& m) { return std::vector{m.gametype(), m.step()}; });
    const size_t count = tutorialManager::Instance().guideLocalDataItemList().size();
    ASSERT_EQ(steps.size(), count);
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(steps[i], (std::vector<int32_t>{2, static_cast<int32_t>(i + 1)}));
        ASSERT_LT(i, reportsAtShow.size()) << "step " << i + 1 << " never showed";
        EXPECT_EQ(reportsAtShow[i], i + 1) << "step " << i + 1 << " shows after its own report";
    }
    EXPECT_EQ(Sent<role::BeginnerOver>(CMD_C2S_ROLE_BEGINNER_OVER,
                                       [](const role::BeginnerOver& m) { return std::vector{m.gametype(), m.buttonclick()}; }),
              (std::vector<std::vector<int32_t>>{{2, 3}}))
        << "finished, never left from the dialog";
    EXPECT_EQ(engine::Settings::GetString("mFirstBeginKey_13Rummy", ""), "false");
    EXPECT_EQ(balance, "101,080") << "the end effect's roll, before the last tip";
    EXPECT_EQ(namePlate, RoleInfo::Instance().mLoginRsp->playeinfo().headinfo().name())
        << "the own plate carries the name alone: the balance shows once, in its row";

    // Back in the lobby with the table gone; the next press goes to the stakes.
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
    EXPECT_FALSE(IsOpen("game_view"));
    EXPECT_FALSE(IsOpen(tutorialManager::kOverlayView));
    ASSERT_TRUE(TutorialWalk::PressGameTile());
    for (int i = 0; i < 30 && !IsOpen("PlayInfo_view"); ++i) Frame();
    EXPECT_TRUE(IsOpen("PlayInfo_view"));
    EXPECT_FALSE(IsOpen("firstGuide_view"));

    for (const std::string& line : log.Errors()) {
        EXPECT_EQ(line.find("not find"), std::string::npos) << line;
        EXPECT_EQ(line.find("设置组牌数据出错"), std::string::npos) << "a group card without its arrow: " << line;
    }
}

// A screenshot's frames outrun the real clock the table's pile debounce reads,
// so the walk can reach the open pile's step while that clock is still inside
// the debounce's first window: the table drops the press. The walk presses
// again once the window has passed, and plays on to the lobby.
TEST_P(Gin13TutorialWalk, APileTapTheTableDropsIsTappedAgainAndTheWalkGoesOn) {
    TutorialWalk walk;
    bool early = false;
    int frames = 0;
    for (; frames < 30 * 150 && !walk.Done(); ++frames) {
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        tutorialItem* item = m && m->IsInTutorial() ? m->mCurTutorialItem() : nullptr;
        if (!early && item && item->IsShown() &&
            static_cast<guideType>(item->Record().guide_type) == guideType::PickCard_NormalPile) {
            engine::Clock::Instance().Reset();
            ASSERT_LT(engine::Time::realtimeSinceStartup(), GinBtnsListenerBase::kPickClickWindow);
            early = true;
        }
        walk.Tick();
        Frame();
    }
    ASSERT_TRUE(early) << "the open pile's step never showed: " << walk.Waiting();
    EXPECT_TRUE(walk.Done()) << walk.Waiting() << " after " << frames << " frames";
}

std::string Named(const ScreenBox& b) {
    return "(" + std::to_string(int(b.lo.x)) + ", " + std::to_string(int(b.lo.y)) + ")-(" + std::to_string(int(b.hi.x)) +
           ", " + std::to_string(int(b.hi.y)) + ")";
}

// The table's one-off "Turn on Assist" tip comes up during the tutorial's
// first steps, below the Menu button it points at: whole on the screen, and
// clear of the Menu button, the tutorial's leave button and its tips.
TEST_P(Gin13TutorialWalk, TheAssistTipLiesOnTheScreenClearOfTheMenuAndTheTutorialsTips) {
    // The tip comes once per player.
    engine::Settings::DeleteKey(RoleInfo::Instance().mLoginRsp->playeinfo().roleid() + Gin13AssistantModel::kPopKeySuffix);
    TutorialWalk walk;
    int grown = 0;
    std::set<std::string> faults;
    const ScreenBox screen{glm::vec2(0.f), glm::vec2(GetParam())};
    for (int frames = 0; frames < 30 * 150 && !walk.Done(); ++frames) {
        walk.Tick();
        Frame();
        game_view* table = game_view::mIns();
        auto* assist = table ? table->GetFunctionModel<Gin13AssistantModel>() : nullptr;
        engine::GameObject* pop = assist ? assist->mPopItem.Get() : nullptr;
        auto* rect = pop ? engine::RectTransform::Of(pop) : nullptr;
        if (!rect || !pop->activeInHierarchy() || rect->localScale.x < 0.999f) continue;
        auto box = BoxOf(pop);
        ASSERT_TRUE(box);
        ++grown;
        std::vector<std::pair<std::string, ScreenBox>> clear;
        if (auto menu = BoxOf(table->BtnDown_tr ? table->BtnDown_tr->gameObject() : nullptr))
            clear.emplace_back("the Menu button", *menu);
        else
            faults.insert("the Menu button is not on the screen");
        tutorialManager* m = tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr;
        if (auto* overlay = m ? dynamic_cast<noviceGuide_view*>(m->mTutorialView()) : nullptr) {
            for (auto& tip : TipBoxes(*overlay)) clear.push_back(tip);
            if (auto leave = BoxOf(overlay->GetLeaveBtn())) clear.emplace_back("the leave button", *leave);
        }
        for (const auto& [name, other] : clear)
            if (box->Meets(other)) faults.insert("the assist tip " + Named(*box) + " lies on " + name + " " + Named(other));
        if (!screen.Holds(box->lo) || !screen.Holds(box->hi))
            faults.insert("the assist tip " + Named(*box) + " is cut by the screen's edge");
    }
    EXPECT_GT(grown, 0) << "the assist tip never came up whole";
    EXPECT_TRUE(walk.Done()) << walk.Waiting();
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The tutorial's server hides a rival's closed-pile pick as a real server
// does (the card -1); the table still flies a card to the rival's seat, face
// down from the closed pile, once a pick.
TEST_P(Gin13TutorialWalk, ARivalsHiddenClosedPilePickFliesFaceDown) {
    test::LogCapture log;
    TutorialWalk walk;
    std::vector<int32_t> picks;
    int32_t lastOdd = -1;
    int flights = 0;
    bool flying = false;
    for (int frames = 0; frames < 30 * 150 && !walk.Done(); ++frames) {
        walk.Tick();
        Frame();
        if (!Gin13Rummy::HasInstance()) continue;
        const game::RivalPick& pick = Gin13Rummy::Instance().GetRivalPickCard();
        if (!pick.id().empty() && pick.oddcard() != lastOdd) {
            lastOdd = pick.oddcard();
            picks.push_back(pick.card());
        }
        game_view* table = game_view::mIns();
        engine::GameObject* backs = table && table->backCardParent_tr ? table->backCardParent_tr->gameObject() : nullptr;
        bool now = false;
        for (engine::GameObject* card : backs ? backs->children() : std::vector<engine::GameObject*>{})
            now = now || (card->activeInHierarchy() && !card->GetComponent<GinPokeMono>());
        flights += now && !flying;
        flying = now;
    }
    EXPECT_TRUE(walk.Done()) << walk.Waiting();
    EXPECT_EQ(picks, (std::vector<int32_t>{-1, -1}));
    EXPECT_EQ(flights, 2) << "a face-down card flies for each rival's pick";
    EXPECT_EQ(log.Count("gameobjectPool<PileCard>.get == null"), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Gin13TutorialWalk, kScreens, ScreenName);

}  // namespace
}  // namespace poke
