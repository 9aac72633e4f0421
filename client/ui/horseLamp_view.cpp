/*
 * Steps a queue of marquee texts, one action on the front item per frame, and hides the bar by its
 * alpha when the queue runs out. Open shows the bar and pulls the waiting texts from the feed into
 * the queue; Update then drives StepQueue while isBegin is set. A feed has to be handed in before
 * Open, and OnCreate has to have found the widgets.
 */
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
    ENGINE_SLOT_OVERRIDE(horseLamp_view, poke::UIBase, IsFullScreenView);
    return false;
}

ViewType horseLamp_view::GetViewType() {
    ENGINE_SLOT_OVERRIDE(horseLamp_view, poke::UIBase, GetViewType);
    return ViewType::Pop;
}

void horseLamp_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(horseLamp_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    Init();
    // Init must have run, as the handles read here and below are filled there.
    if (auto* text = content_txt.Get()) mLabel = engine::RectTransform::Of(text->gameObject());
    if (auto* bar = rect_tr.Get()) {
        engine::GameObject* node = bar->gameObject();
        auto* group = node->GetComponent<engine::CanvasGroup>();
        // Without a group SetAlpha would do nothing, so a bar lacking one gets it here.
        if (!group) group = node->AddComponent<engine::CanvasGroup>();
        mAlphaNode = group;
    }
}

void horseLamp_view::Init() {
    ENGINE_SLOT(horseLamp_view, Init);
    engine::GameObject* root = gameObject();
    rect_tr = ViewParts::Find<engine::RectTransform>(root, "rect_tr");
    mask_tr = ViewParts::Find<engine::RectTransform>(root, "rect_tr/mask_tr");
    content_txt = ViewParts::Find<engine::Text>(root, "rect_tr/mask_tr/content_txt");
}

void horseLamp_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(horseLamp_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    // Invisible until a text arrives.
    SetAlpha(0.f);
}

void horseLamp_view::Open() {
    ENGINE_SLOT(horseLamp_view, Open);
    BeginAni();
}

void horseLamp_view::BeginAni() {
    ENGINE_SLOT(horseLamp_view, BeginAni);
    if (Alpha() != 1.f) SetAlpha(1.f);
    SetAniData();
}

void horseLamp_view::SetAniData() {
    ENGINE_SLOT(horseLamp_view, SetAniData);
    if (!mFeed_) return;
    std::vector<std::string> pending = mFeed_->TakeHorseLampCons();
    // Taking empties the feed, so a later call sees just new texts. With none waiting, a queue
    // already running is left alone; otherwise the new items join its tail.
    if (pending.empty()) return;
    isBegin = true;
    const engine::RectTransform* window = mask_tr.Get();
    // The width is read once for the whole batch and is 0 when the mask was not found.
    const float width = window ? window->rect().width : 0.f;
    for (const std::string& text : pending) {
        if (auto item = mFeed_->MakeItem(text, content_txt.Get(), width))
            mHorseQueue.push_back(std::move(item));
    }
    // A feed that made no item for its texts must not leave the bar running empty.
    if (mHorseQueue.empty()) EndAni();
}

void horseLamp_view::EndAni() {
    ENGINE_SLOT(horseLamp_view, EndAni);
    isBegin = false;
    SetAlpha(0.f);
}

void horseLamp_view::Update() {
    ENGINE_SLOT_OVERRIDE(horseLamp_view, engine::Component, Update);
    if (!isBegin) return;
    GuardedCall(CaughtAs::Error, "step the marquee", [this] { StepQueue(); });
}

void horseLamp_view::StepQueue() {
    ENGINE_SLOT(horseLamp_view, StepQueue);
    if (mHorseQueue.empty()) {
        EndAni();
        return;
    }
    IHorseLampItem& head = *mHorseQueue.front();
    if (!head.Started()) {
        // Starting, moving and removing take separate frames: the frame that removes a finished
        // text does not start the next one, which waits for the following call.
        head.StartAni();
    } else if (!head.Ended()) {
        head.MoveAni();
    } else {
        // This destroys the item, so head must not be used afterwards.
        mHorseQueue.pop_front();
        if (mHorseQueue.empty()) EndAni();
    }
}

float horseLamp_view::Alpha() const {
    ENGINE_SLOT(horseLamp_view, Alpha);
    const engine::CanvasGroup* group = mAlphaNode.Get();
    return group ? group->alpha : 0.f;
}

void horseLamp_view::SetAlpha(float alpha) {
    ENGINE_SLOT(horseLamp_view, SetAlpha, alpha);
    if (auto* group = mAlphaNode.Get()) group->alpha = alpha;
}

}  // namespace poke
