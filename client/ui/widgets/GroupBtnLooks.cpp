#include "client/ui/widgets/GroupBtnLooks.h"

#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

GroupBtn_ChangeSp::GroupBtn_ChangeSp(engine::Image* target, std::shared_ptr<engine::Sprite> selSp,
                                     std::shared_ptr<engine::Sprite> disSelSp)
    : mTarget_(target), mSelSp_(std::move(selSp)), mDisSelSp_(std::move(disSelSp)) {
    ENGINE_PATCH_CTOR("GroupBtn_ChangeSp.ctor", *this, target, mSelSp_, mDisSelSp_);
}

engine::GameObject* GroupBtn_ChangeSp::GetRootOb() {
    ENGINE_PATCH("GroupBtn_ChangeSp.GetRootOb", ([](poke::GroupBtn_ChangeSp& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSp::GetRootOb();
                 }),
                 *this);
    return mTarget_ ? mTarget_->gameObject() : nullptr;
}

void GroupBtn_ChangeSp::SelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeSp.SelectBtn", ([](poke::GroupBtn_ChangeSp& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSp::SelectBtn();
                 }),
                 *this);
    if (mTarget_) mTarget_->SetSprite(mSelSp_);
}

void GroupBtn_ChangeSp::DisSelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeSp.DisSelectBtn", ([](poke::GroupBtn_ChangeSp& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSp::DisSelectBtn();
                 }),
                 *this);
    if (mTarget_) mTarget_->SetSprite(mDisSelSp_);
}

GroupBtn_ChangeSpWithTxt::GroupBtn_ChangeSpWithTxt(engine::Text* txt, engine::Image* target,
                                                   std::shared_ptr<engine::Sprite> selectSp,
                                                   std::shared_ptr<engine::Sprite> disSelectSp)
    : mText_(txt),
      mTextShadow_(txt && txt->gameObject() ? txt->gameObject()->GetComponent<Shadow>() : nullptr),
      mTarget_(target),
      mSelSp_(std::move(selectSp)),
      mDisSelSp_(std::move(disSelectSp)) {
    ENGINE_PATCH_CTOR("GroupBtn_ChangeSpWithTxt.ctor", *this, txt, target, mSelSp_, mDisSelSp_);
}

engine::GameObject* GroupBtn_ChangeSpWithTxt::GetRootOb() {
    ENGINE_PATCH("GroupBtn_ChangeSpWithTxt.GetRootOb",
                 ([](poke::GroupBtn_ChangeSpWithTxt& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSpWithTxt::GetRootOb();
                 }),
                 *this);
    return mTarget_ ? mTarget_->gameObject() : nullptr;
}

void GroupBtn_ChangeSpWithTxt::Apply(const std::shared_ptr<engine::Sprite>& sp, engine::Color col,
                                     engine::Color shadow) {
    ENGINE_PATCH("GroupBtn_ChangeSpWithTxt.Apply",
                 ([](poke::GroupBtn_ChangeSpWithTxt& s_, const std::shared_ptr<engine::Sprite>& a0_,
                     engine::Color a1_, engine::Color a2_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSpWithTxt::Apply(a0_, std::move(a1_), std::move(a2_));
                 }),
                 *this, sp, col, shadow);
    if (mTarget_) mTarget_->SetSprite(sp);
    if (mText_) mText_->SetColor(col);
    if (mTextShadow_) mTextShadow_->effectColor = shadow;
}

void GroupBtn_ChangeSpWithTxt::SelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeSpWithTxt.SelectBtn",
                 ([](poke::GroupBtn_ChangeSpWithTxt& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSpWithTxt::SelectBtn();
                 }),
                 *this);
    Apply(mSelSp_, mSelectCol_, mSelectShadowCol_);
}

void GroupBtn_ChangeSpWithTxt::DisSelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeSpWithTxt.DisSelectBtn",
                 ([](poke::GroupBtn_ChangeSpWithTxt& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeSpWithTxt::DisSelectBtn();
                 }),
                 *this);
    Apply(mDisSelSp_, mDisSelectCol_, mDisSelectShadowCol_);
}

GroupBtn_ChangeBackAlpha::GroupBtn_ChangeBackAlpha(engine::Image* target) : mTarget(target) {
    ENGINE_PATCH_CTOR("GroupBtn_ChangeBackAlpha.ctor", *this, target);
}

engine::GameObject* GroupBtn_ChangeBackAlpha::GetRootOb() {
    ENGINE_PATCH("GroupBtn_ChangeBackAlpha.GetRootOb",
                 ([](poke::GroupBtn_ChangeBackAlpha& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeBackAlpha::GetRootOb();
                 }),
                 *this);
    return mTarget ? mTarget->gameObject() : nullptr;
}

void GroupBtn_ChangeBackAlpha::SelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeBackAlpha.SelectBtn",
                 ([](poke::GroupBtn_ChangeBackAlpha& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeBackAlpha::SelectBtn();
                 }),
                 *this);
    if (mTarget) mTarget->SetColor(mSelCol);
}

void GroupBtn_ChangeBackAlpha::DisSelectBtn() {
    ENGINE_PATCH("GroupBtn_ChangeBackAlpha.DisSelectBtn",
                 ([](poke::GroupBtn_ChangeBackAlpha& s_) -> decltype(auto) {
                     return s_.poke::GroupBtn_ChangeBackAlpha::DisSelectBtn();
                 }),
                 *this);
    if (mTarget) mTarget->SetColor(mDisSelCol);
}

}  // namespace poke
