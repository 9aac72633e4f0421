/*
 * Checks the table's cues one at a time: the pick markers, the blinking throw card, the remark
 * after a discard and the box that counts down at the finish. The cue models are built straight on
 * the bare table scene, with lambdas over test locals in place of the game's rules, and are then
 * driven by posts on the message bus. Init has to come before the first post and Close ends the
 * listening. The box is driven by its own countdown and by clicks handed to its buttons.
 */
#include <gtest/gtest.h>

#include "client/table/NoCardsMessageBox.h"
#include "client/table/TableCues.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/TableScene.h"

namespace poke {
namespace {

using test::Card;

using Cues = test::TableScene;

// A marker whose effect has not been made yet counts as hidden. Only the effect's own flag is
// read, not its parents'.
bool Shown(NotifyPickCard* marker) {
    return marker->mEffect() && marker->mEffect()->activeSelf();
}

TEST_F(Cues, PickMarkersShowOnTheOwnTurnUntilThePick) {
    bool jokerUp = false;
    // The second argument answers whether the open pile may be picked. It reads jokerUp by
    // reference, so a step can change the answer without building a new model.
    GinShowPickWarn warn(parts, [&] { return !jokerUp; });
    warn.Init(nullptr);
    struct Step {
        const char* name;
        eMsg ms;
        bool myTurn, jokerUp, closed, open;
    };
    const std::vector<Step> steps = {
        {"own turn: both piles", eMsg::eFreshTurn, true, false, true, true},
        {"picked: both hidden", eMsg::ePickCard, true, false, false, false},
        {"own turn with a joker up: the closed pile only", eMsg::eFreshTurn, true, true, true, false},
        {"another player's turn hides them", eMsg::eFreshTurn, false, false, false, false},
        {"own turn again", eMsg::eFreshTurn, true, false, true, true},
        {"a declare reply hides them", eMsg::eGameDeclarCallBack, true, false, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        game->myTurn = s.myTurn;
        jokerUp = s.jokerUp;
        // In the pick and declare steps myTurn stays true, so there it is the message that must
        // hide the markers, not the turn.
        MsgMgr::Instance().SendMsg(0, s.ms);
        // Marker 0 belongs to the closed pile and marker 1 to the open one.
        EXPECT_EQ(Shown(warn.Marker(0)), s.closed);
        EXPECT_EQ(Shown(warn.Marker(1)), s.open);
    }
    // The model is a local, so it is closed before it goes out of scope.
    warn.Close();
}

TEST_F(Cues, AMarkerHiddenBeforeEverShownIsMadeHiddenAndPlacedThreeTimes) {
    // The marker's parent sits at (0, 0), so ending up at (-200, 50) shows that the position comes
    // from mRefTr.
    parts.pileCard_tr->SetPosition({-200.f, 50.f, 0.f});
    NotifyPickCard marker(parts.warnPick_tr.Get(), parts.mainCamera.Get());
    marker.mRefTr = parts.pileCard_tr;
    marker.ShowEffect(false);
    ASSERT_NE(marker.mEffect(), nullptr);
    EXPECT_FALSE(marker.mEffect()->activeSelf());
    // The first placing has happened inside ShowEffect; the others are left to the timer.
    EXPECT_EQ(marker.SetPosTimesForTests(), 2);
    // Hidden effects still tick: the timer lives on the holder, not the image.
    Run(0.35);
    EXPECT_EQ(marker.SetPosTimesForTests(), -1);
    const glm::vec3 at = engine::RectTransform::Of(marker.mEffect())->position();
    EXPECT_NEAR(at.x, -200.f, 1.f);
    EXPECT_NEAR(at.y, 50.f, 1.f);
}

// The app's rig: the UI camera and the canvas's parent share the rig's pose,
// and the table's camera canvas is placed in front of the camera only when
// something places it. The marker must cover the pile as the camera shows it,
// at the depth of its own parent, even when shown before the first draw.
TEST_F(Cues, APickMarkerShownBeforeTheFirstDrawCoversThePileAtItsParentsDepth) {
    // Fixes the screen centre at x = 640 for the check below. The fixture's TearDown resets the
    // size.
    engine::UIScreen::SetSize(1280, 720);
    auto& world = engine::World::Instance();
    auto* rig = world.CreateObject("rig");
    auto* rigRt = rig->AddComponent<engine::RectTransform>();
    rigRt->SetPosition({0.f, 6.f, -10.f});
    rigRt->SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(1.f, 0.f, 0.f)));
    auto* camOb = world.CreateObject("cam", rig);
    camOb->AddComponent<engine::RectTransform>();
    auto* cam = camOb->AddComponent<engine::Camera>();
    cam->fieldOfView = 30.f;
    auto* canvasOb = world.CreateObject("table_layer", rig);
    canvasOb->AddComponent<engine::RectTransform>();
    auto* canvas = canvasOb->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Handle<engine::Camera>(cam);
    canvas->planeDistance = 9.f;
    auto place = [&](const char* name, glm::vec2 at) {
        auto* rt = world.CreateObject(name, canvasOb)->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = at;
        return rt;
    };
    engine::RectTransform* pile = place("pile", {-240.f, 150.f});
    engine::RectTransform* hook = place("warn", {0.f, 0.f});
    hook->localZ = -40.f;  // nearer the camera than the pile

    NotifyPickCard marker(hook, cam);
    marker.mRefTr = engine::Handle<engine::RectTransform>(pile);
    marker.ShowEffect(true);
    marker.ShowPos();
    ASSERT_NE(marker.mEffect(), nullptr);
    // Comes after the marker was shown and placed, so the marker cannot have relied on this call.
    // The pile's true position is known only from here on.
    canvas->UpdateRootTransform();  // where drawing places it

    // Marker and pile lie at different depths, so their world positions differ even when one
    // covers the other. Only their screen points can be compared.
    const glm::vec3 at = engine::RectTransform::Of(marker.mEffect())->position();
    auto shown = cam->WorldToScreenPoint(at);
    auto wanted = cam->WorldToScreenPoint(pile->position());
    ASSERT_TRUE(shown && wanted);
    EXPECT_NEAR(shown->x, wanted->x, 0.5f);
    EXPECT_NEAR(shown->y, wanted->y, 0.5f);
    // The pile is 240 units left of the middle. A marker left at the hook, which sits in the
    // middle, would show near x = 640 and be caught here.
    EXPECT_GT(std::abs(shown->x - 640.f), 100.f) << "not at the screen centre";
    // Depth is taken in camera space because the rig is tilted by 30 degrees, so the world z axis
    // is not the viewing direction.
    const float depth = (cam->worldToCameraMatrix() * glm::vec4(hook->position(), 1.f)).z;
    EXPECT_NEAR((cam->worldToCameraMatrix() * glm::vec4(at, 1.f)).z, depth, 1e-3f);
}

TEST_F(Cues, TheThrowBlinkStartsAtTheWarningFollowsRegroupingsAndStopsAtTheNextTurn) {
    // 14 cards is the hand after the pick, when one has to be thrown; 13 is the hand before it.
    int hand = 14;
    int32_t throwCard = Card("KH");
    GinThrowCardBlink blink([&] { return hand == 14; }, [&] { return throwCard; });
    blink.Init(nullptr);
    // IsContainCard is asked first, so a card without an entry reads as not blinking and
    // GetSingleCard is not called for it.
    auto blinking = [](const char* c) {
        return GinPokeMono::IsContainCard(GinPokeData(Card(c), -1)) &&
               GinPokeMono::GetSingleCard(GinPokeData(Card(c), -1), nullptr)->IsBlinking();
    };
    MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin13Groups);
    EXPECT_EQ(GinThrowCardBlink::BlinkingCountForTests(), 0u) << "no warning yet";
    MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
    EXPECT_TRUE(blinking("KH"));
    throwCard = Card("5C");
    // A regrouping can change which card to throw. The model asks again and moves the blink from
    // KH to 5C.
    MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin13Groups);
    EXPECT_TRUE(blinking("5C"));
    EXPECT_FALSE(blinking("KH")) << "one card blinks";
    {
        test::LogCapture log;
        // With -1 there is no card to throw. The model logs an error and leaves the present blink
        // alone instead of stopping it.
        throwCard = -1;
        MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin10Groups);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "find discard card wrong!"));
        EXPECT_TRUE(blinking("5C")) << "the blinking card keeps blinking";
    }
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshTurn);
    EXPECT_FALSE(blinking("5C"));
    throwCard = Card("KH");
    // The hand is 14 and the throw card is valid again, so only the warning, forgotten at the
    // fresh turn, can hold the blink back.
    MsgMgr::Instance().SendMsg(0, eMsg::eCalcedGin13Groups);
    EXPECT_EQ(GinThrowCardBlink::BlinkingCountForTests(), 0u) << "the next turn starts unwarned";
    hand = 13;
    MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
    EXPECT_EQ(GinThrowCardBlink::BlinkingCountForTests(), 0u) << "before the pick nothing blinks";
    blink.Close();
}

// A remark component: consumes what it is told to, remarks when told to.
struct Remark : HandleCardSound::ISoundComp {
    bool can = false, consume = false;
    int key = 0, seen = 0;
    HandleCardSound::Voice* voice = nullptr;
    explicit Remark(int k) : key(k) {}
    // The voice arrives as a pointer in the message's extra. This form of any_cast gives null for
    // another type instead of throwing, so other payloads leave voice as it was.
    bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
        ++seen;
        if (auto* v = std::any_cast<HandleCardSound::Voice*>(&extra)) voice = *v;
        // True keeps the message from the components that come later in the list.
        return consume;
    }
    void Init(game_view*) override {}
    void Close() override {}
    bool CanPlaySound() override { return can; }
    int32_t GetSoundsKey() override { return key; }
};

TEST_F(Cues, OneRemarkAfterADiscardTheFirstThatCanAndNeverOverAnother) {
    auto gin = std::make_shared<Remark>(46), pure = std::make_shared<Remark>(47), points = std::make_shared<Remark>(48);
    // The order of this list decides who speaks when several can.
    auto model = HandleCardSound::CreateHandleCard({gin, pure, points});
    std::vector<int> played;
    bool busy = false;
    // The first function tells whether a remark still sounds, the second starts one.
    model->SetVoice({[&] { return busy; }, [&](int32_t id) { played.push_back(id); }});
    model->Init(nullptr);

    pure->can = points->can = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
    EXPECT_EQ(played, (std::vector<int>{47}));
    // points is last in the list and still gets the message, because nobody before it consumed it;
    // that pure is the one heard makes no difference.
    ASSERT_NE(points->voice, nullptr) << "components get the model's voice";

    busy = true;
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
    EXPECT_EQ(played.size(), 1u) << "the last remark still sounds";

    busy = false;
    gin->consume = true;
    gin->can = true;
    const int before = points->seen;
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
    EXPECT_EQ(points->seen, before) << "consumed by the first";
    // pure can still speak as well, but gin stands before it. Consuming the message does not cost
    // gin its own remark.
    EXPECT_EQ(played, (std::vector<int>{47, 46})) << "the remark is still chosen";
    model->Close();
    // gin can still speak and nothing is busy, so the silence is due to Close alone.
    MsgMgr::Instance().SendMsg(0, eMsg::eDiscardCardFreshEnd);
    EXPECT_EQ(played.size(), 2u);
}

class FinishBox : public Cues {
protected:
    // Calls the click handler directly, without a hit test or a frame, so a tap arrives even while
    // the box fades. The object must carry an EventListener.
    static void Tap(engine::GameObject* ob) {
        engine::PointerEventData data;
        ob->GetComponent<EventListener>()->OnPointerClick(data);
    }
    static engine::GameObject* Root() { return engine::World::Instance().FindObject("top_view/nocardms"); }
};

TEST_F(FinishBox, CountsDownThreeToZeroASecondApartAndClosesAtZero) {
    NoCardsMessageBox* box = NoCardsMessageBox::Instance();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->mTimeTxt, nullptr);
    EXPECT_EQ(box->mTimeTxt->text(), "");
    EXPECT_FALSE(box->NoBtn_tr->activeSelf());
    box->Show();
    EXPECT_EQ(box->title_txt->text(), "FINISH_TITLE") << "no language loaded: the key shows";
    struct Mark {
        double at;
        const char* shown;
    };
    double now = 0;
    // The marks are seconds since Show, and each Run covers only the gap from the mark before, so
    // 1.2 to 2.2 runs one second.
    for (const Mark& m : {Mark{0.05, ""}, Mark{0.2, "3"}, Mark{1.2, "2"}, Mark{2.2, "1"}, Mark{3.0, "1"}}) {
        Run(m.at - now);
        now = m.at;
        EXPECT_EQ(box->mTimeTxt->text(), m.shown) << "at " << m.at;
    }
    EXPECT_EQ(Count(NoCardsMessageBox::kCloseSound), 0);
    // The 3 is written shortly after Show, so 0 is due between 3.0 and 3.2 s. The text "0" is
    // never checked because the box closes in the same step.
    Run(0.2);
    EXPECT_EQ(NoCardsMessageBox::Current(), nullptr) << "closed when 0 is written";
    EXPECT_EQ(Count(NoCardsMessageBox::kCloseSound), 1);
    Run(1.0);
    EXPECT_EQ(Root(), nullptr) << "the root goes once the box has faded";
}

TEST_F(FinishBox, OkClosesEarlyAndASecondNoticeRestartsTheSameBox) {
    NoCardsMessageBox* box = NoCardsMessageBox::Instance();
    box->Show();
    Run(1.5);
    EXPECT_EQ(NoCardsMessageBox::Instance(), box);
    box->Show();
    // Without the restart 1.7 s would have passed and the text would be "2".
    Run(0.2);
    EXPECT_EQ(box->mTimeTxt->text(), "3") << "counting again from 3";
    Tap(box->OkBtn_tr);
    Tap(box->OkBtn_tr);
    EXPECT_EQ(Count(NoCardsMessageBox::kCloseSound), 1) << "a tap while fading does nothing more";
    NoCardsMessageBox* next = NoCardsMessageBox::Instance();
    // The old box still exists while it fades, so the two pointers cannot be equal by chance.
    EXPECT_NE(next, box) << "a new box while the old one fades";
    // Longer than a whole countdown. next is not told to Show, so a second close sound could only
    // come from the old box.
    Run(4.0);
    EXPECT_EQ(Count(NoCardsMessageBox::kCloseSound), 1) << "the old countdown ended with its box";
}

}  // namespace
}  // namespace poke
