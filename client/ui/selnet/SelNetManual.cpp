/*
 * Shows a drop-down of server environments and passes the picked one to an INetConnectTypeSwitch.
 * InitView builds the template, fills the list from OptionNames and then subscribes to it; a
 * change comes back through OnNetChange, which casts the option index to eNetConnectType. The
 * switch is held once for the whole process, so SetNetSwitch has to come before InitView if the
 * list is to open on the current environment.
 */
#include "client/ui/selnet/SelNetManual.h"

#include <string>
#include <vector>

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Dropdown.h"

namespace poke {

namespace {
std::shared_ptr<INetConnectTypeSwitch>& NetSwitchSlot() {
    static std::shared_ptr<INetConnectTypeSwitch> target;
    return target;
}
}  // namespace

// The position is the value: picking entry 2, eLocal9, sends the enum value 2. Reordering this
// table without the enum would send another environment than the one shown.
const std::array<std::string_view, 10>& SelNetManual::OptionNames() {
    ENGINE_SLOT_STATIC(SelNetManual, OptionNames);
    static const std::array<std::string_view, 10> kNames = {
        "eLocal7",   "eRemote10",     "eLocal9",   "eLocal202",    "eLocalSelf",
        "eInternet", "eInternetTest", "eLocal129", "eReviewSever", "eTestAws01",
    };
    return kNames;
}

// The slot gives up its share of the old switch here, so a pointer from netSwitch must not be kept
// across this call.
void SelNetManual::SetNetSwitch(std::shared_ptr<INetConnectTypeSwitch> target) {
    ENGINE_SLOT_STATIC(SelNetManual, SetNetSwitch, target);
    NetSwitchSlot() = std::move(target);
}

INetConnectTypeSwitch* SelNetManual::netSwitch() {
    ENGINE_SLOT_STATIC(SelNetManual, netSwitch);
    return NetSwitchSlot().get();
}

bool SelNetManual::InitView(engine::GameObject* logicLayer) {
    ENGINE_SLOT(SelNetManual, InitView, logicLayer);
    if (!logicLayer) {
        CustomDebug::LogError("failed to show the server chooser: the login view has no logic layer");
        return false;
    }
    engine::GameObject* root = engine::Template::Instantiate(kTemplateKey, logicLayer);
    if (!root) {
        CustomDebug::LogError("failed to show the server chooser: its template could not be built");
        return false;
    }
    if (auto* rt = engine::RectTransform::Of(root)) {
        rt->anchoredPosition = {0.f, 0.f};
        rt->localScale = {1.f, 1.f, 1.f};
    }
    engine::Dropdown* dropDown = root->GetComponentInChildren<engine::Dropdown>(true);
    if (!dropDown) {
        CustomDebug::LogError("failed to show the server chooser: its template has no drop-down");
        return false;
    }
    StopListening();  // a second InitView listens to its own list only
    // Reached only when the template and its list exist, so a failed second call leaves the first
    // chooser listening. StopListening has to come before mDropDown_ changes, because it removes
    // mListener from the list that mDropDown_ names.
    mRoot = root;
    mDropDown_ = dropDown;
    InitDropOptions();
    // The list may outlive this component: the listener checks it is still there.
    engine::Handle<SelNetManual> self(this);
    mListener = dropDown->onValueChanged.AddListener([self](int index) {
        if (auto* chooser = self.Get()) chooser->OnNetChange(index);
    });
    mListening = true;
    return true;
}

void SelNetManual::InitDropOptions() {
    ENGINE_SLOT(SelNetManual, InitDropOptions);
    engine::Dropdown* dropDown = mDropDown_.Get();
    if (!dropDown) return;
    std::vector<std::string> texts;
    for (auto name : OptionNames()) texts.emplace_back(name);
    dropDown->ClearOptions();
    dropDown->AddOptions(texts);
    // Showing the current environment is not a choice: no notification.
    int current = 0;
    // With no switch set, the list shows option 0.
    if (auto* target = netSwitch()) current = static_cast<int>(target->NetConnectType());
    dropDown->SetValueWithoutNotify(current);
}

void SelNetManual::OnNetChange(int index) {
    ENGINE_SLOT(SelNetManual, OnNetChange, index);
    // Accepts 0 to 9, the indexes of the ten option texts; other values are logged and not cast to
    // the enum.
    if (index < 0 || index >= static_cast<int>(OptionNames().size())) {
        CustomDebug::LogError("failed to change the server environment: no option " + std::to_string(index));
        return;
    }
    auto* target = netSwitch();
    if (!target) {
        CustomDebug::LogError("failed to change the server environment: nothing to change it in");
        return;
    }
    target->SetNetConnectType(static_cast<eNetConnectType>(index));
}

void SelNetManual::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(SelNetManual, engine::Component, OnDestroy);
    StopListening();
}

// mListening tells whether mListener is a current subscription, so a second call does nothing. If
// the drop-down is already gone, only the flag is cleared.
void SelNetManual::StopListening() {
    ENGINE_SLOT(SelNetManual, StopListening);
    if (!mListening) return;
    if (auto* dropDown = mDropDown_.Get()) dropDown->onValueChanged.RemoveListener(mListener);
    mListening = false;
}

void RegisterSelNetManual() {
    ENGINE_SLOT_STATIC(poke, RegisterSelNetManual);
    if (!engine::ComponentRegistry::IsRegistered("poke.SelNetManual"))
        engine::ComponentRegistry::Register<SelNetManual>("poke.SelNetManual");
}

}  // namespace poke
