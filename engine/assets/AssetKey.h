#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetType.h"

namespace engine {

// Asset keys are content paths such as "Assets/client_res/prefab/ui/card.prefab".
class AssetKey {
public:
    // The extension of the last path element, dot included ("" when none).
    static std::string Extension(std::string_view key);
    // The key without its trailing extension.
    static std::string WithoutExtension(std::string_view key);
    // The last path element without its extension ("card").
    static std::string Stem(std::string_view key);
    // The built-in resource path: only the leading "Assets/" and the trailing
    // extension go ("Assets/client_res/prefab/ui/card.prefab" becomes
    // "client_res/prefab/ui/card"). Inner text that happens to match either is kept.
    static std::string ToResourcePath(std::string_view key);
    // A sprite key ends in ".asset"; its pixels are the PNG beside it.
    static bool IsSpriteKey(std::string_view key);
    // "x/y.asset" -> "x/y.png".
    static std::string SpriteImageKey(std::string_view key);
    // The kind of object a key names when the caller gives no type.
    static AssetType TypeFromExtension(std::string_view key);
    // True when the path is relative and never climbs out of its root
    // (no "..", no empty or "." elements, no backslashes, no NUL).
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
