/*
 * Checks the engine's Lua bindings from both sides: short scripts read, write and call scene
 * objects, and the results are compared with what the C++ objects hold. The fixture resets the
 * engine, registers the classes and puts a few helper functions into the Lua globals. A test then
 * builds objects in the World, and scripts reach them by name through those helpers. A script
 * hands back its result in the global r, or its error message is taken instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

using engine::SceneArg;

// A component type the bindings know nothing of.
struct Unbound : engine::Component {};
// A client image: shows to scripts as its nearest engine base.
struct FancyImage : engine::Image {};

// The Lua state is a member, so it is new for each test and exists before SetUp registers the
// classes. It is destroyed only after TearDown has reset the engine, so script values can outlive
// the scene objects they refer to.
class EngineBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::ResetForTests();
        engine::RegisterEngineClasses();
        lua.SetErrorHook([](std::string_view, const engine::LuaError&) {});
        lua.SetFunction(lua.Globals(), "find", [](std::string name) {
            return SceneArg<engine::GameObject>{engine::World::Instance().FindByName(name, true)};
        });
        // A missing object and an object without an Image both come back as a null image.
        lua.SetFunction(lua.Globals(), "image", [](SceneArg<engine::GameObject> o) {
            return SceneArg<engine::Image>{o ? o->GetComponent<engine::Image>() : nullptr};
        });
        // Takes only images, to show wrong types are refused.
        lua.SetFunction(lua.Globals(), "fill",
                        [](SceneArg<engine::Image> img) { return img ? img->fillAmount() : -1.f; });
        // The index counts from zero in the order of components(), and at() throws when it is out
        // of range. Widget adds the RectTransform first, so that is index 0.
        lua.SetFunction(lua.Globals(), "component", [](SceneArg<engine::GameObject> o, int i) {
            return SceneArg<engine::Component>{o->components().at(static_cast<size_t>(i))};
        });
    }
    void TearDown() override { engine::Engine::ResetForTests(); }

    // The added line turns r into a string, so numbers and booleans can be compared as text. The
    // code must leave its result in r as a global; its own locals end with the chunk.
    std::string Eval(const std::string& code) {
        auto done = lua.DoString(code + "\nr = tostring(r)");
        EXPECT_TRUE(done) << (done ? "" : done.error().message);
        return lua.Global("r").As<std::string>().value_or("?");
    }
    // An empty string means the script ran without error, so callers compare with "" to tell the
    // two apart.
    std::string ErrorOf(const std::string& code) {
        auto done = lua.DoString(code);
        return done ? "" : done.error().message;
    }

    engine::GameObject* Widget(const std::string& name, engine::GameObject* parent = nullptr) {
        auto* go = engine::World::Instance().CreateObject(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go;
    }

    engine::LuaState lua;
};

TEST_F(EngineBindingsTest, ObjectsShowTheirPropertiesAndTakeWrites) {
    auto* go = Widget("panel");
    Widget("child", go);
    EXPECT_EQ(Eval("local o = find('panel') o.name = 'renamed' r = o.name .. ':' .. o.childCount"),
              "renamed:1");
    EXPECT_EQ(go->name(), "renamed");
    // A vector can be written with the keys x and y or as two plain values. The whole numbers 3
    // and 4 come back as 3.0 and 4.0 because they return as floats.
    EXPECT_EQ(Eval("local t = find('renamed').transform t.anchoredPosition = {x = 3, y = 4}"
                   " t.sizeDelta = {20, 10} local p = t.anchoredPosition"
                   " r = p.x .. ',' .. p.y .. ',' .. t.rect.width"),
              "3.0,4.0,20.0");
    // Children count from zero, and an index past the last one gives nil instead of an error.
    EXPECT_EQ(Eval("r = find('renamed'):GetChild(0).name .. tostring(find('renamed'):GetChild(5))"),
              "childnil");
    EXPECT_EQ(Eval("local o = find('renamed') o:SetActive(false) r = o.activeSelf"), "false");
}

TEST_F(EngineBindingsTest, ComponentsShowAsTheirNearestBoundClass) {
    auto* go = Widget("w");
    go->AddComponent<engine::Image>();
    go->AddComponent<FancyImage>();
    go->AddComponent<Unbound>();
    go->AddComponent<engine::Button>();
    const char* want[] = {"engine.RectTransform", "engine.Image", "engine.Image", "engine.Component",
                          "engine.Button"};
    // The pattern keeps only the leading class name of the tostring text. FancyImage shows as
    // engine.Image, and Unbound, with no closer bound base, as engine.Component.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Eval("r = tostring(component(find('w'), " + std::to_string(i) + ")):match('^[%w.]+')"),
                  want[i]);
    }
    // Every class carries the component members.
    EXPECT_EQ(Eval("local c = component(find('w'), 3) c.enabled = false r = c.gameObject.name"), "w");
    EXPECT_FALSE(go->components()[3]->enabled());
}

TEST_F(EngineBindingsTest, DestroyedObjectsReadAsDestroyed) {
    auto* go = Widget("gone");
    go->AddComponent<engine::Image>();
    // Both names are globals on purpose: locals would be gone before the separate chunks below use
    // them.
    ASSERT_TRUE(lua.DoString("o = find('gone') img = image(o)"));
    engine::World::Instance().Destroy(go);
    EXPECT_NE(ErrorOf("return o.name").find("object is destroyed"), std::string::npos);
    EXPECT_NE(ErrorOf("return img.fillAmount").find("object is destroyed"), std::string::npos);
    EXPECT_EQ(Eval("r = tostring(o):match('destroyed') ~= nil"), "true");
    // As an argument a destroyed object is a missing one.
    EXPECT_EQ(Eval("r = fill(img)"), "-1.0");
}

TEST_F(EngineBindingsTest, WrongTypesAreLuaErrors) {
    auto* go = Widget("w");
    go->AddComponent<engine::Image>()->SetFillAmount(0.5f);
    go->AddComponent<engine::Button>();
    EXPECT_EQ(Eval("r = fill(image(find('w')))"), "0.5");
    // Each script must fail by itself. Index 2 is the button, after the RectTransform and the
    // image. The call to SetNativeSize uses a dot, so the object passed in stands where self
    // belongs.
    const char* bad[] = {
        "fill(component(find('w'), 2))",  // a button where an image is asked
        "fill(find('w'))",                // the object, not its image
        "fill({})",
        "fill(42)",
        "find('w').transform.anchoredPosition = 'x'",
        "find('w').transform.anchoredPosition = {x = 1}",
        "find('w').nosuch = 1",
        "image(find('w')).SetNativeSize(find('w'))",  // self of the wrong class
    };
    for (const char* code : bad) EXPECT_NE(ErrorOf(code), "") << code;
}

TEST_F(EngineBindingsTest, BoundComponentsCanBeMadeByName) {
    EXPECT_TRUE(engine::ComponentRegistry::IsRegistered("engine.Image"));
    EXPECT_TRUE(engine::ComponentRegistry::IsRegistered("engine.Button"));
    // Bases are classes to search by, not to add.
    EXPECT_FALSE(engine::ComponentRegistry::IsRegistered("engine.Component"));
    EXPECT_FALSE(engine::ComponentRegistry::IsRegistered("engine.Graphic"));
    auto* go = Widget("w");
    auto* made = go->AddComponent("engine.Text");
    // A cast of a null pointer is null too, so this one check catches both a failed creation and a
    // wrong type.
    EXPECT_NE(dynamic_cast<engine::Text*>(made), nullptr);
}

}  // namespace
}  // namespace engine
