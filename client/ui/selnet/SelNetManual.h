#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "client/ui/selnet/INetConnectTypeSwitch.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine

namespace poke {

// The developer chooser of the server environment: a drop-down with one
// option per environment, shown on the login view only when a script adds
// this component and calls InitView. Main thread.
class SelNetManual : public engine::Component {
public:
    static constexpr std::string_view kTemplateKey = "Assets/client_res/prefab/ui/SelNetManual.prefab";
    // The option texts, in value order of eNetConnectType.
    static const std::array<std::string_view, 10>& OptionNames();

    // Where the chosen environment goes; the app sets it, tests set a double.
    static void SetNetSwitch(std::shared_ptr<INetConnectTypeSwitch> target);
    static INetConnectTypeSwitch* netSwitch();

    // Builds the chooser under `logicLayer` (the login view's logic layer).
    // False (logged) when the template cannot be built or has no drop-down.
    bool InitView(engine::GameObject* logicLayer);
    void InitDropOptions();
    void OnNetChange(int index);

    engine::Dropdown* dropDown() const {
        ENGINE_SLOT(SelNetManual, dropDown);
        return mDropDown_.Get();
    }
    engine::GameObject* root() const {
        ENGINE_SLOT(SelNetManual, root);
        return mRoot.Get();
    }

    void OnDestroy() override;

private:
    void StopListening();

    engine::Handle<engine::Dropdown> mDropDown_;
    engine::Handle<engine::GameObject> mRoot;
    engine::UIEvent<int>::ListenerId mListener = 0;
    bool mListening = false;
};

// Makes "poke.SelNetManual" known to scripts that add components by name.
void RegisterSelNetManual();

}  // namespace poke
