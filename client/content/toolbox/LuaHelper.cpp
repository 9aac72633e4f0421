/*
 * Offers helpers for text, files and screen geometry. File operations pass through ResolveInData,
 * which turns a relative or absolute path into a real one inside the persistent data folder or
 * refuses it with none; CreateFolder and ReadAllText touch the disk only with its result. Movie
 * playback and raycasts have no engine support here and just log and return false.
 */
#include "client/content/toolbox/LuaHelper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "client/core/CustomDebug.h"
#include "engine/lua/StringToHash.h"
#include "engine/platform/Paths.h"

namespace poke {

namespace fs = std::filesystem;

std::string LuaHelper::RichText(const std::optional<std::string>& message, std::string_view) {
    if (!message) return {};
    return *message;
}

std::string LuaHelper::BodyToText(std::string_view body) {
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (i != 0) out += '-';
        // Goes through unsigned char so that bytes above 127 do not turn negative: the bytes 0x01
        // 0xFF give "1-255".
        out += std::to_string(static_cast<unsigned>(static_cast<unsigned char>(body[i])));
    }
    return out;
}

int32_t LuaHelper::StringToHash(std::string_view str) { return engine::StringToHash(str); }

namespace {

// Compares whole path components, so /data/app2 is not under /data/app although the text begins
// alike. The root itself counts as under. An empty component, left by a trailing slash on the
// root, is skipped.
bool IsUnder(const fs::path& root, const fs::path& p) {
    auto r = root.begin();
    auto q = p.begin();
    for (; r != root.end(); ++r, ++q) {
        if (r->empty()) continue;
        if (q == p.end() || *r != *q) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> LuaHelper::ResolveInData(const std::string& path) {
    std::error_code ec;
    // weakly_canonical accepts a path whose tail does not exist yet, which lets CreateFolder
    // resolve a folder it is about to make.
    fs::path root = fs::weakly_canonical(engine::Paths::PersistentDataPath(), ec);
    if (ec || root.empty()) {
        CustomDebug::LogWarning("failed to resolve " + path + ": no data folder");
        return std::nullopt;
    }
    fs::path given(path);
    for (const auto& part : given) {
        // Tested per component, so a name such as "a..b" passes while "a/../b" is refused.
        if (part == "..") {
            CustomDebug::LogWarning("failed to resolve " + path + ": parent steps are refused");
            return std::nullopt;
        }
    }
    fs::path full = given.is_absolute() ? given : root / given;
    // Follows symlinks, so a link that leaves the folder is caught here.
    fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !IsUnder(root, real)) {
        CustomDebug::LogWarning("failed to resolve " + path + ": outside the data folder");
        return std::nullopt;
    }
    return real.string();
}

bool LuaHelper::CreateFolder(const std::string& str) {
    auto where = ResolveInData(str);
    if (!where) return false;
    std::error_code ec;
    if (fs::is_directory(*where, ec)) return true;
    fs::create_directories(*where, ec);
    if (ec) {
        CustomDebug::LogWarning("failed to create folder " + str + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::string> LuaHelper::ReadAllText(const std::string& path) {
    auto where = ResolveInData(path);
    if (!where) return std::nullopt;
    std::ifstream in(*where, std::ios::binary);
    if (!in) {
        CustomDebug::LogWarning("failed to read " + path + ": cannot open");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

LuaHelper::Vec2 LuaHelper::ScrollToCenter(Vec2 current, Vec2 d, Vec2 contentSize, Vec2 viewportSize) {
    auto axis = [](float cur, float delta, float content, float view) {
        // The scrollable length is content minus viewport. With content 300, view 100, position
        // 0.5 and delta 50, the result is 0.5 - 50/200 = 0.25. Equal sizes leave nothing to scroll
        // and would divide by zero, so the position is kept.
        float extent = content - view;
        if (extent == 0.0f) return cur;
        return std::clamp(cur - delta / extent, 0.0f, 1.0f);
    };
    return {axis(current.x, d.x, contentSize.x, viewportSize.x),
            axis(current.y, d.y, contentSize.y, viewportSize.y)};
}

LuaHelper::Vec2 LuaHelper::DesignPosition(Vec2 screenPoint, int screenWidth) {
    if (screenWidth <= 0) return {0, 0};
    // One ratio, taken from the width, scales both axes; y is then shifted by 50 design units. At
    // a screen width equal to DesignWidth, (10, 20) becomes (10, 70).
    float r = static_cast<float>(DesignWidth) / static_cast<float>(screenWidth);
    return {screenPoint.x * r, screenPoint.y * r + 50.0f};
}

bool LuaHelper::PlayMovie(std::string_view assetpath) {
    CustomDebug::LogWarning("failed to play movie " + std::string(assetpath) + ": no video player");
    return false;
}

bool LuaHelper::Raycast() {
    CustomDebug::Log("physics raycast: no colliders in this engine, no hit");
    return false;
}

}  // namespace poke
