#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "client/table/UIHeadBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class DoubleCardsFlipAni;

// The head parts that turn a seat's two hole cards up (once a hand, when the
// seat record holds them) and show the automatic-play mark. The cards come
// from the hold'em card pool and go beside the head container, the parent of
// the head image. Main thread.
struct TexasHeadNodes {
    // The head image of a screen seat; unset, "headImg" under the seat's anchor of the open table.
    using HeadImage = std::function<engine::GameObject*(int32_t uiPos)>;
    static void SetHeadImage(HeadImage get);
    static engine::GameObject* HeadImageOf(int32_t uiPos);
};

// The own head: the cards lie below the head, rise and flip tilted apart.
class SelfHeadTexasCardShow : public IUIHeadBase {
public:
    static constexpr float kRiseY = 70.f;
    static constexpr float kRiseTime = 0.4f;
    static constexpr float kFlipAt = 0.3f;
    static constexpr float kSlope = 15.f;
    static constexpr float kScale = 0.7f;
    static constexpr int32_t kRiseSound = 41;

    explicit SelfHeadTexasCardShow(std::function<int32_t()> posGet);
    void Fresh(IHeadInfo* info) override;
    static void InitCards(engine::GameObject* card0, engine::GameObject* card1);
    const std::optional<std::array<int32_t, 2>>& Cards() const {
        ENGINE_SLOT(SelfHeadTexasCardShow, Cards);
         return mCards; }

private:
    std::function<int32_t()> mHeadPos;
    std::optional<std::array<int32_t, 2>> mCards;
    std::shared_ptr<DoubleCardsFlipAni> mFlip;
};

// Another head: its face-down dealt cards go, its cards lie above the head and flip upright.
class OtherHeadTexasCardShow : public IUIHeadBase {
public:
    static constexpr float kScale = 0.7f;

    explicit OtherHeadTexasCardShow(std::function<int32_t()> posGet);
    void Fresh(IHeadInfo* info) override;
    static void InitCards(engine::GameObject* card0, engine::GameObject* card1);
    const std::optional<std::array<int32_t, 2>>& Cards() const {
        ENGINE_SLOT(OtherHeadTexasCardShow, Cards);
         return mCards; }

private:
    std::function<int32_t()> mHeadPos;
    std::optional<std::array<int32_t, 2>> mCards;
    std::shared_ptr<DoubleCardsFlipAni> mFlip;
};

// The own seat's mark is the table's node, active exactly while the seat plays automatically.
class SelfHeadShowRobot : public IUIHeadBase {
public:
    SelfHeadShowRobot(std::function<engine::GameObject*()> robotOb, std::function<bool()> isRobot);
    void Fresh(IHeadInfo* info) override;

private:
    std::function<bool()> mIsRobot;
    std::function<engine::GameObject*()> mRobotOb;
};

// Another seat's mark has scale 1 while the seat plays automatically, else 0.
class OtherHeadShowRobot : public IUIHeadBase {
public:
    OtherHeadShowRobot(std::function<engine::GameObject*()> robotImg, std::function<bool()> isRobot);
    void Fresh(IHeadInfo* info) override;

private:
    std::function<bool()> mIsRobot;
    std::function<engine::GameObject*()> mRobotImg;
};

}  // namespace poke
