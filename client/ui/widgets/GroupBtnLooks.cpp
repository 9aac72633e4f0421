/*
 * Implements three ways to show a tab as selected or not: swapping a sprite, swapping a sprite
 * while recolouring a label and its shadow, and tinting an image. Targets are held through handles
 * tested before use, so a missing one skips only its own part. GetRootOb gives the target image's
 * object, which GroupBtn hands to its ButtonWarp base when it is built; later selection changes
 * arrive through SelectBtn and DisSelectBtn.
 */
#include "client/ui/widgets/GroupBtnLooks.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

GroupBtn_ChangeSp::GroupBtn_ChangeSp(engine::Image* target, std::shared_ptr<engine::Sprite> selSp,
                                     std::shared_ptr<engine::Sprite> disSelSp)
    : mTarget_(target), mSelSp_(std::move(selSp)), mDisSelSp_(std::move(disSelSp)) {
    // Passes the members, because the sprite parameters are empty once moved from.
    ENGINE_SLOT_CTOR(GroupBtn_ChangeSp, target, mSelSp_, mDisSelSp_);
}

engine::GameObject* GroupBtn_ChangeSp::GetRootOb() {
    ENGINE_SLOT(GroupBtn_ChangeSp, GetRootOb);
    return mTarget_ ? mTarget_->gameObject() : nullptr;
}

// The constructor applies no look, so the image keeps the sprite it has until the first call of
// this method or DisSelectBtn.
void GroupBtn_ChangeSp::SelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeSp, SelectBtn);
    if (mTarget_) mTarget_->SetSprite(mSelSp_);
}

void GroupBtn_ChangeSp::DisSelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeSp, DisSelectBtn);
    if (mTarget_) mTarget_->SetSprite(mDisSelSp_);
}

// The shadow is looked up once, on the label's own object, so a Shadow added later is not picked
// up. A null label, or one without a Shadow, leaves mTextShadow_ null.
GroupBtn_ChangeSpWithTxt::GroupBtn_ChangeSpWithTxt(engine::Text* txt, engine::Image* target,
                                                   std::shared_ptr<engine::Sprite> selectSp,
                                                   std::shared_ptr<engine::Sprite> disSelectSp)
    : mText_(txt),
      mTextShadow_(txt && txt->gameObject() ? txt->gameObject()->GetComponent<Shadow>() : nullptr),
      mTarget_(target),
      mSelSp_(std::move(selectSp)),
      mDisSelSp_(std::move(disSelectSp)) {
    ENGINE_SLOT_CTOR(GroupBtn_ChangeSpWithTxt, txt, target, mSelSp_, mDisSelSp_);
}

engine::GameObject* GroupBtn_ChangeSpWithTxt::GetRootOb() {
    ENGINE_SLOT(GroupBtn_ChangeSpWithTxt, GetRootOb);
    // The image's object is the root, not the label's, so a look built without an image has no
    // root even when it has a label.
    return mTarget_ ? mTarget_->gameObject() : nullptr;
}

// Both states go through here, so they set the same three things and neither leaves a colour of
// the other behind. Each part is tested alone: without a label the sprite still changes.
void GroupBtn_ChangeSpWithTxt::Apply(const std::shared_ptr<engine::Sprite>& sp, engine::Color col,
                                     engine::Color shadow) {
    ENGINE_SLOT(GroupBtn_ChangeSpWithTxt, Apply, sp, col, shadow);
    if (mTarget_) mTarget_->SetSprite(sp);
    if (mText_) mText_->SetColor(col);
    if (mTextShadow_) mTextShadow_->effectColor = shadow;
}

void GroupBtn_ChangeSpWithTxt::SelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeSpWithTxt, SelectBtn);
    Apply(mSelSp_, mSelectCol_, mSelectShadowCol_);
}

void GroupBtn_ChangeSpWithTxt::DisSelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeSpWithTxt, DisSelectBtn);
    Apply(mDisSelSp_, mDisSelectCol_, mDisSelectShadowCol_);
}

GroupBtn_ChangeBackAlpha::GroupBtn_ChangeBackAlpha(engine::Image* target) : mTarget(target) {
    ENGINE_SLOT_CTOR(GroupBtn_ChangeBackAlpha, target);
}

engine::GameObject* GroupBtn_ChangeBackAlpha::GetRootOb() {
    ENGINE_SLOT(GroupBtn_ChangeBackAlpha, GetRootOb);
    return mTarget ? mTarget->gameObject() : nullptr;
}

void GroupBtn_ChangeBackAlpha::SelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeBackAlpha, SelectBtn);
    // Replaces the whole colour of the image, alpha included, so a tint set elsewhere is lost at
    // the next selection change.
    if (mTarget) mTarget->SetColor(mSelCol);
}

void GroupBtn_ChangeBackAlpha::DisSelectBtn() {
    ENGINE_SLOT(GroupBtn_ChangeBackAlpha, DisSelectBtn);
    if (mTarget) mTarget->SetColor(mDisSelCol);
}

}  // namespace poke
