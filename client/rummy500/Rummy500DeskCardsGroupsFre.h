#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "client/ui/IUIFre.h"
#include "engine/scene/Handle.h"

namespace poke {

// Lays out the table meld that changed and scales the meld area: 0.97
// while the highest meld slot is 7 or lower, 0.72 from slot 8 on.
class Rummy500DeskCardsGroupsFre : public IUIFre {
public:
    static constexpr float kNormalScale = 0.97f;
    static constexpr float kOutScale = 0.72f;
    static constexpr double kScaleTime = 0.5;

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    // The meld scale for the table's current highest slot.
    static float MeldScale();

private:
    void InitGroups();

    // Meld nodes that hold cards.
    std::vector<engine::ObjectRef> mMonoList;
    engine::ObjectRef mCurColorCardsGroup;
    bool mInit = false;
};

}  // namespace poke
