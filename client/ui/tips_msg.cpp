/*
 * Shows queued messages one at a time in a sliding bar. InitData binds the template's parts,
 * stretches the bar over its parent, measures the slide distance and wires the close button.
 * Update then takes one TipsItem at a time through start, wait and end, leaving its message at the
 * head of the shared queue until the item is done.
 */
#include "client/ui/tips_msg.h"

#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
constexpr int kClickSound = 2;
}

void tips_msg::BindCom() {
    ENGINE_SLOT(tips_msg, BindCom);
    auto* root = gameObject();
    bg_img = engine::Handle<engine::Image>(ViewParts::Find<engine::Image>(root, "transNode/bg_img"));
    btnClose_tr = engine::Handle<engine::GameObject>(ViewParts::Node(root, "transNode/btnClose_tr"));
    content_txt = engine::Handle<engine::Text>(ViewParts::Find<engine::Text>(root, "transNode/content_txt"));
}

void tips_msg::InitData(std::shared_ptr<TipsQueue> queue, engine::RectTransform* parent) {
    ENGINE_SLOT(tips_msg, InitData, queue, parent);
    // Has to run first: the height measurement and the close button below read the handles it
    // fills.
    BindCom();
    auto* go = gameObject();
    if (parent) go->SetParent(parent->gameObject());
    auto* rt = engine::RectTransform::Of(go);
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    rt->localScale = {1.f, 1.f, 1.f};
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->anchoredPosition = {0.f, 0.f};
    rt->localZ = 0.f;
    rt->sizeDelta = {0.f, 0.f};

    contentItemQueue = std::move(queue);
    viewNode = engine::Handle<engine::GameObject>(ViewParts::Node(go, "transNode"));
    // Measured once the bar has its parent and anchors, since a stretched background takes its
    // height from them. A height of 80 puts the node at y = 80.
    if (auto* bg = bg_img.Get())
        if (auto* bgRt = engine::RectTransform::Of(bg->gameObject())) transHeight = bgRt->rect().height;
    if (auto* node = engine::RectTransform::Of(viewNode.Get()))
        node->SetLocalPosition({0.f, transHeight, 0.f});
    if (auto* close = btnClose_tr.Get()) {
        engine::Handle<tips_msg> self(this);
        ButtonWarp::Get(close, kClickSound)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (auto* bar = self.Get()) bar->OnClickClose();
        });
    }
    IsInited = true;
}

void tips_msg::OnClickClose() {
    ENGINE_SLOT(tips_msg, OnClickClose);
    if (!curItem) return;
    // Clears the count so that the next message gets its full time.
    mulWaitTime = 0.f;
    curItem->End();
}

void tips_msg::Update() {
    ENGINE_SLOT_OVERRIDE(tips_msg, engine::Component, Update);
    if (!contentItemQueue || contentItemQueue->empty() || !IsInited) return;
    if (!curItem) {
        const MsgTipsItem& head = contentItemQueue->front();
        curItem = std::make_unique<TipsItem>(head._content, transHeight, viewNode.Get(), content_txt.Get());
        waitTime = head._time;
        curItem->Start();
        return;
    }
    if (curItem->waitStart) {
        mulWaitTime += static_cast<float>(engine::Time::deltaTime());
        // With a _time of 2 and frames of 0.5 s, the fourth counted frame reaches 2.0 and ends the
        // item.
        if (waitTime <= mulWaitTime) {
            curItem->End();
            mulWaitTime = 0.f;
        }
    }
    if (curItem->IsDone) {
        // Popped only now because Update returns at once on an empty queue: popping the last
        // message at its start would stop its item from being timed and cleared.
        contentItemQueue->pop_front();
        curItem.reset();
    }
}

}  // namespace poke
