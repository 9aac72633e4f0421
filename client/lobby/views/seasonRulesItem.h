#pragma once

#include <array>
#include <memory>

#include "client/core/lua_table_interface.h"
#include "client/lobby/SeasonManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// The rules row of one rank: its badge and name, and the score range of each
// of its five levels with that level's stars. Attached to a row object.
class seasonRulesItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/seasonRulesItem.prefab";
    static constexpr int kLevels = 5;

    // One level line: "scoreNode/label" and the stars "starsNode/star_" 0 to 4.
    struct Line {
        engine::Text* label = nullptr;
        std::array<engine::GameObject*, kLevels> stars{};
    };

    // The row on `ob`, added (and bound) on first use; null for null.
    static seasonRulesItem* Get(engine::GameObject* ob);

    void BindCom();
    // Rank 0 to 3 of the Lua table `season` (five rows a rank).
    void InitData(const std::shared_ptr<lua_table_interface>& seasonTable, eSeasonRank rank);

    engine::Image* _rankImg = nullptr;
    engine::Text* _rankDes = nullptr;
    std::array<Line, kLevels> _ruleItemList{};
};

}  // namespace poke
