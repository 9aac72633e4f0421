#include "client/ui/effects/UIShaderGlobals.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

UIShaderGlobals& UIShaderGlobals::Instance() {
    ENGINE_PATCH("UIShaderGlobals.Instance",
                 ([]() -> decltype(auto) { return poke::UIShaderGlobals::Instance(); }));
    static UIShaderGlobals globals;
    return globals;
}

engine::Color UIShaderGlobals::GetGlobalColor(const std::string& name) const {
    ENGINE_PATCH("UIShaderGlobals.GetGlobalColor",
                 ([](const poke::UIShaderGlobals& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::UIShaderGlobals::GetGlobalColor(a0_);
                 }),
                 *this, name);
    auto it = mColors.find(name);
    return it == mColors.end() ? engine::Color::White() : it->second;
}

void UIShaderGlobals::Reset() {
    ENGINE_PATCH("UIShaderGlobals.Reset", ([](poke::UIShaderGlobals& s_) -> decltype(auto) {
                     return s_.poke::UIShaderGlobals::Reset();
                 }),
                 *this);
    mKeywords.clear();
    mColors.clear();
}

}  // namespace poke
