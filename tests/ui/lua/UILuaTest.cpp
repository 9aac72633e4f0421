/*
 * Opens Lua-written views through the UI manager and checks the effects on both the C++ and the
 * Lua side. The fixture copies the boot module and the sample view into a scratch folder, adds two
 * small views derived from the sample, and puts that folder first among the loader's roots. Tests
 * open, step, hide and close views, then read the outcome from the Lua global viewSteps, from
 * luaManager.views or from captured log lines. The view interpreter sits behind UILua's static
 * functions and outlives a closed view, so the fixture resets UILua before and after a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaProtocWriter.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/MsgMgr.h"
#include "client/ui/lua/UILua.h"
#include "engine/platform/Config.h"
#include "engine/platform/Log.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

namespace fs = std::filesystem;
using poke::UILua;
using poke::ViewType;

// An unreadable file gives an empty string, not an error. The asset paths used in SetUp are
// relative, so the tests have to run from the directory that holds assets.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parent folders come first because an ofstream does not create them. The temporary stream closes
// at the end of its statement, so the text is on disk when this returns, and an existing file is
// replaced.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Lua views over the content's boot module and sample view, laid out in a
// scratch folder where the view loader looks for them.
struct LuaViews : test::UiScene {
    fs::path root;
    std::optional<poke::test::LogCapture> log;

    void SetUp() override {
        UiScene::SetUp();
        // UILua's state is static, so what an earlier test left is dropped before registering
        // again.
        UILua::ResetForTests();
        UILua::Register();
        // Naming the folder after the running test keeps two tests from sharing scripts; the
        // removal that follows clears what an aborted run may have left.
        root = fs::temp_directory_path() /
               ("lua_views_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        const fs::path scripts = root / "client_res/lua_txt/lua_script";
        WriteFile(scripts / "module/main.lua.txt", ReadFile("assets/client_res/lua_txt/lua_script/module/main.lua.txt"));
        WriteFile(scripts / "ui/lua_sample_view.lua.txt",
                  ReadFile("assets/client_res/lua_txt/lua_script/ui/lua_sample_view.lua.txt"));
        // Everything but GetViewType_Lua falls through __index to the sample view. The layer test
        // expects the value 10000 to come out as ViewType::Pop.
        WriteFile(scripts / "ui/lua_pop_view.lua.txt", R"(
            local base = require 'lua_sample_view'
            return setmetatable({ GetViewType_Lua = function() return 10000 end }, { __index = base }))");
        // Only the show step raises an error; creation and the other steps are the sample's own.
        WriteFile(scripts / "ui/lua_broken_view.lua.txt", R"(
            local base = require 'lua_sample_view'
            return setmetatable({ OnShow_Lua = function() error('broken show') end }, { __index = base }))");
        bareViews = {"lua_pop_view", "lua_broken_view"};
        auto roots = poke::BuiltinAssetLoader::DevelopmentRoots();
        // The scratch folder goes in front so that its copies win over the development ones. The
        // boot library test depends on this, since it edits the scratch copy of main.
        roots.insert(roots.begin(), root.string());
        poke::LuaAssets::SetLoader(std::make_shared<poke::BuiltinAssetLoader>(roots));
        log.emplace();
    }
    // The interpreter and the loader are let go before the folder they read from is deleted.
    void TearDown() override {
        log.reset();
        UILua::ResetForTests();
        poke::LuaAssets::SetLoader(nullptr);
        fs::remove_all(root);
        UiScene::TearDown();
    }

    // Gives an empty list when there is no interpreter or when viewSteps is not a list of strings.
    // Calling back() on the result is therefore valid only after at least one recorded step.
    std::vector<std::string> Steps() const {
        if (!UILua::luaEnv()) return {};
        return UILua::luaEnv()->Global("viewSteps").As<std::vector<std::string>>().value_or(
            std::vector<std::string>{});
    }
    // Needs a booted interpreter, so a view must have been opened first. The assertion leaves only
    // this helper, so a failed chunk marks the test as failed but the test runs on. Globals set by
    // a chunk stay for later calls, while its locals end with it.
    void Lua(const std::string& code) { ASSERT_TRUE(UILua::luaEnv()->DoString(code).ok()) << code; }
    // Searches for a substring in the lines captured since SetUp, so a match does not tell when
    // the line was written.
    bool Logged(const std::string& part) const {
        for (const auto& line : log->Texts())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    // Flattens the optional result: a failed open comes back as nullptr, which the tests assert
    // on.
    poke::UIBase* Open(const std::string& name, const poke::ViewArgs& args = {}) {
        auto opened = UI().OpenView(name, true, args);
        return opened.value_or(nullptr);
    }
};

TEST_F(LuaViews, NewViewRunsItsStepsInOrderAndReleasesItsLuaObject) {
    poke::UIBase* ui = Open("lua_sample_view", {std::string("gold"), 7});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(UI().CurNormalView(), ui);
    EXPECT_EQ(UI().CachedView("lua_sample_view"), ui);
    // The manager shows a fresh Lua view twice: once to create it, once on its layer.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"lua_sample_view:create", "lua_sample_view:show",
                                                 "lua_sample_view:show"}));
    // The two values passed to Open arrive in a Lua table counted from 1, so "gold" is args[1] and
    // 7 is args[2].
    Lua("local v = luaManager.views.lua_sample_view; "
        "assert(v.args[1] == 'gold' and v.args[2] == 7, 'open arguments lost'); "
        "assert(v.obj.name == 'lua_sample_view', 'created without its scene object'); "
        "assert(v.view.gameObject.name == 'lua_sample_view', 'created without its view')");
    EXPECT_TRUE(Logged("load lua file : main"));
    EXPECT_TRUE(Logged("load lua file : lua_sample_view"));

    // Two frames must give a count of exactly 2, which also shows that opening the view does not
    // run the per-frame step.
    Frame();
    Frame();
    Lua("assert(luaManager.views.lua_sample_view.frames == 2, 'per-frame step')");

    UI().CloseView("lua_sample_view");
    EXPECT_EQ(Steps().back(), "lua_sample_view:destroy");
    EXPECT_TRUE(Logged("卸载lua文件lua_sample_view"));
    // Clearing package.loaded matters as much as dropping the object: with the entry left there, a
    // later require would return the old module without running its file again.
    Lua("assert(luaManager.views.lua_sample_view == nil and package.loaded.lua_sample_view == nil)");
}

TEST_F(LuaViews, SecondViewReusesTheBootedInterpreter) {
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    engine::LuaState* env = UILua::luaEnv();
    // A global set between the two opens would be missing from a new interpreter. This backs up
    // the pointer comparison below, which a new state at the same address would pass.
    Lua("bootMark = true");
    // The protocol schemas are written out again at every Lua view creation.
    const fs::path schema = fs::path(poke::LuaProtocWriter::Instance().protocFileSavePath()) / "game.proto";
    ASSERT_TRUE(fs::exists(schema));
    // Deleting the file makes its presence after the second open proof of a new write.
    fs::remove(schema);
    ASSERT_NE(Open("lua_pop_view"), nullptr);
    EXPECT_TRUE(fs::exists(schema));
    EXPECT_EQ(UILua::luaEnv(), env);
    Lua("assert(bootMark and luaManager.views.lua_pop_view, 'interpreter was rebooted')");
    int mainLoads = 0;
    // Adds 1 for a line that equals the text exactly, unlike Logged, which accepts a substring.
    for (const auto& line : log->Texts()) mainLoads += line == "load lua file : main";
    EXPECT_EQ(mainLoads, 1);
}

// The layer is the answer of the Lua object, not a property of the C++ class, as both views are
// UILua. Pop views are tracked apart from the normal one, so opening the second view leaves
// CurNormalView unchanged.
TEST_F(LuaViews, LayerNamedByTheLuaObjectPlacesTheView) {
    poke::UIBase* normal = Open("lua_sample_view");
    poke::UIBase* pop = Open("lua_pop_view");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->GetViewType(), ViewType::Pop);
    EXPECT_EQ(UI().PopViews(), std::vector<poke::UIBase*>{pop});
    EXPECT_EQ(UI().CurNormalView(), normal);

    // The back key closes the pop-layer view, then leaves the normal one open.
    UI().BackBefore();
    EXPECT_TRUE(UI().PopViews().empty());
    EXPECT_EQ(Steps().back(), "lua_pop_view:destroy");
    UI().BackBefore();
    EXPECT_EQ(UI().CurNormalView(), normal);
    EXPECT_TRUE(poke::UIBase::IsPresent(normal));
}

TEST_F(LuaViews, BusMessagesReachTheViewOnlyWhileShownAndWithoutExtra) {
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    auto* view = dynamic_cast<UILua*>(UI().CurNormalView());
    ASSERT_NE(view, nullptr);
    // Without "local" the list is a global and outlives this chunk. It is set before RegistMsg, as
    // in the budget test.
    Lua("listen = {1091}");
    view->RegistMsg();
    auto& bus = poke::MsgMgr::Instance();
    // Wraps the handler on this one view object: the wrapper stores the number of arguments after
    // self in the global argCount, then passes them on and returns the handler's result. For the
    // send below these are 5 and 1091, so the count is 2; a third would be the string.
    Lua("local v = luaManager.views.lua_sample_view; local handle = v.HandleMsg_Lua; "
        "v.HandleMsg_Lua = function(self, ...) argCount = select('#', ...); return handle(self, ...) end");
    bus.SendMsg(5, static_cast<poke::eMsg>(1091), std::string("extra"));
    EXPECT_EQ(Steps().back(), "lua_sample_view:msg 5 1091");
    Lua("assert(argCount == 2, 'the bus extra reached the lua view')");

    view->OnHide();
    // The size is taken after OnHide, so a step recorded by hiding itself would not upset the
    // comparison.
    const size_t afterHide = Steps().size();
    bus.SendMsg(6, static_cast<poke::eMsg>(1091));
    EXPECT_EQ(Steps().size(), afterHide);

    // Showing again is enough for messages to arrive; the test does not call RegistMsg a second
    // time.
    view->OnShow({});
    bus.SendMsg(7, static_cast<poke::eMsg>(1091));
    EXPECT_EQ(Steps().back(), "lua_sample_view:msg 7 1091");
}

// The error does not undo the opening: the view is still returned, becomes the current normal view
// and can be closed like another. The sample view opened next shows that the interpreter still
// runs steps.
TEST_F(LuaViews, LuaErrorInAStepIsLoggedAndTheManagerGoesOn) {
    poke::UIBase* broken = Open("lua_broken_view");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(Logged("broken show"));
    EXPECT_EQ(UI().CurNormalView(), broken);
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    EXPECT_EQ(Steps().back(), "lua_sample_view:show");
    UI().CloseView("lua_broken_view");
    EXPECT_EQ(UI().CachedView("lua_broken_view"), nullptr);
}

TEST_F(LuaViews, RunawayViewCallsEndAtTheirBudgetAndTheViewGoesOn) {
    engine::Config::Set("lua.callBudgetMs", 50);  // read when the view interpreter is made
    poke::UIBase* ui = Open("lua_sample_view");
    ASSERT_NE(ui, nullptr);
    auto* view = dynamic_cast<UILua*>(ui);
    ASSERT_NE(view, nullptr);
    // The original functions are kept on the view object so that they can be put back later. Their
    // replacements loop forever, so without a budget the Frame call below would never return.
    Lua("local v = luaManager.views.lua_sample_view; v.ownUpdate = v.Update_Lua; v.ownHandle = v.HandleMsg_Lua; "
        "v.Update_Lua = function() while true do end end; "
        "v.HandleMsg_Lua = function() while true do end end; listen = {1091}");
    Frame();  // the per-frame step
    EXPECT_TRUE(Logged("Update_Lua: Lua call ran past its budget of 50 ms"));
    view->RegistMsg();
    EXPECT_FALSE(view->HandleMsg(5, static_cast<poke::eMsg>(1091), {})) << "a failed call consumes nothing";
    EXPECT_TRUE(Logged("HandleMsg_Lua: Lua call ran past its budget of 50 ms"));

    // The same view and interpreter answer the next calls.
    Lua("local v = luaManager.views.lua_sample_view; v.Update_Lua = v.ownUpdate; v.HandleMsg_Lua = v.ownHandle");
    Frame();
    // The count is 1 and not 2 because the endless function had replaced the counting one during
    // the first frame.
    Lua("assert(luaManager.views.lua_sample_view.frames == 1, 'per-frame step after the runaway one')");
    // Calling HandleMsg directly, not through the bus, exposes its result: true from the restored
    // handler, where the aborted call gave false.
    EXPECT_TRUE(view->HandleMsg(6, static_cast<poke::eMsg>(1091), {}));
    EXPECT_EQ(Steps().back(), "lua_sample_view:msg 6 1091");
}

// SetUp writes no script of this name, so there is no Lua object to name a layer and the C++ view
// reports Normal. The frame and the close at the end check that a view without its Lua object gets
// through both.
TEST_F(LuaViews, MissingModuleFailsTheLuaObjectNotTheClient) {
    bareViews.insert("lua_missing_view");
    poke::UIBase* ui = Open("lua_missing_view");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetViewType(), ViewType::Normal);
    EXPECT_TRUE(Logged("load lua file : lua_missing_view"));
    EXPECT_TRUE(Logged("failed to create lua view lua_missing_view"));
    Frame();
    UI().CloseView("lua_missing_view");
}

// Checks the separation in both directions: the view side's luaManager and loaded main module are
// absent from the configuration interpreter, and a global set there is absent from the view side.
TEST_F(LuaViews, ViewInterpreterSharesNothingWithTheConfigurationOne) {
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    engine::LuaState& config = poke::XLuaMgr::env();
    ASSERT_NE(&config, UILua::luaEnv());
    EXPECT_FALSE(config.Global("luaManager").IsValid());
    ASSERT_TRUE(config.DoString("configOnly = 1").ok());
    EXPECT_FALSE(UILua::luaEnv()->Global("configOnly").IsValid());
    Lua("assert(package.loaded.main ~= nil)");
    ASSERT_TRUE(config.DoString("assert(package.loaded.main == nil, 'view module leaked')").ok());
}

// A library opened on the view interpreter before its boot module runs, as
// the app opens the toolbox there.
void OpenProbe(engine::LuaState& state) {
    state.SetFunction(state.Library("probe"), "Answer", []() { return 42; });
}

TEST_F(LuaViews, LibrariesAreOpenBeforeTheBootModuleRuns) {
    // Adding the same opener twice must still leave a working library.
    UILua::AddLibraryOpener(&OpenProbe);
    UILua::AddLibraryOpener(&OpenProbe);
    const fs::path module = root / "client_res/lua_txt/lua_script/module/main.lua.txt";
    // Makes the probe call the first line of the boot module, so it succeeds only if the library
    // is already open by then. ReadFile runs as an argument, before WriteFile truncates the same
    // file.
    WriteFile(module, "bootAnswer = probe.Answer()\n" + ReadFile(module));
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    EXPECT_EQ(UILua::luaEnv()->Global("bootAnswer").As<int>(), 42);
}

void OpenLateProbe(engine::LuaState& state) {
    state.SetFunction(state.Library("lateProbe"), "Answer", []() { return 7; });
}

TEST_F(LuaViews, ALibraryAddedAfterTheBootIsOpenedAtOnce) {
    ASSERT_NE(Open("lua_sample_view"), nullptr);
    // The interpreter already exists here, so the opener has to run during this call for the next
    // chunk to find lateProbe.
    UILua::AddLibraryOpener(&OpenLateProbe);
    Lua("lateAnswer = lateProbe.Answer()");
    EXPECT_EQ(UILua::luaEnv()->Global("lateAnswer").As<int>(), 7);
}

}  // namespace
}  // namespace poke
