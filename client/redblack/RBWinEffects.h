#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/ui/ICustomAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

struct AnimationCurve;

using RBChipList = std::vector<engine::Handle<engine::GameObject>>;

// The payout: the losing chips gather at the winner's joker, spread over the
// winner's area, then every chip on the table flies to the winners' heads and
// vanishes. Begun with an RBWinGoldsData. A chip's flight takes longer the
// farther it goes (with the square of the distance).
class RBWinGoldsV2 : public ICustomAni {
public:
    static constexpr float coinSpeed = 0.208f;
    // The distance the flight times square is counted in this many of the
    // view's reference pixels: in raw world units the UI camera's scale would
    // make a flight across the table last minutes.
    static constexpr float kUnitPixels = 200.f;
    // The world length of one such unit on the current view (one without a view).
    static float WorldUnit();
    static constexpr float kTime = 2.4f;
    static constexpr float kStep = 0.8f;
    static constexpr int32_t kCoinSound = 53;

    // What one payout moves, taken from the table when it begins.
    struct Data {
        Data() = default;
        Data(int32_t winIdx, std::vector<glm::vec3> deskPos);
        std::vector<glm::vec3> mDeskPos;
        RBChipList mLostCoins;
        RBChipList mTotoalCoins;
        glm::vec3 mInterPos{0.f};
        engine::Handle<engine::RectTransform> mArea;
    };

    RBWinGoldsV2();
    ~RBWinGoldsV2() override;
    float BeginAni(const std::any& data) override;
    float GetAniTime() override;
    // Stops the payout; once begun, every chip left stops where it is and
    // turns transparent.
    void EndAni() override;

    static void Move2InterPos(const RBChipList& coins, glm::vec3 point);
    static void Move2WinPos(const RBChipList& coins, engine::RectTransform* area);
    // n chips over k positions: q = n / k each in list order, the last
    // position also takes the rest.
    static void Move2DeskPos(const RBChipList& coins, const std::vector<glm::vec3>& positions);
    static void HideCoins(const RBChipList& coins);
    // Which position each of n chips goes to; empty without positions.
    static std::vector<size_t> SplitCoins(size_t coins, size_t positions);

private:
    std::optional<engine::Sequence> mMove;
    Data mData;
    bool mBegun = false;
};

// Every head that won or lost this round refreshes its gold and shows its
// amount: one refresh per slot, so a player in two slots shows twice.
class RBPlayerShowWin : public ICustomAni {
public:
    static constexpr int32_t kFreshType = 10;

    RBPlayerShowWin();
    float BeginAni(const std::any& arg) override;
    float GetAniTime() override;
    void EndAni() override;
};

// The earlier payout, built only by scripts: each chip hops by a random
// offset, then flies to its head while it fades, and is destroyed at 1.2 s.
class RBWinGolds : public ICustomAni {
public:
    static constexpr float kTime = 1.8f;
    static constexpr float kHop = 0.5f;
    static constexpr float kMaxWait = 0.4f;
    static constexpr float kFadeAt = 0.2f;
    static constexpr float kFade = 1.f;
    static constexpr float kDestroyAt = 1.2f;

    struct Data {
        RBChipList mCoins;
        std::vector<glm::vec3> mDeskPos;
    };

    RBWinGolds();
    ~RBWinGolds() override;
    float BeginAni(const std::any& data) override;
    float GetAniTime() override;
    // The three coin areas go, with every chip of the payout still there.
    void EndAni() override;

    static void SingleCoinMove(const AnimationCurve* fadeCurve, glm::vec3 deskPos, engine::GameObject* coin,
                               glm::vec3 randomMove);

private:
    Data _mData;
};

}  // namespace poke
