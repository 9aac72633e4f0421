/*
 * Queues toast texts and sees to it that a bar on the top view is there to show them. OpenIns
 * first queues the text, then settles for the first bar it gets: the remembered one, one already
 * under the top view, or a new one built from the template and given the shared queue.
 */
#include "client/ui/TipsMessage.h"

#include <algorithm>

#include "client/core/CustomDebug.h"
#include "client/ui/UIManager.h"
#include "client/ui/tips_msg.h"
#include "client/ui/top_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {}  // namespace

void TipsMessage::Open(const std::string& content, float time) {
    ENGINE_SLOT_STATIC(TipsMessage, Open, content, time);
    Instance().OpenIns(content, time);
}

void TipsMessage::OpenIns(const std::string& content, float time) {
    ENGINE_SLOT(TipsMessage, OpenIns, content, time);
    // Queued before the bar is looked for, so the text is kept when there is no top view or
    // template, and the next call tries again. Opening "A" twice while it waits leaves one entry,
    // with the first call's time.
    if (!IsHas(content)) contentItemQueue->push_back(MsgTipsItem{content, time});
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top) return;
    // The bar already built on this top view is reused, even while the top
    // view is hidden: a second bar on the same queue would show entries twice.
    if (auto* bar = tipsMsg.Get(); bar && !bar->IsDestroying() && bar->gameObject() &&
                                   !bar->gameObject()->IsDestroying() &&
                                   bar->gameObject()->root() == top->gameObject()->root())
        return;
    if (auto* found = top->gameObject()->GetComponentInChildren<tips_msg>(true);
        found && !found->IsDestroying()) {
        tipsMsg = engine::Handle<tips_msg>(found);
        return;
    }
    auto* parent = top->GetNewChildRoot("tips_msg");
    auto* go = CreateTipsMessage();
    if (!go) {
        CustomDebug::LogError("failed to build the toast bar: no template tipsMessage");
        return;
    }
    auto* bar = go->AddComponent<tips_msg>();
    tipsMsg = engine::Handle<tips_msg>(bar);
    bar->InitData(contentItemQueue, parent);
}

void TipsMessage::ClearTips() {
    ENGINE_SLOT(TipsMessage, ClearTips);
    // Emptied in place: the bar was handed this same deque, and a new one here would not reach it.
    contentItemQueue->clear();
}

engine::GameObject* TipsMessage::CreateTipsMessage() {
    ENGINE_SLOT(TipsMessage, CreateTipsMessage);
    return UIManager::Instance().CreateUI("tipsMessage");
}

bool TipsMessage::IsHas(const std::string& _con) const {
    ENGINE_SLOT(TipsMessage, IsHas, _con);
    return std::any_of(contentItemQueue->begin(), contentItemQueue->end(),
                       [&](const MsgTipsItem& e) { return e._content == _con; });
}

}  // namespace poke
