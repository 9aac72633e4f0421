/*
 * Opens message boxes through the UI manager, presses their buttons and checks which actions and
 * sounds follow, and in what order. Sounds and marked actions go into one log, so a single
 * comparison pins both content and order. A box is picked up as the last notice view and kept in a
 * handle that turns empty once the box is destroyed, which is how closing is observed. The last
 * tests check the templates that boxes and other views are built from.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/content/assets/PublishType.h"
#include "client/core/CustomDebugWriter.h"
#include "client/ui/UIManager.h"
#include "client/ui/comPopWindow_view.h"
#include "client/ui/messagebox_model.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/Text.h"
#include "tests/core/WrittenLog.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

using poke::comPopWindow_view;

struct MessageBox : test::UiScene {
    std::vector<std::string> log;  // actions and sounds in the order they happened
    void SetUp() override {
        UiScene::SetUp();
        // Installed after the base set-up, this player turns each sound into a log line.
        poke::UiSound::SetPlayer([this](int id) { log.push_back("sound " + std::to_string(id)); });
    }
    poke::UIManager::Action Mark(std::string what) {
        // The name is captured by value, because the action runs long after Mark has returned.
        return [this, what] { log.push_back(what); };
    }
    engine::Handle<comPopWindow_view> LastBox() {
        auto notices = UI().NoticeViews();
        // The handle is empty when there are no notices or the newest one is of another type.
        return engine::Handle<comPopWindow_view>(
            notices.empty() ? nullptr : dynamic_cast<comPopWindow_view*>(notices.back()));
    }
    static float X(engine::GameObject* node) { return engine::RectTransform::Of(node)->localPosition().x; }
};

TEST_F(MessageBox, ButtonsAndTextsFollowTheArguments) {
    // The arguments are title, body, confirm action and label, cancel action and label, then close
    // action.
    UI().OpenMessageBox("Title", "Body", Mark("sure"), "Yes", nullptr, "No", nullptr);
    auto box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title_txt->text(), "Title");
    EXPECT_EQ(box->content_txt->text(), "Body");
    EXPECT_EQ(box->sureLabel_txt->text(), "Yes");
    EXPECT_FALSE(box->btnCancel_tr->activeSelf());  // a label alone brings no cancel button
    // Without a cancel button the confirm button stands in the middle at 0. With one it moves
    // aside to 181, as the second box shows.
    EXPECT_FLOAT_EQ(X(box->btnSure_tr), 0.f);

    UI().OpenMessageBox("", "", nullptr, "", Mark("cancel"), "Later", nullptr);
    auto two = LastBox();
    EXPECT_TRUE(two->btnCancel_tr->activeSelf());
    EXPECT_FLOAT_EQ(X(two->btnSure_tr), 181.f);
    EXPECT_EQ(two->cancelLabel_txt->text(), "Later");
    EXPECT_EQ(two->sureLabel_txt->text(), "OK");  // an empty label keeps the template's
    // The first box is still open, and a newer box sorts one above it.
    EXPECT_EQ(two->GetSortingOrder(), box->GetSortingOrder() + 1);
}

TEST_F(MessageBox, ConfirmPlaysItsSoundRunsOnceAndClosesAfterTheAnimation) {
    // Kept apart from the log, so the life of the box and the effects of its buttons are compared
    // separately.
    std::vector<std::string> seen;
    UI().OpenMessageBoxExtention(
        "", "", Mark("sure"), "", nullptr, "", nullptr,
        [&](comPopWindow_view* b) { seen.push_back(b ? "appeared" : "none"); },
        [&](comPopWindow_view*) { seen.push_back("destroyed"); });
    auto box = LastBox();
    ASSERT_TRUE(box);
    Run(0.3);
    Click(box->btnSure_tr);
    // Only the first press may act. The box stays up while it closes, so it has to ignore this tap
    // and the close button after it.
    Click(box->btnSure_tr);  // a double tap
    Click(box->btnClose_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 40", "sure"}));
    Run(0.2);
    EXPECT_TRUE(box);  // still fading
    // The box goes away between 0.2 and 0.5 s after the first press. The handle then turns empty,
    // and the destroy callback has run once.
    Run(0.3);
    EXPECT_FALSE(box);
    EXPECT_TRUE(UI().NoticeViews().empty());
    EXPECT_EQ(seen, (std::vector<std::string>{"appeared", "destroyed"}));
}

// What a person's tap does: a pointer down and up at the button's centre on
// screen, through the event system and the view's canvas.
TEST_F(MessageBox, TapOnTheScreenReachesTheButton) {
    // The event system must exist before current() is used to inject the pointer.
    world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::UIScreen::SetSize(1280, 720);
    UI().OpenMessageBox("", "", Mark("sure"), "", nullptr, "", nullptr);
    auto box = LastBox();
    ASSERT_TRUE(box);
    Run(0.3);
    auto* rect = engine::RectTransform::Of(box->btnSure_tr);
    auto* canvas = box->gameObject()->GetComponent<engine::Canvas>();
    ASSERT_TRUE(rect && canvas);
    // World corners depend on the root's transform, so it is brought up to date before they are
    // read.
    canvas->rootCanvas()->UpdateRootTransform();
    const auto corners = rect->GetWorldCorners();
    // An overlay canvas is converted without a camera, any other mode with the root canvas's own.
    const engine::Camera* camera = canvas->rootCanvas()->renderMode == engine::RenderMode::ScreenSpaceOverlay
                                       ? nullptr
                                       : canvas->rootCanvas()->worldCamera.Get();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (600, 200) and
    // (680, 240) give (640, 220).
    const glm::vec2 at = engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f).value();
    engine::EventSystem::current()->InjectPointerDown(at);
    engine::EventSystem::current()->InjectPointerUp(at);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 40", "sure"}));
}

TEST_F(MessageBox, CloseRunsItsActionBeforeTheSoundAndFallsBackToCancel) {
    // With no close action given, the backdrop runs the cancel action. Closing logs the action
    // before the sound, the reverse of the confirm button.
    UI().OpenMessageBox("", "", Mark("sure"), "", Mark("cancel"), "", nullptr);
    Click(LastBox()->bgmask_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"cancel", "sound 40"}));

    log.clear();
    // A close action of its own wins over cancel.
    UI().OpenMessageBox("", "", nullptr, "", Mark("cancel"), "", Mark("close"));
    Click(LastBox()->btnClose_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "sound 40"}));

    log.clear();
    // The cancel button runs the same action as the fallback above, but plays its sound first.
    UI().OpenMessageBox("", "", nullptr, "", Mark("cancel"), "", nullptr);
    Click(LastBox()->btnCancel_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 40", "cancel"}));
}

TEST_F(MessageBox, TutorialFilterReachesEveryButtonOfTheBox) {
    UI().OpenMessageBox("", "", Mark("sure"), "", Mark("cancel"), "", Mark("close"));
    auto box = LastBox();
    OnlyClicks({box->btnCancel_tr});
    // Blocked presses leave neither a sound nor an action, and they do not close the box, so
    // cancel still works afterwards.
    for (auto* node : {box->btnSure_tr, box->btnClose_tr, box->bgmask_tr}) Click(node);
    EXPECT_TRUE(log.empty());
    Click(box->btnCancel_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 40", "cancel"}));
}

TEST_F(MessageBox, BackKeyClosesAtOnceWithoutActionsButRunsTheDestroyCallback) {
    int destroyed = 0;
    UI().OpenMessageBoxExtention("", "", Mark("sure"), "", Mark("cancel"), "", Mark("close"), nullptr,
                                 [&](comPopWindow_view*) { ++destroyed; });
    auto box = LastBox();
    // The box is gone when this call returns, with no closing animation to wait for. No button
    // action or sound runs, but the owner still hears of the end.
    UI().BackBefore();
    EXPECT_FALSE(box);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(MessageBox, FailingAppearCallbackIsLoggedAndTheBoxStillWorks) {
    // Creates the log writer before the failure, so the error line looked for below can be
    // written.
    poke::CustomDebugWriter::Instance();
    // The appear callback runs inside the open call: its error is already logged with no frame
    // run. The exception must not escape, or the box would be left half opened.
    UI().OpenMessageBoxExtention(
        "", "", Mark("sure"), "", nullptr, "", nullptr,
        [](comPopWindow_view*) { throw std::runtime_error("boom"); }, nullptr);
    auto box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(poke::test::WrittenErrorLine("failed to run the box's appear callback: boom"));
    Click(box->btnSure_tr);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 40", "sure"}));
}

TEST_F(MessageBox, ModelTemplateCarriesEveryPart) {
    auto* go = poke::messagebox_model::CreateOb(nullptr);
    ASSERT_NE(go, nullptr);
    auto* model = go->AddComponent<poke::messagebox_model>();
    // Init is what finds the parts, so the pointers are checked only after it.
    model->Init();
    EXPECT_NE(model->back_tr, nullptr);
    EXPECT_NE(model->OkBtn_txt, nullptr);
    EXPECT_NE(model->NoBtn_txt, nullptr);
    EXPECT_NE(model->btnClose_tr, nullptr);
    EXPECT_NE(model->content_txt, nullptr);
}

}  // namespace

namespace {

// The shipped templates, through the asset manager as the app loads them.
TEST_F(MessageBox, ShippedTemplatesLoadThroughTheAssetManager) {
    // The publish type is global, so it is saved here and put back at the end for the tests that
    // follow.
    const auto prior = poke::PublishTypeHolder::Get();
    poke::PublishTypeHolder::Set(poke::PublishType::MobileLocal);
    // With no template source set, CreateUI has to go through the asset manager.
    poke::UIManager::SetTemplateSource(nullptr);
    for (const char* name :
         {"comPopWindow_view", "top_view", "tipsMessage", "msg_hide_view", "messagebox_model"})
        EXPECT_NE(UI().CreateUI(name), nullptr) << name;
    UI().OpenMessageBox("t", "c", nullptr, "", nullptr, "", nullptr);
    EXPECT_EQ(UI().NoticeViews().size(), 1u);
    poke::PublishTypeHolder::Set(prior);
}

}  // namespace
}  // namespace poke
