#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/ui/UITypes.h"

namespace poke {

// The UI shader's global switches: keywords and colours that every UI
// material sees. The renderer reads them when it draws. Main thread.
class UIShaderGlobals {
public:
    static UIShaderGlobals& Instance();

    void EnableKeyword(const std::string& keyword) {
        ENGINE_PATCH("UIShaderGlobals.EnableKeyword",
                     ([](poke::UIShaderGlobals& s_, const std::string& a0_) -> decltype(auto) {
                         return s_.poke::UIShaderGlobals::EnableKeyword(a0_);
                     }),
                     *this, keyword);
        mKeywords.insert(keyword);
    }
    void DisableKeyword(const std::string& keyword) {
        ENGINE_PATCH("UIShaderGlobals.DisableKeyword",
                     ([](poke::UIShaderGlobals& s_, const std::string& a0_) -> decltype(auto) {
                         return s_.poke::UIShaderGlobals::DisableKeyword(a0_);
                     }),
                     *this, keyword);
        mKeywords.erase(keyword);
    }
    bool IsKeywordEnabled(const std::string& keyword) const {
        ENGINE_PATCH("UIShaderGlobals.IsKeywordEnabled",
                     ([](const poke::UIShaderGlobals& s_, const std::string& a0_) -> decltype(auto) {
                         return s_.poke::UIShaderGlobals::IsKeywordEnabled(a0_);
                     }),
                     *this, keyword);
        return mKeywords.count(keyword) != 0;
    }

    void SetGlobalColor(const std::string& name, engine::Color color) {
        ENGINE_PATCH(
            "UIShaderGlobals.SetGlobalColor",
            ([](poke::UIShaderGlobals& s_, const std::string& a0_, engine::Color a1_) -> decltype(auto) {
                return s_.poke::UIShaderGlobals::SetGlobalColor(a0_, std::move(a1_));
            }),
            *this, name, color);
        mColors[name] = color;
    }
    // White until set.
    engine::Color GetGlobalColor(const std::string& name) const;
    const std::map<std::string, engine::Color>& colors() const {
        ENGINE_PATCH("UIShaderGlobals.colors", ([](const poke::UIShaderGlobals& s_) -> decltype(auto) {
                         return s_.poke::UIShaderGlobals::colors();
                     }),
                     *this);
        return mColors;
    }

    void Reset();

private:
    std::set<std::string> mKeywords;
    std::map<std::string, engine::Color> mColors;
};

}  // namespace poke
