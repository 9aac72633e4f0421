/*
 * Drives the tutorial overlay through its tips, finger and arrow gestures, group arrows and leave
 * dialog, and reads the results off its scene objects, the message bus and the recorded reports.
 * The fixture opens a new overlay for each test with a loader that hands out two recognisable
 * finger sprites. Tests then place rectangles beside the finger, start a gesture or tip, advance
 * the scene with Frame or Run and compare positions, active flags and alpha. Gestures come in
 * begin and end pairs, and much of what is checked is what an end, or a second begin, leaves
 * behind. Times are mostly chosen to land just past a tween or timer boundary, so changing a
 * duration in the overlay means changing them here too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/noviceGuide_view.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"
#include "tests/lobby/LobbySupport.h"
#include "tests/support/log/LogCapture.h"
#include "tests/tutorial/TutorialViewsScene.h"

namespace poke {
namespace {

// Tolerance for values that should have settled exactly, such as the end of a slide or a scale.
// Positions of the finger and arrows use the looser Near() below.
constexpr float kNear = 0.01f;

// The overlay opened as the manager opens it, with its finger sprites told
// apart, and card stand-ins placed on its own canvas in canvas units.
struct NoviceGuide : test::TutorialViewsScene {
    // Set once in SetUp. If the open fails there, the fatal assertion keeps the test body from
    // running, so tests use the pointer without checking it.
    noviceGuide_view* view = nullptr;
    // Two separate instances, because the blink test tells the sprites apart by address and not by
    // content.
    std::shared_ptr<engine::Sprite> rest = std::make_shared<engine::Sprite>(), press = std::make_shared<engine::Sprite>();

    // The loader has to be in place before the overlay is opened, since the finger images must
    // resolve to the fixture's own sprites. Its sprite callback captures this and so must not
    // outlive the fixture. Any key other than the two finger keys yields no sprite.
    void SetUp() override {
        TutorialViewsScene::SetUp();
        auto loader = std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({"assets"}));
        engine::TemplateAssets assets;
        assets.sprite = [this](const std::string& key) -> std::shared_ptr<engine::Sprite> {
            if (key == noviceGuide_view::kFingerRest) return rest;
            if (key == noviceGuide_view::kFingerPress) return press;
            return nullptr;
        };
        loader->SetAssets(assets);
        engine::Template::SetLoader(loader);
        view = Open<noviceGuide_view>(noviceGuide_view::kViewName);
        ASSERT_NE(view, nullptr);
    }
    // A rectangle on the overlay's canvas: centre (x, y), w × h units.
    engine::RectTransform* Card(const std::string& name, float x, float y, float w = 80.f, float h = 120.f) {
        // Sharing the finger's parent lets a card's anchoredPosition be compared directly with
        // that of the finger or arrow. Expected points follow from centre and size: a default 80 ×
        // 120 card at (-200, 0) has its top centre at (-200, 60) and its top-left corner at (-240,
        // 60).
        auto* go = world.CreateObject(name, view->finger_tr->gameObject()->parent());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return rt;
    }
    static glm::vec2 At(const engine::RectTransform* rt) { return rt->anchoredPosition; }
    // Each axis must differ by less than half a unit; the distance itself is not measured.
    static bool Near(glm::vec2 a, glm::vec2 b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }
    // Reads the object's own flag, so an inactive parent does not make this false.
    bool Active(const engine::RectTransform* rt) const { return rt->gameObject()->activeSelf(); }
    // Returns the raw pointer for comparison with rest.get() or press.get(); ownership stays with
    // the shared pointers.
    const engine::Sprite* FingerSprite() const {
        return view->finger_tr->gameObject()->GetComponent<engine::Image>()->sprite().get();
    }
    // Leaves isShowGuide at its default, which selects the plain box instead of the guide figure.
    // The strings are keys: a test that checks the wording fills texts->rows first.
    static GuideLocalData Plain(bool showBtn) {
        GuideLocalData r;
        r.content_str = "TIP";
        r.showBtn = showBtn;
        r.btn_str = "OK_KEY";
        return r;
    }
    // The offset values are filled in even when the offset flag is false, so a case without offset
    // shows that the flag decides and not the numbers.
    static GuideLocalData Guide(bool left, bool offset, bool showBtn = false) {
        GuideLocalData r;
        r.isShowGuide = true;
        r.content_str = "TIP";
        r.isPosGuideLeft = left;
        r.isGuideOffest = offset;
        r.guideOffset_x = 30;
        r.guideOffset_y = -40;
        r.showBtn = showBtn;
        return r;
    }
};

// The node rests at y = 175 when hidden and at 0 when shown. Both rounds use the same overlay, so
// the second also proves that the first hide left a state from which a tip can be shown again.
TEST_F(NoviceGuide, ThePlainTipSlidesDownAndBackUpThenHides) {
    texts->rows["TIP"] = "Pick a card";
    texts->rows["OK_KEY"] = "Got it";
    ASSERT_NEAR(view->TipsNode_tr->anchoredPosition.y, 175.f, kNear);
    for (bool showBtn : {false, true}) {
        SCOPED_TRACE(showBtn ? "with its button" : "without a button");
        const GuideLocalData tip = Plain(showBtn);
        view->ShowTips(tip, 0.5f);
        EXPECT_TRUE(Active(view->TipsNode_tr));
        EXPECT_FALSE(Active(view->GuideTipsNode_tr));
        EXPECT_EQ(Text(view->content_txt), "Pick a card");
        EXPECT_EQ(Active(view->tipsSureBtn_tr), showBtn);
        if (showBtn) {
            EXPECT_EQ(Text(view->tipsBtnLabel_txt), "Got it");
        }
        // Slightly longer than the 0.5 s slide, so that stepping in whole frames still gets past
        // its end.
        Run(0.55);
        EXPECT_NEAR(view->TipsNode_tr->anchoredPosition.y, 0.f, kNear);
        view->HideTips(tip, 0.5f);
        // Half of the slide: the node must stay active until the movement is over. The 0.3 s below
        // brings the total to 0.55 s, past the end.
        Run(0.25);
        EXPECT_TRUE(Active(view->TipsNode_tr)) << "still sliding up";
        Run(0.3);
        EXPECT_NEAR(view->TipsNode_tr->anchoredPosition.y, 175.f, kNear);
        EXPECT_FALSE(Active(view->TipsNode_tr));
    }
}

// A tip without its button is no half-empty box over the table: shorter,
// its text centred; with the button the text stands above it. In turn, both
// ways round.
TEST_F(NoviceGuide, APlainTipWithoutItsButtonIsShorterWithItsTextCentred) {
    auto* text = view->content_txt->rectTransform();
    auto* button = view->tipsSureBtn_tr;
    // The final true round follows a shortened box, so it fails if the height or text position is
    // not restored. No time passes between ShowTips and the checks: the layout has to be right at
    // once, not after the slide.
    for (bool showBtn : {true, false, true}) {
        SCOPED_TRACE(showBtn ? "with its button" : "without a button");
        view->ShowTips(Plain(showBtn), 0.5f);
        const float height = view->TipsNode_tr->sizeDelta.y;
        // Text edges are measured from the middle of the box, so the limits are plus and minus
        // half its height: 78 and -78 for the full 156.
        const float textTop = text->anchoredPosition.y + text->sizeDelta.y * 0.5f;
        const float textBottom = text->anchoredPosition.y - text->sizeDelta.y * 0.5f;
        EXPECT_LE(textTop, height * 0.5f) << "the text stays inside the box";
        EXPECT_GE(textBottom, -height * 0.5f);
        if (showBtn) {
            EXPECT_NEAR(height, 156.f, kNear);
            // The text's centre must lie above the button's top edge, with 2 units of slack.
            EXPECT_GT(text->anchoredPosition.y, button->anchoredPosition.y + button->sizeDelta.y * 0.5f - 2.f)
                << "the text above the button";
        } else {
            EXPECT_LT(height, 156.f);
            EXPECT_NEAR(text->anchoredPosition.y, 0.f, kNear);
        }
    }
}

// The figure's and the text's places depend on the side alone, and the bubble's place on the
// offset flag alone, which is why the columns repeat. The cases share one overlay, so each call
// must overwrite the side chosen by the one before.
TEST_F(NoviceGuide, TheGuideStandsOnItsSideAndTheBubbleTakesTheOffsetOnlyWhenAsked) {
    const struct {
        bool left, offset;
        glm::vec2 guide, text, node;
    } cases[] = {
        {true, false, {-249.f, 8.f}, {88.f, -1.6f}, {0.f, 0.f}},
        {false, false, {214.f, 8.f}, {-84.5f, -1.6f}, {0.f, 0.f}},
        {false, true, {214.f, 8.f}, {-84.5f, -1.6f}, {30.f, -40.f}},
        {true, true, {-249.f, 8.f}, {88.f, -1.6f}, {30.f, -40.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.left ? "left" : "right") + (c.offset ? ", offset" : ""));
        view->ShowTips(Guide(c.left, c.offset), 0.5f);
        EXPECT_TRUE(Active(view->GuideTipsNode_tr));
        EXPECT_FALSE(Active(view->TipsNode_tr));
        EXPECT_TRUE(Near(At(view->guider_tr), c.guide));
        EXPECT_TRUE(Near(view->guideTips_txt->rectTransform()->anchoredPosition, c.text));
        EXPECT_TRUE(Near(At(view->guideTips_tr), c.node));
        Run(0.55);
        EXPECT_NEAR(view->guideTips_tr->localScale.x, 1.f, kNear) << "scaled in from 0";
    }
    // Hiding fades the guide's root out, then deactivates it.
    view->HideTips(Guide(true, false), 0.5f);
    // Halfway through the 0.5 s fade the alpha must lie strictly between 0 and 1, which rules out
    // both a jump and a fade that has not begun.
    Run(0.25);
    auto* group = view->GuideTipsNode_tr->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_GT(group->alpha, 0.f);
    EXPECT_LT(group->alpha, 1.f);
    Run(0.3);
    EXPECT_FALSE(Active(view->GuideTipsNode_tr));
}

// showBtn can switch the button on but, when false, does not switch it off; the click does that.
// The last ShowTips separates a button hidden by the click from one that any later tip would bring
// back.
TEST_F(NoviceGuide, TheNextStepButtonStaysUntilItIsClicked) {
    view->ShowTips(Guide(true, false, true), 0.5f);
    ASSERT_TRUE(Active(view->guideEvent_tr));
    // A tip without the button leaves a shown button shown and bound.
    view->ShowTips(Guide(true, false, false), 0.5f);
    ASSERT_TRUE(Active(view->guideEvent_tr));
    Click(view->guideEvent_tr->gameObject());
    EXPECT_FALSE(Active(view->guideEvent_tr));
    view->ShowTips(Guide(true, false, false), 0.5f);
    EXPECT_FALSE(Active(view->guideEvent_tr)) << "a clicked button stays hidden";
}

// Both calls use the same text row and the same logged-in name, so the flag is the sole
// difference. Without it the {0} placeholder must reach the screen untouched.
TEST_F(NoviceGuide, ThePlayersNameGoesIntoTheTipOnlyWhenTheStepAsks) {
    texts->rows["TIP"] = "Welcome {0}, let us play!";
    role::LoginRsp login;
    login.mutable_playeinfo()->mutable_headinfo()->set_name("Priya");
    RoleInfo::Instance().mLoginRsp = login;
    GuideLocalData tip = Plain(false);
    view->ShowTips(tip, 0.5f);
    EXPECT_EQ(Text(view->content_txt), "Welcome {0}, let us play!");
    tip.showPlayerName = true;
    view->ShowTips(tip, 0.5f);
    EXPECT_EQ(Text(view->content_txt), "Welcome Priya, let us play!");
}

// The second argument picks the pointer: true for the finger, false for the arrow. Both get the
// same offset, but only the finger uses it: (100, 110) + (10, -20) gives (110, 90), while the
// arrow stays at (100, 110).
TEST_F(NoviceGuide, TheFingerTakesTheOffsetAndTheArrowPointsAtTheTopCentre) {
    engine::RectTransform* button = Card("button", 100.f, 50.f);  // top centre (100, 110)
    view->NormalClickAnimationBegin(button, true, {10.f, -20.f});
    EXPECT_TRUE(Active(view->finger_tr));
    EXPECT_TRUE(Near(At(view->finger_tr), {110.f, 90.f}));
    view->NormalClickAnimationEnd();
    EXPECT_FALSE(Active(view->finger_tr));
    view->NormalClickAnimationBegin(button, false, {10.f, -20.f});
    EXPECT_TRUE(Active(view->arrow_tr));
    EXPECT_TRUE(Near(At(view->arrow_tr), {100.f, 110.f}));
    // It bobs 50 units up and back, half a second each way.
    Run(0.5);
    EXPECT_NEAR(view->arrow_tr->anchoredPosition.y, 160.f, 2.f);
    Run(0.5);
    EXPECT_NEAR(view->arrow_tr->anchoredPosition.y, 110.f, 2.f);
    view->NormalClickAnimationEnd();
    EXPECT_FALSE(Active(view->arrow_tr));
}

// Each pass takes one frame of 1/30 s, samples the sprite, then runs the rest of the half second.
// The samples therefore fall just after 0, 0.5, 1.0 and 1.5 s, right behind each expected switch
// instead of on it.
TEST_F(NoviceGuide, TheFingerBlinksFromRestEveryHalfSecond) {
    engine::RectTransform* pile = Card("pile", -200.f, 0.f);
    view->PickCardAnimationBegin(pile);
    EXPECT_TRUE(Near(At(view->finger_tr), {-200.f, 60.f}));
    std::vector<const engine::Sprite*> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(FingerSprite());
        Run(0.5 - 1.0 / 30);
    }
    EXPECT_EQ(seen, (std::vector<const engine::Sprite*>{rest.get(), press.get(), rest.get(), press.get()}));
    view->PickCardAnimationEnd();
    EXPECT_FALSE(Active(view->finger_tr));
    // Long enough for two more blinks, so a timer that survived the end call would have had its
    // chance to bring the finger back.
    Run(1.0);
    EXPECT_FALSE(Active(view->finger_tr));
}

// The discard gesture finds its target through the findObject hook, so the hook is set before the
// gesture begins. The checks sit just past the phase boundaries: the clock reads about 0.48 s
// while waiting, 2.03 s after the slide and 2.53 s in the second cycle.
TEST_F(NoviceGuide, TheDiscardAndMoveGesturesRestartFromWhereTheCardIsNow) {
    engine::RectTransform* table = Card("table", 0.f, 100.f, 400.f, 200.f);  // centre (0, 100)
    tutorialManager::Hooks hooks;
    hooks.findObject = [table](const std::string& path) -> engine::GameObject* {
        return path == noviceGuide_view::kTableArea ? table->gameObject() : nullptr;
    };
    tutorialManager::SetHooks(hooks);
    engine::RectTransform* card = Card("card", -300.f, -200.f);  // top-left (-340, -140)
    view->PokeCardAnimationBegin(card);
    Frame();
    EXPECT_TRUE(Near(At(view->finger_tr), {-340.f, -140.f}));
    EXPECT_EQ(FingerSprite(), rest.get());
    Run(0.45);
    EXPECT_TRUE(Near(At(view->finger_tr), {-340.f, -140.f})) << "waits half a second";
    Run(1.55);
    EXPECT_TRUE(Near(At(view->finger_tr), {0.f, 100.f})) << "slid onto the table in 1.5 s";
    // Moved once the first slide is over, so only a cycle that reads the card's position afresh
    // can start at (-140, -140).
    card->anchoredPosition = {-100.f, -200.f};
    Run(0.5);
    EXPECT_TRUE(Near(At(view->finger_tr), {-140.f, -140.f})) << "a new cycle after 2.5 s, from the moved card";
    view->PokeCardAnimationEnd();
    EXPECT_FALSE(Active(view->finger_tr));

    engine::RectTransform* dest = Card("dest", 200.f, -200.f);  // top-left (160, -140)
    view->MoveCardAnimationBegin(card, dest);
    Frame();
    EXPECT_TRUE(Near(At(view->finger_tr), {-140.f, -140.f}));
    Run(1.5);
    EXPECT_TRUE(Near(At(view->finger_tr), {160.f, -140.f})) << "0.5 s wait, 1 s slide";
    // The destination is read again for each cycle too: its top-left corner is now (300 - 40, -200
    // + 60) = (260, -140), and the second slide must end there.
    dest->anchoredPosition = {300.f, -200.f};
    Run(0.5);
    EXPECT_TRUE(Near(At(view->finger_tr), {-140.f, -140.f})) << "a new cycle after 2 s";
    Run(1.5);
    EXPECT_TRUE(Near(At(view->finger_tr), {260.f, -140.f})) << "towards the moved destination";
    view->MoveCardAnimationEnd();
    EXPECT_FALSE(Active(view->finger_tr));
}

// A gesture ended mid-slide takes its slide with it: the next step's finger
// stays where that step puts it, opaque, and the next slide starts clean.
TEST_F(NoviceGuide, AnEndedGestureLeavesNoSlideToCarryTheNextFinger) {
    engine::RectTransform* table = Card("table", 0.f, 100.f, 400.f, 200.f);
    tutorialManager::Hooks hooks;
    hooks.findObject = [table](const std::string& path) -> engine::GameObject* {
        return path == noviceGuide_view::kTableArea ? table->gameObject() : nullptr;
    };
    tutorialManager::SetHooks(hooks);
    engine::RectTransform* card = Card("card", -300.f, -200.f);
    engine::RectTransform* dest = Card("dest", 200.f, -200.f);
    engine::RectTransform* button = Card("button", 400.f, 200.f);  // top centre (400, 260)
    struct Case {
        const char* name;
        std::function<void()> begin, end;
    };
    // The lambdas capture by reference and run only inside this test, while the view and the cards
    // still exist.
    const Case cases[] = {
        {"move", [&] { view->MoveCardAnimationBegin(card, dest); }, [&] { view->MoveCardAnimationEnd(); }},
        {"discard", [&] { view->PokeCardAnimationBegin(card); }, [&] { view->PokeCardAnimationEnd(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.begin();
        // Past the 0.5 s wait and before either slide ends, at 1.5 s for the move and 2.0 s for
        // the discard.
        Run(0.8);  // sliding
        c.end();
        view->NormalClickAnimationBegin(button, true, {0.f, 0.f});
        // Outlasts what was left of either slide (0.7 s and 1.2 s) and also reaches the point
        // where the next cycle would have begun, so a surviving tween or a surviving repeat would
        // show.
        Run(2.0);
        EXPECT_TRUE(Near(At(view->finger_tr), {400.f, 260.f})) << "still on the button";
        auto* group = view->finger_tr->gameObject()->GetComponent<engine::CanvasGroup>();
        // An object without a CanvasGroup is drawn opaque, so a missing one counts as alpha 1.
        EXPECT_EQ(group ? group->alpha : 1.f, 1.f) << "not faded";
        view->NormalClickAnimationEnd();
    }
}

// An arrow follows its card until the card rests: a card still flying into
// the hand when the step begins gets its arrow where it lands.
TEST_F(NoviceGuide, AGroupArrowEndsOverTheCardWhereItComesToRest) {
    engine::RectTransform* card = Card("flying", 300.f, 200.f);
    view->GroupCardAnimationBegin({card});
    // Arrows are filed under the instance id of their card's object; at() throws if the card got
    // no arrow.
    engine::RectTransform* arrow = view->_groupCardArrowDic.at(card->gameObject()->InstanceId()).Get();
    ASSERT_NE(arrow, nullptr);
    Run(0.2);
    card->anchoredPosition = {-100.f, 0.f};  // landed: top-left (-140, 60)
    // Thirty frames make a whole second, one full bob up and down. The arrow must be on the landed
    // card from the first frame on, with x fixed and y kept between the corner at 60 and the peak
    // at 110.
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_NEAR(arrow->anchoredPosition.x, -140.f, 0.5f);
        EXPECT_GE(arrow->anchoredPosition.y, 60.f - 0.5f);
        EXPECT_LE(arrow->anchoredPosition.y, 110.f + 0.5f);
    }
    view->GroupCardAnimationEnd();
}

// Arrows start at each card's top-left corner, so the card at (-100, 0) gets its arrow at (-140,
// 60). The test then goes through bobbing, toggling by message, a card outside the group and
// replacement by a new group.
TEST_F(NoviceGuide, EachGroupCardGetsAnArrowThatItsClicksToggle) {
    std::vector<engine::RectTransform*> cards = {Card("a", -100.f, 0.f), Card("b", 0.f, 0.f), Card("c", 100.f, 0.f)};
    view->GroupCardAnimationBegin(cards);
    ASSERT_EQ(view->_groupCardArrowDic.size(), 3u);
    for (engine::RectTransform* card : cards) {
        engine::RectTransform* arrow = view->_groupCardArrowDic.at(card->gameObject()->InstanceId()).Get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(Near(At(arrow), {card->anchoredPosition.x - 40.f, 60.f}));
        EXPECT_NEAR(arrow->localScale.x, 0.8f, kNear);
        EXPECT_TRUE(arrow->gameObject()->activeSelf());
    }
    engine::RectTransform* first = view->_groupCardArrowDic.at(cards[0]->gameObject()->InstanceId()).Get();
    Run(0.5);
    EXPECT_NEAR(first->anchoredPosition.y, 110.f, 2.f) << "bobbing 50 up";
    // A missing CanvasGroup counts as fully visible, since an arrow that was never hidden may not
    // have one.
    auto alpha = [](engine::RectTransform* rt) {
        auto* g = rt->gameObject()->GetComponent<engine::CanvasGroup>();
        return g ? g->alpha : 1.f;
    };
    // The hand posts each click on a card; the overlay ends the message's delivery.
    test::BusRecorder later({eMsg::eRefreshTutorialArrowWhenGroupCards});
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, cards[0]->gameObject());
    EXPECT_EQ(alpha(first), 0.f) << "selected: hidden";
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, cards[0]->gameObject());
    EXPECT_EQ(alpha(first), 1.f) << "deselected: shown again";
    EXPECT_EQ(later.Count(eMsg::eRefreshTutorialArrowWhenGroupCards), 0);

    test::LogCapture log;
    // This card was never passed to GroupCardAnimationBegin, so it has no arrow to toggle and the
    // overlay logs an error instead.
    engine::RectTransform* other = Card("other", 300.f, 0.f);
    MsgMgr::Instance().SendMsg(0, eMsg::eRefreshTutorialArrowWhenGroupCards, other->gameObject());
    EXPECT_TRUE(log.Has("设置组牌数据出错"));

    // A new group stops the old arrows where they are; they stay on screen.
    view->GroupCardAnimationBegin({cards[2]});
    // Read right after the new group begins and compared exactly below: even a slight further bob
    // would fail the test.
    const float stopped = first->anchoredPosition.y;
    Run(0.3);
    EXPECT_EQ(first->anchoredPosition.y, stopped);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The dictionary follows the new group alone. The old arrows are no longer in it, though their
    // objects still exist, which is why the pointer taken earlier can still be read.
    EXPECT_EQ(view->_groupCardArrowDic.size(), 1u);
}

// Reports carry a game type derived from the tutorial type (0 gives 2, while 2 and 3 both give 3)
// and a button code: 0 for opening the dialog, 2 for continuing, 1 for ending.
TEST_F(NoviceGuide, TheLeaveDialogReportsOpeningContinuingAndEnding) {
    const struct {
        int32_t type;
        int32_t gameType;
    } types[] = {{0, 2}, {2, 3}, {3, 3}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        tutorialManager::Instance().mTutorialType = t.type;
        Click(view->btnLeave_tr->gameObject());
        EXPECT_TRUE(Active(view->noviceGuideLeaveView_tr));
        auto report = Last<role::BeginnerOver>(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER);
        EXPECT_EQ(report.gametype(), t.gameType);
        EXPECT_EQ(report.buttonclick(), 0);
        Run(0.3);
        Click(view->btnPopContinue_tr->gameObject());
        report = Last<role::BeginnerOver>(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER);
        EXPECT_EQ(report.gametype(), t.gameType);
        EXPECT_EQ(report.buttonclick(), 2);
        EXPECT_TRUE(Active(view->noviceGuideLeaveView_tr)) << "closing";
        Run(0.5);
        EXPECT_FALSE(Active(view->noviceGuideLeaveView_tr));
    }
    // The back key opens it too.
    const size_t before = web->Count(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER);
    // A true result marks the back key as handled by the overlay.
    EXPECT_TRUE(view->HandleMsg(0, eMsg::eAndroidBack, {}));
    EXPECT_TRUE(Active(view->noviceGuideLeaveView_tr));
    EXPECT_EQ(web->Count(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER), before + 1);

    // Ending reports at once and ends the tutorial once the dialog has closed.
    tutorialManager::Instance().mTutorialType = 0;
    // Without this the closing check that the tutorial is over would hold from the start and prove
    // nothing. The dialog is still open from the back key, so it is not opened again.
    tutorialManager::Instance().MarkTutorialBegin();
    Run(0.3);
    // Calls the listener directly, with no Run or Frame before the checks, so the report must go
    // out in the click itself. The temporary event data lives until the end of this statement,
    // which covers the call.
    EventListener::get(view->btnPopClose_tr->gameObject())->OnPointerClick(*std::make_unique<engine::PointerEventData>());
    const auto report = Last<role::BeginnerOver>(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER);
    EXPECT_EQ(report.gametype(), 2);
    EXPECT_EQ(report.buttonclick(), 1);
    EXPECT_TRUE(tutorialManager::Instance().IsInTutorial());
    // The tutorial is still running right after the click and ends only once the dialog has had
    // time to close.
    Run(0.5);
    EXPECT_FALSE(tutorialManager::Instance().IsInTutorial());
}

// The recorder is created after SetUp has opened the first overlay, so it counts only what the
// second one posts: its own pointer on creation and a null pointer on destruction.
TEST_F(NoviceGuide, ItAnnouncesItselfWhenMadeAndItsGoingWhenDestroyed) {
    test::BusRecorder bus({eMsg::eGetTutorialViwIns});
    auto* second = Open<noviceGuide_view>(noviceGuide_view::kViewName);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(bus.Count(eMsg::eGetTutorialViwIns), 1);
    // any_cast needs the exact stored type, so the message must carry an ITutorialOverlay pointer,
    // not one to the concrete view. The same holds for the null pointer sent at the end.
    EXPECT_EQ(std::any_cast<ITutorialOverlay*>(bus.extras[0]), static_cast<ITutorialOverlay*>(second));
    UI().CloseView(noviceGuide_view::kViewName, second);
    // The farewell is checked one frame after the close, by which time the view must have been
    // destroyed.
    Frame();
    ASSERT_EQ(bus.Count(eMsg::eGetTutorialViwIns), 2);
    EXPECT_EQ(std::any_cast<ITutorialOverlay*>(bus.extras[1]), nullptr);
}

}  // namespace
}  // namespace poke
