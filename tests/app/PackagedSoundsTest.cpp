/*
 * Loads sound clips by id through `AudioMgr` from a temporary copy of the packaged bundles. An id
 * leads to a row of the sound table, the row's `sound_name` to a file, and the file to a clip
 * whose length is checked. One test starts from the ids that code and content tables use, the
 * other from the rows of the table itself. The loaders, sound table and data path are shared by
 * the whole process, so the fixture sets them before each test and resets the core afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/LuaAudioTables.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/gin13/Gin13DropTips.h"
#include "client/gin13/Gin13PureSequenceSounds.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/gin13/Gin13ViewHandleModel.h"
#include "client/gin13/GameEndEffect.h"
#include "client/table/CardOperator.h"
#include "client/table/DealingCardAni.h"
#include "client/table/GinGenSounds.h"
#include "client/table/GinHeadBase.h"
#include "client/table/GinKnockTable.h"
#include "client/table/GinPointSounds.h"
#include "client/table/GinTableModel.h"
#include "client/table/ThrowCardAni.h"
#include "client/table/game_view.h"
#include "client/tutorial/firstGuide_view.h"
#include "client/tutorial/noviceGuide_view.h"
#include "engine/lua/PatchSlots.h"
#include "engine/platform/Paths.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

// The client as packaged: its sound table read by the configuration Lua and
// its clips loaded from the bundles the build publishes, as a fresh start
// finds them in the data folder.
class PackagedSoundsTest : public ::testing::Test {
protected:
    // The order matters: the data path is set before `bundleReadPath()` is used, so that the
    // bundles land in the temporary folder, and the Lua manager is brought up last, once its
    // loader and the audio tables are in place.
    void SetUp() override {
        ResetCoreForTests();
        engine::PatchSlots::Instance().RemoveAll();
        mData = engine::Paths::MakeTempFolder("packaged-sounds");
        engine::Paths::SetPersistentDataPath(mData);
        // Creates the missing parent folders too; the copy below would create only the last level
        // by itself.
        std::filesystem::create_directories(ResUtil::bundleReadPath());
        std::filesystem::copy(std::string(POKE_PACKAGED_DIR) + "/Android", ResUtil::bundleReadPath(),
                              std::filesystem::copy_options::recursive);
        PublishTypeHolder::Set(PublishType::MobileAssetBundle);
        LuaAssets::SetLoader(std::make_shared<BuiltinAssetLoader>(BuiltinAssetLoader::DevelopmentRoots()));
        LuaAudioTables::Install();
        // The loader is a function, so the `AssetManager` instance is looked up when a clip is
        // wanted and not captured here.
        AudioMgr::SetAssetLoader([]() -> IAssetLoader* { return &AssetManager::Instance(); });
        XLuaMgr::Instance();
    }
    void TearDown() override {
        AudioMgr::SetSoundTable({});
        AudioMgr::SetAssetLoader({});
        LuaAssets::SetLoader(nullptr);
        ResetCoreForTests();
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::filesystem::remove_all(mData, ec);
    }
    std::string mData;
};

// `by` serves only to say in a failure who plays the sound; the lookup uses `id` alone.
struct Played {
    const char* by;
    int id;
};

// Every sound the 13-card table and the tutorial play: the ids their code
// names and the ones their content tables give.
std::vector<Played> TableAndTutorialSounds() {
    // Most ids are taken from the constants of the classes that play them, so a changed constant
    // is tested without an edit here. The two written as plain numbers, 62 and 1, have to be kept
    // in step by hand.
    std::vector<Played> played = {
        {"button click", game_view::kStartClickSound},
        {"deal of a card", DealingCardAni::kDealSound},
        {"deal's shuffle", DealingCardAni::kCardSound},
        {"pick from the closed pile", Gin13ViewHandleModel::kPickSound},
        {"own discard flying to the pile", GinTableModel::kThrowSound},
        {"hand card picked up", CardOperator::kSoundDragBegin},
        {"hand card let go", CardOperator::kSoundRelease},
        {"hand card thrown", CardOperator::kSoundDiscard},
        {"own turn", game_view::kMyTurnSound},
        {"turn time running out", GinHeadBase::kWarnSound},
        {"show card thrown", ThrowCardAni::kThrowSound},
        {"show won", ThrowCardAni::kWinSound},
        {"show lost", ThrowCardAni::kLoseSound},
        {"settlement coins rolling", GameEndEffect::kRollSound},
        {"settlement coins landing", GameEndEffect::kLandSound},
        {"drop confirmation closed", dropTipsWindow_view::kCloseSound},
        {"deadwood drop of 10", GinPointSounds::kDropTenSound},
        {"deadwood drop of 20", Gin13GameViewCreator::kDropTwentySound},
        {"pure sequence", Gin13PureSequenceSounds::kSequenceSound},
        {"both sequences", Gin13PureSequenceSounds::kBothSound},
        {"gin", GinGenSounds::kGinSound},
        {"knock on the table", GinKnockTable::kKnockSound},
        {"13-card table music", 62},
        {"lobby music on leaving the table", 1},
        {"tutorial music", noviceGuide_view::kMusic},
        {"tutorial overlay closed", noviceGuide_view::kReleaseSound},
        {"tutorial left", noviceGuide_view::kLeaveSound},
        {"first-game offer skipped", firstGuide_view::kSkipSound},
    };
    XLuaMgr& lua = XLuaMgr::Instance();
    // The two view effect ids are added whatever their value, so one without a row in the sound
    // table fails the test.
    played.push_back({"view effect pick", lua.mViewEffect()->GetAudioInt("pick")});
    played.push_back({"view effect discard", lua.mViewEffect()->GetAudioInt("discard")});
    // A phrase adds one entry for each voice whose id is above 0: a row with a male id of 5 and a
    // female id of 0 would add one. Ids shared by several phrases are not merged and simply load
    // again.
    auto phrases = lua.phrase_chat();
    for (int row : phrases->GetKeys())
        for (const char* voice : {"male", "female"})
            if (int id = phrases->GetInt(row, voice); id > 0) played.push_back({"chat phrase voice", id});
    return played;
}

TEST_F(PackagedSoundsTest, EverySoundOfTheTableAndTutorialLoadsFromTheBundlesWithALength) {
    // Has to exist before the first clip is loaded, so that errors logged on the way are caught by
    // the last check.
    test::LogCapture log;
    for (const Played& p : TableAndTutorialSounds()) {
        SCOPED_TRACE(std::string(p.by) + " (sound " + std::to_string(p.id) + ")");
        const std::string file = XLuaMgr::Instance().sound_effects()->GetStr(p.id, "sound_name");
        // Checked ahead of the clip to tell two failures apart: an id whose row gives no file
        // name, and a named file that does not load.
        ASSERT_FALSE(file.empty()) << "no row names a file";
        auto clip = AudioMgr::GetAudio(p.id);
        ASSERT_NE(clip, nullptr) << file << " is not in the bundles or does not decode";
        EXPECT_GT(clip->length(), 0.02) << file;
        EXPECT_EQ(clip->extension(), ".wav") << file;
    }
    // The message after `<<` is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// No row of the table names a file the bundles lack: a row nothing plays
// yet still plays once something does.
TEST_F(PackagedSoundsTest, EveryRowOfTheSoundTableNamesAPackagedFile) {
    auto table = XLuaMgr::Instance().sound_effects();
    // A set, so rows that name the same file count once in the check at the end.
    std::set<std::string> files;
    for (int id : table->GetKeys()) {
        const std::string file = table->GetStr(id, "sound_name");
        files.insert(file);
        auto clip = AudioMgr::GetAudio(id);
        ASSERT_NE(clip, nullptr) << "sound " << id << ": " << file;
        EXPECT_GT(clip->length(), 0) << file;
        // The music loops; the effects are short.
        if (file.rfind("bgm_", 0) == 0) {
            // `rfind` from position 0 matches only a name that begins with "bgm_". The two bounds
            // leave a gap: a clip of 2.5 seconds fails under either kind of name.
            EXPECT_GT(clip->length(), 3.0) << file;
        } else {
            EXPECT_LT(clip->length(), 2.0) << file;
        }
    }
    // Keeps the test from passing on an empty or cut-down table, where the loop would have little
    // or nothing to check; at least 31 different file names are needed.
    EXPECT_GT(files.size(), 30u);
}

}  // namespace
}  // namespace poke
