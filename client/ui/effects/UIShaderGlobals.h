#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/ui/UITypes.h"

namespace poke {

// The UI shader's global switches: keywords and colours that every UI
// material sees. The renderer reads them when it draws. Main thread.
class UIShaderGlobals {
public:
    static UIShaderGlobals& Instance();

    void EnableKeyword(const std::string& keyword) { mKeywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { mKeywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return mKeywords.count(keyword) != 0; }

    void SetGlobalColor(const std::string& name, engine::Color color) { mColors[name] = color; }
    // White until set.
    engine::Color GetGlobalColor(const std::string& name) const;
    const std::map<std::string, engine::Color>& colors() const { return mColors; }

    void Reset();

private:
    std::set<std::string> mKeywords;
    std::map<std::string, engine::Color> mColors;
};

}  // namespace poke
