#include "client/ui/effects/UIShaderGlobals.h"

namespace poke {

UIShaderGlobals& UIShaderGlobals::Instance() {
    static UIShaderGlobals globals;
    return globals;
}

engine::Color UIShaderGlobals::GetGlobalColor(const std::string& name) const {
    auto it = mColors.find(name);
    return it == mColors.end() ? engine::Color::White() : it->second;
}

void UIShaderGlobals::Reset() {
    mKeywords.clear();
    mColors.clear();
}

}  // namespace poke
