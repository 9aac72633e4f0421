#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/FontMetrics.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

// A form on a canvas, run by a script as `cardroom --drive` runs one.
class DriverRun : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        auto& world = engine::World::Instance();
        events = world.CreateObject("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = world.CreateObject("Form");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        canvas->GetComponent<engine::Canvas>()->UpdateRootTransform();
        renderer.SetKind(engine::RendererKind::Software);
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    engine::Text* AddText(engine::GameObject* parent, const std::string& name, const std::string& shown) {
        auto* go = engine::World::Instance().CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 40.f};
        auto* text = go->AddComponent<engine::Text>();
        text->SetText(shown);
        return text;
    }
    engine::InputField* AddField(const std::string& name, engine::InputField::ContentType type) {
        auto* go = engine::World::Instance().CreateObject(name, canvas);
        go->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 40.f};
        go->AddComponent<engine::Image>();
        auto* field = go->AddComponent<engine::InputField>();
        field->textComponent = engine::Handle<engine::Text>(AddText(go, "Text", ""));
        field->SetContentType(type);
        field->onValueChanged.AddListener([this, name](const std::string& t) { changes.push_back(name + ": " + t); });
        field->onEndEdit.AddListener([this, name](const std::string& t) { ends.push_back(name + ": " + t); });
        return field;
    }

    // Runs the script to its end; its exit status.
    int Run(const std::string& script) {
        auto steps = Driver::Parse(script);
        EXPECT_TRUE(steps) << steps.error().message;
        if (!steps) return -1;
        Driver driver(std::move(*steps));
        driver.Start(renderer);
        for (int frame = 0; frame < 60 && !driver.Finished(); ++frame) engine::Engine::Instance().Step(1.0 / 30);
        EXPECT_TRUE(driver.Finished());
        return driver.ExitCode();
    }

    engine::EventSystem* events = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Renderer renderer;
    std::vector<std::string> changes, ends;
};

// `type` types into the field as a keyboard does, a character at a time
// through the field's own input (its checks refuse what they refuse), and
// ends the edit as a tap elsewhere does: the end-edit callback runs once,
// with what the field kept, and nothing stays selected.
TEST_F(DriverRun, TypeEntersEachCharacterThroughTheFieldAndEndsTheEdit) {
    auto* amount = AddField("amount", engine::InputField::ContentType::IntegerNumber);
    auto* name = AddField("name", engine::InputField::ContentType::Standard);
    name->SetText("old ");
    changes.clear();
    EXPECT_EQ(Run("type Form/amount \"1a2-3\"\n"
                  "type Form/name \"Ravi Kumar\"\n"
                  "type Form/amount \"\"\n"
                  "quit 0\n"),
              0);
    EXPECT_EQ(amount->text(), "123");
    EXPECT_EQ(name->text(), "old Ravi Kumar");
    EXPECT_EQ(changes, (std::vector<std::string>{"amount: 1", "amount: 12", "amount: 123", "name: old R",
                                                 "name: old Ra", "name: old Rav", "name: old Ravi", "name: old Ravi ",
                                                 "name: old Ravi K", "name: old Ravi Ku", "name: old Ravi Kum",
                                                 "name: old Ravi Kuma", "name: old Ravi Kumar"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"amount: 123", "name: old Ravi Kumar", "amount: 123"}));
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(amount->isFocused());
}

// A field that is not there, switched off, read-only or not interactable is
// waited for, and the step fails naming why.
TEST_F(DriverRun, TypeWaitsForAFieldThatTakesTyping) {
    struct Case {
        const char* what;
        const char* said;
    };
    const Case cases[] = {
        {"missing", "an active input field at \"Form/amount\""},
        {"inactive", "an active input field at \"Form/amount\""},
        {"read-only", "; it takes no typing"},
        {"not interactable", "; it takes no typing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ends.clear();
        const std::string what = c.what;
        if (what != "missing") {
            auto* field = AddField("amount", engine::InputField::ContentType::Standard);
            if (what == "inactive") field->gameObject()->SetActive(false);
            if (what == "read-only") field->readOnly = true;
            if (what == "not interactable") field->SetInteractable(false);
        }
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run("type Form/amount \"abc\" within 3\nquit 0\n"), 1);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("step 1 (line 1) failed: type Form/amount \"abc\" within 3"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_TRUE(ends.empty());
    }
}

// A failed step's dump of the visible texts gives a private text's path and
// length, never the text; other texts show as they are.
TEST_F(DriverRun, AFailedStepsDumpNamesAPrivateTextByItsLengthAlone) {
    AddText(canvas, "title", "Bank details");
    engine::Text* account = AddText(canvas, "account", "123456789012");
    account->SetPrivate(true);
    engine::Text* holder = AddText(canvas, "holder", "Ravi Kumar Rao");
    holder->SetPrivate(true);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run("wait view kyc_view within 2\n"), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"Bank details\" at Form/title"), std::string::npos) << said;
    EXPECT_NE(said.find("(private text, 12 characters) at Form/account"), std::string::npos) << said;
    EXPECT_NE(said.find("(private text, 14 characters) at Form/holder"), std::string::npos) << said;
    EXPECT_EQ(said.find("123456789012"), std::string::npos) << said;
    EXPECT_EQ(said.find("Ravi"), std::string::npos) << said;

    // The same for whoever asks what the screen holds.
    for (const auto& [path, shown] : Driver::VisibleTexts()) {
        EXPECT_EQ(shown.find("123456789012"), std::string::npos) << path;
        EXPECT_EQ(shown.find("Ravi"), std::string::npos) << path;
    }
}

// Lays itself out by its text's width in the late update, as a chat row puts its line beside its name; notes
// whether the screenshot was already written when it first measured with the font's own metrics.
struct MeasuresLate : engine::Component {
    engine::Text* text = nullptr;
    std::filesystem::path shot;
    bool measuredWithFontBeforeShot = false;
    bool measuredWithFontAfterShot = false;
    void LateUpdate() override {
        if (!text || &text->metrics() == engine::FixedAdvanceMetrics::Default().get()) return;
        (std::filesystem::exists(shot) ? measuredWithFontAfterShot : measuredWithFontBeforeShot) = true;
    }
};

// A headless run draws nothing between screenshots, so a text made since the last one has the font's metrics
// only from the screenshot on: the picture waits a frame, for what is laid out by them to be laid out again.
TEST_F(DriverRun, AScreenshotWaitsAFrameForTextsThatHaveJustTakenTheFontsMetrics) {
    if (!renderer.fonts()) GTEST_SKIP() << "no font on this machine";
    auto* row = AddText(canvas, "row", "Guest_10001");
    auto* late = row->gameObject()->AddComponent<MeasuresLate>();
    late->text = row;
    late->shot = std::filesystem::path(::testing::TempDir()) / "driver-late-measure.png";
    std::filesystem::remove(late->shot);
    EXPECT_EQ(Run("screenshot " + late->shot.string() + "\nwait frames 2\nquit 0\n"), 0);
    EXPECT_TRUE(std::filesystem::exists(late->shot));
    EXPECT_TRUE(late->measuredWithFontBeforeShot) << "the row was drawn as it was laid out by the stand-in metrics";
    std::filesystem::remove(late->shot);
}

// A view that counts its showings.
class ShownView : public UIBase {
public:
    static inline int shows = 0;
    void OnShow(const ViewArgs& objs) override {
        ++shows;
        UIBase::OnShow(objs);
    }
};

// `open VIEW` opens the view through the view manager, as a game outside this client does: the next
// steps find it open. A name the manager cannot open fails the step at once with the manager's reason,
// and the steps after it do not run.
struct DriverOpen : test::UiScene {
    void SetUp() override {
        UiScene::SetUp();
        UIManager::RegisterView<ShownView>("offer_view");
        bareViews = {"offer_view"};
        ShownView::shows = 0;
        renderer.SetKind(engine::RendererKind::Software);
    }
    int Run(const std::string& script) {
        auto steps = Driver::Parse(script);
        EXPECT_TRUE(steps) << steps.error().message;
        if (!steps) return -1;
        Driver driver(std::move(*steps));
        driver.Start(renderer);
        for (int frame = 0; frame < 30 && !driver.Finished(); ++frame) Frame();
        EXPECT_TRUE(driver.Finished());
        return driver.ExitCode();
    }
    engine::Renderer renderer;
};

TEST_F(DriverOpen, OpensAViewByNameForTheStepsAfterIt) {
    EXPECT_EQ(Run("open offer_view\nwait view offer_view within 2\nquit 0\n"), 0);
    EXPECT_EQ(Driver::OpenViews(), std::vector<std::string>{"offer_view"});
    EXPECT_EQ(ShownView::shows, 1);
}

TEST_F(DriverOpen, AViewThatDoesNotOpenFailsTheStepAtOnce) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run("open missing_view within 20\nopen offer_view\nquit 0\n"), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("step 1 (line 1) failed: open missing_view within 20"), std::string::npos) << said;
    EXPECT_NE(said.find("the view \"missing_view\" to open; "), std::string::npos) << said;
    EXPECT_EQ(ShownView::shows, 0);
    EXPECT_TRUE(Driver::OpenViews().empty());
}

}  // namespace
}  // namespace poke
