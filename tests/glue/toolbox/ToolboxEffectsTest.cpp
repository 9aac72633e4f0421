/*
 * Opens one view written in Lua that adds, finds and drives the UI effects by class name, then
 * compares the script's globals with the C++ components behind it. The fixture writes the view
 * script to a temporary folder, supplies its object tree from a template and installs the relay
 * and sprite loader the effects go through. Creation happens while the view opens, so most results
 * can be read at once; the coin flight and the spinner need simulated time. Loaders and the
 * interpreter are global and are reset afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "client/content/assets/PublishType.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/glue/toolbox/LuaHelper.h"
#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/CircleImage.h"
#include "client/ui/effects/EffectsProxies.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/Rotate.h"
#include "client/ui/lua/UILua.h"
#include "client/ui/widgets/LocalProxy.h"
#include "client/ui/widgets/LocalProxyReceiver.h"
#include "engine/template/Template.h"
#include "tests/support/log/LogCapture.h"
#include "tests/ui/UiTestScene.h"

namespace poke {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives empty text and no error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    // An output stream doesn't create folders, so they have to exist before the file is opened.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The screen of the Lua view below: an image, a spinner, a raw image, a
// head, a rich text and a stage for the coins.
constexpr const char* kViewTemplate = R"({"name": "effects_view", "components": [{"type": "Canvas"}],
    "children": [
        {"name": "face", "components": [{"type": "Image"}]},
        {"name": "spin"},
        {"name": "blurred", "components": [{"type": "RawImage"}]},
        {"name": "head", "rect": {"sizeDelta": [80, 80]}},
        {"name": "notice", "rect": {"sizeDelta": [600, 60]}, "components": [{"type": "LinkImageText"}]}]})";

// A view written in Lua that reaches every effect by its class name.
constexpr const char* kView = R"(
local View = {}
function View:OnCreate_Lua(obj, ui)
    local face = obj:Find('face')
    local ani = LuaHelper.AddComponent(face, 'poke.FrameAnimation')
    ani.mFormatStr = 'smile{0}'
    ani.mClampIndex = {x = 1, y = 3}
    ani.mTotalTime = 0.3
    ani:Play()
    found = {
        ani = LuaHelper.GetComponent(face, 'poke.FrameAnimation').frameCount,
        again = LuaHelper.AddComponent(face, 'poke.FrameAnimation').mFormatStr,
    }
    badRange = not pcall(function() ani.mClampIndex = {x = 4, y = 1} end)

    LuaHelper.AddComponent(obj:Find('spin'), 'poke.Rotate')
    local head = LuaHelper.AddComponent(obj:Find('head'), 'poke.CircleImage')
    head.color = {r = 1, g = 0, b = 0, a = 1}

    asked = {}
    poke.LinkImageText.funLoadSprite = function(name) asked[#asked + 1] = name end
    hasLoader = type(poke.LinkImageText.funLoadSprite) == 'function'
    local text = LuaHelper.GetComponent(obj:Find('notice'), 'poke.LinkImageText')
    text.text = 'Win <quad name=coin size=20 width=1 /> chips, <a href=claim>claim</a>'
    text:SetOnHrefClick(function(target) tapped = target end)
    pictures = text.pictureCount

    local raw = LuaHelper.GetComponent(obj:Find('blurred'), 'engine.RawImage')
    blur = poke.BlurImageEffect.Get(raw)
    blur:ShowEffect(nil)

    local flight = poke.goldFlyEffect.OpenGoldFlyEffect()
    flight:InitData({x = 0, y = 0, z = 0}, {x = 100, y = 0, z = 0}, obj, 0.2, function() landed = true end)
    coins = flight.coinCount
end
function View:OnShow_Lua() end
function View:OnHide_Lua() end
function View:OnDestroy_Lua() end
function View:GetViewType_Lua() return 10 end
function View:Update_Lua() end
function View:SetMsg_Lua() return nil end
function View:HandleMsg_Lua() return false end
return View
)";

// A Lua view over the content's boot module, with the toolbox opened in the
// view interpreter as start-up does, and the effects' relay and pictures.
struct LuaViewEffects : test::UiScene {
    fs::path root;
    // The paths asked of the frame animation's sprite loader, in order of request.
    std::vector<std::string> frameLoads;
    // Held as an optional so that the capture starts and ends at chosen points of SetUp and
    // TearDown instead of living as long as the fixture.
    std::optional<test::LogCapture> log;
    // Read when the fixture is constructed, before SetUp changes the process-wide kind, so
    // TearDown can put it back.
    PublishType priorPublish = PublishTypeHolder::Get();

    void SetUp() override {
        UiScene::SetUp();
        log.emplace();
        UILua::ResetForTests();
        UILua::Register();
        // Added before a view is opened, so the toolbox names exist when the view script runs.
        UILua::AddLibraryOpener(&RegisterToolbox);
        root = fs::temp_directory_path() / "lua_view_effects";
        // The folder name is fixed, so files from an interrupted run could be there.
        fs::remove_all(root);
        const fs::path scripts = root / "client_res/lua_txt/lua_script";
        // The boot module is copied from a relative path, so the test has to run with the
        // repository's root as its working folder.
        WriteFile(scripts / "module/main.lua.txt", ReadFile("assets/client_res/lua_txt/lua_script/module/main.lua.txt"));
        WriteFile(scripts / "ui/effects_view.lua.txt", kView);
        auto roots = BuiltinAssetLoader::DevelopmentRoots();
        // The temporary root goes to the front and the development roots stay behind it: the first
        // holds just the two scripts written above, while the coin flight's template comes from
        // the others.
        roots.insert(roots.begin(), root.string());
        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(roots));
        // Names other than the test view give null, as does a template that fails to parse.
        UIManager::SetTemplateSource([](const std::string& name) -> engine::GameObject* {
            if (name != "effects_view") return nullptr;
            auto json = engine::Template::Parse(kViewTemplate);
            return json ? engine::Template::Instantiate(*json, nullptr) : nullptr;
        });
        // The relay and the template types as start-up sets them; the coin
        // flight's template comes from the repository's content.
        LocalProxy::Instance().ClearForTests();
        LocalProxy::Instance().RegistProxy(&LocalProxyReceiver::Instance());
        EffectsProxies::Install();
        EffectsProxies::RegisterTemplateTypes();
        PublishTypeHolder::Set(PublishType::MobileLocal);
        // Records the path and returns no sprite. The test needs the names and their order, not
        // pictures.
        FrameAnimationProxy::SetSpriteLoader([this](const std::string& path) -> std::shared_ptr<engine::Sprite> {
            frameLoads.push_back(path);
            return nullptr;
        });
    }
    void TearDown() override {
        // The loader captured the fixture, so it's removed before the fixture goes away.
        FrameAnimationProxy::SetSpriteLoader(nullptr);
        // This static was set to a Lua function by the view, so it's cleared before the
        // interpreter is reset below.
        LinkImageText::funLoadSprite = nullptr;
        PublishTypeHolder::Set(priorPublish);
        LocalProxy::Instance().ClearForTests();
        UILua::ResetForTests();
        LuaAssets::SetLoader(nullptr);
        log.reset();
        fs::remove_all(root);
        UiScene::TearDown();
    }
    // Reads from the interpreter that runs the views, so it's usable until TearDown resets that
    // interpreter.
    engine::LuaRef Global(const char* name) const { return UILua::luaEnv()->Global(name); }
};

TEST_F(LuaViewEffects, ALuaViewFindsAddsAndDrivesEveryEffectByItsClassName) {
    // OnCreate_Lua has run by the time this returns, so the globals it sets are read below without
    // running a frame.
    auto opened = UI().OpenView("effects_view", true, {});
    ASSERT_TRUE(opened) << opened.error().message;
    engine::GameObject* view = (*opened)->gameObject();
    // The coin pictures are painted into the build's content, not the repository's.
    for (const auto& e : log->Errors())
        if (e.find("failed to set Image.sprite") == std::string::npos) ADD_FAILURE() << e;

    // The frame animation: added once, found again, set and played.
    auto* ani = view->Find("face")->GetComponent<FrameAnimation>();
    ASSERT_NE(ani, nullptr);
    // The script calls AddComponent twice on this object. One component, with the format text set
    // earlier, shows that the second call returned the existing one.
    EXPECT_EQ(view->Find("face")->GetComponents<FrameAnimation>().size(), 1u);
    EXPECT_EQ(Global("found").Get<int>("ani"), 3);
    EXPECT_EQ(Global("found").Get<std::string>("again"), "smile{0}");
    EXPECT_EQ(Global("badRange").As<bool>(), true) << "a backward range is the script's error";
    // The refused range of 4 to 1 left the earlier value in place.
    EXPECT_EQ(ani->mClampIndex, glm::ivec2(1, 3));
    // Both ends of the range count: 1 to 3 asks for three frames, with {0} in smile{0} replaced by
    // the frame number. The folder and the extension are added on the C++ side.
    EXPECT_EQ(frameLoads, (std::vector<std::string>{"Assets/client_res/ui_atlas/dynamic_face/smile1.asset",
                                                    "Assets/client_res/ui_atlas/dynamic_face/smile2.asset",
                                                    "Assets/client_res/ui_atlas/dynamic_face/smile3.asset"}));

    // The round head and the spinner.
    auto* head = view->Find("head")->GetComponent<CircleImage>();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->color(), (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(head->vertices().size(), 30u * 4u);
    auto* spin = view->Find("spin")->GetComponent<Rotate>();
    ASSERT_NE(spin, nullptr);

    // Pictures come from the script's loader; a tap on the link reaches the script.
    auto* text = view->Find("notice")->GetComponent<LinkImageText>();
    ASSERT_NE(text, nullptr);
    // The text holds one quad tag and one link; the link is not counted as a picture.
    EXPECT_EQ(Global("pictures").As<int>(), 1);
    EXPECT_EQ(Global("hasLoader").As<bool>(), true);
    // The result is not used. The call has the text built before the sprite requests and the link
    // boxes are read.
    text->vertices();
    EXPECT_EQ(Global("asked").Get<std::string>(1), "coin");
    const auto& links = text->hrefInfos();
    ASSERT_EQ(links.size(), 1u);
    ASSERT_FALSE(links[0].boxes.empty());
    // The tap goes to the centre of the link's first box, and the script's callback receives the
    // href value, not the visible text.
    text->ClickAt(links[0].boxes[0].center());
    EXPECT_EQ(Global("tapped").As<std::string>(), "claim");

    // The blur is the raw image's own; the coins fly and land.
    EXPECT_NE(view->Find("blurred")->GetComponent<BlurImageEffect>(), nullptr);
    EXPECT_EQ(Global("coins").As<int>(), 5);
    // Far longer than the 0.2 passed to the flight, so the coins have landed and run the script's
    // callback, and the spinner has had time to pass 200 degrees.
    Run(3.0);
    EXPECT_EQ(Global("landed").As<bool>(), true);
    EXPECT_GT(spin->angleY(), 200.f);
    // The loader gave no sprites, yet the animation must keep a valid frame index.
    EXPECT_GE(ani->CurrentFrame(), 0);
}

}  // namespace
}  // namespace poke
