#pragma once

#include <cstdint>
#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/rummy500/Rummy500Sort.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UITypes.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace poke {

enum class eCardScaleType { eOriginal = 0, eRelative = 1, eSelected = 2 };

// The component on every Rummy 500 card object: eases the card to the place
// the fan gives it, runs timed moves to world places for the table's card
// flights, and turns the card's pointer events into the fan's gestures.
// Its per-frame step runs only while something moves. Main thread.
class CardController : public engine::Component, public ICardMotion {
public:
    static constexpr float kSpeed = 60.f;

    // The object's controller, added (with its "Card" image bound) when missing.
    static CardController* Get(engine::GameObject* ob);

    int32_t cardValue() const;
    int32_t NowIndex() const {
        ENGINE_SLOT(CardController, NowIndex);
         return nowIndex; }
    float mCurLocalPosX() const;
    engine::RectTransform* Rect() const;

    // The four pointer handlers of the card's relay.
    void RegistEvent();
    void InitHandCardData() {
        ENGINE_SLOT(CardController, InitHandCardData);
         RegistEvent(); }
    void UnRegistEvent();
    void Dispose();

    void SetColor(bool org);
    void SetParent(engine::RectTransform* root);
    void SetSiblingIndex(int32_t i);
    // Throws std::invalid_argument for a type outside the three.
    void UpdateCardScale(eCardScaleType type, bool immediately, float speed);
    void UpdateCardPosByLocalPoint(glm::vec3 pos, float speed);
    void UpdateCardTransformByWorldCoord(glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration, int32_t idx,
                                         std::function<void(int32_t)> callback);
    void UpdateCardTransformByAnchorPointDurTime(glm::vec3 pos, glm::vec3 scale, glm::quat rot, float duration,
                                                 int32_t idx, std::function<void(int32_t)> callback);
    void EndAni() override;
    bool IsMoving() const {
        ENGINE_SLOT(CardController, IsMoving);
         return mUpdateEvent != Step::None; }

    // Toggles the selection through the fan; the new state.
    bool FreshSelectedState();
    // Notes the fan index; true (after a refresh) when the card is not in the fan.
    bool CalcCardOrgIndex();
    void CalcNowIndex();
    bool IsChoseCard() const;

    void OnDragBegin(engine::PointerEventData& data, engine::GameObject* ob);
    void OnDrag(engine::PointerEventData& data, engine::GameObject* ob);
    void OnDragEnd(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClick(engine::PointerEventData& data, engine::GameObject* ob);

    // The rotation whose up axis points from the fan's centre to `p`.
    static glm::quat RadialRotation(glm::vec3 p);

    void Update() override;
    void OnDestroy() override;

    engine::Image* mCardImg = nullptr;
    int32_t mOrgIndex = 0;
    int32_t nowIndex = 0;
    glm::vec3 mTargetPos{0.f};
    glm::vec3 mTargetScale{1.f};
    glm::quat mTargetRot{1.f, 0.f, 0.f, 0.f};
    bool mLocalPosOpen = false;
    bool mLocalScaleOpen = false;
    float mSpeed = kSpeed;
    double mBeginTime = 0.0;
    double mDurTime = 0.0;
    int32_t mUpdateIndex = -1;
    std::function<void(int32_t)> mCallback;
    glm::vec2 initFactor{1.f, 1.f};
    glm::vec2 relativeFactor{1.25f, 1.25f};
    glm::vec2 chooseFactor{1.4f, 1.4f};
    bool mIsSelected = false;
    engine::Color _initColor{1.f, 1.f, 1.f, 1.f};
    engine::Color _hideColor{0.5f, 0.5f, 0.5f, 1.f};
    bool _isDistroy = false;

private:
    enum class Step { None, Local, World, Anchored };
    void Run(Step step);
    void LocalEase();
    void TimedMove(bool anchored);

    Step mUpdateEvent = Step::None;
};

}  // namespace poke
