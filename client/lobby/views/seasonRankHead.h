#pragma once

#include <string>
#include <vector>

#include "client/lobby/SeasonManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

// A season rank badge: the rank's picture, up to five lit stars and the
// rank's name when asked for. Attached to the badge's image object.
class seasonRankHead : public engine::Component {
public:
    // The badge picture and the name key of a rank, both numbered rank + 1.
    static std::string BadgeSprite(eSeasonRank rank);
    static std::string RankNameKey(eSeasonRank rank);

    // The badge on `ob`, added (and bound) on first use; null for null.
    static seasonRankHead* Get(engine::GameObject* ob);

    void BindCom();
    void InitData(eSeasonRank rank, int starNum, bool needRankLabel);

    engine::Image* _rankImg = nullptr;
    engine::Text* _rankDes = nullptr;
    std::vector<engine::GameObject*> _starsLst;
};

}  // namespace poke
