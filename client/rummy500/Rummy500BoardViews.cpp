/*
 * Registers three Rummy 500 views with UIManager and answers their questions through one shared
 * set of hooks. The owner of the tutorial state and the head picture adapters installs that set
 * with SetHooks, and each query looks it up at the moment it is asked.
 */
#include "client/rummy500/Rummy500BoardViews.h"

#include <utility>

#include "client/content/assets/IHeadImage.h"
#include "client/rummy500/RummyTowJiesuanResult_view.h"
#include "client/rummy500/rummy500Detail_view.h"
#include "client/rummy500/ry500jiesuan_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

// A function-local static is built on first use, so SetHooks may run during start-up in any order.
Rummy500BoardViews::Hooks& Installed() {
    static Rummy500BoardViews::Hooks hooks;
    return hooks;
}

}  // namespace

void Rummy500BoardViews::Register() {
    ENGINE_SLOT_STATIC(Rummy500BoardViews, Register);
    UIManager::RegisterView<ry500jiesuan_view>(ry500jiesuan_view::kName);
    UIManager::RegisterView<RummyTowJiesuanResult_view>(RummyTowJiesuanResult_view::kName);
    UIManager::RegisterView<rummy500Detail_view>(rummy500Detail_view::kName);
}

void Rummy500BoardViews::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Rummy500BoardViews, SetHooks, hooks);
    // Replaces the whole set: a member left empty drops the one installed before.
    Installed() = std::move(hooks);
}

bool Rummy500BoardViews::IsInTutorial() {
    ENGINE_SLOT_STATIC(Rummy500BoardViews, IsInTutorial);
    const auto& hooks = Installed();
    return hooks.isInTutorial && hooks.isInTutorial();
}

IHeadImage* Rummy500BoardViews::HeadImage(engine::GameObject* node) {
    ENGINE_SLOT_STATIC(Rummy500BoardViews, HeadImage, node);
    if (!node) return nullptr;
    if (auto* own = node->GetComponent<IHeadImage>()) return own;
    const auto& hooks = Installed();
    return hooks.headImage ? hooks.headImage(node) : nullptr;
}

}  // namespace poke
