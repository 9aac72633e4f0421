#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "client/ui/ICustomAni.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include <glm/gtc/quaternion.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The timed steps of the hold'em table's card and chip animations. Each owns
// only its tweens: the nodes belong to the view or the card pool, and a node
// gone meanwhile is skipped. EndAni kills the running tweens without
// completing them and forces the end state. Main thread.

// A node by index; none past the last.
using TexasNodeAt = std::function<engine::GameObject*(int32_t)>;
// One node.
using TexasNodeGet = std::function<engine::GameObject*()>;

// The face-down dealt cards slide from where they lie to their slots, one
// every 0.3 s, spinning down to no rotation.
class DealOtherCards : public ICustomAni {
public:
    static constexpr int32_t maxTotalCards = 10;
    static constexpr float kInterval = 0.3f;
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kAniTime = 2.f;
    static constexpr int32_t kDealSound = 11;

    explicit DealOtherCards(TexasNodeAt card);
    ~DealOtherCards() override;
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

private:
    TexasNodeAt mCards;
    engine::Sequence mAni;
};

// The desk cards of a slice grow in, then turn face up (the caller turns them
// face down first).
class DeskCardsTurnShow : public ICustomAni {
public:
    DeskCardsTurnShow(int32_t count, TexasNodeAt get);
    ~DeskCardsTurnShow() override;
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

private:
    int32_t mCount;
    TexasNodeAt mGet;
    engine::Sequence mTween;
};

// One card turns face up from its back, overshoots, settles tilted by
// `slope`, and bumps its scale at the end.
class SingleCardShowAni : public ICustomAni {
public:
    SingleCardShowAni(float slope, float scale, TexasNodeGet card);
    ~SingleCardShowAni() override;
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // Leaves scale 1, not the resting scale.
    void EndAni() override;

private:
    glm::quat mEndQuater;
    float mScale;
    TexasNodeGet mCard;
    engine::Sequence mTween;
    glm::quat mBeginQuater;
};

// Two cards flip together, tilted in opposite directions.
class DoubleCardsFlipAni : public ICustomAni {
public:
    DoubleCardsFlipAni(float slope, float scale, TexasNodeGet card0, TexasNodeGet card1);
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

private:
    SingleCardShowAni mAni0;
    SingleCardShowAni mAni1;
};

// Two cards rise to `endY`, then flip.
class DoubleCardMoveupFlipAni : public ICustomAni {
public:
    static constexpr float kFlipAt = 0.3f;

    DoubleCardMoveupFlipAni(float endY, float slope, float scale, TexasNodeGet card0, TexasNodeGet card1);
    ~DoubleCardMoveupFlipAni() override;
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    void EndAni() override;

private:
    DoubleCardsFlipAni mAni;
    float mEndY;
    engine::Sequence mTween;
    std::vector<engine::Tween> mMoves;
    TexasNodeGet mCard0;
    TexasNodeGet mCard1;
};

// Steps and callbacks placed on one timeline of a fixed length.
class SequenceAni : public ICustomAni {
public:
    explicit SequenceAni(float time);
    ~SequenceAni() override;
    // A missing step is ignored.
    SequenceAni& InsertAni(float time, std::shared_ptr<ICustomAni> ani, std::any beginOb = {});
    SequenceAni& InsertCallBack(float time, std::function<void()> call);
    float BeginAni(const std::any& ob) override;
    // The length given at construction, whatever the steps.
    float GetAniTime() override;
    // Ends every inserted step, also those that never began.
    void EndAni() override;

private:
    engine::Sequence& Seq();

    float mTime;
    std::unique_ptr<std::vector<std::shared_ptr<ICustomAni>>> mAniLis;
    engine::Sequence mSeq;
    bool mHasSeq = false;
};

// The current hand's bet labels sweep to the pot.
class MoveTurnGold : public ICustomAni {
public:
    static constexpr float kMoveTime = 0.3f;

    MoveTurnGold();
    ~MoveTurnGold() override;
    float BeginAni(const std::any& ob) override;
    float GetAniTime() override;
    // Kills the sweeps where they are; nothing is placed.
    void EndAni() override;

private:
    std::vector<engine::Tween> mTween;
};

// Unclamped linear blend of two rotations, normalised (an overshooting ease
// carries the card past its end and back).
glm::quat TexasLerpRotation(const glm::quat& from, const glm::quat& to, float v);

}  // namespace poke
