/*
 * Checks how the app puts the client together: the scene root and cameras, the Lua configuration,
 * the hosts through which lower layers show toasts, the renderer's feeds and the choice of content
 * roots. The usual order is a content root in Config, then ContentSetup::Apply, then
 * InstallClientServices and, where scripts are needed, StartConfigLua. Tests on throwaway folders
 * build just the files they need and delete them at the end. Much of the state is process-wide, so
 * the fixture resets the client's singletons around each test, while the tests clear the Config
 * and Settings keys they set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientServices.h"
#include "app/ContentSetup.h"
#include "client/cards/GinPokeData.h"
#include "client/content/AudioMgr.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaAudioTables.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/core/Localization.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/NetErrorCode.h"
#include "client/net/NetUi.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/NetUiViews.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/effects/BlurImageEffect.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/effects/TweenEx.h"
#include "client/ui/effects/UIShaderGlobals.h"
#include "engine/assets/PngCodec.h"
#include "engine/lua/LuaClassRegistry.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Config.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Engine.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"
#include "engine/ui/widgets/RawImage.h"
#include "tests/support/log/LogCapture.h"
#include "tests/app/AppTestReset.h"

namespace poke {
namespace {

// The tests run from the source tree, whose assets/ is the authored content.
std::string SourceDir() {
    return std::filesystem::current_path().string();
}

// Walks up from the object itself, so an object counts as below itself and a null object gives
// false.
bool IsBelow(engine::GameObject* object, engine::GameObject* ancestor) {
    for (engine::GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

class ClientServicesTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        test::ResetAppForTests();
        // The sound table and the audio loader are static; emptying them keeps one test's content
        // out of the next.
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
    }
};

TEST_F(ClientServicesTest, TheSceneRootIsOneObjectThatBothPathsName) {
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();
    auto& world = engine::World::Instance();

    ASSERT_NE(scene.root, nullptr);
    EXPECT_EQ(world.FindObject("SceneConfig/UGUI/Root"), scene.root) << "the wait mask's path";
    EXPECT_EQ(world.FindObject("UGUI/Root"), scene.root) << "the view manager's path";
    EXPECT_NE(scene.root->GetComponent<engine::RectTransform>(), nullptr);

    engine::GameObject* uiCamera = world.FindObject("SceneConfig/UGUI/UICamera");
    ASSERT_NE(uiCamera, nullptr);
    EXPECT_EQ(uiCamera->GetComponent<engine::Camera>(), scene.uiCamera);
    EXPECT_FALSE(scene.uiCamera->orthographic);
    EXPECT_EQ(scene.uiCamera->fieldOfView, ClientServices::kUiFieldOfView);
    engine::GameObject* mainCamera = world.FindObject("SceneConfig/UGUI/Main Camera");
    ASSERT_NE(mainCamera, nullptr);
    EXPECT_EQ(mainCamera->GetComponent<engine::Camera>(), scene.mainCamera);

    // Once per run: a second call builds nothing more.
    const ClientServices::SceneRoot again = ClientServices::InstallClientServices();
    EXPECT_EQ(again.root, scene.root);
    int configs = 0;
    // Each comparison adds 0 or 1, so the sum counts the root objects of that name.
    for (engine::GameObject* r : world.roots()) configs += r->name() == "SceneConfig";
    EXPECT_EQ(configs, 1);
}

// The table scene the content brings: the rig with both cameras in one lens,
// six furnished chairs where the scene records look for them, 3D chip piles,
// and a table top under every pose the table lays out, which the knock ray
// from the UI camera hits once the rig stands at the table.
TEST_F(ClientServicesTest, TheMainSceneHoldsTheRigTheChairsAndATableTopUnderThePosesThatTheKnockRayHits) {
    // With no root configured, the folder handed to Apply is where the search for the content
    // begins.
    engine::Config::Set("content.builtinRoot", "");
    // From the build's folder: the authored content and the pictures the build paints.
    ContentSetup::Apply(true, ContentSetup::ExecutableDir());
    // A fixed size, since the screen points below are pixels: 640 is the middle of 1280, and 710
    // is 10 short of the 720 height.
    engine::UIScreen::SetSize(1280, 720);
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();
    auto& world = engine::World::Instance();
    ASSERT_NE(world.FindObject("/SceneConfig/Table_Proxy/TableTop"), nullptr) << "the table scene is loaded";
    EXPECT_EQ(world.FindObject("UGUI/Root"), scene.root);
    EXPECT_EQ(scene.mainCamera->fieldOfView, scene.uiCamera->fieldOfView) << "the UI plane lies on the table shown";
    EXPECT_LT(scene.mainCamera->depth, scene.uiCamera->depth);
    // A culling mask holds one bit per layer: a layer of index 3 would be 1 << 3 = 8. The UI
    // camera must lack the bit and the main camera must have it, or the scene's meshes would be
    // drawn twice or not at all.
    const int32_t defaultLayer = 1 << engine::Layers::NameToLayer("Default");
    EXPECT_EQ(scene.uiCamera->cullingMask & defaultLayer, 0) << "the UI camera draws no scene meshes";
    EXPECT_NE(scene.mainCamera->cullingMask & defaultLayer, 0);

    SceneUIInfoMgr& info = SceneUIInfoMgr::Instance();
    EXPECT_EQ(info.mUiCamera(), scene.uiCamera);
    const auto chairs = info.mChaires();
    ASSERT_EQ(chairs.size(), 6u);
    for (engine::GameObject* chair : chairs) {
        const auto meshes = chair->GetComponentsInChildren<engine::MeshRenderer>(true);
        // Without this assert a chair with no meshes would pass, as the loop after it would check
        // nothing.
        ASSERT_FALSE(meshes.empty()) << chair->Path();
        for (auto* mesh : meshes) EXPECT_NE(mesh->texture, nullptr) << mesh->gameObject()->Path();
    }
    for (engine::GameObject* model : {info.mChipOb(), info.mGoldOb()}) {
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->GetComponentsInChildren<engine::MeshRenderer>(true).empty()) << model->name();
    }

    // The rig where a table's enter stage puts it.
    engine::GameObject* rig = info.mRoot();
    ASSERT_NE(rig, nullptr);
    const SceneInfo data = info.mSceneInfo();
    // The UI camera's rays start from where the rig stands, so it is moved and turned before any
    // pose is projected.
    engine::RectTransform::Of(rig)->SetPosition(info.mCameraPos());
    // quatLookAtLH expects a unit direction, hence the normalize; the world's y axis is up.
    engine::RectTransform::Of(rig)->SetRotation(
        glm::quatLookAtLH(glm::normalize(data.mCamGameForward), glm::vec3(0.f, 1.f, 0.f)));
    ASSERT_NE(info.mScenePos(), nullptr);
    // A sample of the poses: the numbered ones alternate, cards for 1, 3 and 5 and chips for 2 and
    // 4, with number 0 in both.
    const e3DPos onTable[] = {e3DPos::pilePos,       e3DPos::jokePos,       e3DPos::throwCardPos,
                              e3DPos::centerPos,     e3DPos::cardPos0,      e3DPos::drop,
                              e3DPos::pos1_cardPos1, e3DPos::pos3_cardPos3, e3DPos::pos5_cardPos5,
                              e3DPos::chip0,         e3DPos::pos2_chip2,    e3DPos::pos4_chip4};
    for (e3DPos pose : onTable) {
        const glm::vec3 at = info.mScenePos()->mPoses[static_cast<size_t>(pose)]->pos;
        // Each pose is projected to a pixel and a ray is sent back through that pixel, as a tap
        // there would do; what it hits must be the table top.
        auto screen = scene.uiCamera->WorldToScreenPoint(at);
        ASSERT_TRUE(screen);
        auto hit = engine::Physics::RaycastFromScreen(*scene.uiCamera, {screen->x, screen->y}, 20.f);
        ASSERT_TRUE(hit) << "pose " << static_cast<int>(pose);
        EXPECT_EQ(hit->collider->gameObject()->name(), "TableTop") << "pose " << static_cast<int>(pose);
        // The top face lies at height 0, with a hundredth of a unit allowed for rounding.
        EXPECT_NEAR(hit->point.y, 0.f, 0.01f) << "on the top face";
    }
    // Above the table's far edge the ray meets no table top.
    auto beyond = engine::Physics::RaycastFromScreen(*scene.uiCamera, {640.f, 710.f}, 20.f);
    EXPECT_TRUE(!beyond || beyond->collider->gameObject()->name() != "TableTop");
    engine::Config::Set("content.builtinRoot", "");
}

TEST_F(ClientServicesTest, LocalContentBootsTheConfigurationWithTheBridgesAndTheSources) {
    engine::Config::Set("content.builtinRoot", "");
    ContentSetup::Apply(true, SourceDir());
    ClientServices::InstallClientServices();
    // The fixture's reset sets MobileAssetBundle, so this value can't be one left from before the
    // content was applied.
    EXPECT_EQ(PublishTypeHolder::Get(), PublishType::MobileLocal);

    ASSERT_TRUE(ClientServices::StartConfigLua());

    engine::LuaState& env = XLuaMgr::env();
    // In Lua the type of a missing global is the string 'nil', so a NetMgr that isn't open gives
    // false rather than an error, and the chain stops there.
    ASSERT_TRUE(env.DoString("bridges = type(NetMgr) == 'table' and type(LuaHelper) == 'table' "
                             "and type(poke.GinPokeRules) == 'table'")
                    .ok());
    EXPECT_EQ(env.Global("bridges").As<bool>(), true) << "the network, toolbox and cards libraries are open";
    auto source = RoleInfo::Instance().Source();
    ASSERT_NE(source, nullptr);
    // The role record must read the same tables that the Lua manager holds, so that what the
    // scripts define is what the client sees.
    EXPECT_EQ(source->GetDetail(), XLuaMgr::Instance().detail());
    EXPECT_EQ(source->GetSingleValue(), XLuaMgr::Instance().detsingle_valueail());
    EXPECT_EQ(LuaAudioTables::SoundEffects(), XLuaMgr::Instance().sound_effects());

    // The wait mask comes with the content and stands under the scene root.
    ClientServices::CreateWaitMask();
    ASSERT_NE(MsgHideView::Instance(), nullptr);
    EXPECT_TRUE(
        IsBelow(MsgHideView::Instance()->gameObject(), engine::World::Instance().FindObject("UGUI/Root")));
    engine::Config::Set("content.builtinRoot", "");
}

TEST_F(ClientServicesTest, CardFacesResolveFromTheContentAndAValueWithoutAPictureHasNone) {
    // Content holding the ace of spades' picture alone.
    const std::string content = engine::Paths::MakeTempFolder("content");
    // The card's path is an asset key, and on disk its "Assets/" prefix stands for the content
    // folder. A key Assets/a/b.ext becomes a/b.ext below that folder, then a/b.png once the
    // extension is swapped.
    const std::string ace = GinPokeData::GetPokerPath(3, 1).value();
    const std::string prefix = "Assets/";
    const std::string file = content + "/" + (ace.rfind(prefix, 0) == 0 ? ace.substr(prefix.size()) : ace);
    const std::string picture = file.substr(0, file.rfind('.')) + ".png";
    std::filesystem::create_directories(std::filesystem::path(picture).parent_path());
    std::filesystem::create_directories(content + "/client_res/prefab");
    auto png = engine::PngCodec::Encode(engine::RgbaImage{4, 6, std::vector<uint8_t>(4 * 6 * 4, 255)});
    ASSERT_TRUE(png.ok());
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    engine::Config::Set("content.builtinRoot", content);
    ContentSetup::Apply(true, content);
    ClientServices::InstallClientServices();
    // Without the binding no card had a face, so a Teen Patti hand never turned up.
    EXPECT_EQ(GinPokeData::GetPokerSprite(3, 1), std::optional<std::string>(ace)) << "the ace of spades";
    EXPECT_FALSE(GinPokeData::GetPokerSprite(4, 13).has_value()) << "the king of hearts has no picture here";
    EXPECT_FALSE(GinPokeData::GetPokerSprite(2, 15).has_value()) << "no rank 15";
    // Dropped before the folder it reads from is deleted.
    GinPokeData::SetSpriteLoader(nullptr);
    engine::Config::Set("content.builtinRoot", "");
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
}

TEST_F(ClientServicesTest, TheBootScriptCallsTheBridgesAtItsTopLevelAndAReloadKeepsThem) {
    const std::string content = engine::Paths::MakeTempFolder("content");
    std::filesystem::create_directories(content + "/client_res/prefab");
    std::filesystem::create_directories(content + "/client_res/lua_txt");
    // Patches install themselves from the boot's top level; so do these calls.
    std::ofstream(content + "/client_res/lua_txt/luamain.txt")
        << "bridges = LuaHelper.IsNull(nil) and type(NetMgr.GetSessionId) == 'function' "
           "and type(poke.GinPokeRules) == 'table'\n"
           "boots = (boots or 0) + 1\n";
    engine::Config::Set("content.builtinRoot", content);
    ContentSetup::Apply(true, content);
    ClientServices::InstallClientServices();
    test::LogCapture log;

    ASSERT_TRUE(ClientServices::StartConfigLua()) << (log.Errors().empty() ? "" : log.Errors().front());

    engine::LuaState& env = XLuaMgr::env();
    EXPECT_EQ(env.Global("bridges").As<bool>(), true) << "the toolbox, network and cards libraries";
    // Cleared by hand, so that the true read after the reload can come only from the boot script
    // running again.
    ASSERT_TRUE(env.DoString("bridges = nil").ok());
    XLuaMgr::Instance().ReloadLua();
    // The count survives the reload, as the script adds to the value it finds: 0 + 1 on the start,
    // 1 + 1 on the reload.
    EXPECT_EQ(env.Global("boots").As<int>(), 2);
    EXPECT_EQ(env.Global("bridges").As<bool>(), true) << "the reloaded boot finds them still";
    // gtest evaluates the streamed message on failure alone, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();

    engine::Config::Set("content.builtinRoot", "");
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
}

// Core and net show their failures through hosts they own; the app installs them.
TEST_F(ClientServicesTest, TheLowerLayersToastThroughTheHostsTheAppInstalls) {
    ClientServices::InstallClientServices();

    // The toast's text is looked up rather than spelled out, so the check holds for whatever the
    // key gives at this point.
    EXPECT_FALSE(Localization::ChangeLanguage("no_such_language"));
    EXPECT_TRUE(TipsMessage::Instance().IsHas(Localization::GetStr("LGAGE_WARM0")))
        << "a failed language switch shows its toast";

    EXPECT_NE(dynamic_cast<NetUiViews*>(NetUi::Tips().get()), nullptr);
    GlobalGameUtil::ShowCommonError(7);
    EXPECT_TRUE(TipsMessage::Instance().IsHas(NetErrorCode::GetNetErrorStr(7)))
        << "a server error shows the common error toast";
}

// The language a start applies once the configuration has booted, by what
// the settings hold; the device language comes from LC_ALL.
TEST_F(ClientServicesTest, TheStoredLanguageIsAppliedAfterTheConfigurationBoots) {
    // The stored field is what the settings hold before the start, empty for no key at all; lang
    // goes into LC_ALL; loads is the answer expected of ApplyStoredLanguage, and storedAfter what
    // the settings hold afterwards.
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        const char* lang;
        bool loads;
        std::string storedAfter;
    };
    // In the first row the stored "eng" wins over a German device. In the second, en_US gives
    // "eng", and that choice is written back so that a next start finds it stored. In the last,
    // "xx" wins over the device language even though it can't be loaded, and it stays stored.
    const Case cases[] = {
        {"a stored language", std::string("eng"), "de_DE.UTF-8", true, "eng"},
        {"none stored: the device language's row, then stored", std::nullopt, "en_US.UTF-8", true, "eng"},
        {"none stored, a device language without a row: English's", std::nullopt, "C", true, "eng"},
        {"a stored language the content lacks", std::string("xx"), "en_US.UTF-8", false, "xx"},
    };
    // The pointer from getenv may go stale once setenv replaces the value, so the text is copied;
    // an empty optional remembers that the variable wasn't set.
    const char* outer = std::getenv("LC_ALL");
    const std::optional<std::string> savedLcAll = outer ? std::optional<std::string>(outer) : std::nullopt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a start of its own; without the reset the language loaded by the previous
        // one would still answer GetStr below.
        Reset();
        // The previous case leaves a language stored, which would turn "none stored" into a stored
        // one.
        engine::Settings::DeleteKey("LANGUAGE");
        if (c.stored) engine::Settings::SetString("LANGUAGE", *c.stored);
        ::setenv("LC_ALL", c.lang, 1);
        engine::Config::Set("content.builtinRoot", "");
        ContentSetup::Apply(true, SourceDir());
        ClientServices::InstallClientServices();
        ASSERT_TRUE(ClientServices::StartConfigLua());
        EXPECT_EQ(Localization::GetStr("LGAGE_WARM0"), "") << "no language before it is applied";

        EXPECT_EQ(ClientServices::ApplyStoredLanguage(), c.loads);
        EXPECT_EQ(engine::Settings::GetString("LANGUAGE"), c.storedAfter);
        if (c.loads) {
            EXPECT_EQ(Localization::GetStr("LGAGE_WARM0"), "This language is not available.");
            EXPECT_FALSE(Localization::ChangeLanguage("zz"));
            EXPECT_TRUE(TipsMessage::Instance().IsHas("This language is not available."))
                << "a failed switch toasts in the language still loaded";
        } else {
            // Nothing ever loaded: the failure's toast says the empty text.
            EXPECT_EQ(Localization::GetStr("LGAGE_WARM0"), "");
            EXPECT_TRUE(TipsMessage::Instance().IsHas(""));
        }
    }
    // A variable that was unset is removed again, as setting it to an empty text would not be the
    // same.
    if (savedLcAll)
        ::setenv("LC_ALL", savedLcAll->c_str(), 1);
    else
        ::unsetenv("LC_ALL");
    engine::Settings::DeleteKey("LANGUAGE");
    engine::Config::Set("content.builtinRoot", "");
}

TEST_F(ClientServicesTest, EffectPostsReachTheirProxiesWhichLoadSpritesFromTheContent) {
    // One frame picture of 6 x 4 pixels; the second frame is missing.
    const std::string content = engine::Paths::MakeTempFolder("content");
    std::filesystem::create_directories(content + "/client_res/prefab");
    std::filesystem::create_directories(content + "/client_res/ui_atlas/dynamic_face");
    // The sides differ so that a swapped width and height would show; 6 x 4 pixels of four bytes
    // make the 96 bytes.
    engine::RgbaImage picture{6, 4, std::vector<uint8_t>(6 * 4 * 4, 255)};
    auto png = engine::PngCodec::Encode(picture);
    ASSERT_TRUE(png.ok());
    std::ofstream(content + "/client_res/ui_atlas/dynamic_face/yel_face0.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    engine::Config::Set("content.builtinRoot", content);
    ContentSetup::Apply(true, content);
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();

    engine::GameObject* face = engine::World::Instance().CreateObject("face", scene.root);
    auto* ani = face->AddComponent<FrameAnimation>();
    // The two indices ask for frames 0 and 1, and yel_face0.png alone is on disk.
    ani->mClampIndex = {0, 1};
    ani->CreateFrame();

    // Both frames keep a slot: the one without a picture is null, so indices don't shift. No frame
    // is stepped in between, so the sprites are there when CreateFrame returns.
    ASSERT_EQ(ani->mFrames_.size(), 2u) << "the relay hands the post to the frame animation's proxy";
    ASSERT_NE(ani->mFrames_[0], nullptr);
    EXPECT_EQ(ani->mFrames_[0]->rect.width, 6.f);
    EXPECT_EQ(ani->mFrames_[0]->rect.height, 4.f);
    ASSERT_NE(ani->mFrames_[0]->texture, nullptr);
    EXPECT_EQ(ContentSetup::LoadPixels(*ani->mFrames_[0]->texture)->width, 6)
        << "the renderer finds its pixels";
    EXPECT_EQ(ani->mFrames_[1], nullptr);

    engine::Config::Set("content.builtinRoot", "");
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
}

TEST_F(ClientServicesTest, TheRendererReadsTheUiShaderGlobalsAtEachDraw) {
    ClientServices::InstallClientServices();
    engine::Renderer renderer;
    // Fed once, before the globals are given values, so the reads below must go through to
    // UIShaderGlobals each time.
    ClientServices::FeedRenderer(renderer);
    auto& globals = UIShaderGlobals::Instance();
    globals.SetGlobalColor("_UIControlColor", engine::Color{0.25f, 0.5f, 0.75f, 1.f});
    globals.EnableKeyword("NOCONTROL");
    EXPECT_FLOAT_EQ(renderer.GetGlobalColor("_UIControlColor").g, 0.5f);
    EXPECT_TRUE(renderer.IsGlobalKeywordEnabled("NOCONTROL"));
    globals.DisableKeyword("NOCONTROL");
    EXPECT_FALSE(renderer.IsGlobalKeywordEnabled("NOCONTROL")) << "a later change is seen, not a copy";
}

TEST_F(ClientServicesTest, BlurredBackgroundsCaptureTheRenderersScreen) {
    const ClientServices::SceneRoot scene = ClientServices::InstallClientServices();
    engine::Renderer renderer;
    ClientServices::FeedRenderer(renderer);
    ClientServices::CaptureScreenFrom(&renderer);
    engine::UIScreen::SetSize(64, 32);
    auto* go = engine::World::Instance().CreateObject("blur", scene.root);
    go->AddComponent<engine::RectTransform>();
    auto* raw = go->AddComponent<engine::RawImage>();
    BlurImageEffect::Get(raw)->ShowEffect(nullptr);
    for (int i = 0; i < 3; ++i) engine::Engine::Instance().Step(1.f / 30.f);
    // The capture was given a pointer to a local renderer, so it is withdrawn before the test
    // ends, and ahead of the assert, as a failing one returns at once.
    ClientServices::CaptureScreenFrom(nullptr);
    ASSERT_NE(raw->texture(), nullptr);
    EXPECT_EQ(raw->texture()->width(), 32) << "half the screen the renderer drew";
}

TEST_F(ClientServicesTest, ScriptsCanAddTheTweenExtensionByName) {
    ClientServices::InstallClientServices();
    // Two registries are involved: scripts see the class through the Lua one, while the component
    // itself is made by name through the component one. Both must know the same name.
    EXPECT_NE(engine::LuaClassRegistry::Instance().Find("poke.TweenEx"), nullptr);
    auto made = engine::ComponentRegistry::Create("poke.TweenEx");
    EXPECT_NE(dynamic_cast<TweenEx*>(made.get()), nullptr);
}

TEST_F(ClientServicesTest, TheBundleBuildReadsItsVersionFromThePackagedFolder) {
    const std::string packaged = engine::Paths::MakeTempFolder("packaged");
    std::filesystem::create_directories(packaged + "/Resources");
    // The two version files differ, 7 against 3, so the value read tells which folder it came
    // from.
    std::ofstream(packaged + "/Resources/bigVer.txt") << "7";
    engine::Config::Set("content.packagedPath", packaged);
    // An authored folder with a version of its own, which must not win.
    const std::string authored = engine::Paths::MakeTempFolder("authored");
    std::filesystem::create_directories(authored + "/client_res/prefab");
    std::ofstream(authored + "/bigVer.txt") << "3";
    engine::Config::Set("content.builtinRoot", authored);

    // Passing false is the run without "--local": the packaged folder from Config is used, and the
    // authored folder passed beside it is not.
    ContentSetup::Apply(false, authored);

    EXPECT_EQ(PublishTypeHolder::Get(), PublishType::MobileAssetBundle);
    EXPECT_EQ(ResUtil::androidBundleExportPath(), packaged + "/Android");
    EXPECT_EQ(AssetManager::BuiltinRes().LoadText(ResUtil::bigVerFileReadPath), "7")
        << "the package's own text resource, not one of the authored folders";

    engine::Config::Set("content.packagedPath", "");
    engine::Config::Set("content.builtinRoot", "");
    engine::Paths::RestoreDefaults();
    std::error_code ec;
    std::filesystem::remove_all(packaged, ec);
    std::filesystem::remove_all(authored, ec);
}

// Outside "--local" the source tree is never read: a copied or installed client finds the same.
TEST_F(ClientServicesTest, TheBundleBuildReadsBuiltInResourcesFromThePackageOnly) {
    const std::string packaged = engine::Paths::MakeTempFolder("packaged");
    std::filesystem::create_directories(packaged + "/Resources/client_res/prefab");
    std::ofstream(packaged + "/Resources/googletoken.txt") << "packaged";
    engine::Config::Set("content.packagedPath", packaged);
    // A source tree above the executable, with resources of its own.
    const std::string tree = engine::Paths::MakeTempFolder("tree");
    std::filesystem::create_directories(tree + "/assets/client_res/prefab");
    std::filesystem::create_directories(tree + "/build/app");
    std::ofstream(tree + "/assets/googletoken.txt") << "source";
    std::ofstream(tree + "/assets/TexasCards.txt") << "1,2";
    engine::Config::Set("content.builtinRoot", "");
    test::LogCapture log;

    // The executable's folder is two levels below the tree, so assets/ is within reach of a search
    // upwards; the same call with true does find it further down.
    ContentSetup::Apply(false, tree + "/build/app");

    EXPECT_EQ(ContentSetup::Roots(), std::vector<std::string>{packaged + "/Resources"});
    EXPECT_EQ(AssetManager::BuiltinRes().LoadText("googletoken"), "packaged");
    // TexasCards.txt lies in the tree alone, so this shows that a miss in the package isn't
    // followed by a look at the source tree; the token check alone would also pass if the package
    // merely came first.
    EXPECT_EQ(AssetManager::BuiltinRes().LoadText("TexasCards"), std::nullopt) << "not from the source tree";
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // The same tree under "--local" is the authored content.
    ContentSetup::Apply(true, tree + "/build/app");
    // Applying again replaces the roots of the first call, so the token no longer reads
    // "packaged".
    EXPECT_EQ(AssetManager::BuiltinRes().LoadText("googletoken"), "source");

    engine::Config::Set("content.packagedPath", "");
    engine::Paths::RestoreDefaults();
    std::error_code ec;
    std::filesystem::remove_all(packaged, ec);
    std::filesystem::remove_all(tree, ec);
}

TEST_F(ClientServicesTest, APackageWithoutItsResourcesSaysSo) {
    const std::string packaged = engine::Paths::MakeTempFolder("packaged");
    // Resources exists and holds a version, but no client_res/prefab, the folder that the package
    // of the test above does have; without it the package is reported as missing its assets.
    std::filesystem::create_directories(packaged + "/Resources");
    std::ofstream(packaged + "/Resources/bigVer.txt") << "1";
    engine::Config::Set("content.packagedPath", packaged);
    engine::Config::Set("content.builtinRoot", "");
    test::LogCapture log;

    ContentSetup::Apply(false, packaged);

    // An assert, since front() below needs an entry; exactly one also means that the failure isn't
    // reported twice.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors().front().find("failed to find the built-in assets: " + packaged + "/Resources"),
              std::string::npos)
        << log.Errors().front();
    engine::Config::Set("content.packagedPath", "");
    engine::Paths::RestoreDefaults();
    std::error_code ec;
    std::filesystem::remove_all(packaged, ec);
}

// Programs linking the client (the benchmarks with --benchmark_format=json) keep stdout for themselves.
TEST_F(ClientServicesTest, TheContentLineGoesToStandardError) {
    engine::Config::Set("content.builtinRoot", "");
    // Both captures begin before Apply, which prints the line while it runs.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ContentSetup::Apply(true, SourceDir());
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    // The text is matched up to "from " because the path after it depends on where the tests run.
    EXPECT_NE(err.find("cardroom: content: MobileLocal from "), std::string::npos) << err;
}

}  // namespace
}  // namespace poke
