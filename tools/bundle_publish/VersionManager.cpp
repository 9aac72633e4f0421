/*
 * Hashes the bundles in a folder, gives them their plain names and writes the next version file.
 * ArrangeBundlesHash collects name and hash pairs and hands them to CheckVersionFile, which
 * compares them with the previous version file and raises the number of each changed part.
 * mVersion holds that previous file, or nothing on a first publish, and mWritten the last one
 * written successfully.
 */
#include "tools/bundle_publish/VersionManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/AssetKey.h"
#include "engine/platform/Log.h"
#include "tools/bundle_publish/BundleLayout.h"
#include "tools/bundle_publish/FileDigest.h"

namespace poke::publish {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

engine::AssetResult<void> VersionManager::ArrangeBundlesHash(const std::string& _dirPath) {
    std::error_code ec;
    if (!fs::is_directory(_dirPath, ec)) {
        engine::Log::Error("directory is not exist !!!");
        return engine::AssetError{"directory is not exist !!!"};
    }
    mBundlesHashItemList.clear();  // a second run must not see the first run's bundles
    std::vector<std::string> names;
    // All names are collected before the first rename, because it is unspecified whether a running
    // directory iteration sees such changes.
    for (const auto& entry : fs::directory_iterator(_dirPath, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    if (ec) return engine::AssetError{"cannot list " + _dirPath + ": " + ec.message()};
    std::sort(names.begin(), names.end());  // listing order is the file system's; make it stable

    for (const auto& name : names) {
        if (EndsWith(name, ".meta") || EndsWith(name, ".manifest")) continue;
        const std::string path = _dirPath + "/" + name;
        // BundleOfFileName knows only the content bundles, so the manifest bundle is handled here.
        // Its hash is recorded, but a change in it raises no version number.
        if (name == BundleLayout::kManifestBundle) {
            auto hash = FileDigest::Sha256OfFile(path);
            if (!hash) return hash.error();
            mBundlesHashItemList.emplace_back(name, *hash);
            continue;
        }
        auto bundle = BundleLayout::BundleOfFileName(name);
        if (!bundle) continue;
        const std::string extension = engine::AssetKey::Extension(name);
        // "res_bundle_ab12.x" becomes "res_bundle.x"; the list entry below still says
        // "res_bundle", without the extension.
        const std::string plainName = *bundle + extension;
        // The hash comes from the content, not from the file name, so a file that already has its
        // plain name works too.
        auto hash = FileDigest::Sha256OfFile(path);
        if (!hash) return hash.error();
        if (plainName != name) {
            fs::rename(path, _dirPath + "/" + plainName, ec);
            if (ec) return engine::AssetError{"cannot rename " + name + ": " + ec.message()};
        }
        mBundlesHashItemList.emplace_back(*bundle, *hash);
    }
    // The result is kept so that CreateBigVersionFile runs whether or not the version file could
    // be written.
    auto written = CheckVersionFile(mBundlesHashItemList);
    CreateBigVersionFile();
    return written;
}

engine::AssetResult<void> VersionManager::CheckVersionFile(
    const std::vector<engine::BundleHashItem>& _newBundlesItemList) {
    // Forgets the file of an earlier call, which would otherwise be the base even if the file is
    // gone by now.
    mVersion.reset();
    std::error_code ec;
    if (fs::exists(mVersionFilePath, ec)) {
        auto text = engine::AssetFiles::ReadFile(mVersionFilePath);
        if (!text) return text.error();
        auto parsed = engine::VersionFile::Parse(*text);
        // A broken previous file must not silently restart the numbering.
        if (!parsed) return engine::AssetError{"cannot read " + mVersionFilePath + ": " + parsed.error().message};
        mVersion = std::move(*parsed);
    }

    engine::VersionFile next;
    if (!mVersion) {
        // A first publish: version 1 of every part, with the real hashes.
        next.mBigVerionNum = mFirstBigVersion;
        next.mVersionNum = engine::VersionFile::VersionText(1, 1, 1);
    } else {
        auto numbers = engine::VersionFile::VersionParts(mVersion->mVersionNum);
        if (!numbers) return engine::AssetError{"bad version text \"" + mVersion->mVersionNum + "\""};
        auto [logic, config, res] = *numbers;
        // The res and scene bundles share the third number, and the flag raises it once for both.
        // If config, res and scene all change, "v.1.4.7" becomes "v.1.5.8", not "v.1.5.9".
        bool resRaised = false;
        for (const auto& old : mVersion->mBundlesHashItemList) {
            auto it = std::find_if(
                _newBundlesItemList.begin(), _newBundlesItemList.end(),
                [&](const engine::BundleHashItem& item) { return item.bundleName == old.bundleName; });
            // Only a bundle found in both lists with different hashes counts as changed; one that
            // is new or gone raises nothing.
            if (it == _newBundlesItemList.end() || it->hashCode == old.hashCode) continue;
            if (old.bundleName == BundleLayout::kLogicBundle) {
                ++logic;
            } else if (old.bundleName == BundleLayout::kConfigBundle) {
                ++config;
            } else if ((old.bundleName == BundleLayout::kResBundle ||
                        old.bundleName == BundleLayout::kSceneBundle) && !resRaised) {
                ++res;
                resRaised = true;
            }
        }
        next.mBigVerionNum = mVersion->mBigVerionNum;
        next.mVersionNum = engine::VersionFile::VersionText(logic, config, res);
    }
    // Applied last, so it replaces both the first-publish number and the one carried over.
    if (mBigVersionOverride) next.mBigVerionNum = *mBigVersionOverride;
    // The new list replaces the old one whole; bundles that are gone are not carried along.
    next.mBundlesHashItemList = _newBundlesItemList;
    auto written = engine::AssetFiles::WriteFileAtomic(mVersionFilePath, next.ToJson());
    if (!written) return written;
    // Moved only after the write succeeded, so a failed write leaves mWritten as it was.
    mWritten = std::move(next);
    return {};
}

// Only returns text and writes no file. It names the logic, config and res bundles, not the scene
// or manifest bundle.
std::string VersionManager::CreateNullVersionFile() {
    return engine::VersionFile::Empty(
               {BundleLayout::kLogicBundle, BundleLayout::kConfigBundle, BundleLayout::kResBundle})
        .ToJson();
}

}  // namespace poke::publish
