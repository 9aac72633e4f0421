#include "client/ui/widgets/WarpTransePress.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

WarpTransePress::WarpTransePress() {
    ENGINE_PATCH_CTOR("WarpTransePress.ctor", *this);
    mHideShowAc_.reserve(5);
    mTranseChecks_.reserve(5);
    mNeedTranse = [this](engine::GameObject* ob, engine::PointerEventData& d) { return CheckTranse(ob, d); };
    mTranseInvoke = [this] { HideAll(); };
}

void WarpTransePress::Awake() {
    ENGINE_PATCH_OVERRIDE(
        "WarpTransePress.Awake",
        ([](poke::WarpTransePress& s_) -> decltype(auto) { return s_.poke::WarpTransePress::Awake(); }),
        ([](poke::WarpTransePress& s_) -> decltype(auto) { return s_.engine::Component::Awake(); }), *this);
    if (gameObject()) mTranseGraphic_ = gameObject()->GetComponent<engine::Graphic>();
}

WarpTransePress* WarpTransePress::GetTranse(engine::GameObject* ob) {
    ENGINE_PATCH("WarpTransePress.GetTranse", ([](engine::GameObject* a0_) -> decltype(auto) {
                     return poke::WarpTransePress::GetTranse(a0_);
                 }),
                 ob);
    if (!ob) return nullptr;
    if (auto* t = ob->GetComponent<WarpTransePress>()) return t;
    return ob->AddComponent<WarpTransePress>();
}

WarpTransePress::ShowAction* WarpTransePress::Find(engine::GameObject* tr) {
    ENGINE_PATCH("WarpTransePress.Find",
                 ([](poke::WarpTransePress& s_, engine::GameObject* a0_) -> decltype(auto) {
                     return s_.poke::WarpTransePress::Find(a0_);
                 }),
                 *this, tr);
    for (auto& [ref, ac] : mHideShowAc_)
        if (ref.Get() == tr) return &ac;
    return nullptr;
}

void WarpTransePress::RegistHideShow(engine::GameObject* tr, ShowAction ac) {
    ENGINE_PATCH("WarpTransePress.RegistHideShow",
                 ([](poke::WarpTransePress& s_, engine::GameObject* a0_,
                     poke::WarpTransePress::ShowAction a1_) -> decltype(auto) {
                     return s_.poke::WarpTransePress::RegistHideShow(a0_, std::move(a1_));
                 }),
                 *this, tr, ac);
    if (!tr) return;
    if (auto* existing = Find(tr)) {
        *existing = std::move(ac);
        return;
    }
    mHideShowAc_.emplace_back(engine::ObjectRef(tr), std::move(ac));
}

void WarpTransePress::RegistTranseCheckAc(Check ac) {
    ENGINE_PATCH("WarpTransePress.RegistTranseCheckAc",
                 ([](poke::WarpTransePress& s_, poke::WarpTransePress::Check a0_) -> decltype(auto) {
                     return s_.poke::WarpTransePress::RegistTranseCheckAc(std::move(a0_));
                 }),
                 *this, ac);
    if (ac) mTranseChecks_.push_back(std::move(ac));
}

void WarpTransePress::SetShow(engine::GameObject* tr, bool showNot) {
    ENGINE_PATCH("WarpTransePress.SetShow",
                 ([](poke::WarpTransePress& s_, engine::GameObject* a0_, bool a1_) -> decltype(auto) {
                     return s_.poke::WarpTransePress::SetShow(a0_, a1_);
                 }),
                 *this, tr, showNot);
    ShowAction* action = Find(tr);
    if (!action) {
        CustomDebug::LogError("failed to show a part: it is not registered");
        return;
    }
    if (showNot && mTranseGraphic_) mTranseGraphic_->raycastTarget = true;
    engine::GameObject* current = mCurrentShow_.Get();
    if (showNot && current && current != tr) {
        if (auto* old = Find(current); old && *old) {
            ShowAction copy = *old;
            copy(false);
        }
    }
    mCurrentShow_ = engine::ObjectRef(tr);
    // Re-found: the hide above may have registered parts.
    if (auto* ac = Find(tr); ac && *ac) {
        ShowAction copy = *ac;
        copy(showNot);
    }
}

void WarpTransePress::HideAll() {
    ENGINE_PATCH("WarpTransePress.HideAll", ([](poke::WarpTransePress& s_) -> decltype(auto) {
                     return s_.poke::WarpTransePress::HideAll();
                 }),
                 *this);
    if (mTranseGraphic_) mTranseGraphic_->raycastTarget = false;
    auto actions = mHideShowAc_;
    for (auto& [ref, ac] : actions)
        if (ac) ac(false);
}

bool WarpTransePress::CheckTranse(engine::GameObject* ob, engine::PointerEventData& data) {
    ENGINE_PATCH("WarpTransePress.CheckTranse",
                 ([](poke::WarpTransePress& s_, engine::GameObject* a0_, engine::PointerEventData& a1_)
                      -> decltype(auto) { return s_.poke::WarpTransePress::CheckTranse(a0_, a1_); }),
                 *this, ob, data);
    for (auto& check : mTranseChecks_)
        if (check && check(ob, data)) break;
    return true;
}

}  // namespace poke
