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
        ENGINE_SLOT(UIShaderGlobals, EnableKeyword, keyword);
        mKeywords.insert(keyword);
    }
    void DisableKeyword(const std::string& keyword) {
        ENGINE_SLOT(UIShaderGlobals, DisableKeyword, keyword);
        mKeywords.erase(keyword);
    }
    bool IsKeywordEnabled(const std::string& keyword) const {
        ENGINE_SLOT(UIShaderGlobals, IsKeywordEnabled, keyword);
        return mKeywords.count(keyword) != 0;
    }

    void SetGlobalColor(const std::string& name, engine::Color color) {
        ENGINE_SLOT(UIShaderGlobals, SetGlobalColor, name, color);
        mColors[name] = color;
    }
    // White until set.
    engine::Color GetGlobalColor(const std::string& name) const;
    const std::map<std::string, engine::Color>& colors() const {
        ENGINE_SLOT(UIShaderGlobals, colors);
        return mColors;
    }

    void Reset();

private:
    std::set<std::string> mKeywords;
    std::map<std::string, engine::Color> mColors;
};

}  // namespace poke
