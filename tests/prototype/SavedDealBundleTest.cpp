// The saved deal as a packaged client reads it: the repository's file
// published by the publishing tool into the packaged bundles, the bundles in
// the data folder as the resource update leaves them, and the table reading
// through the content's text loader as the app installs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "client/content/assets/AssetBundleManager.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/PublishType.h"
#include "client/content/assets/ResUtil.h"
#include "client/content/lua/LuaAssets.h"
#include "engine/platform/Paths.h"
#include "tests/prototype/PrototypeScene.h"
#include "tools/bundle_publish/BundlePublisher.h"

namespace poke {
namespace {

namespace fs = std::filesystem;
using test::PrototypeScene;

class PackagedDeal : public PrototypeScene {
protected:
    PublishType before = PublishTypeHolder::Get();
    std::string root = engine::Paths::MakeTempFolder("saved_deal");

    void TearDown() override {
        LuaAssets::SetLoader(nullptr);
        if (!AssetBundleManager::isRelaseIns()) AssetBundleManager::Instance().ReleaseIns();
        PublishTypeHolder::Set(before);
        std::error_code ec;
        fs::remove_all(root, ec);
        fs::remove_all(ResUtil::bundleReadPath(), ec);
        PrototypeScene::TearDown();
    }
};

TEST_F(PackagedDeal, TheSavedHandIsDealtFromThePackagedBundles) {
    ASSERT_TRUE(deal) << "the repository holds " << ServerSimu::kDealFile;
    const std::optional<SaveCardData> saved = SaveCardData::Parse(*deal);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->mValue.size(), 10u);

    // The content folder stands for "Assets/": the file goes where its key says.
    const fs::path content = fs::path(root) / "content";
    fs::create_directories(content / "client_res");
    std::ofstream(content / "client_res/saveCard.json", std::ios::binary) << *deal;
    publish::PublishOptions options;
    options.contentDir = content.string();
    options.outDir = (fs::path(root) / "publish").string();
    options.packagedDir = (fs::path(root) / "packaged").string();
    auto published = publish::BundlePublisher::Publish(options);
    ASSERT_TRUE(published) << published.error().message;
    fs::create_directories(ResUtil::bundleReadPath());
    for (const auto& entry : fs::directory_iterator(fs::path(*options.packagedDir) / "Android"))
        fs::copy_file(entry.path(), fs::path(ResUtil::bundleReadPath()) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);

    PublishTypeHolder::Set(PublishType::MobileAssetBundle);
    LuaAssets::SetLoader(std::shared_ptr<IAssetLoader>(&AssetManager::Instance(), [](IAssetLoader*) {}));
    ServerSimu::SetTextReader(nullptr);
    GameCenter::Release();
    PrototypeGame::Begin();
    Seconds(0.5);
    EXPECT_EQ(own()->mPlayerNoSortPoke, saved->mValue) << "the own seat holds the saved deal in file order";
}

}  // namespace
}  // namespace poke
