/*
 * Reads and writes the JSON that describes a sprite's rect, pivot, borders and scale. Parse starts
 * from defaults, lets the members present override them, and checks the outcome against the image
 * size it is given; Write puts out the full set of members that Parse knows.
 */
#include "engine/assets/SpriteSideFile.h"

namespace engine {

namespace {

using nlohmann::json;

// A missing member counts as success and leaves the default in place; one that is present but not
// a number, null included, fails.
bool ReadNumber(const json& object, const char* name, float& out) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_number()) return false;
    out = it->get<float>();
    return true;
}

}  // namespace

AssetResult<SpriteInfo> SpriteSideFile::Parse(std::string_view text, int imageWidth, int imageHeight) {
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return AssetError{"sprite file is not a JSON object"};
    SpriteInfo info;
    // Without a rect the sprite covers the whole image.
    info.width = static_cast<float>(imageWidth);
    info.height = static_cast<float>(imageHeight);
    bool ok = true;
    auto group = [&](const char* name, auto&& read) {
        auto it = root.find(name);
        if (it == root.end()) return;
        if (!it->is_object()) {
            ok = false;
            return;
        }
        read(*it);
    };
    group("rect", [&](const json& r) {
        // The old value of ok comes last so that the reads run even after an earlier failure,
        // while that failure still carries through.
        ok = ReadNumber(r, "x", info.x) && ReadNumber(r, "y", info.y) &&
             ReadNumber(r, "width", info.width) && ReadNumber(r, "height", info.height) && ok;
    });
    group("pivot", [&](const json& p) {
        ok = ReadNumber(p, "x", info.pivotX) && ReadNumber(p, "y", info.pivotY) && ok;
    });
    group("border", [&](const json& b) {
        ok = ReadNumber(b, "left", info.borderLeft) && ReadNumber(b, "bottom", info.borderBottom) &&
             ReadNumber(b, "right", info.borderRight) && ReadNumber(b, "top", info.borderTop) && ok;
    });
    if (root.contains("pixelsPerUnit")) ok = ReadNumber(root, "pixelsPerUnit", info.pixelsPerUnit) && ok;
    if (!ok) return AssetError{"sprite file has a member of the wrong kind"};
    // Defaults are checked along with given values: in an image 100 wide, a rect with x 60 and no
    // width keeps width 100, reaches 160 and is refused.
    if (info.x < 0 || info.y < 0 || info.width <= 0 || info.height <= 0 ||
        info.x + info.width > static_cast<float>(imageWidth) ||
        info.y + info.height > static_cast<float>(imageHeight))
        return AssetError{"sprite rect lies outside its image"};
    // Opposite borders may meet but not overlap: 30 and 70 fit a width of 100.
    if (info.borderLeft < 0 || info.borderRight < 0 || info.borderTop < 0 || info.borderBottom < 0 ||
        info.borderLeft + info.borderRight > info.width ||
        info.borderTop + info.borderBottom > info.height)
        return AssetError{"sprite borders do not fit its rect"};
    if (info.pixelsPerUnit <= 0) return AssetError{"sprite pixelsPerUnit must be positive"};
    return info;
}

// Nothing is checked here; values out of range are found only when Parse reads the text.
std::string SpriteSideFile::Write(const SpriteInfo& info) {
    nlohmann::ordered_json root;
    root["rect"] = {{"x", info.x}, {"y", info.y}, {"width", info.width}, {"height", info.height}};
    root["pivot"] = {{"x", info.pivotX}, {"y", info.pivotY}};
    root["border"] = {{"left", info.borderLeft},
                      {"bottom", info.borderBottom},
                      {"right", info.borderRight},
                      {"top", info.borderTop}};
    root["pixelsPerUnit"] = info.pixelsPerUnit;
    return root.dump(2);
}

}  // namespace engine
