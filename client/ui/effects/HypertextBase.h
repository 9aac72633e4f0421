#pragma once

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/effects/RichTextRegex.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// A text widget whose clickable parts are character ranges (spans): each
// span is coloured, gets a hit box per line, and its action receives the
// span's text on a tap. Indices count UTF-16 units of the raw text.
class HypertextBase : public engine::Text, public engine::IPointerClickHandler {
public:
    struct Span {
        int StartIndex = 0;
        int Length = 0;
        engine::Color Color;
        std::function<void(const std::string&)> Callback;
        std::vector<engine::Rect> BoundingBoxes;
    };

    // Vertices per unit in the engine's text mesh (one quad each, mark-up
    // included, so an unreduced stream maps characters to glyphs one to one).
    static constexpr int CharVerts = 4;
    static constexpr int Tab = 9;
    static constexpr int LineFeed = 10;
    static constexpr int Space = 32;
    static constexpr int LesserThan = 60;
    static constexpr int GreaterThan = 62;

    int TextLength() const {
        ENGINE_SLOT(HypertextBase, TextLength);
        return static_cast<int>(Units().size());
    }

    virtual void RemoveListeners() {
        ENGINE_SLOT(HypertextBase, RemoveListeners);
        spans.clear();
    }

    // Colours the spans in a stream (CharVerts vertices per glyph) laid out
    // from text(), and computes their line boxes: by the line of each unit
    // when given (an unreduced stream), else a glyph left of the one before
    // begins a line.
    void ApplySpans(std::vector<engine::UIVertex>& stream, const std::vector<int>& lineOfUnit = {});
    void OnPointerClick(engine::PointerEventData& data) override;
    // Calls every span with a line box holding the local point, in order.
    void ClickAt(glm::vec2 local);

    const std::vector<Span>& Spans() const {
        ENGINE_SLOT(HypertextBase, Spans);
        return spans;
    }
    const std::vector<int>& VisibleCharIndexMap() const {
        ENGINE_SLOT(HypertextBase, VisibleCharIndexMap);
        return visibleCharIndexMap;
    }
    void GenerateVisibleCharIndexMap(bool verticesReduced);

protected:
    virtual void AddListeners() = 0;
    // Adds a span; refused (false, logged) for a missing action, a start
    // outside the text or a length that runs past its end.
    bool OnClick(int startIndex, int length, engine::Color color,
                 std::function<void(const std::string&)> onClick);
    // UTF-16 index of a byte offset of text().
    int UnitIndex(size_t byteOffset) const;
    void OnPopulateMesh(std::vector<engine::UIVertex>& out) override;

private:
    std::string SpanText(const Span& span) const;
    const std::u16string& Units() const;

    mutable std::string mUnitsFor;
    mutable std::u16string mUnits;
    std::vector<Span> spans;
    std::vector<int> visibleCharIndexMap;
};

// Spans given by regular expressions over the text.
class RegexHypertext : public HypertextBase {
public:
    struct Entry {
        std::string RegexPattern;
        engine::Color Color;
        std::function<void(const std::string&)> Callback;
        std::shared_ptr<const RichTextRegex> compiled;  // compiled once, when added
    };
    void OnClick(const std::string& regexPattern, std::function<void(const std::string&)> onClick);
    void OnClick(const std::string& regexPattern, engine::Color color,
                 std::function<void(const std::string&)> onClick);
    void RemoveListeners() override;
    const std::vector<Entry>& Entries() const {
        ENGINE_SLOT(RegexHypertext, Entries);
        return entries;
    }
    // "RegexHypertext" for templates: everything a text takes.
    static void RegisterTemplateType();

protected:
    void AddListeners() override;

private:
    std::vector<Entry> entries;
};

// Set on a screen template beside its text: when it starts, it makes the
// text's web addresses (cyan) and hash tags (green) tappable, each tap
// writing the tapped text to the log. The notice screens use the same two
// patterns.
class RegexExample : public engine::Component {
public:
    static constexpr const char* kTypeName = "RegexExample";
    static constexpr const char* RegexUrl = R"(https?://(?:[!-~]+\.)+[!-~]+)";
    static constexpr const char* RegexHashtag = R"([\s^][#＃]\w+)";
    static constexpr engine::Color kUrlColor{0.f, 1.f, 1.f, 1.f};
    static constexpr engine::Color kHashtagColor{0.f, 1.f, 0.f, 1.f};

    // The text to configure; "text" on the template, a path to its node.
    engine::Handle<RegexHypertext> text;

    void Start() override;
    // "RegexExample" for templates.
    static void RegisterTemplateType();
};

}  // namespace poke
