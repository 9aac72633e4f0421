#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

class MalayRyTableGroupController;

// One player's mark under the cards that player added to a group this pass
// of turns: a copy of the slot's "near", sized over its cards.
class tableItemPlayerFlag : public engine::Component {
public:
    using CardRef = engine::Handle<engine::RectTransform>;

    // The flag of `ob`, added and bound when missing; none for no object.
    static tableItemPlayerFlag* Get(engine::GameObject* ob);

    void BindCom();
    // `seat` is the relative seat of the player, -1 when not seated (no badge).
    void InitData(std::vector<CardRef> cards, int32_t seat, MalayRyTableGroupController* controller);
    // Spans its cards at the grid's card scale; with no card left it removes itself.
    void Refresh(float scale);
    void RemoveData(const std::vector<CardRef>& cards);
    bool IsContain(const engine::RectTransform* card) const;
    void Destroy();

    engine::Image* mPos = nullptr;
    engine::Image* mPoint = nullptr;
    engine::Image* mFrame = nullptr;
    engine::RectTransform* _self = nullptr;
    engine::RectTransform* _flagRoot = nullptr;
    float _totalWidth = 0.f;
    float _widthEx = 20.f;
    float _beginOffest = 10.f;
    float _itemHeight = 112.f;
    engine::Handle<MalayRyTableGroupController> _controller;
    std::vector<CardRef> mLst;
    int32_t mPosIndex = -1;
};

}  // namespace poke
