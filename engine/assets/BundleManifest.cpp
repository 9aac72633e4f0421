/*
 * Turns the JSON dependency manifest into an ordered list of entries and back, and answers
 * dependency questions from that list. ReadFrom takes the text out of a bundle and hands it to
 * Parse, which gives either a complete manifest or the first error it meets. The queries look
 * names up through Find and return copies of the names, so their results do not depend on the
 * manifest staying alive.
 */
#include "engine/assets/BundleManifest.h"

#include <algorithm>
#include <deque>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"

namespace engine {

AssetResult<BundleManifest> BundleManifest::Parse(std::string_view text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
    // turns into an error.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return AssetError{"manifest is not a JSON object"};
    auto bundles = root.find("bundles");
    if (bundles == root.end() || !bundles->is_array()) return AssetError{"manifest has no bundle list"};
    BundleManifest manifest;
    for (const auto& item : *bundles) {
        if (!item.is_object()) return AssetError{"manifest entry is not an object"};
        auto name = item.find("name");
        if (name == item.end() || !name->is_string() || name->get<std::string>().empty())
            return AssetError{"manifest entry has no name"};
        Entry entry{name->get<std::string>(), {}};
        if (manifest.Find(entry.name)) return AssetError{"bundle listed twice: " + entry.name};
        if (auto deps = item.find("dependencies"); deps != item.end()) {
            if (!deps->is_array()) return AssetError{"dependencies of " + entry.name + " are not a list"};
            for (const auto& dep : *deps) {
                if (!dep.is_string()) return AssetError{"dependency of " + entry.name + " is not a name"};
                entry.dependencies.push_back(dep.get<std::string>());
            }
        }
        manifest.mEntries.push_back(std::move(entry));
    }
    // This needs a second pass because an entry may name a bundle that stands later in the list,
    // so nothing can be judged until all names are in.
    for (const auto& entry : manifest.mEntries)
        for (const auto& dep : entry.dependencies)
            if (!manifest.Find(dep)) return AssetError{entry.name + " depends on unlisted bundle " + dep};
    return manifest;
}

AssetResult<BundleManifest> BundleManifest::ReadFrom(const AssetBundle& bundle) {
    auto text = bundle.ReadEntry(kManifestEntry);
    if (!text) return AssetError{"no manifest in " + bundle.Name() + ": " + text.error().message};
    return Parse(*text);
}

std::string BundleManifest::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& entry : mEntries) {
        nlohmann::ordered_json item;
        item["name"] = entry.name;
        item["dependencies"] = entry.dependencies;
        list.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["bundles"] = std::move(list);
    return root.dump(2);
}

// Dependencies are not checked here, so bundles can be added in any order. A name still unlisted
// when ToJson runs makes Parse refuse that text.
void BundleManifest::AddBundle(std::string name, std::vector<std::string> dependencies) {
    for (auto& entry : mEntries) {
        if (entry.name == name) {
            entry.dependencies = std::move(dependencies);
            return;
        }
    }
    mEntries.push_back({std::move(name), std::move(dependencies)});
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& entry : mEntries) names.push_back(entry.name);
    return names;
}

// The pointer leads into mEntries and is good only until an entry is added.
const BundleManifest::Entry* BundleManifest::Find(std::string_view name) const {
    for (const auto& entry : mEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

AssetResult<std::vector<std::string>> BundleManifest::GetDirectDependencies(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return AssetError{"bundle not in manifest: " + std::string(name)};
    return entry->dependencies;
}

// Walks the graph breadth first. If A needs B and C, and both need D, then A gives B, C, D: the D
// met through C is already in the list and is skipped.
AssetResult<std::vector<std::string>> BundleManifest::GetAllDependencies(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return AssetError{"bundle not in manifest: " + std::string(name)};
    std::vector<std::string> all;
    std::deque<const Entry*> pending{entry};
    while (!pending.empty()) {
        const Entry* current = pending.front();
        pending.pop_front();
        for (const auto& dep : current->dependencies) {
            if (dep == entry->name || std::find(all.begin(), all.end(), dep) != all.end()) continue;
            all.push_back(dep);
            // A dependency without an entry, possible after AddBundle, stays in the result but
            // leads no further.
            if (const Entry* next = Find(dep)) pending.push_back(next);
        }
    }
    return all;
}

}  // namespace engine
