/*
 * Maps an asset key to its bundle, and a built file name back to the bundle it came from. Both
 * directions are plain string tests with no shared state, and an empty result means "belongs to no
 * bundle" rather than an error.
 */
#include "tools/bundle_publish/BundleLayout.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/assets/AssetKey.h"

namespace poke::publish {

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// substr stops at the end of a shorter text, so the comparison is then simply false.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

std::optional<std::string> BundleLayout::BundleForKey(std::string_view key) {
    size_t start = 0;
    while (start < key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        // Rejects an empty element ("Assets//a.txt") and a hidden one at any depth
        // ("Assets/client_res/.git/x").
        if (end == start || key[start] == '.') return std::nullopt;
        start = end + 1;
    }
    // Only the extension ignores case; the folder prefixes below must match exactly.
    const std::string ext = Lower(engine::AssetKey::Extension(key));
    if (ext == ".meta") return std::nullopt;
    // Tested before the text extensions, so a ".json" under mainlogic stays in the logic bundle.
    if (StartsWith(key, "Assets/mainlogic/")) return std::string(kLogicBundle);
    if (!StartsWith(key, "Assets/client_res/")) return std::nullopt;
    if (ext == ".scene" || ext == ".unity") return std::string(kSceneBundle);
    static const std::vector<std::string> kText = {".txt", ".json", ".lua", ".xml", ".csv", ".bytes"};
    if (std::find(kText.begin(), kText.end(), ext) != kText.end()) return std::string(kConfigBundle);
    return std::string(kResBundle);
}

std::optional<std::string> BundleLayout::BundleOfFileName(std::string_view fileName) {
    for (const char* bundle : kContentBundles) {
        std::string_view name(bundle);
        if (!StartsWith(fileName, name)) continue;
        std::string_view rest = fileName.substr(name.size());
        if (rest.empty() || rest.front() == '_' || rest.front() == '.') {
            // "_<hash>" must carry a hash; "_" alone or "_.ext" is not a built bundle.
            if (!rest.empty() && rest.front() == '_') {
                std::string_view hash = rest.substr(1);
                // For "res_bundle_ab12.x" this leaves "ab12"; without a dot, find gives npos and
                // the whole rest is kept.
                hash = hash.substr(0, hash.find('.'));
                if (hash.empty()) return std::nullopt;
            }
            return std::string(name);
        }
    }
    return std::nullopt;
}

}  // namespace poke::publish
