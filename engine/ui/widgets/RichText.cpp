/*
 * Reads rich-text mark-up in one forward pass and gives each UTF-16 unit of the input its own
 * record with the style in force there. Parse keeps a stack of open tags; text units take their
 * style from it, while tag characters become Markup units, so positions in the result still match
 * the raw text. StripTags filters the output of Parse, and Escape writes text that Parse will read
 * as literal, so both depend on how Parse finds tags and must change with it.
 */
#include "engine/ui/widgets/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// The furthest a closing bracket may lie from its opening one, in code points; beyond that the
// text is not read as a tag.
constexpr size_t kMaxTagLength = 256;
constexpr std::string_view kNoParseOpen = "<noparse>";
constexpr std::string_view kNoParseClose = "</noparse>";
// Sizes from mark-up (other players' chat included) are kept where an int
// holds them; anything this big is off any screen anyway.
constexpr float kMaxTagSize = 100000.f;

// The limit is applied before the cast because converting a float that an int cannot hold is
// undefined. 12.7 gives 12, and an infinity, which from_chars can read, gives 100000.
int TagSize(float v) {
    return static_cast<int>(std::min(v, kMaxTagSize));
}

enum class TagType { Bold, Italic, Color, Size };

struct Open {
    explicit Open(TagType t, std::optional<Color> c = std::nullopt, int s = 0) : type(t), color(c), size(s) {}
    TagType type;
    std::optional<Color> color;
    int size = 0;
};

RichText::Unit MakeUnit(RichText::UnitKind kind, char32_t cp) {
    RichText::Unit u;
    u.kind = kind;
    u.cp = cp;
    return u;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    // The length check keeps a lone quote from being taken as both ends.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The whole value must be a number: 12px and an empty value give nullopt, and so does one too
// large for a float.
std::optional<float> ParseNumber(std::string_view v) {
    v = Unquote(v);
    float out = 0.f;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
    return out;
}

// Attribute value of `name` in "quad a=1 b=2 /"; empty when absent.
std::string_view Attribute(std::string_view body, std::string_view name) {
    // Items are split at spaces, even inside quotes, and the first match wins. Names are compared
    // with case, unlike tag names.
    size_t pos = 0;
    while (pos < body.size()) {
        size_t start = body.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        size_t end = body.find(' ', start);
        std::string_view item =
            body.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        size_t eq = item.find('=');
        if (eq != std::string_view::npos && item.substr(0, eq) == name) return item.substr(eq + 1);
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    return {};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    static const std::map<std::string, Color> kNames = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"lime", {0, 1, 0, 1}},
    };
    if (value.empty()) return std::nullopt;
    if (value[0] != '#') {
        auto it = kNames.find(Lower(value));
        if (it == kNames.end()) return std::nullopt;
        return it->second;
    }
    std::string_view hex = value.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    if (!std::all_of(hex.begin(), hex.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    auto nibble = [](char c) {
        return static_cast<float>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                                              : std::tolower(c) - 'a' + 10);
    };
    // Alpha stays 1 unless the value has 4 or 8 digits.
    float ch[4] = {1, 1, 1, 1};
    bool shortForm = hex.size() <= 4;
    size_t count = shortForm ? hex.size() : hex.size() / 2;
    for (size_t i = 0; i < count; ++i) {
        // Times 17 doubles the digit, so 8 gives 136, the same as 88 in the long form. The short
        // value f80 becomes 1, 0.533 and 0.
        float v = shortForm ? nibble(hex[i]) * 17.f : nibble(hex[2 * i]) * 16.f + nibble(hex[2 * i + 1]);
        ch[i] = v / 255.f;
    }
    return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<RichText::Unit> RichText::Parse(std::string_view text, bool richText) {
    std::vector<char32_t> cps = Utf8::Decode(text);
    std::vector<Unit> out;
    out.reserve(cps.size());
    std::vector<Open> stack;
    bool noParse = false;

    // Entries run from the outermost tag to the innermost, so the innermost colour or size wins.
    auto current = [&](Unit u) {
        for (auto& o : stack) {
            if (o.type == TagType::Bold) u.bold = true;
            if (o.type == TagType::Italic) u.italic = true;
            if (o.type == TagType::Color) u.color = o.color;
            if (o.type == TagType::Size) u.size = o.size;
        }
        return u;
    };
    // The extra Trail record keeps the unit count equal to the UTF-16 length, for characters
    // inside tags as well.
    auto push = [&](Unit u) {
        bool pair = Utf8::Utf16Units(u.cp) == 2;
        out.push_back(u);
        if (pair) {
            Unit trail = u;
            trail.kind = UnitKind::Trail;
            out.push_back(trail);
        }
    };
    auto pushMarkup = [&](size_t from, size_t to) {  // [from, to]
        for (size_t k = from; k <= to; ++k) push(MakeUnit(UnitKind::Markup, cps[k]));
    };
    // Closes the nearest open tag of the type even if others were opened after it: with bold and
    // then italic open, closing bold leaves italic on. The base() of the next reverse iterator
    // points at the very element that was found.
    auto closeTag = [&](TagType type) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->type == type) {
                stack.erase(std::next(it).base());
                return true;
            }
        return false;
    };

    for (size_t i = 0; i < cps.size(); ++i) {
        char32_t cp = cps[i];
        if (richText && cp == '<') {
            // Another opening bracket ends the search, so the first one stays literal and the
            // second gets its own try. Escape relies on this.
            size_t end = i + 1;
            while (end < cps.size() && end - i < kMaxTagLength && cps[end] != '>' && cps[end] != '<') ++end;
            if (end < cps.size() && cps[end] == '>') {
                std::string body;
                for (size_t k = i + 1; k < end; ++k) Utf8::Append(body, cps[k]);
                // Lower keeps the byte length, so offsets found in the lower-case copy also hold
                // in body, from which the values are taken as typed.
                std::string lower = Lower(body);
                bool handled = true;
                // The stack is left alone here, so a colour opened before the span still applies
                // inside it.
                if (noParse) {
                    handled = lower == "/noparse";
                    if (handled) noParse = false;
                } else if (lower == "noparse") {
                    noParse = true;
                } else if (lower == "b") {
                    stack.emplace_back(TagType::Bold);
                } else if (lower == "i") {
                    stack.emplace_back(TagType::Italic);
                } else if (lower == "/b") {
                    handled = closeTag(TagType::Bold);
                } else if (lower == "/i") {
                    handled = closeTag(TagType::Italic);
                } else if (lower == "/color") {
                    handled = closeTag(TagType::Color);
                } else if (lower == "/size") {
                    handled = closeTag(TagType::Size);
                } else if (lower.rfind("color=", 0) == 0) {
                    auto c = ParseColor(std::string_view(body).substr(6));
                    if (c) stack.emplace_back(TagType::Color, c);
                    // An unreadable colour leaves the tag unhandled, and it is shown as text.
                    handled = c.has_value();
                } else if (lower.rfind("size=", 0) == 0) {
                    auto n = ParseNumber(std::string_view(body).substr(5));
                    if (n && *n > 0.f) stack.emplace_back(TagType::Size, std::nullopt, TagSize(*n));
                    handled = n && *n > 0.f;
                } else if (lower.rfind("quad", 0) == 0 && (lower.size() == 4 || lower[4] == ' ') &&
                           !lower.empty() && lower.back() == '/') {
                    // Cuts off the word quad and the closing slash: of the 21 characters in quad
                    // size=20 width=2/ the 16 in between remain.
                    std::string_view attrs = std::string_view(body).substr(4, body.size() - 5);
                    // Enclosing tags set the style first; a valid size attribute then replaces the
                    // inherited size.
                    Unit q = current(MakeUnit(UnitKind::Quad, cp));
                    if (auto s = ParseNumber(Attribute(attrs, "size")); s && *s > 0.f) q.size = TagSize(*s);
                    if (auto w = ParseNumber(Attribute(attrs, "width")); w && *w >= 0.f)
                        q.quadWidth = std::min(*w, kMaxTagSize);
                    push(q);
                    // The Quad record already stands for the opening bracket, so the Markup units
                    // start one character later.
                    pushMarkup(i + 1, end);
                    i = end;
                    continue;
                } else {
                    handled = false;
                }
                if (handled) {
                    pushMarkup(i, end);
                    i = end;
                    continue;
                }
            }
        }
        // Reached by ordinary characters and by an opening bracket that began no valid tag. Only
        // this one character is taken, so the rest of a failed tag is scanned again as text.
        push(current(MakeUnit(cp == '\n' ? UnitKind::LineBreak : UnitKind::Glyph, cp)));
    }
    return out;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // Trail units are left out because the Glyph before them holds the full code point; adding
    // them would double the character.
    for (auto& u : Parse(text, true))
        if (u.kind == UnitKind::Glyph || u.kind == UnitKind::LineBreak) Utf8::Append(out, u.cp);
    return out;
}

std::string RichText::Escape(std::string_view text) {
    // Without an opening bracket no tag can begin, so the text needs no span.
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string out(kNoParseOpen);
    out.reserve(text.size() + kNoParseOpen.size() + kNoParseClose.size());
    // A closing tag inside the text would end the span early: it is split
    // by ending the span right after its "</no" and opening a new one, so
    // the "<" of "</no" finds the next tag's "<" first and stays literal.
    size_t pos = 0;
    while (pos < text.size()) {
        size_t hit = pos;
        // Compared in lower case because Parse accepts the closing tag in either case.
        for (; hit + kNoParseClose.size() <= text.size(); ++hit)
            if (Lower(text.substr(hit, kNoParseClose.size())) == kNoParseClose) break;
        if (hit + kNoParseClose.size() > text.size()) {
            // The tail may end in an unfinished closing tag. The bracket of the real one added
            // below cuts short the search in Parse, which keeps that piece literal.
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, hit - pos + 4));  // up to and with "</no"
        out.append(kNoParseClose);
        out.append(kNoParseOpen);
        // Skips the four characters already written, so each round moves forward. The remainder of
        // the split tag, parse and its bracket, opens the next span as plain characters.
        pos = hit + 4;
    }
    out.append(kNoParseClose);
    return out;
}

}  // namespace engine
