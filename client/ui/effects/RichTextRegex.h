#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/patch/PatchSlot.h"

namespace poke {

// A compiled UTF-8 regular expression for texts that may come from other
// players: matching is bounded, so a hostile text fails to match rather
// than stalling the frame. Compile once, reuse.
class RichTextRegex {
public:
    struct Group {
        size_t begin = 0;  // byte offsets into the subject
        size_t end = 0;
        bool matched = false;
    };
    using Match = std::vector<Group>;  // [0] is the whole match

    explicit RichTextRegex(std::string_view pattern, bool dotAll = false);
    ~RichTextRegex();
    RichTextRegex(const RichTextRegex&) = delete;
    RichTextRegex& operator=(const RichTextRegex&) = delete;

    bool valid() const {
        ENGINE_SLOT(RichTextRegex, valid);
        return mCode != nullptr;
    }
    // Every non-overlapping match, in order; stops (logged) at the match limit.
    std::vector<Match> FindAll(std::string_view subject) const;

private:
    void* mCode = nullptr;
};

// UTF-16 units of text[0, byteOffset): the index the text layout counts in.
size_t Utf16Index(std::string_view text, size_t byteOffset);

}  // namespace poke
