#pragma once

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The pop-up of an incoming friend request: it slides down from above the
// screen, accepts (12311) or refuses (12341) and slides back up before it goes.
// One at a time: a request that arrives while one stands is dropped.
class friendAddTips : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/friendAddTips.prefab";
    static constexpr const char* kHostName = "friendAddTips";
    static constexpr const char* kPopName = "addFriendPopNode";
    static constexpr int kButtonSound = 2;
    static constexpr double kSlideInSeconds = 0.4;
    static constexpr double kSlideOutSeconds = 0.2;

    // Shows `request` under the top view's "friendAddTips" child (made when
    // missing); dropped while a pop-up stands there. The app's answer to the
    // lobby's friend-request push.
    static void ShowRequest(const role::PushAddFriendQuery& request);

    void InitData(engine::GameObject* host, const role::PushAddFriendQuery& request);
    void OnClickYes();
    void OnClickNo();
    void ClosePage();

    role::PushAddFriendQuery mCurInfo;
    engine::GameObject* viewNode = nullptr;
    float transHeight = 0.f;
    engine::GameObject* bg_img = nullptr;
    engine::GameObject* headImage = nullptr;
    engine::Text* name = nullptr;
    engine::Text* content_txt = nullptr;
    engine::GameObject* btnYes = nullptr;
    engine::GameObject* btnNo = nullptr;

private:
    void Answer(int32_t id);
    void SlideTo(float y, double seconds, bool thenClose);
    bool mAnswered = false;
};

}  // namespace poke
