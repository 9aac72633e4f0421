#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "client/table/TableViewParts.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

class GinPokeMono;

// The finishing throw of a round: the card rises from the thrower's seat
// (or the closed pile) towards the viewer in front of a backdrop while both
// cameras move in, slams onto the open pile and the pile's cards bounce.
// DownAni jumps to the landed state at any moment. One component per throw,
// on the throw stage's own object. Main thread.
class ThrowCardAni : public engine::Component {
public:
    static constexpr int kThrowSound = 17;
    static constexpr int kWinSound = 18;
    static constexpr int kLoseSound = 45;

    static constexpr double kUpTime = 1.5;
    static constexpr double kDownTime = 0.1;
    static constexpr double kBounceTime = 1.0;
    static constexpr glm::vec3 kCamEnd{0.f, 0.f, -2.27f};
    // The card's local pose under the backdrop at the top of the rise.
    static constexpr glm::vec3 kFlyEndPos{-10.f, -7.f, -903.f};
    static constexpr glm::vec3 kFlyEndRot{-26.317f, 26.41f, 3.095f};
    // Where a card lands on an empty pile in a scene without its own spot.
    static constexpr glm::vec3 kEmptyDeskPos{1.1f, 1.7f, 0.9f};
    static constexpr glm::vec3 kEmptyDeskRot{89.8f, 166.7f, 161.3f};

    void Init(std::string throwRoleId, int32_t throwCard, bool iswin, bool needHideHandCard,
              std::function<void()> downFunc, bool throwCardIsInHand);
    // Plays the throw on the open view `view`.
    void DoAni(TableViewParts view);
    void DownAni();

    GinPokeMono* FlyCardForTests() const;

private:
    struct Pose {
        glm::vec3 pos{0.f};
        glm::quat rot{1.f, 0.f, 0.f, 0.f};
    };

    bool ViewOpen() const;
    GinPokeMono* FlyCard();
    std::shared_ptr<Scene3dPosWarpItem> StartPose();
    Pose DeskPose() const;
    void StartBounce();
    engine::Routine FollowHeads();
    std::function<float(float)> BounceCurve() const;

    std::string mThrowRoleId;
    int32_t mThrowCard = 0;
    bool mIsWiner = false;
    bool mNeedHideHandCard_ = false;
    bool mThrowCardIsInHand = true;
    std::function<void()> mDownFunc_;
    TableViewParts mView_;
    bool mHasView_ = false;
    double mBeginTime = 0.0;
    std::shared_ptr<Scene3dPosWarpItem> mCardPos_;
    engine::Handle<GinPokeMono> mFlyCard_;
};

}  // namespace poke
