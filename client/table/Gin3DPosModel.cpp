/*
 * Takes the scene's pose table, refuses a short one, picks out the seats' card and chip poses and
 * creates the parent object for the table's 3D things. The view's Init fetches the table from the
 * scene singleton and hands it to the other Init, which does the work. The seat poses are looked
 * up through GetPos, so the table has to be stored before they are collected.
 */
#include "client/table/Gin3DPosModel.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/table/SceneUIInfoMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace poke {

namespace {

// Slot 0 takes record 10 but slot 1 takes 12, because record 11 is the drop pose; counting up from
// 10 would shift slots 1 to 5 by one record.
constexpr int32_t kCardPoseIndex[6] = {10, 12, 13, 14, 15, 16};
constexpr int32_t kChipPoseIndex[6] = {17, 18, 19, 20, 21, 22};

}  // namespace

void Gin3DPosModel::Init(game_view* view) {
    ENGINE_SLOT(Gin3DPosModel, Init, view);
    Init(SceneUIInfoMgr::Instance().mScenePos());
}

bool Gin3DPosModel::Init(std::shared_ptr<const Scene3dPosWarp> poses) {
    ENGINE_SLOT_OVERLOAD(Gin3DPosModel, Init, "(Scene3dPosWarp)", poses);
    const size_t have = poses ? poses->mPoses.size() : 0;
    // A null table counts as 0 records. Refusing here, before any member changes, lets the lookups
    // below rely on indices up to 22 being present.
    if (have < static_cast<size_t>(e3DPos::max)) {
        CustomDebug::LogError("scene pose table holds " + std::to_string(have) + " of " +
                              std::to_string(static_cast<int>(e3DPos::max)) + " records");
        return false;
    }
    mScenePoses_ = std::move(poses);
    FindCardPoses();
    FindChipPoses();
    auto* parent = engine::World::Instance().CreateObject("game_view3dParent");
    m3DParent_ = engine::Handle<engine::GameObject>(parent);
    return true;
}

void Gin3DPosModel::Close() {
    ENGINE_SLOT(Gin3DPosModel, Close);
    if (m3DParent_) engine::World::Instance().Destroy(m3DParent_.Get());
    m3DParent_ = {};
}

std::shared_ptr<Scene3dPosWarpItem> Gin3DPosModel::GetPos(e3DPos pos) const {
    ENGINE_SLOT_OVERLOAD(Gin3DPosModel, GetPos, "(e3DPos)", pos);
    return GetPos(static_cast<int32_t>(pos));
}

std::shared_ptr<Scene3dPosWarpItem> Gin3DPosModel::GetPos(int32_t pos) const {
    ENGINE_SLOT_OVERLOAD(Gin3DPosModel, GetPos, "(int)", pos);
    if (!mScenePoses_ || pos < 0 || static_cast<size_t>(pos) >= mScenePoses_->mPoses.size()) return nullptr;
    return mScenePoses_->mPoses[static_cast<size_t>(pos)];
}

void Gin3DPosModel::FindCardPoses() {
    ENGINE_SLOT(Gin3DPosModel, FindCardPoses);
    for (size_t i = 0; i < 6; ++i) mCardPoses_[i] = GetPos(kCardPoseIndex[i]);
}

void Gin3DPosModel::FindChipPoses() {
    ENGINE_SLOT(Gin3DPosModel, FindChipPoses);
    for (size_t i = 0; i < 6; ++i) mChipPoses_[i] = GetPos(kChipPoseIndex[i]);
}

engine::GameObject* Gin3DPosModel::M3DParent_() const {
    ENGINE_SLOT(Gin3DPosModel, M3DParent_);
    return m3DParent_.Get();
}

}  // namespace poke
