#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UITypes.h"

namespace engine {

// The rich-text mark-up of a text widget, split into one record per UTF-16
// unit of the raw text (so that vertex i*4 belongs to unit i). Tags:
// <color=#rrggbb[aa]> or a colour name, <b>, <i>, <size=N> with their
// closing tags, and <quad .../> with size= and width= attributes, which
// reserves a glyph-sized place at its first character. Inside
// <noparse>...</noparse> no tag but the closing one is read, so text from
// other players shows its mark-up literally (the span's own tags are
// mark-up units like any other). A tag that is not well formed, or a
// closing tag without its opening one, is plain text.
class RichText {
public:
    enum class UnitKind {
        Glyph,      // a visible character (the first unit of a pair carries it)
        Trail,      // the second unit of a surrogate pair
        Markup,     // part of a tag: no area
        Quad,       // first character of a quad tag: the placeholder
        LineBreak,  // '\n'
    };
    struct Unit {
        UnitKind kind = UnitKind::Glyph;
        char32_t cp = 0;
        std::optional<Color> color;  // from an enclosing <color>
        bool bold = false;
        bool italic = false;
        std::optional<int> size;  // from an enclosing <size>, or the quad's size
        float quadWidth = 1.f;    // quad advance as a fraction of its size
    };

    static std::vector<Unit> Parse(std::string_view text, bool richText);
    // #rgb, #rgba, #rrggbb, #rrggbbaa or a name (red, white, black, ...).
    static std::optional<Color> ParseColor(std::string_view value);
    // The raw text without its recognised tags.
    static std::string StripTags(std::string_view text);
    // Text from other players made safe for a rich-text widget: shown as it
    // stands, whatever tags it holds. Cut it before escaping; the result can
    // be wrapped in the client's own tags.
    static std::string Escape(std::string_view text);
};

}  // namespace engine
