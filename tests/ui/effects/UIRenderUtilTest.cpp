/*
 * Checks how UIRenderUtil switches UI elements between material variants and how it dims the
 * screen. A variant's name ends in an underscore and a number whose bits are its flags; changing
 * one bit swaps the element onto a material named for the new number, with matching shader
 * keywords. Materials that elements are switched away from are recorded and reused. Dimming runs
 * separately: an eUIBacking message fades a global tint and a plate image together. The tests
 * build small element trees and read back names, keywords and pointers.
 */
#include <memory>

#include "client/core/MsgMgr.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

using poke::UIRenderUtil;
using test::Effects;

// The name alone carries the flags; no keyword is enabled here, even for a name such as
// Custom/UI/Default_6.
std::shared_ptr<engine::Material> Named(const std::string& name,
                                        const std::string& shader = "Custom/UI/Default") {
    auto m = std::make_shared<engine::Material>(shader);
    m->name = name;
    return m;
}

struct RenderUtil : Effects {
    engine::World& world = engine::World::Instance();
    // Returns the Image; its object is reached through gameObject(). A null parent gives an
    // element that stands alone.
    engine::Image* AddImage(const std::string& name, engine::GameObject* parent) {
        auto* go = world.CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Image>();
    }
};

// The whole text after the last underscore has to be a number. So a_b_4 gives 4, while Text_x1,
// Mixed_4x and an empty ending give 0, the same as having no flags.
TEST_F(RenderUtil, FlagsAreReadFromTheEndOfTheMaterialName) {
    struct Case {
        const char* name;
        int flags;
    } cases[] = {{"Custom/UI/Default_3", 3},
                 {"Whatever_6", 6},
                 {"NoUnderscore", 0},
                 {"Trailing_", 0},
                 {"Text_x1", 0},
                 {"a_b_4", 4},
                 {"Mixed_4x", 0}};
    for (const auto& c : cases) {
        auto m = Named(c.name);
        EXPECT_EQ(UIRenderUtil::GetCurrentInfo(m.get()), c.flags) << c.name;
    }
    EXPECT_EQ(UIRenderUtil::GetCurrentInfo(nullptr), 0);
}

TEST_F(RenderUtil, GetControlSetsOrClearsOnlyTheNoControlBit) {
    // The bit is worth 2: 5 is 101 in binary and becomes 111, which is 7; clearing it in 7 gives 5
    // again, and clearing it in 1 changes nothing.
    EXPECT_EQ(UIRenderUtil::GetControl(5, true), 7);
    EXPECT_EQ(UIRenderUtil::GetControl(7, false), 5);
    EXPECT_EQ(UIRenderUtil::GetControl(1, false), 1);
}

TEST_F(RenderUtil, CreationSetsGlobalColoursAndSubscribes) {
    // The first call creates the object, and that sets the colours and subscribes. Release has to
    // undo the subscription, or a later message would reach an object that is gone.
    UIRenderUtil::Instance();
    auto& g = poke::UIShaderGlobals::Instance();
    EXPECT_EQ(g.GetGlobalColor("_UIMulCol"), (engine::Color{0.5f, 0.5f, 0.5f, 1.f}));
    EXPECT_EQ(g.GetGlobalColor("_UIControlColor"), engine::Color::White());
    EXPECT_EQ(poke::MsgMgr::Instance().SubscriberCount(poke::eMsg::eUIBacking), 1);
    UIRenderUtil::StaticRelease();
    EXPECT_EQ(poke::MsgMgr::Instance().SubscriberCount(poke::eMsg::eUIBacking), 0);
}

TEST_F(RenderUtil, GreyThenUngreyRestoresTheSharedMaterial) {
    auto& util = UIRenderUtil::Instance();
    auto* root = world.CreateObject("root");
    auto shared = Named("Custom/UI/Default_0");
    auto* a = AddImage("a", root);
    auto* b = AddImage("b", root);
    a->SetMaterial(shared);
    b->SetMaterial(shared);

    util.GrayAll(a->gameObject(), true);
    util.GrayAll(b->gameObject(), true);
    auto greyA = a->material();
    auto greyB = b->material();
    // Nothing records a fresh variant, so each switch makes its own copy.
    EXPECT_NE(greyA, greyB);
    EXPECT_EQ(greyA->name, "Custom/UI/Default_1");
    EXPECT_TRUE(greyA->IsKeywordEnabled("GRAY"));
    // Other elements still draw with the shared material, so greying has to work on a copy and
    // leave this one as it was.
    EXPECT_FALSE(shared->IsKeywordEnabled("GRAY"));

    util.GrayAll(a->gameObject(), false);
    // Going back to flags 0 must find the very same material again. A fresh copy with an equal
    // name would pass by eye but break sharing.
    EXPECT_EQ(a->material(), shared);

    // a's grey copy was recorded when a was switched back: a third element reuses it.
    auto* c = AddImage("c", root);
    c->SetMaterial(shared);
    util.GrayAll(c->gameObject(), true);
    EXPECT_EQ(c->material(), greyA);
}

TEST_F(RenderUtil, ChangeAllReachesInactiveChildrenAndTexts) {
    auto& util = UIRenderUtil::Instance();
    auto* root = world.CreateObject("root");
    auto* img = AddImage("img", root);
    // Inactive elements are changed as well, since otherwise they would show the old look when
    // activated later.
    img->gameObject()->SetActive(false);
    auto* txtGo = world.CreateObject("txt", root);
    txtGo->AddComponent<engine::RectTransform>();
    auto* txt = txtGo->AddComponent<engine::Text>();

    // The multiply-colour flag is worth 4, which is where the 4 in the names below comes from.
    util.ChangeAll(root, UIRenderUtil::eMulColor, true);
    // Elements without a material get one on the default additive shader,
    // named after "no material".
    EXPECT_EQ(img->material()->name, "null_4");
    EXPECT_EQ(img->material()->shaderName(), "Custom/UI/DefaultETC1Add");
    EXPECT_TRUE(img->material()->IsKeywordEnabled("MULCOL"));
    EXPECT_EQ(txt->material()->name, "null_4");
    EXPECT_TRUE(txt->material()->IsKeywordEnabled("MULCOL"));
}

TEST_F(RenderUtil, ExistingFlagsAreKeptWhenOneBitChanges) {
    auto& util = UIRenderUtil::Instance();
    auto* img = AddImage("img", nullptr);
    img->SetMaterial(Named("Custom/UI/Default_6"));
    util.GrayAll(img->gameObject(), true);
    auto m = img->material();
    // 6 is 2 + 4 and grey adds 1, giving 7. The starting material had no keywords enabled, so the
    // two older ones must be derived from the number in its name and not copied from it.
    EXPECT_EQ(m->name, "Custom/UI/Default_7");
    EXPECT_TRUE(m->IsKeywordEnabled("GRAY"));
    EXPECT_TRUE(m->IsKeywordEnabled("NOCONTROL"));
    EXPECT_TRUE(m->IsKeywordEnabled("MULCOL"));
}

TEST_F(RenderUtil, MissingTransformIsLoggedAndChangesNothing) {
    auto& util = UIRenderUtil::Instance();
    util.ChangeAll(nullptr, UIRenderUtil::eGray, true);
    // This object has no RectTransform, although its child has one. That counts as a missing
    // transform: it is logged like the null pointer before it, and the walk does not go down to
    // the child.
    auto* dead = world.CreateObject("null");
    AddImage("child", dead);
    util.GrayAll(dead, true);
    ASSERT_EQ(Complaints().size(), 2u);
    EXPECT_NE(Complaints()[0].find("hight light transform is null!!!"), std::string::npos);
    EXPECT_FALSE(dead->children()[0]->GetComponent<engine::Image>()->hasCustomMaterial());
}

TEST_F(RenderUtil, ChangeAllColorSetsEveryElement) {
    auto& util = UIRenderUtil::Instance();
    auto* root = world.CreateObject("root");
    auto* a = AddImage("a", root);
    auto* b = AddImage("b", root);
    b->gameObject()->SetActive(false);
    engine::Color red{1.f, 0.f, 0.f, 1.f};
    util.ChangeAllColor(root, red);
    EXPECT_EQ(a->color(), red);
    EXPECT_EQ(b->color(), red);
    util.ChangeAllColor(nullptr, red);  // nothing, no crash
}

TEST_F(RenderUtil, DimmingFadesTintAndPlateAndUndimmingRestoresAfterTheFade) {
    auto& util = UIRenderUtil::Instance();
    auto& g = poke::UIShaderGlobals::Instance();
    // Enabled first so that dimming can be seen to clear it and undimming to bring it back.
    g.EnableKeyword("NOCONTROL");
    auto* plate = AddImage("plate", nullptr);
    plate->SetColor({0.f, 0.f, 0.f, 0.f});
    plate->SetEnabled(false);
    // The plate is obtained through this function, so the utility needs no fixed knowledge of
    // where the image lives.
    util.SetPlateProvider([plate] { return plate; });

    // The message goes through MsgMgr and not to the utility directly, so this works only because
    // Instance() above has already subscribed.
    poke::MsgMgr::Instance().SendMsg(0, poke::eMsg::eUIBacking, true);
    EXPECT_TRUE(plate->enabled());
    EXPECT_FALSE(g.IsKeywordEnabled("NOCONTROL"));
    Frames(12);  // 0.4 s: past the 0.3 s fade
    EXPECT_NEAR(g.GetGlobalColor("_UIControlColor").r, 0.55f, 1e-4);
    EXPECT_NEAR(g.GetGlobalColor("_UIControlColor").b, 0.55f, 1e-4);
    EXPECT_NEAR(plate->color().a, 0.59f, 1e-4);

    poke::MsgMgr::Instance().SendMsg(0, poke::eMsg::eUIBacking, false);
    // The keyword and the plate keep their dimmed state until the fade ends. Switching them at
    // once would make the plate vanish and the tint jump instead of fading out.
    Frames(6);  // 0.2 s: still fading
    EXPECT_FALSE(g.IsKeywordEnabled("NOCONTROL"));
    EXPECT_TRUE(plate->enabled());
    Frames(6);
    EXPECT_TRUE(g.IsKeywordEnabled("NOCONTROL"));
    EXPECT_FALSE(plate->enabled());
    EXPECT_NEAR(g.GetGlobalColor("_UIControlColor").r, 1.f, 1e-4);
    EXPECT_NEAR(plate->color().a, 0.f, 1e-4);
}

TEST_F(RenderUtil, BackingWithoutAFlagIsIgnoredAndNotConsumed) {
    auto& util = UIRenderUtil::Instance();
    // The payload holds an int where a bool is expected. The handler logs it, leaves the keywords
    // alone and returns false, so the message is not taken as handled.
    EXPECT_FALSE(util.HandleMsg(0, poke::eMsg::eUIBacking, std::any(3)));
    EXPECT_FALSE(poke::UIShaderGlobals::Instance().IsKeywordEnabled("NOCONTROL"));
    EXPECT_EQ(Complaints().size(), 1u);
}

}  // namespace
}  // namespace poke
