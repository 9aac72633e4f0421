#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "client/ui/ICustomAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace poke {

// Gathers newly laid cards into a centred row on the table's middle layer
// before they join their group: at most seven cards wide, overlapping past
// seven.
class MalayRyMidLayerEffect : public ICustomAni {
public:
    static constexpr size_t kMaxRow = 7;

    // At least one card; none gathers nothing.
    explicit MalayRyMidLayerEffect(std::vector<engine::Handle<engine::RectTransform>> cards);
    ~MalayRyMidLayerEffect() override;

    glm::vec3 GetLocalPosX(int32_t i) const;
    // `ob`: the middle layer's node, none for the open table view's.
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

    float _totalTime = 0.f;
    float _totalWidth = 0.f;
    float _cardWidth = 0.f;
    float _cardInterval = 0.f;
    std::vector<engine::Handle<engine::RectTransform>> mCardLst;
    float _singleMoveTime = 0.5f;
    float _stopTime = 0.5f;
    std::vector<uint64_t> _tweens;
};

}  // namespace poke
