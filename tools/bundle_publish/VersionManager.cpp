#include "tools/bundle_publish/VersionManager.h"

#include <algorithm>
#include <array>
#include <charconv>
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

std::string FormatVersion(int logic, int config, int res) {
    return "v." + std::to_string(logic) + "." + std::to_string(config) + "." + std::to_string(res);
}

// "v.3.5.7" -> {3, 5, 7}.
std::optional<std::array<int, 3>> ParseVersion(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 4) return std::nullopt;
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        const std::string& part = parts[static_cast<size_t>(i) + 1];
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), numbers[static_cast<size_t>(i)]);
        if (ec != std::errc() || end != part.data() + part.size() || part.empty() || numbers[static_cast<size_t>(i)] < 0)
            return std::nullopt;
    }
    return numbers;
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
    for (const auto& entry : fs::directory_iterator(_dirPath, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    if (ec) return engine::AssetError{"cannot list " + _dirPath + ": " + ec.message()};
    std::sort(names.begin(), names.end());  // listing order is the file system's; make it stable

    for (const auto& name : names) {
        if (EndsWith(name, ".meta") || EndsWith(name, ".manifest")) continue;
        const std::string path = _dirPath + "/" + name;
        if (name == BundleLayout::kManifestBundle) {
            auto hash = FileDigest::Sha256OfFile(path);
            if (!hash) return hash.error();
            mBundlesHashItemList.emplace_back(name, *hash);
            continue;
        }
        auto bundle = BundleLayout::BundleOfFileName(name);
        if (!bundle) continue;
        const std::string extension = engine::AssetKey::Extension(name);
        const std::string plainName = *bundle + extension;
        auto hash = FileDigest::Sha256OfFile(path);
        if (!hash) return hash.error();
        if (plainName != name) {
            fs::rename(path, _dirPath + "/" + plainName, ec);
            if (ec) return engine::AssetError{"cannot rename " + name + ": " + ec.message()};
        }
        mBundlesHashItemList.emplace_back(*bundle, *hash);
    }
    auto written = CheckVersionFile(mBundlesHashItemList);
    CreateBigVersionFile();
    return written;
}

engine::AssetResult<void> VersionManager::CheckVersionFile(
    const std::vector<BundleHashItem>& _newBundlesItemList) {
    mVersion.reset();
    std::error_code ec;
    if (fs::exists(mVersionFilePath, ec)) {
        auto text = engine::AssetFiles::ReadFile(mVersionFilePath);
        if (!text) return text.error();
        auto parsed = VersionConfig::Parse(*text);
        // A broken previous file must not silently restart the numbering.
        if (!parsed) return engine::AssetError{"cannot read " + mVersionFilePath + ": " + parsed.error().message};
        mVersion = std::move(*parsed);
    }

    VersionConfig next;
    if (!mVersion) {
        // A first publish: version 1 of every part, with the real hashes.
        next.mBigVerionNum = mFirstBigVersion;
        next.mVersionNum = FormatVersion(1, 1, 1);
    } else {
        auto numbers = ParseVersion(mVersion->mVersionNum);
        if (!numbers) return engine::AssetError{"bad version text \"" + mVersion->mVersionNum + "\""};
        auto [logic, config, res] = *numbers;
        bool resRaised = false;
        for (const auto& old : mVersion->mBundlesHashItemList) {
            auto it = std::find_if(_newBundlesItemList.begin(), _newBundlesItemList.end(),
                                   [&](const BundleHashItem& item) { return item.bundleName == old.bundleName; });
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
        next.mVersionNum = FormatVersion(logic, config, res);
    }
    if (mBigVersionOverride) next.mBigVerionNum = *mBigVersionOverride;
    next.mBundlesHashItemList = _newBundlesItemList;
    auto written = engine::AssetFiles::WriteFileAtomic(mVersionFilePath, next.ToJson());
    if (!written) return written;
    mWritten = std::move(next);
    return {};
}

std::string VersionManager::CreateNullVersionFile() {
    VersionConfig empty;
    empty.mBigVerionNum = -1;
    empty.mVersionNum = FormatVersion(0, 0, 0);
    empty.mBundlesHashItemList = {{BundleLayout::kLogicBundle, ""},
                                  {BundleLayout::kConfigBundle, ""},
                                  {BundleLayout::kResBundle, ""}};
    return empty.ToJson();
}

}  // namespace poke::publish
