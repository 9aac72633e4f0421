#include "engine/tween/TextTyping.h"

#include <vector>

#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"

namespace engine {

namespace {

bool Visible(RichText::UnitKind kind) {
    return kind == RichText::UnitKind::Glyph || kind == RichText::UnitKind::Quad ||
           kind == RichText::UnitKind::LineBreak;
}

// Byte offset where the character after the first `count` ones begins (the
// text's size when it has no more).
size_t CutAt(std::string_view text, size_t count, bool richText, size_t* length) {
    // The widget's own parser decides what is mark-up, so typing and drawing agree.
    const std::vector<RichText::Unit> units = RichText::Parse(text, richText);
    size_t seen = 0;
    size_t unit = 0;
    size_t pos = 0;
    size_t cut = text.size();
    bool cutFound = false;
    while (pos < text.size() && unit < units.size()) {
        const size_t start = pos;
        const char32_t cp = Utf8::Next(text, pos);
        if (Visible(units[unit].kind)) {
            if (seen == count && !cutFound) {
                cut = start;
                cutFound = true;
                if (!length) break;
            }
            ++seen;
        }
        unit += static_cast<size_t>(Utf8::Utf16Units(cp));
    }
    if (length) *length = seen;
    return cut;
}

}  // namespace

size_t TextTyping::Length(std::string_view text, bool richText) {
    size_t length = 0;
    CutAt(text, 0, richText, &length);
    return length;
}

std::string TextTyping::Prefix(std::string_view text, size_t count, bool richText) {
    return std::string(text.substr(0, CutAt(text, count, richText, nullptr)));
}

}  // namespace engine
