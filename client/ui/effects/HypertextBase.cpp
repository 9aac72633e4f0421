/*
 * Makes character ranges of a text tappable, with ranges found by regular expressions in
 * RegexHypertext. Each mesh build runs ApplySpans, which drops the old spans, has AddListeners add
 * them again for the current text, then colours their glyphs and merges glyph boxes into line
 * boxes. ClickAt brings the mesh up to date and runs the actions of the spans under the point.
 * Span indices are UTF-16 units, while regex matches are byte offsets, so UnitIndex converts
 * between them. RegexExample registers two patterns on a RegexHypertext when it starts.
 */
#include "client/ui/effects/HypertextBase.h"

#include <algorithm>
#include <limits>

#include "client/core/CustomDebug.h"
#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/Utf8.h"

namespace poke {

namespace {
std::u16string ToUnits(const std::string& text) {
    std::u16string out;
    for (char32_t cp : engine::Utf8::Decode(text)) {
        if (cp > 0xFFFF) {
            // Splits a character above the 16-bit range into two units. U+1F600 less 0x10000 is
            // 0xF600; its upper bits 0x3D and lower ten bits 0x200 give 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string FromUnits(std::u16string_view units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A high half is joined only with a low half right after it; the index is checked before
        // that unit is read. The extra step of i then passes over the low half.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // half a character at the span's edge
        }
        engine::Utf8::Append(out, c);
    }
    return out;
}
}  // namespace

const std::u16string& HypertextBase::Units() const {
    ENGINE_SLOT(HypertextBase, Units);
    // Units are rebuilt only when the text has changed. The returned reference shows the new
    // content after such a rebuild, so it should not be kept across a text change.
    if (mUnitsFor != text() || mUnits.empty() != text().empty()) {
        mUnitsFor = text();
        mUnits = ToUnits(mUnitsFor);
    }
    return mUnits;
}

int HypertextBase::UnitIndex(size_t byteOffset) const {
    ENGINE_SLOT(HypertextBase, UnitIndex, byteOffset);
    return static_cast<int>(Utf16Index(text(), byteOffset));
}

bool HypertextBase::OnClick(int startIndex, int length, engine::Color color,
                            std::function<void(const std::string&)> onClick) {
    ENGINE_SLOT(HypertextBase, OnClick, startIndex, length, color, onClick);
    // In an empty text len is 0 and every start is refused. In a text of 10 units a span starting
    // at 8 may have a length of 1 or 2.
    const int len = TextLength();
    const char* bad = nullptr;
    if (!onClick)
        bad = "onClick";
    else if (startIndex < 0 || startIndex > len - 1)
        bad = "startIndex";
    else if (length < 1 || startIndex + length > len)
        bad = "length";
    if (bad) {
        CustomDebug::LogError(std::string("failed to add a text span: bad argument ") + bad);
        return false;
    }
    spans.push_back({startIndex, length, color, std::move(onClick), {}});
    return true;
}

void HypertextBase::GenerateVisibleCharIndexMap(bool verticesReduced) {
    ENGINE_SLOT(HypertextBase, GenerateVisibleCharIndexMap, verticesReduced);
    const int len = TextLength();
    // The map only grows, so entries past the current text length may be left from a longer text.
    if (static_cast<int>(visibleCharIndexMap.size()) < len) visibleCharIndexMap.resize(len);
    if (!verticesReduced) {
        // With a quad for every unit, unit and glyph numbers are the same.
        for (int i = 0; i < len; ++i) visibleCharIndexMap[i] = i;
        return;
    }
    const auto& units = Units();
    const bool rich = supportRichText();
    int offset = 0;
    bool inTag = false;
    for (int i = 0; i < len; ++i) {
        char16_t c = units[i];
        // Units without a glyph lower the offset and so share the number of the last visible glyph
        // before them. In "a <b>c" the space and the three tag units bring the offset to -4, so c
        // at unit 5 maps to glyph 1. With rich text off, "<" counts as a visible character.
        if (inTag) {
            --offset;
            if (c == GreaterThan) inTag = false;
        } else if (rich && c == LesserThan) {
            inTag = true;
            --offset;
        } else if (c == Space || c == Tab || c == LineFeed) {
            --offset;
        }
        // The floor of 0 serves hidden units at the start of the text, which have no glyph before
        // them.
        visibleCharIndexMap[i] = std::max(0, offset + i);
    }
}

void HypertextBase::ApplySpans(std::vector<engine::UIVertex>& stream, const std::vector<int>& lineOfUnit) {
    ENGINE_SLOT(HypertextBase, ApplySpans, stream, lineOfUnit);
    const int count = static_cast<int>(stream.size());
    // Fewer than four vertices per unit means that the stream leaves out some units. The 6 units
    // of "a <b>c" would need 24 vertices; a stream of 8 is reduced.
    const bool reduced = count < TextLength() * CharVerts;
    GenerateVisibleCharIndexMap(reduced);
    // Lines by unit only fit a stream with a glyph per unit.
    const bool byLine = !reduced && !lineOfUnit.empty() && static_cast<int>(lineOfUnit.size()) * CharVerts >= count;
    // Spans live for one mesh build. A derived class must therefore add its spans in AddListeners;
    // one added elsewhere is gone after the next build.
    spans.clear();
    AddListeners();
    for (auto& span : spans) {
        span.BoundingBoxes.clear();
        if (span.StartIndex + span.Length > static_cast<int>(visibleCharIndexMap.size())) continue;
        int first = visibleCharIndexMap[span.StartIndex];
        int last = visibleCharIndexMap[span.StartIndex + span.Length - 1];
        std::vector<int> lineOfBox;
        for (int g = first; g <= last; ++g) {
            int v0 = g * CharVerts;
            // The stream may end before the span does; the glyphs that exist still get colour and
            // boxes.
            if (v0 + CharVerts > count) break;
            // The bounds start inverted, so the first vertex sets all four of them.
            float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
            for (int k = 0; k < CharVerts; ++k) {
                auto& v = stream[v0 + k];
                // Where spans overlap, the later one decides the colour, yet each keeps its own
                // boxes and ClickAt calls both.
                v.color = span.Color;
                x0 = std::min(x0, v.position.x);
                y0 = std::min(y0, v.position.y);
                x1 = std::max(x1, v.position.x);
                y1 = std::max(y1, v.position.y);
            }
            // Mark-up and cut-off lines have no area to tap.
            if (x1 <= x0 || y1 <= y0) continue;
            span.BoundingBoxes.push_back({x0, y0, x1 - x0, y1 - y0});
            // Filled in step with BoundingBoxes, after the skip above, so that index i means the
            // same glyph in both lists.
            lineOfBox.push_back(byLine ? lineOfUnit[g] : 0);
        }
        // Glyph boxes to line boxes: a box on another line, or (without line
        // numbers) starting left of the previous one, begins a new line.
        std::vector<engine::Rect> lines;
        float prevLeft = 0.f;
        for (size_t i = 0; i < span.BoundingBoxes.size(); ++i) {
            const auto& b = span.BoundingBoxes[i];
            // The first glyph is compared with itself, which avoids reading index -1.
            const bool newLine = byLine ? lineOfBox[i] != lineOfBox[i - (i > 0 ? 1 : 0)] : b.xMin() < prevLeft;
            if (i == 0 || newLine) {
                lines.push_back(b);
            } else {
                auto& l = lines.back();
                float lx0 = std::min(l.xMin(), b.xMin()), ly0 = std::min(l.yMin(), b.yMin());
                float lx1 = std::max(l.xMax(), b.xMax()), ly1 = std::max(l.yMax(), b.yMax());
                l = {lx0, ly0, lx1 - lx0, ly1 - ly0};
            }
            // The comparison is with the previous glyph. Left edges of 50, 60, 0 and 10 give two
            // lines: 0 starts the second and 10 joins it.
            prevLeft = b.xMin();
        }
        span.BoundingBoxes = std::move(lines);
    }
}

std::string HypertextBase::SpanText(const Span& span) const {
    ENGINE_SLOT(HypertextBase, SpanText, span);
    return FromUnits(std::u16string_view(Units()).substr(span.StartIndex, span.Length));
}

void HypertextBase::OnPopulateMesh(std::vector<engine::UIVertex>& out) {
    ENGINE_SLOT_OVERRIDE(HypertextBase, engine::Text, OnPopulateMesh, out);
    engine::Text::OnPopulateMesh(out);
    ApplySpans(out, shownLineOfUnit());
}

void HypertextBase::OnPointerClick(engine::PointerEventData& data) {
    ENGINE_SLOT(HypertextBase, OnPointerClick, data);
    if (auto local = HyperLinkText::LocalPointOf(*this, data)) ClickAt(*local);
}

void HypertextBase::ClickAt(glm::vec2 local) {
    ENGINE_SLOT(HypertextBase, ClickAt, local);
    // This may rebuild spans, so it has to come before the loop that walks them.
    vertices();  // spans of the text as it stands
    // Copied first: an action may change the text and its spans.
    std::vector<std::pair<std::function<void(const std::string&)>, std::string>> calls;
    for (const auto& span : spans) {
        for (const auto& box : span.BoundingBoxes) {
            if (box.Contains(local)) {
                calls.emplace_back(span.Callback, SpanText(span));
                // One hit is enough: a span is called once per tap even if several of its line
                // boxes hold the point.
                break;
            }
        }
    }
    for (auto& [cb, text] : calls) cb(text);
}

void RegexHypertext::OnClick(const std::string& regexPattern,
                             std::function<void(const std::string&)> onClick) {
    ENGINE_SLOT_OVERLOAD(RegexHypertext, OnClick, "(string,function<void(string)>)", regexPattern, onClick);
    // Takes the text's colour as it is now; a later change of the text colour does not reach this
    // entry.
    OnClick(regexPattern, color(), std::move(onClick));
}

void RegexHypertext::OnClick(const std::string& regexPattern, engine::Color color,
                             std::function<void(const std::string&)> onClick) {
    ENGINE_SLOT_OVERLOAD(RegexHypertext, OnClick, "(string,Color,function<void(string)>)", regexPattern, color, onClick);
    // An empty pattern, a missing action or a pattern that does not compile adds no entry. A valid
    // entry yields spans when ApplySpans next calls AddListeners.
    if (regexPattern.empty() || !onClick) return;
    auto compiled = std::make_shared<const RichTextRegex>(regexPattern);
    if (!compiled->valid()) return;
    entries.push_back({regexPattern, color, std::move(onClick), std::move(compiled)});
}

void RegexHypertext::RemoveListeners() {
    ENGINE_SLOT_OVERRIDE(RegexHypertext, poke::HypertextBase, RemoveListeners);
    HypertextBase::RemoveListeners();
    // Clearing the spans alone would not last, as AddListeners would create them again from the
    // entries.
    entries.clear();
}

void RegexHypertext::AddListeners() {
    ENGINE_SLOT(RegexHypertext, AddListeners);
    for (const auto& entry : entries) {
        for (const auto& m : entry.compiled->FindAll(text())) {
            int start = UnitIndex(m[0].begin);
            int end = UnitIndex(m[0].end);
            // Empty matches are left out here, since the base class would refuse a length of 0 and
            // log an error. The qualified name is needed because the overloads of this class hide
            // the base method.
            if (end > start) HypertextBase::OnClick(start, end - start, entry.Color, entry.Callback);
        }
    }
}

void RegexHypertext::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(RegexHypertext, RegisterTemplateType);
    auto type = engine::TemplateComponentType<RegexHypertext>("RegexHypertext").Build();
    // Copies what "Text" has registered so far, so that type must come first.
    if (const auto* text = engine::TemplateComponents::Find("Text"))
        for (const auto& p : text->properties) type.properties.push_back(p);
    engine::TemplateComponents::RegisterType(std::move(type));
}

void RegexExample::Start() {
    ENGINE_SLOT_OVERRIDE(RegexExample, engine::Component, Start);
    RegexHypertext* target = text.Get();
    if (!target) {
        CustomDebug::LogWarning("failed to register the link patterns of " +
                                (gameObject() ? gameObject()->name() : std::string("?")) + ": no text is set");
        return;
    }
    // Captures nothing, so the entries can keep it for longer than this component lives.
    auto log = [](const std::string& s) { CustomDebug::Log(s); };
    target->OnClick(RegexUrl, kUrlColor, log);
    target->OnClick(RegexHashtag, kHashtagColor, log);
}

void RegexExample::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(RegexExample, RegisterTemplateType);
    engine::TemplateComponentType<RegexExample>(kTypeName)
        .Reference<RegexHypertext>("text", [](RegexExample& r, RegexHypertext* t) { r.text = engine::Handle<RegexHypertext>(t); })
        .Register();
}

}  // namespace poke
