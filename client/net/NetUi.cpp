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
    ENGINE_PATCH("NetUi.SetWaitMask", ([](std::shared_ptr<IWaitMask> a0_) -> decltype(auto) {
                     return poke::NetUi::SetWaitMask(std::move(a0_));
                 }),
                 mask);
    std::lock_guard lock(UiMutex());
    Mask() = std::move(mask);
}

void NetUi::SetTips(std::shared_ptr<INetTips> tips) {
    ENGINE_PATCH("NetUi.SetTips", ([](std::shared_ptr<INetTips> a0_) -> decltype(auto) {
                     return poke::NetUi::SetTips(std::move(a0_));
                 }),
                 tips);
    std::lock_guard lock(UiMutex());
    TipsSlot() = std::move(tips);
}

void NetUi::SetTextResolver(TextResolver resolver) {
    ENGINE_PATCH("NetUi.SetTextResolver", ([](poke::NetUi::TextResolver a0_) -> decltype(auto) {
                     return poke::NetUi::SetTextResolver(std::move(a0_));
                 }),
                 resolver);
    std::lock_guard lock(UiMutex());
    Resolver() = std::move(resolver);
}

void NetUi::ResetForTests() {
    ENGINE_PATCH("NetUi.ResetForTests", ([]() -> decltype(auto) { return poke::NetUi::ResetForTests(); }));
    std::lock_guard lock(UiMutex());
    Mask().reset();
    TipsSlot().reset();
    Resolver() = {};
}

void NetUi::ShowMask(const std::string& id, const std::string& info, bool show) {
    ENGINE_PATCH("NetUi.ShowMask",
                 ([](const std::string& a0_, const std::string& a1_, bool a2_) -> decltype(auto) {
                     return poke::NetUi::ShowMask(a0_, a1_, a2_);
                 }),
                 id, info, show);
    std::shared_ptr<IWaitMask> mask;
    {
        std::lock_guard lock(UiMutex());
        mask = Mask();
    }
    if (mask) mask->SetShow(id, info, show);
}

std::shared_ptr<INetTips> NetUi::Tips() {
    ENGINE_PATCH("NetUi.Tips", ([]() -> decltype(auto) { return poke::NetUi::Tips(); }));
    std::lock_guard lock(UiMutex());
    return TipsSlot();
}

std::string NetUi::Text(const std::string& key) {
    ENGINE_PATCH("NetUi.Text",
                 ([](const std::string& a0_) -> decltype(auto) { return poke::NetUi::Text(a0_); }), key);
    TextResolver resolver;
    {
        std::lock_guard lock(UiMutex());
        resolver = Resolver();
    }
    if (resolver) return resolver(key);
    return Localization::GetStr(key);
}

}  // namespace poke
