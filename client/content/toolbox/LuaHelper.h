#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class LuaState;
}

namespace poke {

// Operations written for scripts: text and byte conversions, files kept
// inside the persistent data folder, and the coordinate arithmetic of the
// widget helpers. The Lua face lives in RegisterToolbox.
class LuaHelper {
public:
    struct Vec2 {
        float x = 0;
        float y = 0;
    };

    static inline int DesignWidth = 1280;
    static inline int DesignHeight = 720;
    static inline int Netstrength = 0;
    static inline int Wifistrength = 0;

    // The message unchanged; empty for a missing message. The colour is not applied.
    static std::string RichText(const std::optional<std::string>& message, std::string_view color);

    // Body bytes as unsigned decimals joined by "-" (8,1,200 -> "8-1-200").
    static std::string BodyToText(std::string_view body);

    static std::string GetUTF8String(std::string_view bytes) { return std::string(bytes); }
    static std::string GetBytes(std::string_view utf8Str) { return std::string(utf8Str); }
    static int32_t StringToHash(std::string_view str);

    // Both refuse paths that leave the persistent data folder: "..",
    // absolute paths elsewhere, and symlinks that point out.
    static bool CreateFolder(const std::string& str);
    static std::optional<std::string> ReadAllText(const std::string& path);
    // The checked location inside the persistent data folder, or nullopt.
    static std::optional<std::string> ResolveInData(const std::string& path);

    // New normalised scroll position: current minus d / (content - viewport),
    // clamped to 0..1; an axis with no free extent stays as it is.
    static Vec2 ScrollToCenter(Vec2 current, Vec2 viewportCenterMinusTarget, Vec2 contentSize,
                               Vec2 viewportSize);

    // Screen point to the anchored position on the design canvas, raised by 50.
    static Vec2 DesignPosition(Vec2 screenPoint, int screenWidth);

    // No video player on this platform: nothing is played.
    static bool PlayMovie(std::string_view assetpath);

    // No physics colliders in the engine: never a hit.
    static bool Raycast();
};

// Binds LuaHelper for scripts as the global table `LuaHelper` ("poke.LuaHelper").
void RegisterToolbox(engine::LuaState& state);

}  // namespace poke
