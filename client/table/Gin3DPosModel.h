#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace poke {

// Index of the table scene's pose records.
enum class e3DPos : int32_t {
    pilePos = 0,
    jokePos = 1,
    throwCardPos = 2,
    declareCardPos = 3,
    centerPos = 4,
    pos1 = 5,
    pos2 = 6,
    pos3 = 7,
    pos4 = 8,
    pos5 = 9,
    cardPos0 = 10,
    drop = 11,
    pos1_cardPos1 = 12,
    pos2_cardPos2 = 13,
    pos3_cardPos3 = 14,
    pos4_cardPos4 = 15,
    pos5_cardPos5 = 16,
    chip0 = 17,
    pos1_chip1 = 18,
    pos2_chip2 = 19,
    pos3_chip3 = 20,
    pos4_chip4 = 21,
    pos5_chip5 = 22,
    shadowLeftBottom = 23,
    shadowRightTop = 24,
    shadowLightAndPos = 25,
    max = 26,
};

// One authored pose of the table scene, in world space. Records are shared:
// whoever is handed one holds the pose table's own object.
struct Scene3dPosWarpItem {
    glm::vec3 pos{0.f};
    glm::quat rot{1.f, 0.f, 0.f, 0.f};
};

struct Scene3dPosWarp {
    std::vector<std::shared_ptr<Scene3dPosWarpItem>> mPoses;
};

using SeatPoses = std::array<std::shared_ptr<Scene3dPosWarpItem>, 6>;

// The table view's model of the scene poses: hands the records out, keeps
// the six seats' card and chip poses by head slot and owns the parent of the
// table's 3D objects ("game_view3dParent"), which dies with Close.
class Gin3DPosModel : public IGameViewFunctionModel {
public:
    // Reads the table scene's pose table.
    void Init(game_view* view) override;
    // The pose table the table scene read; a table without all 26 records is
    // refused (false, logged) and the model stays without seat poses.
    bool Init(std::shared_ptr<const Scene3dPosWarp> poses);
    void Close() override;

    // The table's own record, or none for an index outside the table.
    std::shared_ptr<Scene3dPosWarpItem> GetPos(e3DPos pos) const;
    std::shared_ptr<Scene3dPosWarpItem> GetPos(int32_t pos) const;

    void FindCardPoses();
    void FindChipPoses();

    const SeatPoses& MCardPoses_() const {
        ENGINE_SLOT(Gin3DPosModel, MCardPoses_);
        return mCardPoses_;
    }
    const SeatPoses& MChipPoses_() const {
        ENGINE_SLOT(Gin3DPosModel, MChipPoses_);
        return mChipPoses_;
    }
    engine::GameObject* M3DParent_() const;

private:
    std::shared_ptr<const Scene3dPosWarp> mScenePoses_;
    SeatPoses mChipPoses_{};
    SeatPoses mCardPoses_{};
    engine::Handle<engine::GameObject> m3DParent_;
};

}  // namespace poke
