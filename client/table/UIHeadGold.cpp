/*
 * Puts a player's money on a text label, either rolling to the new amount or writing it outright.
 * UIHeadGold and UIHeadGoldV1 both end in FreshMoney and differ in where its inputs come from, a
 * data record or getters. Each keeps the role id it showed last, which FreshMoney compares and
 * updates to choose between the two ways.
 */
#include "client/table/UIHeadGold.h"

#include <utility>

#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void UIHeadGold::FreshMoney(engine::Text* goldText, const std::string& roleId, int32_t amount,
                            std::string& lastRoleId) {
    ENGINE_SLOT_STATIC(UIHeadGold, FreshMoney, goldText, roleId, amount, lastRoleId);
    // Both early returns leave `lastRoleId` as it was, so the first refresh that finds a label and
    // a roll still counts as a new player.
    if (!goldText) return;
    NumberShowAni* roll = NumberShowAni::Get(goldText->gameObject());
    if (!roll) return;
    if (roleId != lastRoleId) {
        // Another player in this head: their amount, without a roll.
        lastRoleId = roleId;
        // The roll is given the amount as well as the label, so both start from the same number.
        // With an empty `lastRoleId`, role "7" and 500 come here; a second call with "7" and 800
        // goes to SetToNum instead.
        roll->InitFromNum(amount);
        goldText->SetText(NumberShow::GetShowNumber(int64_t{amount}, true, false));
        return;
    }
    roll->SetToNum(amount);
    roll->ShowAni(false);
}

void UIHeadGold::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadGold, Fresh, info);
    IHeadGoldData* data = HeadDataOf<IHeadGoldData>(info);
    if (!data) return;
    FreshMoney(data->mGoldText(), data->mID(), data->mGold(), mRoleId_);
}

UIHeadGoldV1::UIHeadGoldV1(std::function<std::string()> getRoleId, std::function<engine::Text*()> getGoldText,
                           std::function<engine::RectTransform*()> getHolder, std::function<int32_t()> getAmount)
    : mGetRoleId_(std::move(getRoleId)),
      mGetGoldText_(std::move(getGoldText)),
      mGetHolder_(std::move(getHolder)),
      mGetAmount_(std::move(getAmount)) {
    ENGINE_SLOT_CTOR(UIHeadGoldV1, getRoleId, getGoldText, getHolder, getAmount);
}

void UIHeadGoldV1::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadGoldV1, Fresh, info);
    (void)info;
    // The holder getter is optional: without it the money is still shown and just the scaling is
    // skipped.
    if (!mGetRoleId_ || !mGetGoldText_ || !mGetAmount_) return;
    const std::string roleId = mGetRoleId_();
    UIHeadGold::FreshMoney(mGetGoldText_(), roleId, mGetAmount_(), preRoleId);
    if (engine::RectTransform* holder = mGetHolder_ ? mGetHolder_() : nullptr) {
        // Scale 0 hides the holder without deactivating it. FreshMoney has run for the empty seat
        // too and stored the empty id, so whoever sits down next gets their amount without a roll.
        const float scale = roleId.empty() ? 0.f : 1.f;
        holder->localScale = {scale, scale, scale};
    }
}

void UIHeadGoldOnlyAdd::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadGoldOnlyAdd, Fresh, info);
    IHeadGoldData* data = HeadDataOf<IHeadGoldData>(info);
    if (!data || !data->mGoldText()) return;
    data->mGoldText()->SetText(NumberShow::GetShowNumber(int64_t{data->mGold()}, true, false));
}

}  // namespace poke
