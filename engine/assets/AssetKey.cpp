/*
 * Splits and classifies content paths by text alone, without looking at the disk. The other
 * helpers build on Extension, which looks only at the last path element, so a dot in a folder name
 * is never taken for an extension. Type lookup ignores letter case, while the path pieces returned
 * keep theirs.
 */
#include "engine/assets/AssetKey.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

size_t LastElementStart(std::string_view key) {
    size_t slash = key.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string Lower(std::string_view text) {
    // tolower needs a value in unsigned char range; a negative char would be undefined behaviour.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::string AssetKey::Extension(std::string_view key) {
    size_t start = LastElementStart(key);
    size_t dot = key.find_last_of('.');
    // In "v1.2/card" the dot is at 2 and the last element starts at 5, so there is no extension.
    if (dot == std::string_view::npos || dot < start) return {};
    return std::string(key.substr(dot));
}

std::string AssetKey::WithoutExtension(std::string_view key) {
    // Cuts by length: "x/y.asset" has 9 characters and its extension 6, leaving "x/y".
    return std::string(key.substr(0, key.size() - Extension(key).size()));
}

std::string AssetKey::Stem(std::string_view key) {
    std::string plain = WithoutExtension(key);
    // The start is found in the shortened copy; after a trailing slash it equals the size, and
    // substr then gives an empty stem.
    return plain.substr(LastElementStart(plain));
}

std::string AssetKey::ToResourcePath(std::string_view key) {
    constexpr std::string_view kPrefix = "Assets/";
    std::string path = WithoutExtension(key);
    if (std::string_view(path).substr(0, kPrefix.size()) == kPrefix) path.erase(0, kPrefix.size());
    return path;
}

bool AssetKey::IsSpriteKey(std::string_view key) { return Lower(Extension(key)) == ".asset"; }

std::string AssetKey::SpriteImageKey(std::string_view key) { return WithoutExtension(key) + ".png"; }

AssetType AssetKey::TypeFromExtension(std::string_view key) {
    const std::string ext = Lower(Extension(key));
    static constexpr std::array<std::string_view, 7> kText = {".txt", ".json", ".lua", ".xml",
                                                              ".csv", ".md",   ".yaml"};
    static constexpr std::array<std::string_view, 6> kSound = {".ogg", ".wav", ".mp3",
                                                               ".aif", ".aiff", ".flac"};
    if (ext == ".asset") return AssetType::Sprite;
    if (ext == ".png") return AssetType::Texture;
    if (ext == ".prefab") return AssetType::Template;
    if (ext == ".mat") return AssetType::Material;
    if (std::find(kText.begin(), kText.end(), ext) != kText.end()) return AssetType::Text;
    if (std::find(kSound.begin(), kSound.end(), ext) != kSound.end()) return AssetType::SoundClip;
    // An unknown or absent extension falls back to raw bytes, so any key gets a type.
    return AssetType::Bytes;
}

bool AssetKey::IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The "<=" allows one more pass after a trailing slash: for "a/" start becomes 2, the part is
    // empty and the path is refused. For "a" start becomes 2 with size 1, and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
