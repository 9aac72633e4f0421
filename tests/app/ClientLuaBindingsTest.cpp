/*
 * Runs Lua chunks in the client's own configuration state and checks, from the script side and the
 * C++ side, what the bound libraries do. The fixture writes a small content folder, installs the
 * services over it and boots the state; a test then runs a chunk, which leaves its results in Lua
 * globals, and reads them back with Global. Loads, downloads, timers and the card pool need engine
 * frames, so the tests step the engine between starting such work and checking it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PrefabPreLoad.h"
#include "client/content/assets/PublishType.h"
#include "client/content/assets/SingleDownLoad.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/core/TimerNew.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/glue/toolbox/LuaHelper.h"
#include "client/net/NetUi.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/lua/PatchSlots.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "tests/support/log/LogCapture.h"
#include "tests/app/AppTestReset.h"

namespace poke {
namespace {

// The configuration state as the client builds it, over a content folder of
// the test's own: each library is reached from a chunk run in that state.
class ClientLuaBindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        content = engine::Paths::MakeTempFolder("bindings");
        // The files are written before the services start, because StartConfigLua runs luamain.txt
        // from this folder.
        Write("client_res/lua_txt/luamain.txt", mainScript);
        Write("client_res/notes/hello.txt", "hello from the content");
        // The path is relative, so the tests must run from the source tree; the authored card
        // prefab is copied so that the pool has a real template.
        std::ifstream card("assets/client_res/prefab/ui/card.prefab");
        Write("client_res/prefab/ui/card.prefab", std::string(std::istreambuf_iterator<char>(card), {}));
        engine::Config::Set("content.builtinRoot", content);
        ContentSetup::Apply(true, content);
        ClientServices::InstallClientServices();
        ASSERT_TRUE(ClientServices::StartConfigLua());
    }
    void TearDown() override {
        // The wrappers sit in a static map and would carry over to the next test.
        LuaHelper::buttons.clear();
        Reset();
        engine::Config::Set("content.builtinRoot", "");
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }
    static void Reset() {
        test::ResetAppForTests();
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(content + "/" + path).parent_path());
        std::ofstream(content + "/" + path, std::ios::binary) << text;
    }
    // A failed chunk ends Run but not the test that called it, as a fatal assertion returns from
    // its own function alone; the checks after it still run.
    static void Run(const std::string& code) {
        auto done = XLuaMgr::env().DoString(code);
        ASSERT_TRUE(done.ok()) << done.error().message;
    }
    // Gives an empty optional while the script hasn't set the name, which lets a test poll for a
    // result that a callback writes.
    template <class T>
    static std::optional<T> Global(const char* name) {
        return XLuaMgr::env().Global(name).As<T>();
    }
    static void Frame(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(seconds);
    }
    // For work a worker thread hands back (file reads); bounded in real time.
    template <class Pred>
    static bool FrameUntil(Pred done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a result that arrives in the last round before the
        // deadline still counts.
        return done();
    }

    std::string mainScript = "booted = true\n";
    std::string content;
};

TEST_F(ClientLuaBindingsTest, ScriptsLoadAssetsNowAndLater) {
    // The text is there when LoadAsset returns, while the async load writes its global from the
    // callback in a later frame. A missing file gives nil, and so does a known key asked of the
    // Net source.
    Run(R"(
local m = AssetManager.Instance()
local key = 'Assets/client_res/notes/hello.txt'
now = m:LoadAsset(AssetManager.AssetType.Text, key, '').text
missing = m:LoadAsset(AssetManager.AssetType.Text, 'Assets/client_res/notes/none.txt', '') == nil
fromNet = m:LoadAsset(AssetManager.AssetType.Text, key, AssetManager.ResSource.Net) == nil
m:LoadAssetAsync(AssetManager.AssetType.Text, key, function(a) later = a.text end, '')
)");
    EXPECT_EQ(Global<std::string>("now"), "hello from the content");
    EXPECT_EQ(Global<bool>("missing"), true);
    EXPECT_EQ(Global<bool>("fromNet"), true);
    EXPECT_EQ(AssetManager::Instance().PendingCount(), 1u) << "the script's load is queued on the manager";
    ASSERT_TRUE(FrameUntil([] { return Global<std::string>("later").has_value(); }));
    EXPECT_EQ(Global<std::string>("later"), "hello from the content");
}

TEST_F(ClientLuaBindingsTest, ScriptsDownloadAndRegisterEachCallbackOnce) {
    Write("client_res/notes/remote.txt", "remote bytes");
    const std::string path = content + "/client_res/notes/remote.txt";
    XLuaMgr::env().SetGlobal("path", path);
    // The function is a global so that the later chunk can name the very same one; registering and
    // unregistering both go by the function's identity.
    Run(R"(
calls = 0
local d = SingleDownLoad.Instance()
function counted() calls = calls + 1 end
d:RegistDownCallBack(path, counted)
d:RegistDownCallBack(path, counted)
d:DownLoad(path, function(req) body = req.text end)
)");
    EXPECT_EQ(SingleDownLoad::Instance().CallBackCount(path), 1u) << "one function is one callback";
    ASSERT_TRUE(FrameUntil([] { return Global<int>("calls") == 1; }));
    EXPECT_EQ(Global<std::string>("body"), "remote bytes");

    Run("SingleDownLoad.Instance():UnregistDownCallBack(path, counted)");
    EXPECT_EQ(SingleDownLoad::Instance().CallBackCount(path), 0u) << "the same function finds its callback";
}

TEST_F(ClientLuaBindingsTest, ScriptsTakeAndGiveBackPooledCardViews) {
    const std::string key = PrefabPreLoad::kCardKey;
    XLuaMgr::env().SetGlobal("key", key);
    Run("pool = PrefabPreLoad.Instance()");
    ASSERT_FALSE(PrefabPreLoad::isRelaseIns()) << "the script's first use makes the pool";
    Frame(PrefabPreLoad::kCardCount + 1);
    ASSERT_EQ(PrefabPreLoad::Instance().ParkedCount(key), 30u);

    Run("card = pool:GetPrefab(key); hasFace = LuaHelper.GetAllChild(card)[1] ~= nil");
    EXPECT_EQ(PrefabPreLoad::Instance().ParkedCount(key), 29u);
    EXPECT_EQ(Global<bool>("hasFace"), true);
    Run("pool:SavePrefab(card, key)");
    EXPECT_EQ(PrefabPreLoad::Instance().ParkedCount(key), 30u);
}

TEST_F(ClientLuaBindingsTest, ScriptsRegisterButtonWrappersPerObject) {
    engine::GameObject* o = engine::World::Instance().CreateObject("okButton");
    XLuaMgr::env().SetGlobal("target", engine::SceneArg<engine::GameObject>{o});
    // Scripts index the map by the object, while the C++ side keys it by instance id. Assigning
    // nil, as the last chunk does, erases the entry instead of storing an empty one.
    Run(R"(
local w = LuaHelper.GetButtonWarp(target)
w.mAudioKey = 9
LuaHelper.buttons[target] = w
registered = LuaHelper.buttons:ContainsKey(target) and LuaHelper.buttons.Count == 1
same = LuaHelper.GetButtonWarp(target).mAudioKey == 9
)");
    EXPECT_EQ(Global<bool>("registered"), true);
    EXPECT_EQ(Global<bool>("same"), true);
    ASSERT_EQ(LuaHelper::buttons.count(o->InstanceId()), 1u);
    EXPECT_EQ(LuaHelper::GetButtonWarp(o)->mAudioKey(), 9) << "the client's lookup finds the script's wrapper";

    Run("LuaHelper.buttons[target] = nil");
    EXPECT_TRUE(LuaHelper::buttons.empty());
}

TEST_F(ClientLuaBindingsTest, ScriptsSetAndCancelOneShotTimers) {
    // The amounts tell the timers apart: fired ends at 1 if the kept one alone runs, and would
    // reach 11 if both did. RemoveTimer's result is stored back, so dropped then reads -1.
    Run(R"(
fired = 0
kept = TimerNew.AddTimer(0.5, function() fired = fired + 1 end, 0)
dropped = TimerNew.AddTimer(0.5, function() fired = fired + 10 end, 0)
dropped = TimerNew.RemoveTimer(dropped)
)");
    EXPECT_EQ(TimerNew::PendingCount(), 1);
    EXPECT_EQ(Global<int64_t>("dropped"), -1) << "the variable holds no timer";
    // Six steps of 0.1 make 0.6 seconds, past the 0.5 delay.
    Frame(6, 0.1);
    EXPECT_EQ(Global<int>("fired"), 1);
    EXPECT_EQ(TimerNew::PendingCount(), 0);
}

TEST_F(ClientLuaBindingsTest, ScriptsReadAndFillThePlayerRecord) {
    // The script stores the settings under game type 3 and the C++ side reads them under Play_Gin,
    // so both must be the same key; type 1 was never filled and gives nil.
    Run(R"(
local reply = proto.new('role.LoginRsp')
reply.playeinfo = { roleId = 'r-17', gold = 100 }
local record = RoleInfo.Instance()
record:SetLoginRsp(reply)
self = record.mSelfId
mine = record:isSelfId('r-17') and record:isSelfId('guid') and not record:isSelfId('r-18')
record:SetSetInfoItem({ gameType = 3, point = 2, allowJoker = 1 })
noneFor13 = record:GetSetInfo(1) == nil
stored = record:GetSetInfo(3).point
)");
    EXPECT_EQ(RoleInfo::Instance().mSelfId(), "r-17");
    EXPECT_EQ(Global<std::string>("self"), "r-17");
    EXPECT_EQ(Global<bool>("mine"), true);
    auto info = RoleInfo::Instance().GetSetInfo(Play_Gin);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->point, 2);
    EXPECT_EQ(info->allowJoker, 1);
    EXPECT_EQ(Global<int>("stored"), 2);
    EXPECT_EQ(Global<bool>("noneFor13"), true);
}

// The language step of the start is a boundary: a broken table is logged
// there and the start goes on.
TEST_F(ClientLuaBindingsTest, ABrokenLanguageTableIsLoggedByTheStartStep) {
    engine::Settings::DeleteKey("LANGUAGE");
    // The table raises its error when asked for a row, not while loading, so the reload succeeds
    // and the failure falls inside the language step. With no LANGUAGE stored, that step has to
    // ask.
    Write("client_res/lua_txt/luamain.txt",
          "language_country = { ContainKey_int = function() error('language rows are broken') end }\n");
    XLuaMgr::Instance().ReloadLua();
    test::LogCapture log;
    EXPECT_FALSE(ClientServices::ApplyStoredLanguage());
    EXPECT_TRUE(log.Has(engine::LogType::Error, "failed to read the stored language"))
        << (log.Errors().empty() ? "nothing logged" : log.Errors().back());
}

}  // namespace
}  // namespace poke
