#pragma once

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "client/table/TableCardSingleGet.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

// The component on every Malay card object, in the hand row and on the table
// groups: its face, selection height, tip point and moves. Main thread.
class MalayRyCardController : public engine::Component, public ICardMotion {
public:
    static constexpr const char* kTableJoker = "Assets/client_res/ui_atlas/malay/joker1.asset";

    // The object's controller, added and bound when it has none (one being
    // removed does not count).
    static MalayRyCardController* Get(engine::GameObject* ob);
    void BindCom();

    // The plain value the object shows (its card-value component).
    int32_t cardValue() const;

    void InitHandCard();
    // `value` keeps the card a joker stands for.
    void InitTableGroup(int32_t value);
    void SetCardSprite(bool isInit);
    void SetCardState(bool raised);
    void FreshSelectedState();
    void SetTipPoint(bool show);
    void ColorChange(bool grey);
    void SetParent(engine::RectTransform* parent);
    void SetSiblingIndex(int32_t index);
    // Position, scale and rotation tween together over _singleAniTime; the
    // arrival action gets `index` when the position lands.
    void UpdateCardLocal(glm::vec3 position, glm::vec3 scale, glm::quat rotation, int32_t index,
                         std::function<void(int32_t)> onArrive);
    void OnClick(engine::PointerEventData& data, engine::GameObject* ob);
    void EndAni() override;
    void Dispose();
    void OnDestroy() override;

    engine::Image* mCardImg = nullptr;
    engine::RectTransform* _self = nullptr;
    engine::RectTransform* _point = nullptr;
    glm::vec3 mTargetPos{0.f};
    glm::vec3 mTargetScale{1.f};
    glm::quat mTargetQua{1.f, 0.f, 0.f, 0.f};
    int32_t mPreValue = -1;
    bool mIsSelected = false;
    bool _isDistroy = false;
    float _initPosY = 0.f;
    float _choosePosY = 30.f;
    float _singleAniTime = 0.3f;
    bool mIsMoving = false;

private:
    void SetTouch(bool on);

    engine::Tween mScaleAni_;
    engine::Tween mRotAni_;
    engine::Tween mUpdateAni_;
    bool mHasAni_ = false;
};

}  // namespace poke
