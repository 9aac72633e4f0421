/*
 * Runs the toolbox's scene operations from script and checks the resulting objects: copying,
 * component lookup, layers, coordinates, scrolling, pop-ups and raycasts. Most tests build widgets
 * in C++, let a script find them by name, then compare either the text of the global r or the
 * objects themselves. A recurring rule is that nil and destroyed objects are passed over quietly,
 * while values of a wrong kind raise a script error. Animations advance only when a test steps the
 * engine.
 */
#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/IHeadImage.h"
#include "engine/lua/LuaClass.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/glue/toolbox/ToolboxFixture.h"

namespace poke {
namespace {

using test::ToolboxFixture;
using ToolboxSceneTest = ToolboxFixture;

TEST_F(ToolboxSceneTest, CreateAndInstantiate) {
    EXPECT_EQ(Eval("local o = LuaHelper.CreateSceneObject('made') r = o.name .. ':' .. tostring(o.transform "
                   "~= nil)"),
              "made:true");

    auto* tmpl = Widget("row");
    tmpl->AddComponent<engine::Text>()->SetText("label");
    tmpl->SetActive(false);
    Widget("holder");
    // Counted before the calls that lack a parent or a template, so a half-made copy left behind
    // would show.
    const size_t before = engine::World::Instance().ObjectCount();
    EXPECT_EQ(Eval("r = LuaHelper.Instantiate(nil, find('row'), {1, 2, 3}, {1, 1, 1}, {0, 0, 0})"), "nil");
    EXPECT_EQ(Eval("r = LuaHelper.Instantiate(find('holder'), nil, {1, 2, 3}, {1, 1, 1}, {0, 0, 0})"), "nil");
    EXPECT_EQ(engine::World::Instance().ObjectCount(), before);

    // Vectors may be given with named fields or as plain lists. After the position come the scale
    // and then the rotation in degrees, so the last one turns the copy by 90 about z.
    Run("copy = LuaHelper.Instantiate(find('holder'), find('row'), {x = 5, y = 6, z = 0}, {2, 2, 1}, {0, 0, "
        "90})");
    auto* holder = engine::World::Instance().FindByName("holder");
    ASSERT_EQ(holder->childCount(), 1u);
    auto* copy = holder->GetChild(0);
    EXPECT_NE(copy, tmpl);
    // The template is inactive, but its copy comes out active.
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<engine::Text>()->text(), "label");
    auto* rt = engine::RectTransform::Of(copy);
    EXPECT_NEAR(rt->localPosition().x, 5, 1e-4);
    EXPECT_NEAR(rt->localPosition().y, 6, 1e-4);
    EXPECT_EQ(rt->localScale, glm::vec3(2, 2, 1));
    EXPECT_EQ(Eval("r = string.format('%.1f', copy.transform.localEulerAngles.z)"), "90.0");

    // A template copied under itself gives one copy of what it was.
    Run("inner = LuaHelper.Instantiate(find('row'), find('row'), {0, 0, 0}, {1, 1, 1}, {0, 0, 0})");
    // The new copy is itself a child of the template. It must have no children, or the copying
    // would have picked up its own result.
    ASSERT_EQ(tmpl->childCount(), 1u);
    EXPECT_EQ(tmpl->GetChild(0)->childCount(), 0u);
    EXPECT_EQ(tmpl->GetChild(0)->GetComponent<engine::Text>()->text(), "label");
}

TEST_F(ToolboxSceneTest, ComponentsByClassNameOrClass) {
    // Three images in all: one on o, one on a visible child and one on a hidden child. The hidden
    // one tells searches that skip inactive objects from those that do not.
    auto* o = Widget("o");
    auto* image = o->AddComponent<engine::Image>();
    auto* child = Widget("child", o);
    child->AddComponent<engine::Image>();
    auto* hidden = Widget("hidden", o);
    hidden->AddComponent<engine::Image>();
    hidden->SetActive(false);

    struct Case {
        const char* code;
        const char* want;
    };
    // The rows run in order on one scene, so a component added by one row is there for the next.
    // Searching below o gives 2 images, its own and the visible child's. Starting at the hidden
    // object gives nil, although it carries an image itself.
    const Case cases[] = {
        {"r = LuaHelper.GetClassType('engine.Image')", "engine.Image"},
        {"r = LuaHelper.GetClassType('NoSuchClass')", "nil"},
        {"r = LuaHelper.GetClassType('')", "nil"},
        {"r = LuaHelper.GetComponent(find('o'), 'engine.Image').name", "o"},
        // A base class finds what derives from it.
        {"r = tostring(LuaHelper.GetComponent(find('o'), "
         "LuaHelper.GetClassType('engine.Graphic'))):match('^[%w.]+')",
         "engine.Image"},
        {"r = LuaHelper.GetComponent(find('o'), 'engine.Nothing')", "nil"},
        {"r = LuaHelper.GetComponent(nil, 'engine.Image')", "nil"},
        {"r = LuaHelper.GetComponent(find('o'), nil)", "nil"},
        {"r = LuaHelper.GetComponent(find('o'), 'engine.Button')", "nil"},
        {"r = #LuaHelper.GetComponents(find('o'), 'engine.Image')", "1"},
        {"r = #LuaHelper.GetComponentsInChildren(find('o'), 'engine.Image')", "2"},
        {"r = LuaHelper.GetComponents(find('o'), 'engine.Nothing')", "nil"},
        {"r = LuaHelper.GetComponentInChildren(find('child'), 'engine.Image').name", "child"},
        {"r = LuaHelper.GetComponentInChildren(find('hidden'), 'engine.Image')", "nil"},
        {"r = LuaHelper.AddComponent(find('o'), 'engine.Image') == LuaHelper.GetComponent(find('o'), "
         "'engine.Image')",
         "true"},
        // An image is a graphic; a bare graphic cannot be made by name.
        {"r = LuaHelper.AddComponent(find('o'), 'engine.Graphic') == LuaHelper.GetComponent(find('o'), "
         "'engine.Image')",
         "true"},
        {"r = LuaHelper.AddComponent(find('hidden'), 'engine.Button').gameObject.name", "hidden"},
        {"r = LuaHelper.AddComponent(LuaHelper.CreateSceneObject('new'), 'engine.Graphic')", "nil"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.code), c.want) << c.code;
    // Two rows asked to add an image or a graphic to o; both got the existing one back, so there
    // is still just one.
    EXPECT_EQ(o->GetComponents<engine::Image>().size(), 1u);

    Run("LuaHelper.AddComponent(find('o'), 'engine.Button')");
    ASSERT_NE(o->GetComponent<engine::Button>(), nullptr);
    Run("LuaHelper.SetBehaviourEnabled(LuaHelper.GetComponent(find('o'), 'engine.Button'), false)"
        " LuaHelper.SetBehaviourEnabled(nil, true)");
    EXPECT_FALSE(o->GetComponent<engine::Button>()->enabled());
    // Removal takes either an object with a class name or the component alone, and a class the
    // object lacks is ignored. The checks below follow without an engine step, so it has to take
    // effect at once.
    Run("LuaHelper.RemoveComponent(find('o'), 'engine.Button')"
        " LuaHelper.RemoveComponent(LuaHelper.GetComponent(find('o'), 'engine.Image'))"
        " LuaHelper.RemoveComponent(find('o'), 'engine.Toggle')");
    EXPECT_EQ(o->GetComponent<engine::Button>(), nullptr);
    EXPECT_EQ(o->GetComponent<engine::Image>(), nullptr);
    (void)image;
}

TEST_F(ToolboxSceneTest, ChildrenLayersAndNullness) {
    auto* o = Widget("o");
    Widget("a", o);
    // Made without a RectTransform, to show that children which are not widgets are listed too and
    // keep their place in the order.
    engine::World::Instance().CreateObject("bare", o);
    Widget("c", o);
    EXPECT_EQ(Eval("local names = {} for _, t in ipairs(LuaHelper.GetAllChild(find('o'))) do"
                   " names[#names + 1] = t.name end r = table.concat(names, ',')"),
              "a,bare,c");
    EXPECT_EQ(Eval("r = #LuaHelper.GetAllChild(nil)"), "0");

    Run("LuaHelper.SetLayer(find('o').transform, 5)");
    // The layer was set on the parent; child 1, the bare object, has received it as well.
    EXPECT_EQ(engine::Layers::LayerOf(o->GetChild(1)), 5);
    // Each name adds the bit of its layer: UI is layer 5 and gives 32, Default is layer 0 and
    // gives 1, together 33.
    EXPECT_EQ(Eval("r = LuaHelper.GetLayerMask({'UI', 'Default'})"), "33");
    // An empty list gives a mask with all bits set, not an empty one.
    EXPECT_EQ(Eval("r = LuaHelper.GetLayerMask({})"), "-1");

    Run("keep = find('a')");
    EXPECT_EQ(Eval("r = tostring(LuaHelper.IsNull(keep)) .. tostring(LuaHelper.IsNull(nil))"), "falsetrue");
    // Destroys a, which the script still holds. The Lua value itself is not nil, but it has to
    // read as null from now on.
    engine::World::Instance().Destroy(o->GetChild(0));
    EXPECT_EQ(Eval("r = LuaHelper.IsNull(keep)"), "true");
    EXPECT_EQ(Eval("r = LuaHelper.IsNull({})"), "false");

    // A foreign userdata whose metatable names it with a non-text is not an
    // engine object, and reading it leaves nothing behind on the stack.
    lua_State* L = lua.Raw();
    // Builds the value by hand through the C API: an 8-byte block whose metatable has the integer
    // 42 as its name. Setting the metatable and then the global each pop what they use, so the
    // stack ends as it began.
    lua_newuserdatauv(L, 8, 0);
    lua_createtable(L, 0, 1);
    lua_pushinteger(L, 42);
    lua_setfield(L, -2, "__name");
    lua_setmetatable(L, -2);
    lua_setglobal(L, "odd");
    EXPECT_EQ(Eval("r = type(LuaHelper.IsNull(odd)) .. ':' .. tostring(LuaHelper.IsNull(odd))"),
              "boolean:false");
    EXPECT_EQ(Eval("r = select('#', LuaHelper.IsNull(odd))"), "1");
    // An object of a foreign kind raises an error, unlike nil or a destroyed object, which are
    // passed over.
    EXPECT_TRUE(Fails("LuaHelper.SetLayer(odd, 1)"));
}

TEST_F(ToolboxSceneTest, HeadImagesGoOnlyWhereThereIsAnImage) {
    Widget("plain");
    Run("LuaHelper.SetAvatorImage(find('plain'), 3, '', false) LuaHelper.SetAvatorImage(nil, 3, '', false)");
    // Without an image on the object, no head image component is added either.
    EXPECT_EQ(engine::World::Instance().FindByName("plain")->GetComponent<IHeadImage>(), nullptr);

    auto* head = Widget("head");
    auto* image = head->AddComponent<engine::Image>();
    // Gives the image a picture first, so that its removal can be seen.
    image->SetSprite(engine::Sprite::Create("old", std::make_shared<engine::TextureRef>("old", 4, 4)));
    Run("LuaHelper.SetAvatorImage(find('head'), 3, '', false)");
    ASSERT_NE(head->GetComponent<IHeadImage>(), nullptr);
    // No built-in picture for icon 3 in this test's content: the old one goes.
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(ToolboxSceneTest, WidgetOverSceneObjectOnAWideScreen) {
    // Twice the fixture's 1280 by 720 on both axes, so the aspect ratio stays the same. The next
    // SetUp sets the size back.
    engine::UIScreen::SetSize(2560, 1440);
    auto* obj = Widget("obj");
    engine::RectTransform::Of(obj)->anchoredPosition = {400, 200};
    auto* label = Widget("label");
    // No camera: an overlay, where screen pixels are world units.
    Run("LuaHelper.GetObjUIPosition(find('obj').transform, find('label').transform, nil)");
    EXPECT_EQ(engine::RectTransform::Of(label)->anchoredPosition, glm::vec2(200, 150));
}

TEST_F(ToolboxSceneTest, WidgetCentresAndScreenPoints) {
    auto* parent = Widget("parent", nullptr, {400, 400});
    auto* w = Widget("w", parent, {100, 50});
    auto* rt = engine::RectTransform::Of(w);
    // With the pivot in the corner, the widget's position and its centre differ, so mixing them up
    // would show in the results below. The centre is 10 + 100 / 2 = 60 across and 20 + 50 / 2 = 45
    // up.
    rt->pivot = {0, 0};
    rt->anchoredPosition = {10, 20};
    EXPECT_EQ(Eval("local p = LuaHelper.GetWidgetWorldPoint(find('w').transform) r = p.x .. ',' .. p.y"),
              "60.0,45.0");
    // The reverse direction, measured from the pivot: 60 - 10 = 50 and 45 - 20 = 25.
    EXPECT_EQ(Eval("local p = LuaHelper.GetWorldPointInWidget(find('w').transform, {60, 45, 0}) r = p.x .. "
                   "',' .. p.y"),
              "50.0,25.0");
    EXPECT_EQ(Eval("r = LuaHelper.GetWidgetWorldPoint(nil)"), "nil");

    EXPECT_EQ(Eval("local p = LuaHelper.ScreenToWorld(find('parent').transform, {30, 40}, nil) r = p.x .. "
                   "',' .. p.y"),
              "30.0,40.0");
    // A camera looking along the rectangle's plane never meets it.
    auto* camObject = engine::World::Instance().CreateObject("cam");
    auto* cam = camObject->AddComponent<engine::Camera>();
    // A quarter turn about y makes the camera look along x, inside the plane of the rectangle. The
    // point 640, 360 is the middle of the screen, so the ray runs parallel to that plane, and the
    // answer is the zero vector instead of a division by zero.
    cam->SetRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    cam->SetPosition({0, 0, 0});
    EXPECT_EQ(
        Eval("local p = LuaHelper.ScreenToWorld(find('parent').transform, {640, 360},"
             " LuaHelper.GetComponent(find('cam'), 'engine.Camera')) r = p.x .. ',' .. p.y .. ',' .. p.z"),
        "0.0,0.0,0.0");
    EXPECT_EQ(Eval("local p = LuaHelper.touchPosition r = p.x .. ',' .. p.y"), "0.0,0.0");
}

TEST_F(ToolboxSceneTest, ScrollCentringStaysInRange) {
    auto* scroll = Widget("scroll", nullptr, {200, 200});
    auto* viewport = Widget("viewport", scroll, {200, 200});
    // The content is 1000 high in a viewport of 200, which leaves 800 of vertical travel. Both are
    // 200 wide, so there is none sideways.
    auto* content = Widget("content", viewport, {200, 1000});
    auto* target = Widget("target", content, {200, 100});
    auto* sr = scroll->AddComponent<engine::ScrollRect>();
    sr->viewport = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(viewport));
    sr->content = engine::Handle<engine::RectTransform>(engine::RectTransform::Of(content));
    const char* call =
        "local v = LuaHelper.MoveScrollRectToCenter(LuaHelper.GetComponent(find('scroll'), "
        "'engine.ScrollRect'),"
        " find('target').transform, find('content').transform, find('viewport').transform)"
        " r = string.format('%.3f,%.3f', v.x, v.y)";
    // At 450 and -450 the target, 100 high, touches an end of the content, since (1000 - 100) / 2
    // = 450; it cannot be centred there. The values of 5000 lie far outside. In each case the
    // vertical result has to stay between 0 and 1.
    const float ys[] = {-450, -200, 0, 200, 450, 5000, -5000};
    for (float y : ys) {
        engine::RectTransform::Of(target)->anchoredPosition = {0, y};
        std::string got = Eval(call);
        // The script returns both axes as one text such as "x,y", split here at the comma.
        float vx = std::stof(got.substr(0, got.find(',')));
        float vy = std::stof(got.substr(got.find(',') + 1));
        EXPECT_GE(vy, 0.f) << y;
        EXPECT_LE(vy, 1.f) << y;
        // No horizontal freedom: that axis stays where it is.
        EXPECT_FLOAT_EQ(vx, sr->normalizedPosition().x) << y;
    }
    // A target already in the middle of the viewport keeps the position.
    engine::RectTransform::Of(content)->anchoredPosition = {0, 0};
    // Content and target both sit at the centre of their parents, so the target is already centred
    // in the viewport.
    engine::RectTransform::Of(target)->anchoredPosition = {0, 0};
    glm::vec2 now = sr->normalizedPosition();
    std::string got = Eval(call);
    // The script rounds to three decimals, hence the tolerance.
    EXPECT_NEAR(std::stof(got.substr(got.find(',') + 1)), now.y, 1e-3);
}

TEST_F(ToolboxSceneTest, CloseViewPlaysItsSoundEvenWithoutAView) {
    Widget("panel");
    Run("LuaHelper.CloseView('no_such_view', false, nil, nil)"
        " LuaHelper.CloseView('no_such_view', true, nil, find('panel'))");
    // The sound with id 40 is played once per call, with the animation flag or without it,
    // although no such view exists.
    EXPECT_EQ(sounds, (std::vector<int>{40, 40}));
    // None of these may raise: a nil panel, a panel without particles, and one with no graphic to
    // reset.
    Run("LuaHelper.OpenAnimation(nil, function() end) LuaHelper.PlayParticleAni(find('panel').transform, "
        "true, 2)"
        " LuaHelper.ResetShader(find('panel')) LuaHelper.ResetShader(nil)");
    // Here the panel exists, but the callback is text and not a function, which is an error.
    EXPECT_TRUE(Fails("LuaHelper.OpenAnimation(find('panel'), 'x')"));
    // Not opened with the animation: the closing animation does nothing.
    EXPECT_EQ(engine::World::Instance().FindByName("panel")->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(ToolboxSceneTest, PopUpOpensThenClosesWithTheAnimation) {
    auto* panel = Widget("pop");
    auto* content = Widget("ViewNode_tr", panel);
    Run("opened = false LuaHelper.OpenAnimation(find('pop'), function() opened = true end)");
    // Ten steps of 0.05 make half a second of engine time, enough for the opening to finish and
    // call back. The closing below gets the same.
    for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.05);
    EXPECT_EQ(Eval("r = opened"), "true");
    EXPECT_EQ(engine::RectTransform::Of(content)->localScale, glm::vec3(1.f));

    Run("LuaHelper.CloseView('pop_view', true, nil, find('pop'))");
    for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.05);
    // Looked up only after the closing has run. The panel object itself still exists then, faded
    // out to alpha 0.
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    // A single sound for the whole cycle: closing plays it, and opening adds none to the list.
    EXPECT_EQ(sounds, std::vector<int>{40});
}

// The rows that name a missing object do nothing and raise nothing, for nil
// and for an object destroyed since the script took it.
TEST_F(ToolboxSceneTest, MissingObjectsDoNothing) {
    Widget("gone");
    // The script takes its reference while the object is alive, so the rows below also meet a
    // value that is not nil but whose object is gone.
    Run("gone = find('gone')");
    engine::World::Instance().Destroy(engine::World::Instance().FindByName("gone"));
    ASSERT_EQ(Eval("r = LuaHelper.IsNull(gone)"), "true");
    const size_t before = engine::World::Instance().ObjectCount();
    // The %s marks are filled in by the loop below, not by a format call, and a row with two marks
    // gets the same missing value in both. Where a result matters, a Lua assert turns a wrong one
    // into an error that Run reports.
    const char* calls[] = {
        "LuaHelper.SetLayer(%s, 3)",
        "LuaHelper.PlayParticleAni(%s, true, 1)",
        "LuaHelper.SetAvatorImage(%s, 1, '', false)",
        "LuaHelper.SetSprite(%s, nil)",
        "LuaHelper.ResetShader(%s)",
        "LuaHelper.RemoveComponent(%s, 'engine.Image')",
        "LuaHelper.RemoveComponent(%s)",
        "LuaHelper.SetBehaviourEnabled(%s, false)",
        "LuaHelper.OnToggleClick(%s, function() end)",
        "LuaHelper.OnBtnClick(%s, function() end, true)",
        "LuaHelper.GetObjUIPosition(%s, %s, nil)",
        "assert(LuaHelper.AddComponent(%s, 'engine.Image') == nil)",
        "assert(LuaHelper.GetComponentInChildren(%s, 'engine.Image') == nil)",
        "assert(LuaHelper.Instantiate(%s, %s, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}) == nil)",
    };
    for (const char* call : calls) {
        for (const char* missing : {"nil", "gone"}) {
            std::string code = call;
            // Replaces one mark at a time until none is left; neither replacement contains a mark,
            // so the loop ends.
            for (size_t at; (at = code.find("%s")) != std::string::npos;) code.replace(at, 2, missing);
            Run(code);
        }
    }
    // Calls that add components or make copies must not have created an object to work on.
    EXPECT_EQ(engine::World::Instance().ObjectCount(), before);
}

// Has no behaviour of its own; it is a component class that scripts know only once the test below
// registers it.
struct Probe : engine::Component {};

TEST_F(ToolboxSceneTest, ClientClassesAreFoundByTheirFullName) {
    // Registration gives scripts the full dotted name and the tag property, which is enough to
    // find the component but not to create one.
    engine::LuaClass<Probe>("poke.ToolboxProbe").Property("tag", [](Probe&) { return std::string("probe"); });
    Widget("o")->AddComponent<Probe>();
    EXPECT_EQ(Eval("r = LuaHelper.GetComponent(find('o'), LuaHelper.GetClassType('poke.ToolboxProbe')).tag"),
              "probe");
    // The two are the RectTransform that Widget adds and the probe, both found through their
    // common base class.
    EXPECT_EQ(Eval("r = #LuaHelper.GetComponents(find('o'), 'engine.Component')"), "2");
    // Found, but not something that can be made by name.
    EXPECT_EQ(Eval("r = LuaHelper.AddComponent(LuaHelper.CreateSceneObject('n'), 'poke.ToolboxProbe')"),
              "nil");
}

TEST_F(ToolboxSceneTest, RaycastHitsBoxCollidersOnTheAskedLayers) {
    // A box scripts build, 10 ahead of the ray, on the "UI" layer.
    Run("box = LuaHelper.CreateSceneObject('target')\n"
        "LuaHelper.AddComponent(box, 'engine.RectTransform').localPosition = {0, 0, 10}\n"
        "LuaHelper.AddComponent(box, 'engine.BoxCollider').size = {2, 2, 2}\n"
        "LuaHelper.SetLayer(box, 5)\n"
        "ray = {origin = {0, 0, 0}, direction = {0, 0, 1}}");
    // The box is 2 deep and centred at z 10, so its near face lies at 10 - 1 = 9, and that face's
    // normal points back at the ray with z -1. A nil layer list still finds the box on its layer.
    // A miss gives an empty hit, with a nil collider and distance 0, and not nil, so scripts can
    // read its fields either way.
    const struct {
        const char* code;
        const char* want;
    } cases[] = {
        {"r = LuaHelper.Raycast(ray, nil).distance", "9.0"},
        {"r = LuaHelper.Raycast(ray, {'UI'}).gameObject.name", "target"},
        {"r = LuaHelper.Raycast(ray, {'Water'}).collider", "nil"},
        {"r = LuaHelper.Raycast(ray, {'Water'}).distance", "0.0"},
        {"r = LuaHelper.Raycast(ray, nil).normal.z", "-1.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Eval(c.code), c.want) << c.code;
}

}  // namespace
}  // namespace poke
