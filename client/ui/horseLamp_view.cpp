#include "client/ui/horseLamp_view.h"

#include "client/core/GuardedCall.h"
#include "client/ui/ViewParts.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

bool horseLamp_view::IsFullScreenView() {
    ENGINE_PATCH_OVERRIDE(
        "horseLamp_view.IsFullScreenView", ([](poke::horseLamp_view& s_) -> decltype(auto) {
            return s_.poke::horseLamp_view::IsFullScreenView();
        }),
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::UIBase::IsFullScreenView(); }),
        *this);
    return false;
}

ViewType horseLamp_view::GetViewType() {
    ENGINE_PATCH_OVERRIDE(
        "horseLamp_view.GetViewType",
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::horseLamp_view::GetViewType(); }),
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::UIBase::GetViewType(); }), *this);
    return ViewType::Pop;
}

void horseLamp_view::OnCreate() {
    ENGINE_PATCH_OVERRIDE(
        "horseLamp_view.OnCreate",
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::horseLamp_view::OnCreate(); }),
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::UIBase::OnCreate(); }), *this);
    UIBase::OnCreate();
    Init();
    if (auto* text = content_txt.Get()) mLabel = engine::RectTransform::Of(text->gameObject());
    if (auto* bar = rect_tr.Get()) {
        engine::GameObject* node = bar->gameObject();
        auto* group = node->GetComponent<engine::CanvasGroup>();
        if (!group) group = node->AddComponent<engine::CanvasGroup>();
        mAlphaNode = group;
    }
}

void horseLamp_view::Init() {
    ENGINE_PATCH("horseLamp_view.Init",
                 ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::horseLamp_view::Init(); }),
                 *this);
    engine::GameObject* root = gameObject();
    rect_tr = ViewParts::Find<engine::RectTransform>(root, "rect_tr");
    mask_tr = ViewParts::Find<engine::RectTransform>(root, "rect_tr/mask_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "rect_tr/mask_tr/content_txt");
}

void horseLamp_view::OnShow(const ViewArgs& objs) {
    ENGINE_PATCH_OVERRIDE("horseLamp_view.OnShow",
                          ([](poke::horseLamp_view& s_, const poke::ViewArgs& a0_) -> decltype(auto) {
                              return s_.poke::horseLamp_view::OnShow(a0_);
                          }),
                          ([](poke::horseLamp_view& s_, const poke::ViewArgs& a0_) -> decltype(auto) {
                              return s_.poke::UIBase::OnShow(a0_);
                          }),
                          *this, objs);
    UIBase::OnShow(objs);
    // Invisible until a text arrives.
    SetAlpha(0.f);
}

void horseLamp_view::Open() {
    ENGINE_PATCH("horseLamp_view.Open",
                 ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::horseLamp_view::Open(); }),
                 *this);
    BeginAni();
}

void horseLamp_view::BeginAni() {
    ENGINE_PATCH("horseLamp_view.BeginAni", ([](poke::horseLamp_view& s_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::BeginAni();
                 }),
                 *this);
    if (Alpha() != 1.f) SetAlpha(1.f);
    SetAniData();
}

void horseLamp_view::SetAniData() {
    ENGINE_PATCH("horseLamp_view.SetAniData", ([](poke::horseLamp_view& s_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::SetAniData();
                 }),
                 *this);
    if (!mFeed_) return;
    std::vector<std::string> pending = mFeed_->TakeHorseLampCons();
    if (pending.empty()) return;
    isBegin = true;
    const engine::RectTransform* window = mask_tr.Get();
    const float width = window ? window->rect().width : 0.f;
    for (const std::string& text : pending) {
        if (auto item = mFeed_->MakeItem(text, content_txt.Get(), width))
            mHorseQueue.push_back(std::move(item));
    }
    // A feed that made no item for its texts must not leave the bar running empty.
    if (mHorseQueue.empty()) EndAni();
}

void horseLamp_view::EndAni() {
    ENGINE_PATCH("horseLamp_view.EndAni", ([](poke::horseLamp_view& s_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::EndAni();
                 }),
                 *this);
    isBegin = false;
    SetAlpha(0.f);
}

void horseLamp_view::Update() {
    ENGINE_PATCH_OVERRIDE(
        "horseLamp_view.Update",
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.poke::horseLamp_view::Update(); }),
        ([](poke::horseLamp_view& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (!isBegin) return;
    GuardedCall(CaughtAs::Error, "step the marquee", [this] { StepQueue(); });
}

void horseLamp_view::StepQueue() {
    ENGINE_PATCH("horseLamp_view.StepQueue", ([](poke::horseLamp_view& s_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::StepQueue();
                 }),
                 *this);
    if (mHorseQueue.empty()) {
        EndAni();
        return;
    }
    IHorseLampItem& head = *mHorseQueue.front();
    if (!head.Started()) {
        head.StartAni();
    } else if (!head.Ended()) {
        head.MoveAni();
    } else {
        mHorseQueue.pop_front();
        if (mHorseQueue.empty()) EndAni();
    }
}

float horseLamp_view::Alpha() const {
    ENGINE_PATCH("horseLamp_view.Alpha", ([](const poke::horseLamp_view& s_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::Alpha();
                 }),
                 *this);
    const engine::CanvasGroup* group = mAlphaNode.Get();
    return group ? group->alpha : 0.f;
}

void horseLamp_view::SetAlpha(float alpha) {
    ENGINE_PATCH("horseLamp_view.SetAlpha", ([](poke::horseLamp_view& s_, float a0_) -> decltype(auto) {
                     return s_.poke::horseLamp_view::SetAlpha(a0_);
                 }),
                 *this, alpha);
    if (auto* group = mAlphaNode.Get()) group->alpha = alpha;
}

}  // namespace poke
