#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much of a text a typing tween shows. A character is what the reader
// sees as one: a code point, a line break or (with rich text) a quad
// picture; mark-up counts for nothing and is kept whole, so a cut never
// falls inside a character or a tag. Tags left open at the cut need no
// closing: the text widget applies them to the end.
class TextTyping {
public:
    static size_t Length(std::string_view text, bool richText);
    // The text up to and including its `count`th character, with the mark-up
    // that follows it before the next one.
    static std::string Prefix(std::string_view text, size_t count, bool richText);
};

}  // namespace engine
