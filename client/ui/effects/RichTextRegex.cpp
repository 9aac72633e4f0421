/*
 * Compiles a pattern with PCRE2 and collects its matches as byte ranges of the subject. A pattern
 * that fails to compile leaves a null code pointer, with which FindAll returns no matches.
 * Utf16Index turns a byte offset from a match into the unit count that the text layout uses.
 */
#include "client/ui/effects/RichTextRegex.h"

// Must come before the PCRE2 header, which picks its function names by it; with 8-bit units the
// match offsets are bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {
// Both limits apply to one search step, not to the whole FindAll call. Exceeding one gives a
// negative result, and the matches found before it are still returned.
constexpr uint32_t kMatchLimit = 100000;
constexpr uint32_t kDepthLimit = 10000;
}  // namespace

RichTextRegex::RichTextRegex(std::string_view pattern, bool dotAll) {
    ENGINE_SLOT_CTOR(RichTextRegex, pattern, dotAll);
    int error = 0;
    PCRE2_SIZE offset = 0;
    // Without the invalid-UTF option a broken byte sequence would make the match fail with an
    // error. The UCP option widens \w and \d to Unicode, so a picture name may use letters such as
    // "é".
    uint32_t options = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP;
    if (dotAll) options |= PCRE2_DOTALL;
    mCode = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), options, &error,
                          &offset, nullptr);
    if (!mCode) {
        PCRE2_UCHAR buffer[256];
        pcre2_get_error_message(error, buffer, sizeof buffer);
        CustomDebug::LogError(std::string("failed to compile a text pattern: ") +
                              reinterpret_cast<const char*>(buffer));
    }
}

RichTextRegex::~RichTextRegex() {
    pcre2_code_free(static_cast<pcre2_code*>(mCode));
}

std::vector<RichTextRegex::Match> RichTextRegex::FindAll(std::string_view subject) const {
    ENGINE_SLOT(RichTextRegex, FindAll, subject);
    std::vector<Match> out;
    if (!mCode) return out;
    auto* code = static_cast<pcre2_code*>(mCode);
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    pcre2_match_context* ctx = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(ctx, kMatchLimit);
    pcre2_set_depth_limit(ctx, kDepthLimit);
    auto* s = reinterpret_cast<PCRE2_SPTR>(subject.data());
    size_t start = 0;
    // The end itself is a valid start, since a pattern may match the empty string there.
    while (start <= subject.size()) {
        int rc = pcre2_match(code, s, subject.size(), start, 0, data, ctx);
        if (rc == PCRE2_ERROR_NOMATCH) break;
        if (rc < 0) {
            CustomDebug::LogWarning("failed to match a text pattern: the text is too complex");
            break;
        }
        PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
        uint32_t pairs = pcre2_get_ovector_count(data);
        // Sized by the pattern's groups, not by those that took part, so callers can index any
        // group of their pattern; an unset one keeps matched == false.
        Match m(pairs);
        for (uint32_t i = 0; i < pairs; ++i) {
            if (ov[2 * i] == PCRE2_UNSET) continue;
            m[i] = {ov[2 * i], ov[2 * i + 1], true};
        }
        out.push_back(m);
        size_t next = ov[1];
        if (next == ov[0]) {
            // Empty match: step one whole character so no character is split.
            if (next >= subject.size()) break;
            size_t pos = next;
            engine::Utf8::Next(subject, pos);
            next = pos;
        }
        start = next;
    }
    pcre2_match_context_free(ctx);
    pcre2_match_data_free(data);
    return out;
}

size_t Utf16Index(std::string_view text, size_t byteOffset) {
    ENGINE_SLOT_STATIC(poke, Utf16Index, text, byteOffset);
    // With "é<quad" the tag starts at byte 2 but at unit 1; a four-byte emoji counts as two units.
    // An offset past the end counts the whole text.
    return engine::Utf8::Utf16Length(text.substr(0, std::min(byteOffset, text.size())));
}

}  // namespace poke
