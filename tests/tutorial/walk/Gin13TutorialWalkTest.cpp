#include <gtest/gtest.h>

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

void Frame() { engine::Engine::Instance().Step(1.0 / 30); }

bool IsOpen(const std::string& name) {
    const std::vector<std::string> open = Driver::OpenViews();
    return std::find(open.begin(), open.end(), name) != open.end();
}

// A screen rectangle, from two corners in any order.
struct ScreenBox {
    glm::vec2 lo{0.f}, hi{0.f};
    bool Holds(glm::vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
    bool Meets(const ScreenBox& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};

std::optional<ScreenBox> BoxOf(engine::GameObject* ob) {
    if (!ob || !ob->activeInHierarchy()) return std::nullopt;
    auto a = Driver::ScreenPointOf(ob, 0.f, 0.f), b = Driver::ScreenPointOf(ob, 1.f, 1.f);
    if (!a || !b) return std::nullopt;
    return ScreenBox{glm::min(*a, *b), glm::max(*a, *b)};
}

// What of the overlay's tips is drawn now: the guide, its bubble, the plain tip box.
std::vector<std::pair<std::string, ScreenBox>> TipBoxes(noviceGuide_view& overlay) {
    std::vector<std::pair<std::string, ScreenBox>> out;
    engine::GameObject* guide = overlay.GuideTipsNode_tr ? overlay.GuideTipsNode_tr->gameObject() : nullptr;
    auto* fade = guide ? guide->GetComponent<engine::CanvasGroup>() : nullptr;
    if (guide && guide->activeInHierarchy() && (!fade || fade->alpha > 0.01f)) {
        engine::GameObject* tips = overlay.guideTips_tr->gameObject();
        if (auto box = BoxOf(tips->Find("bubble"))) out.emplace_back("the guide's speech bubble", *box);
        if (auto box = BoxOf(overlay.guider_tr ? overlay.guider_tr->gameObject() : nullptr))
            out.emplace_back("the guide", *box);
    }
    if (overlay.TipsNode_tr)
        if (auto box = BoxOf(overlay.TipsNode_tr->gameObject()->Find("tipsBg"))) out.emplace_back("the tips box", *box);
    return out;
}

bool Near(glm::vec2 a, glm::vec2 b, float within = 2.f) { return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(within))); }

// On the way from `from` to `to` (the box they span, a little wider).
bool Between(glm::vec2 p, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 lo = glm::min(from, to) - glm::vec2(2.f), hi = glm::max(from, to) + glm::vec2(2.f);
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

// What a step asks the player to tap or drag, and where the overlay must
// point, once the step has shown and the table has come to rest: each target
// takes the pointer (at its centre; a fan card where it shows), no tip lies
// over that point, and the finger or arrow points at it. Failures, named.
std::vector<std::string> CheckStep(const GuideLocalData& step, tutorialManager& m, noviceGuide_view& overlay) {
    std::vector<std::string> faults;
    auto* events = engine::EventSystem::current();
    const auto tips = TipBoxes(overlay);
    auto reached = [&](engine::GameObject* target, const std::string& name, bool card) -> bool {
        if (!target || !target->activeInHierarchy()) {
            faults.push_back(name + " is not on the screen");
            return false;
        }
        auto centre = Driver::ScreenPointOf(target);
        auto at = Driver::ReachablePointOf(target);
        if (!at || !centre || (!card && !Near(*at, *centre, 0.5f))) {
            faults.push_back(name + (card ? " takes the pointer nowhere" : "'s centre is covered by another view"));
            return false;
        }
        const glm::vec2 p = card ? *at : *centre;
        for (const auto& [tip, box] : tips)
            if (box.Holds(p))
                faults.push_back(name + " at (" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) +
                                 ") lies under " + tip + " (" + std::to_string(int(box.lo.x)) + ", " +
                                 std::to_string(int(box.lo.y)) + ")-(" + std::to_string(int(box.hi.x)) + ", " +
                                 std::to_string(int(box.hi.y)) + ")");
        return true;
    };
    auto finger = [&]() -> std::optional<glm::vec2> {
        if (!overlay.finger_tr || !overlay.finger_tr->gameObject()->activeInHierarchy()) {
            faults.push_back("no finger is shown");
            return std::nullopt;
        }
        // The finger is drawn clear of the tips, so neither hides the other.
        if (auto box = BoxOf(overlay.finger_tr->gameObject()))
            for (const auto& [tip, tipBox] : tips)
                if (box->Meets(tipBox)) faults.push_back("the finger lies on " + tip);
        return overlay.finger_tr->anchoredPosition;
    };
    auto rect = [](engine::GameObject* ob) { return ob ? engine::RectTransform::Of(ob) : nullptr; };
    auto hand = [&](const std::string& text) -> engine::GameObject* {
        GinPokeMono* card = m.FindHandCard(text);
        return card ? card->gameObject() : nullptr;
    };
    (void)events;
    switch (static_cast<guideType>(step.guide_type)) {
        case guideType::ButtonClick:
        case guideType::PickCard_NormalPile: {
            auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
            if (!click) break;
            engine::GameObject* target = m.FindObject(click->btnAbsPath);
            if (!reached(target, click->btnAbsPath, false)) break;
            const glm::vec2 spot = overlay.SpotsOf(rect(target)).topCentre;
            if (click->isFinger) {
                if (auto f = finger(); f && !Near(*f, spot + glm::vec2(click->offest_x, click->offest_y)))
                    faults.push_back("the finger points at (" + std::to_string(f->x) + ", " + std::to_string(f->y) +
                                     "), not at " + click->btnAbsPath);
            } else if (!overlay.arrow_tr || !Near(glm::vec2(overlay.arrow_tr->anchoredPosition.x, spot.y),
                                                  overlay.arrow_tr->anchoredPosition, 51.f)) {
                faults.push_back("the arrow does not point at " + click->btnAbsPath);
            }
            break;
        }
        case guideType::GroupCards: {
            auto group = GuideLocalDataReader::ParseGroupCards(step.itemData);
            if (!group) break;
            for (const std::string& text : group->cardsList) {
                engine::GameObject* card = hand(text);
                if (!reached(card, "the card " + text, true)) continue;
                auto it = overlay._groupCardArrowDic.find(card->InstanceId());
                engine::RectTransform* arrow = it != overlay._groupCardArrowDic.end() ? it->second.Get() : nullptr;
                const glm::vec2 corner = overlay.SpotsOf(rect(card)).topLeft;
                const float lift = arrow ? arrow->anchoredPosition.y - corner.y : -1.f;
                if (!arrow || std::abs(arrow->anchoredPosition.x - corner.x) > 1.f || lift < -1.f || lift > 51.f)
                    faults.push_back("the arrow of " + text + " is not over the card where it lies");
            }
            break;
        }
        case guideType::PokeCard: {
            auto poke = GuideLocalDataReader::ParsePokeCard(step.itemData);
            if (!poke) break;
            engine::GameObject* card = hand(poke->cardId);
            engine::GameObject* pile = m.FindObject("secondView_tr/Table_tr/throwTouch_tr");
            if (!reached(card, "the card " + poke->cardId, true) || !reached(pile, "the discard pile", false)) break;
            const glm::vec2 from = overlay.SpotsOf(rect(card)).topLeft;
            const glm::vec2 to = overlay.SpotsOf(rect(m.FindObject(noviceGuide_view::kTableArea))).centre;
            if (auto f = finger(); f && !Between(*f, from, to))
                faults.push_back("the finger is off the way from " + poke->cardId + " to the table");
            break;
        }
        case guideType::MoveCard: {
            auto move = GuideLocalDataReader::ParseMoveCard(step.itemData);
            if (!move) break;
            engine::GameObject* card = hand(move->cardId);
            engine::GameObject* dest = hand(move->_desCardId);
            if (!reached(card, "the card " + move->cardId, true) || !reached(dest, "the card " + move->_desCardId, true))
                break;
            const glm::vec2 from = overlay.SpotsOf(rect(card)).topLeft;
            const glm::vec2 to = overlay.SpotsOf(rect(dest)).topLeft;
            if (auto f = finger(); f && !Between(*f, from, to))
                faults.push_back("the finger is off the way from " + move->cardId + " to " + move->_desCardId);
            break;
        }
        default: break;
    }
    return faults;
}

// Where a tap step's finger stands against where it must stand; nothing for
// other steps, or while the finger is hidden.
std::optional<std::string> FingerAway(const GuideLocalData& step, tutorialManager& m, noviceGuide_view& overlay) {
    const auto kind = static_cast<guideType>(step.guide_type);
    if (kind != guideType::ButtonClick && kind != guideType::PickCard_NormalPile) return std::nullopt;
    auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
    engine::GameObject* target = click && click->isFinger ? m.FindObject(click->btnAbsPath) : nullptr;
    if (!target || !overlay.finger_tr || !overlay.finger_tr->gameObject()->activeInHierarchy()) return std::nullopt;
    const glm::vec2 want =
        overlay.SpotsOf(engine::RectTransform::Of(target)).topCentre + glm::vec2(click->offest_x, click->offest_y);
    const glm::vec2 at = overlay.finger_tr->anchoredPosition;
    if (Near(at, want)) return std::nullopt;
    return "the finger moved to (" + std::to_string(int(at.x)) + ", " + std::to_string(int(at.y)) + "), away from " +
           click->btnAbsPath;
}

// The own seat's name plate as drawn: the player's name and money.
std::string OwnNamePlate() {
    const std::string& me = RoleInfo::Instance().mLoginRsp->playeinfo().headinfo().name();
    std::string all;
    for (const auto& [path, text] : Driver::VisibleTexts()) {
        if (text.rfind(me, 0) == 0) return text;
        all += path + "=" + text + "; ";
    }
    return "no plate named " + me + " among: " + all;
}

// The client as the app starts it with a sample screen: local content, the
// services, one event system, the boot to the configured state, then the
// main lobby of the sample role login, its lobby connection recording sends.
class Gin13TutorialWalk : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        engine::Config::Set("content.builtinRoot", "");
        engine::Config::Set("updateLaunch", "0");
        // From the build's folder: the authored content and the pictures the build paints.
        ContentSetup::Apply(true, ContentSetup::ExecutableDir());
        engine::UIScreen::SetSize(GetParam().x, GetParam().y);
        ClientServices::InstallClientServices();
        engine::World::Instance()
            .CreateObject("EventSystem", engine::World::Instance().FindObject("/SceneConfig/UGUI"))
            ->AddComponent<engine::EventSystem>();
        engine::Settings::DeleteKey("mFirstBeginKey_13Rummy");
        boot = std::make_unique<BootSequence>();
        boot->SetAfterConfiguration([this] { booted = true; });
        boot->Start();
        for (int i = 0; i < 600 && !booted; ++i) Frame();
        ASSERT_TRUE(booted);
        GameLobby::Instance().SetLobbyWeb(lobby);
        ASSERT_TRUE(SceneSamples::Show("mainlobby"));
        for (int i = 0; i < 30; ++i) Frame();
    }
    void TearDown() override {
        boot.reset();
        engine::Config::Set("content.builtinRoot", "");
    }

    // (gameType, kind) of each send of `ms` on the lobby connection.
    template <class M, class F>
    std::vector<std::vector<int32_t>> Sent(eMsgId ms, F fields) const {
        std::vector<std::vector<int32_t>> out;
        for (const test::FakeWeb::Sent& s : lobby->sent)
            if (s.ms == ms) {
                M m;
                m.ParseFromString(s.body);
                out.push_back(fields(m));
            }
        return out;
    }

    std::unique_ptr<BootSequence> boot;
    bool booted = false;
    std::shared_ptr<test::FakeWeb> lobby = std::make_shared<test::FakeWeb>();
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

// The phone sizes the screens are checked at: the reference size and a wide one.
INSTANTIATE_TEST_SUITE_P(Screens, Gin13TutorialWalk, ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(2340, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

}  // namespace
}  // namespace poke
