#pragma once

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

enum class dialRewardItemType : int { Coins = 0, Mul = 1, ExtraSpin = 2, PrivateTable = 3 };
enum class dialRewardItemActionType : int { Normal = 0, Float = 1 };

// One prize of a stopped spin: its kind and its number (the coins, the
// multiplier, or -1 when it has none).
struct diaRewardItemData {
    dialRewardItemType type = dialRewardItemType::Coins;
    int32_t contNum = -1;
};

// A prize card of the lobby's wheel, on an instance of "dialRewardItem": it
// flies from the top of the wheel to its place, grows, then rests, circles
// or merges as its dial decides, until collected. Its root's group fader
// fades an extra-spin card out.
class diaRewardItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/dialRewardItem.prefab";
    // The dial's evaluation, run when the item's arrival ends.
    using Arrived = std::function<void()>;

    void Update() override;

    void InitData(const diaRewardItemData& data, int index, glm::vec3 pos, engine::GameObject* parent, Arrived arrived);
    void SetItemState(dialRewardItemActionType type);
    bool IsAnimationFinished() const;
    dialRewardItemType GetItemType() const;
    int32_t GetContentNums() const;
    // The merged coins' look with `amount`.
    void SetCombineItemData(int64_t amount);
    void ReleaseData();

    diaRewardItemData mCurItemData;
    int itemIndex = -1;
    glm::vec3 itemInitPos{0.f};
    glm::vec3 itemOrgPos{0.f, 170.f, 0.f};
    glm::vec2 itemOrgSize{0.f, 0.f};
    glm::vec2 itemTargetSize{1.3f, 1.3f};
    float rotateOffest = 5.f;
    glm::quat mOrgQua{1.f, 0.f, 0.f, 0.f};
    bool isCurAniFinish = false;
    dialRewardItemActionType mCurItemActionType = dialRewardItemActionType::Normal;
    float offestRadius = 10.f;
    float floatSpeed = 5.f;
    float _tmpAngle = 0.f;
    glm::vec3 orgCenterPos{0.f};
    glm::vec3 itemPos{0.f};

    engine::Image* itemBg = nullptr;
    engine::GameObject* onlyTextNode = nullptr;
    engine::Text* onlyTextcontent = nullptr;
    engine::GameObject* IconAndTextNode = nullptr;
    engine::Image* itemImage = nullptr;
    engine::Text* content = nullptr;
    engine::GameObject* lightEffect = nullptr;

private:
    void FindChildren();
    void ApplyLook();
    void StartAniamition();

    Arrived mArrived;
};

}  // namespace poke
