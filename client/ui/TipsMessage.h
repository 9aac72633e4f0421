#pragma once

#include <deque>
#include <memory>
#include <string>

#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace poke {

class tips_msg;

struct MsgTipsItem {
    std::string _content;
    float _time = 0.f;
};

using TipsQueue = std::deque<MsgTipsItem>;

// Toasts, one at a time in the order asked for; a text already waiting or
// showing is not queued again. The bar lives on the top view. Main thread.
class TipsMessage : public Singleton<TipsMessage> {
    friend class Singleton<TipsMessage>;

public:
    static void Open(const std::string& content, float time);

    void ClearTips();
    engine::GameObject* CreateTipsMessage();
    bool IsHas(const std::string& _con) const;

    const TipsQueue& Queue() const {
        ENGINE_SLOT(TipsMessage, Queue);
        return *contentItemQueue;
    }
    tips_msg* Bar() const {
        ENGINE_SLOT(TipsMessage, Bar);
        return tipsMsg.Get();
    }

private:
    TipsMessage() = default;
    void OpenIns(const std::string& content, float time);

    std::shared_ptr<TipsQueue> contentItemQueue = std::make_shared<TipsQueue>();
    engine::Handle<tips_msg> tipsMsg;
};

}  // namespace poke
