/*
 * Stores the UI shader's global keywords and colours in one shared instance, created on first use.
 */
#include "client/ui/effects/UIShaderGlobals.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

UIShaderGlobals& UIShaderGlobals::Instance() {
    ENGINE_SLOT_STATIC(UIShaderGlobals, Instance);
    static UIShaderGlobals globals;
    return globals;
}

engine::Color UIShaderGlobals::GetGlobalColor(const std::string& name) const {
    ENGINE_SLOT(UIShaderGlobals, GetGlobalColor, name);
    // Looks up with find, so asking for an unset colour adds no entry to colors().
    auto it = mColors.find(name);
    return it == mColors.end() ? engine::Color::White() : it->second;
}

void UIShaderGlobals::Reset() {
    ENGINE_SLOT(UIShaderGlobals, Reset);
    mKeywords.clear();
    mColors.clear();
}

}  // namespace poke
