/*
 * Draws one day card from its own day number, the due day and whether that day is taken. InitData
 * finds the parts, names and places the object and draws it; RefreshData replaces only the last
 * two values and draws again, so InitData has to come first. UpdateShow works out the look by
 * comparing the days, with DayReward supplying the amount, as it does for the window's details.
 * The selection frame stands apart: SetFrameShow alone changes it.
 */
#include "client/activity/sevenDaySignItem.h"

#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr double kLightTurn = 3.0;

template <class T>
T* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* node = root ? root->Find(name) : nullptr;
    T* part = node ? node->GetComponent<T>() : nullptr;
    // A missing part is logged and left null; the methods that use the parts test for that, so the
    // card only lacks that piece.
    if (!part) CustomDebug::LogError(std::string("failed to find ") + name + " in a sign-in day");
    return part;
}

void Show(engine::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void SetSprite(engine::Image* image, const std::string& name, bool native) {
    if (!image) return;
    image->SetSprite(TableSprites::Load(CompositeFormat(sevenDaySignItem::kAtlas, {name})));
    if (native && image->sprite()) image->SetNativeSize();
}

}  // namespace

bool sevenDaySignItem::DayReward(int day, int64_t& reward) {
    ENGINE_SLOT_STATIC(sevenDaySignItem, DayReward, day, reward);
    const auto table = XLuaMgr::HasInstance() ? XLuaMgr::Instance().sevendays_reward() : nullptr;
    if (!table || !table->ContainKey_int(day)) {
        CustomDebug::LogError("failed to read the sign-in reward of day " + std::to_string(day) + ": no such row");
        return false;
    }
    // The output is written only on success, so callers have to look at the result before using
    // it.
    reward = table->GetInt(day, "reward");
    return true;
}

void sevenDaySignItem::FindChildren() {
    ENGINE_SLOT(sevenDaySignItem, FindChildren);
    engine::GameObject* root = gameObject();
    bgImage = Part<engine::Image>(root, "itemBg_img");
    lightImage = Part<engine::Image>(root, "light_img");
    dayTxt = Part<engine::Text>(root, "dayTxt");
    rewardTxt = Part<engine::Text>(root, "rewards_txt");
    coinsImage = Part<engine::Image>(root, "gold_img");
    signedImage = Part<engine::Image>(root, "signed_img");
    maskImage = Part<engine::Image>(root, "gainedBg");
    frameImage = Part<engine::Image>(root, "frame_img");
}

void sevenDaySignItem::InitData(engine::GameObject* parent, int index, int shouldIndex, bool nowDaySigned) {
    ENGINE_SLOT(sevenDaySignItem, InitData, parent, index, shouldIndex, nowDaySigned);
    FindChildren();
    engine::GameObject* go = gameObject();
    // The name keeps the zero-based index while selfIndex counts from 1: index 3 becomes "Item_3"
    // and day 4. OnClickDay reads the index back from the name, so the two have to change
    // together.
    go->SetName("Item_" + std::to_string(index));
    selfIndex = index + 1;
    mCurShouldGainDayIndex = shouldIndex;
    mCurDaySigned = nowDaySigned;
    go->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(go)) {
        rt->anchoredPosition = {0.f, 0.f};
        rt->localZ = 0.f;
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    UpdateShow();
}

void sevenDaySignItem::RefreshData(int shouldIndex, bool nowDaySigned) {
    ENGINE_SLOT(sevenDaySignItem, RefreshData, shouldIndex, nowDaySigned);
    mCurShouldGainDayIndex = shouldIndex;
    mCurDaySigned = nowDaySigned;
    UpdateShow();
}

void sevenDaySignItem::UpdateShow() {
    ENGINE_SLOT(sevenDaySignItem, UpdateShow);
    const int s = selfIndex, d = mCurShouldGainDayIndex;
    // With d = 3, days 1 to 3 get sign_bg3, day 4 gets sign_bg4 and days 5 to 7 get sign_bg2.
    SetSprite(bgImage, s <= d ? "sign_bg3" : s == d + 1 ? "sign_bg4" : "sign_bg2", false);
    // With d = 3 the lit card is 3 while the day is open and 4 once it is taken. With d = 7 taken
    // the result is 8, so no card is lit.
    const bool lit = s == (mCurDaySigned ? d + 1 : d);
    Show(maskImage, !lit);
    TurnLight(lit);
    Show(signedImage, s < d || (s <= d && mCurDaySigned));
    if (dayTxt) dayTxt->SetText(CompositeFormat(Localization::GetStr("DAY_BON_03"), {std::to_string(s)}));
    int64_t reward = 0;
    if (rewardTxt) rewardTxt->SetText(DayReward(s, reward) ? "+" + NumberShow::GetShowNumber(reward, true, false) : "");
    SetSprite(coinsImage, "sign_gold" + std::to_string(s), true);
}

void sevenDaySignItem::TurnLight(bool on) {
    ENGINE_SLOT(sevenDaySignItem, TurnLight, on);
    if (!lightImage) return;
    engine::GameObject* light = lightImage->gameObject();
    SingleAnimation& holder = SingleAnimation::Get(light);
    // UpdateShow runs again after a sign-in; clearing first ends an earlier endless turn before
    // the light is hidden or started anew.
    holder.ClearAni(false);
    light->SetActive(on);
    if (!on) return;
    engine::Handle<engine::RectTransform> rt(engine::RectTransform::Of(light));
    if (rt) rt.Get()->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    // A turn of -360 degrees ends in the same pose as 0, so with linear easing the endless loop
    // shows no jump.
    engine::Tween turn = engine::Tweens::Value(0.f, -360.f, kLightTurn, [rt](float degrees) {
        if (auto* r = rt.Get()) r->localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(0.f, 0.f, 1.f));
    });
    turn.SetEase(engine::Ease::Linear).SetLoops(-1).SetLink(light);
    holder.ShowAni(turn, false);
}

void sevenDaySignItem::SetFrameShow(bool show) {
    ENGINE_SLOT(sevenDaySignItem, SetFrameShow, show);
    Show(frameImage, show);
}

void sevenDaySignItem::Release() {
    ENGINE_SLOT(sevenDaySignItem, Release);
    if (lightImage) SingleAnimation::Get(lightImage->gameObject()).ClearAni(false);
    // This component goes with its object, so a caller must not use its pointer after Release.
    gameObject()->Destroy();
}

}  // namespace poke
