/*
 * Exercises a dropdown that lists network environments and passes the chosen one to an injected
 * switch. A recording fake takes the switch's place, so a test can tell showing an environment
 * from setting one. The fixture builds a login_view object with a logic child; the chooser
 * component goes on the parent, and InitView builds the list under the child. The switch and the
 * template loader are set through static functions, so TearDown sets both back to null.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ui/selnet/SelNetManual.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/BuiltinTemplateSource.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Text.h"

namespace poke {
namespace {

// The game entry's environment, recorded.
struct FakeSwitch : INetConnectTypeSwitch {
    // This start value is the option at index 5, so choosing 0, 3 or 9 is a real change.
    eNetConnectType current = eNetConnectType::eInternet;
    std::vector<eNetConnectType> set;
    eNetConnectType NetConnectType() override { return current; }
    // Keeps the history and also moves current, so a later NetConnectType answers with the last
    // choice.
    void SetNetConnectType(eNetConnectType type) override {
        set.push_back(type);
        current = type;
    }
};

class SelNetManualTest : public ::testing::Test {
protected:
    engine::World& world = engine::World::Instance();
    // Shared with the chooser's static switch, so a test can change current before InitView and
    // read the record afterwards.
    std::shared_ptr<FakeSwitch> env = std::make_shared<FakeSwitch>();
    engine::GameObject* logicLayer = nullptr;

    void SetUp() override {
        // The world is a singleton, so objects of an earlier test would otherwise still be in it.
        world.Clear();
        engine::Log::SetEcho(false);
        UseTemplatesUnder("assets");
        SelNetManual::SetNetSwitch(env);
        auto* login = world.CreateObject("login_view");
        login->AddComponent<engine::RectTransform>();
        logicLayer = world.CreateObject("logic", login);
        logicLayer->AddComponent<engine::RectTransform>();
    }
    void TearDown() override {
        world.Clear();
        SelNetManual::SetNetSwitch(nullptr);
        engine::Template::SetLoader(nullptr);
        engine::Log::SetEcho(true);
    }
    // Replaces the loader for later template loads, so a test can switch sources halfway. A root
    // that does not exist makes InitView fail.
    static void UseTemplatesUnder(const std::string& root) {
        engine::Template::SetLoader(
            std::make_shared<engine::TemplateLoader>(engine::BuiltinTemplateSource::OverRoots({root})));
    }
    SelNetManual* AddChooser() { return logicLayer->parent()->AddComponent<SelNetManual>(); }
};

TEST_F(SelNetManualTest, ShowsEveryEnvironmentWithTheCurrentOneChosen) {
    env->current = eNetConnectType::eInternetTest;
    auto* chooser = AddChooser();
    ASSERT_TRUE(chooser->InitView(logicLayer));

    ASSERT_NE(chooser->root(), nullptr);
    EXPECT_EQ(chooser->root()->parent(), logicLayer);
    auto* rt = engine::RectTransform::Of(chooser->root());
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(0.f, 0.f));
    EXPECT_EQ(rt->localScale, glm::vec3(1.f, 1.f, 1.f));

    auto* drop = chooser->dropDown();
    ASSERT_NE(drop, nullptr);
    std::vector<std::string> texts;
    for (const auto& o : drop->options()) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"eLocal7", "eRemote10", "eLocal9", "eLocal202", "eLocalSelf",
                                               "eInternet", "eInternetTest", "eLocal129", "eReviewSever",
                                               "eTestAws01"}));
    // Counted from zero, eInternetTest is the seventh text in the list above, hence 6.
    EXPECT_EQ(drop->value(), 6);
    ASSERT_TRUE(drop->captionText);
    EXPECT_EQ(drop->captionText->text(), "eInternetTest");
    // Showing the current environment does not set it.
    EXPECT_TRUE(env->set.empty());
}

TEST_F(SelNetManualTest, ChoosingAnOptionSetsThatEnvironment) {
    auto* chooser = AddChooser();
    ASSERT_TRUE(chooser->InitView(logicLayer));
    const struct {
        int index;
        eNetConnectType type;
    } cases[] = {
        {0, eNetConnectType::eLocal7}, {3, eNetConnectType::eLocal202}, {9, eNetConnectType::eTestAws01}};
    for (const auto& c : cases) {
        chooser->dropDown()->SetValue(c.index);
        ASSERT_FALSE(env->set.empty());
        EXPECT_EQ(env->set.back(), c.type) << c.index;
    }
    // Three choices give three records, so a choice is set once and not repeated.
    EXPECT_EQ(env->set.size(), 3u);

    // An index outside the options changes nothing.
    for (int bad : {-1, 10}) chooser->OnNetChange(bad);
    EXPECT_EQ(env->set.size(), 3u);
}

TEST_F(SelNetManualTest, AChooserThatIsGoneNoLongerListens) {
    auto* chooser = AddChooser();
    ASSERT_TRUE(chooser->InitView(logicLayer));
    // A handle can be asked whether its object still exists, which the test needs after the
    // chooser is destroyed.
    engine::Handle<engine::Dropdown> drop = chooser->dropDown();
    // A second InitView builds a second list; the first one is let go.
    ASSERT_TRUE(chooser->InitView(logicLayer));
    // The first list still exists and takes the value, but its change must no longer reach the
    // switch.
    drop->SetValue(2);
    EXPECT_TRUE(env->set.empty());

    engine::Handle<engine::Dropdown> current = chooser->dropDown();
    world.Destroy(chooser);
    // Destroying the component leaves the dropdown in the scene, so a callback still attached to
    // it would call into a chooser that is gone.
    ASSERT_TRUE(current);
    current->SetValue(1);
    EXPECT_TRUE(env->set.empty());
}

TEST_F(SelNetManualTest, FailsSafelyWithoutItsTemplateOrTarget) {
    UseTemplatesUnder("no-such-folder");
    auto* chooser = AddChooser();
    EXPECT_FALSE(chooser->InitView(logicLayer));
    EXPECT_FALSE(chooser->InitView(nullptr));
    EXPECT_EQ(chooser->dropDown(), nullptr);

    UseTemplatesUnder("assets");
    SelNetManual::SetNetSwitch(nullptr);
    // The earlier failures do not stick: the same chooser succeeds once its template can be found.
    // With no switch to ask for the current environment, the list starts at index 0.
    ASSERT_TRUE(chooser->InitView(logicLayer));
    EXPECT_EQ(chooser->dropDown()->value(), 0);
    chooser->dropDown()->SetValue(5);  // logged, nothing to set
}

// Registering twice must leave the name usable. Create returns an owning pointer to a component
// outside the world, so this test needs no fixture.
TEST(SelNetManualRegistry, ScriptsCanAddTheChooserByName) {
    RegisterSelNetManual();
    RegisterSelNetManual();
    auto made = engine::ComponentRegistry::Create("poke.SelNetManual");
    EXPECT_NE(dynamic_cast<SelNetManual*>(made.get()), nullptr);
}

}  // namespace
}  // namespace poke
