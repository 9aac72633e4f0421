/*
 * Drives one reward item on screen: it dresses the item by reward type, flies it from a start
 * position to its slot while scaling it up, and can then let it circle around that spot. InitData
 * comes first, because it finds the child widgets, stores the data and starts the entrance that
 * the other methods build on. When the entrance ends, a flag is set and the caller's callback
 * runs. SetItemState then picks the motion that Update carries out each frame, and ReleaseData
 * drops the callback and destroys the object.
 */
#include "client/activity/diaRewardItem.h"

#include <cmath>
#include <string>
#include <utility>

#include "client/activity/SpinMotion.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kAtlas = "Assets/client_res/ui_atlas/";

// A null image is skipped, so callers can pass widgets that were not found. Native sizing waits
// for a loaded sprite, as there is no size to take without one.
void Sprite(engine::Image* image, const std::string& name, bool native) {
    if (!image) return;
    image->SetSprite(TableSprites::Load(kAtlas + name + ".asset"));
    if (native && image->sprite()) image->SetNativeSize();
}

glm::quat Tilted(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f)); }

}  // namespace

void diaRewardItem::FindChildren() {
    ENGINE_SLOT(diaRewardItem, FindChildren);
    engine::GameObject* root = gameObject();
    itemBg = ViewParts::Find<engine::Image>(root, "ItemNode/itemBg");
    onlyTextNode = ViewParts::Node(root, "ItemNode/itemBg/onlyText");
    onlyTextcontent = ViewParts::Find<engine::Text>(root, "ItemNode/itemBg/onlyText/content");
    IconAndTextNode = ViewParts::Node(root, "ItemNode/itemBg/IconAndText");
    itemImage = ViewParts::Find<engine::Image>(root, "ItemNode/itemBg/IconAndText/pic");
    content = ViewParts::Find<engine::Text>(root, "ItemNode/itemBg/IconAndText/labelDes");
    lightEffect = ViewParts::Node(root, "lightEffect");
}

// The order matters: ApplyLook needs the widgets and the data, and the callback must be stored
// before the entrance starts. Despite its name, itemInitPos is where the item ends up; it starts
// at itemOrgPos.
void diaRewardItem::InitData(const diaRewardItemData& data, int index, glm::vec3 pos, engine::GameObject* parent,
                             Arrived arrived) {
    ENGINE_SLOT(diaRewardItem, InitData, data, index, pos, parent, arrived);
    FindChildren();
    mCurItemData = data;
    itemIndex = index;
    itemInitPos = pos;
    mArrived = std::move(arrived);
    ApplyLook();
    // Must precede the Tilted call below, which turns this angle into the resting rotation.
    if (index != 0) rotateOffest = -5.f;
    mOrgQua = Tilted(rotateOffest);
    engine::GameObject* root = gameObject();
    if (parent) root->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(root)) {
        rt->anchoredPosition = {itemOrgPos.x, itemOrgPos.y};
        rt->localZ = itemOrgPos.z;
        rt->localScale = {itemOrgSize.x, itemOrgSize.y, 1.f};
        rt->localRotation = mOrgQua;
    }
    StartAniamition();
}

// A multiplier of 5 shows "X5" in the text-only node, while an extra spin has a fixed label and
// ignores contNum. Types without their own case are shown as an amount with an icon.
void diaRewardItem::ApplyLook() {
    ENGINE_SLOT(diaRewardItem, ApplyLook);
    const bool textOnly =
        mCurItemData.type == dialRewardItemType::Mul || mCurItemData.type == dialRewardItemType::ExtraSpin;
    SpinMotion::Show(onlyTextNode, textOnly);
    SpinMotion::Show(IconAndTextNode, !textOnly);
    auto* halo = lightEffect ? lightEffect->GetComponent<engine::Image>() : nullptr;
    switch (mCurItemData.type) {
        case dialRewardItemType::Mul:
        case dialRewardItemType::ExtraSpin:
            if (onlyTextcontent)
                onlyTextcontent->SetText(mCurItemData.type == dialRewardItemType::Mul
                                             ? "X" + std::to_string(mCurItemData.contNum)
                                             : std::string("ExtraSpin"));
            Sprite(itemBg, "activity/luckspin_bonus1", false);
            Sprite(halo, "activity/luckspin_light2", false);
            return;
        case dialRewardItemType::PrivateTable:
            if (content) content->SetText("");
            Sprite(itemBg, "activity/luckspin_bonus1", false);
            Sprite(halo, "activity/luckspin_light2", false);
            Sprite(itemImage, "levelup/privatetable", true);
            return;
        default:
            if (content) content->SetText(NumberShow::GetShowNumber(mCurItemData.contNum, true, false));
            Sprite(itemBg, "activity/luckspin_bonus2", false);
            Sprite(halo, "activity/luckspin_light1", false);
            Sprite(itemImage, "sevensign/sign_gold7", true);
            return;
    }
}

// Changes only what is displayed: mCurItemData stays as it was, so GetContentNums still returns
// the item's own number and not this amount.
void diaRewardItem::SetCombineItemData(int64_t amount) {
    ENGINE_SLOT(diaRewardItem, SetCombineItemData, amount);
    SpinMotion::Show(onlyTextNode, false);
    SpinMotion::Show(IconAndTextNode, true);
    if (content) content->SetText(NumberShow::GetShowNumber(amount, true, false));
    Sprite(itemBg, "activity/luckspin_bonus3", false);
    Sprite(lightEffect ? lightEffect->GetComponent<engine::Image>() : nullptr, "activity/luckspin_light3", false);
}

void diaRewardItem::StartAniamition() {
    ENGINE_SLOT(diaRewardItem, StartAniamition);
    if (lightEffect) {
        engine::Tween turn = SpinMotion::Tilt(lightEffect, 0.f, 360.f, 8.0);
        turn.SetEase(engine::Ease::Linear).SetLoops(-1);
        SpinMotion::Run(lightEffect, turn);
    }
    engine::GameObject* root = gameObject();
    SpinMotion::MoveTo(root, {itemInitPos.x, itemInitPos.y}, 1.0);
    // The tween can outlive the item, so the callback holds a handle and checks it instead of
    // capturing a raw this.
    engine::Handle<diaRewardItem> self(this);
    SpinMotion::ScaleTo(root, itemTargetSize.x, 1.0).OnComplete([self] {
        diaRewardItem* item = self.Get();
        if (!item) return;
        // Set before the callback runs, so code called from there already sees IsAnimationFinished
        // return true.
        item->isCurAniFinish = true;
        if (item->mArrived) item->mArrived();
    });
}

// Float takes the current position as the centre of the circle, so the item should have reached
// its slot first. Other states restore the tilt but leave the item where it is.
void diaRewardItem::SetItemState(dialRewardItemActionType type) {
    ENGINE_SLOT(diaRewardItem, SetItemState, type);
    auto* rt = engine::RectTransform::Of(gameObject());
    if (!rt) return;
    if (type == dialRewardItemActionType::Float) {
        if (rt->localRotation != mOrgQua) rt->localRotation = mOrgQua;
        orgCenterPos = {rt->anchoredPosition.x, rt->anchoredPosition.y, rt->localZ};
        _tmpAngle = 0.f;
    } else {
        mOrgQua = Tilted(rotateOffest);
        rt->localRotation = mOrgQua;
    }
    mCurItemActionType = type;
}

void diaRewardItem::Update() {
    ENGINE_SLOT_OVERRIDE(diaRewardItem, engine::Component, Update);
    if (mCurItemActionType != dialRewardItemActionType::Float) return;
    const float step = floatSpeed * static_cast<float>(engine::Time::deltaTime());
    // Item 0 circles counterclockwise and the others clockwise. The angle is in radians: after a
    // quarter turn item 0 is offestRadius above the centre, the others the same distance below.
    _tmpAngle += itemIndex == 0 ? step : -step;
    itemPos = orgCenterPos + glm::vec3(std::cos(_tmpAngle), std::sin(_tmpAngle), 0.f) * offestRadius;
    if (auto* rt = engine::RectTransform::Of(gameObject())) rt->anchoredPosition = {itemPos.x, itemPos.y};
}

bool diaRewardItem::IsAnimationFinished() const {
    ENGINE_SLOT(diaRewardItem, IsAnimationFinished);
    return isCurAniFinish;
}

dialRewardItemType diaRewardItem::GetItemType() const {
    ENGINE_SLOT(diaRewardItem, GetItemType);
    return mCurItemData.type;
}

int32_t diaRewardItem::GetContentNums() const {
    ENGINE_SLOT(diaRewardItem, GetContentNums);
    return mCurItemData.contNum;
}

void diaRewardItem::ReleaseData() {
    ENGINE_SLOT(diaRewardItem, ReleaseData);
    // Cleared first so that an entrance still running cannot call back into the owner after
    // release.
    mArrived = nullptr;
    gameObject()->Destroy();
}

}  // namespace poke
