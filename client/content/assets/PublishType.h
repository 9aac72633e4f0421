#pragma once

namespace poke {

// The build kind the start-up object carries.
enum class PublishType { Editor = 0, MobileLocal = 1, MobileAssetBundle = 2 };

// Where the content side reads the build kind until the start-up object
// exists; the start-up sets it once, tests set it as they need.
class PublishTypeHolder {
public:
    static PublishType Get();
    static void Set(PublishType type);
};

// Where one asset comes from.
enum class ResSource { EditorLocal = 0, MobileLocal = 1, AssetBundle = 2, Net = 3 };

}  // namespace poke
