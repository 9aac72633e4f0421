#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "client/cards/GinPokeData.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenTimer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

class GinPokeMono;

// What the hand reaches of the world around it, installed by the owners of
// each (the tutorial, the sound table). Unset: no tutorial, silence.
struct HandHooks {
    std::function<bool()> isInTutorial;
    std::function<void()> triggerTutorial;
    std::function<void(int)> playSound;
};

// The fan's handle on one hand card: turns the card's pointer events into
// the fan's gestures (drag to reorder, drag off the fan to discard, click to
// select, double click to discard) and glides the card towards the target
// the fan gives it on a 1/35 s timer of its own. The fan makes a new one
// for every card at each layout; the newest one of an object takes its
// pointer events over. Main thread.
class CardOperator : public std::enable_shared_from_this<CardOperator> {
public:
    static constexpr double kTickInterval = 1.0 / 35.0;
    static constexpr int kSoundDragBegin = 46;
    static constexpr int kSoundRelease = 14;
    static constexpr int kSoundDiscard = 42;

    static void SetHooks(HandHooks hooks);
    static const HandHooks& Hooks();

    // Sets the four pointer handlers on the object's relay.
    static std::shared_ptr<CardOperator> Create(GinPokeMono* card);
    ~CardOperator();
    CardOperator(const CardOperator&) = delete;
    CardOperator& operator=(const CardOperator&) = delete;

    void UnRegistBtnEvent();
    void StartUpdateTimer();
    void StopUpdateTimer();
    bool IsTimerRunning() const;
    // One glide step towards the targets.
    void UpdateCard();

    void TargetPosition(glm::vec3 target);
    glm::vec3 TargetPosition() const;
    void CurScaleFactor(glm::vec2 factor);
    glm::vec2 CurScaleFactor() const;
    int32_t NowIndex() const;
    void NowIndex(int32_t index);
    int32_t OrgIndex() const;
    GinPokeMono* SelfObject() const;
    float CurLocalPosX() const;
    glm::quat targetRotation() const;
    void ResetInitFactor();

    void CalcCardOrgIndex();
    void CalcNowIndex();
    static float CalcDistanceOfTwoPoint(glm::vec2 a, glm::vec2 b);
    void DiscardCard();

    void OnDragBegin(engine::PointerEventData& data, engine::GameObject* ob);
    void OnDrag(engine::PointerEventData& data, engine::GameObject* ob);
    void OnDragEnd(engine::PointerEventData& data, engine::GameObject* ob);
    void OnClickCopy(engine::PointerEventData& data, engine::GameObject* ob);
    // The click without the double-click discard.
    void OnClick(engine::PointerEventData& data, engine::GameObject* ob);

    // The rotation that turns a card's up direction along the vector from
    // the fan centre to `p` (no turn for the centre itself).
    static glm::quat RotationFor(glm::vec3 p);

private:
    // Which live operator a handler belongs to: handlers hold this instead of
    // a weak pointer, so a fan's handlers and timers are set at each layout
    // without allocating.
    struct Ticket {
        uint32_t slot;
        uint32_t generation;
    };
    // A slot among the live operators, taken for the operator's lifetime.
    static Ticket Claim(CardOperator* op);
    // The operator still alive under `ticket`, kept alive for the call.
    static std::shared_ptr<CardOperator> Live(Ticket ticket);
    template <void (CardOperator::*Handler)(engine::PointerEventData&, engine::GameObject*)>
    static std::function<void(engine::PointerEventData&, engine::GameObject*)> Relay(Ticket ticket);

    explicit CardOperator(GinPokeMono* card);
    void RegistBtnEvent();
    engine::RectTransform* Rect() const;
    float CardHeight() const;
    // Whether this card's drag may carry it off the fan now.
    bool IsDiscardCapable() const;
    bool IsChosen() const;
    void ToggleSelection();

    engine::Handle<GinPokeMono> selfObject;
    glm::vec3 mLocalPos{0.f};
    glm::vec2 curScaleFactor{1.f, 1.f};
    int32_t orgIndex = 0;
    int32_t nowIndex = 0;
    glm::vec3 targetPosition{0.f};
    engine::TweenTimer timer;
    float speed = 60.f;
    GinPokeData mCurCardData;
    double _delayTime = 0.2;
    double _oldClickTime = 0.0;
    Ticket mTicket;
};

}  // namespace poke
