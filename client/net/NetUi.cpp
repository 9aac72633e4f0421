#include "client/net/NetUi.h"

#include <mutex>

#include "client/core/Localization.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
std::mutex& UiMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<IWaitMask>& Mask() {
    static std::shared_ptr<IWaitMask> m;
    return m;
}
std::shared_ptr<INetTips>& TipsSlot() {
    static std::shared_ptr<INetTips> t;
    return t;
}
NetUi::TextResolver& Resolver() {
    static NetUi::TextResolver r;
    return r;
}
}  // namespace

void NetUi::SetWaitMask(std::shared_ptr<IWaitMask> mask) {
    ENGINE_SLOT_STATIC(NetUi, SetWaitMask, mask);
    std::lock_guard lock(UiMutex());
    Mask() = std::move(mask);
}

void NetUi::SetTips(std::shared_ptr<INetTips> tips) {
    ENGINE_SLOT_STATIC(NetUi, SetTips, tips);
    std::lock_guard lock(UiMutex());
    TipsSlot() = std::move(tips);
}

void NetUi::SetTextResolver(TextResolver resolver) {
    ENGINE_SLOT_STATIC(NetUi, SetTextResolver, resolver);
    std::lock_guard lock(UiMutex());
    Resolver() = std::move(resolver);
}

void NetUi::ResetForTests() {
    std::lock_guard lock(UiMutex());
    Mask().reset();
    TipsSlot().reset();
    Resolver() = {};
}

void NetUi::ShowMask(const std::string& id, const std::string& info, bool show) {
    ENGINE_SLOT_STATIC(NetUi, ShowMask, id, info, show);
    std::shared_ptr<IWaitMask> mask;
    {
        std::lock_guard lock(UiMutex());
        mask = Mask();
    }
    if (mask) mask->SetShow(id, info, show);
}

std::shared_ptr<INetTips> NetUi::Tips() {
    ENGINE_SLOT_STATIC(NetUi, Tips);
    std::lock_guard lock(UiMutex());
    return TipsSlot();
}

std::string NetUi::Text(const std::string& key) {
    ENGINE_SLOT_STATIC(NetUi, Text, key);
    TextResolver resolver;
    {
        std::lock_guard lock(UiMutex());
        resolver = Resolver();
    }
    if (resolver) return resolver(key);
    return Localization::GetStr(key);
}

}  // namespace poke
