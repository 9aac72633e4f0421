// Chat text from other players reaches the rich-text parser and the UTF-8
// helpers unfiltered. Any bytes must parse, and the parse must keep one unit
// (so four vertices) per UTF-16 unit of the raw text, tags included.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIComponentCache.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

engine::Text* Label() {
    static engine::Text* text = [] {
        engine::Log::SetEcho(false);
        engine::UIComponentCache::Clear();
        auto* go = engine::World::Instance().CreateObject("label");
        go->AddComponent<engine::RectTransform>()->sizeDelta = {300.f, 80.f};
        return go->AddComponent<engine::Text>();
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t units = engine::Utf8::Utf16Length(text);

    Check(engine::RichText::Parse(text, true).size() == units);
    Check(engine::RichText::Parse(text, false).size() == units);
    (void)engine::RichText::StripTags(text);
    (void)engine::RichText::ParseColor(text);

    // Decoding is total: what it gives encodes to UTF-8 that decodes the same.
    const auto cps = engine::Utf8::Decode(text);
    const std::string clean = engine::Utf8::Encode(cps);
    Check(engine::Utf8::Decode(clean) == cps);
    size_t cpUnits = 0;
    for (char32_t cp : cps) cpUnits += static_cast<size_t>(engine::Utf8::Utf16Units(cp));
    Check(cpUnits == units);

    // A cut never exceeds its budget and is a prefix of the text.
    const size_t budget = size == 0 ? 0 : data[0] % 64;
    const std::string cut = engine::Utf8::TruncateUtf16(text, budget);
    Check(engine::Utf8::Utf16Length(cut) <= budget);
    Check(text.substr(0, cut.size()) == cut);

    engine::Text* label = Label();
    label->SetSupportRichText(size % 2 == 0);
    label->SetText(std::string(text));
    Check(label->vertices().size() == 4 * units);
    return 0;
}
