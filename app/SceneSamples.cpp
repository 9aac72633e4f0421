#include "app/SceneSamples.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"

namespace poke {

namespace {

using Setup = std::function<void()>;

const std::vector<std::pair<std::string, Setup>>& Scenes() {
    static const std::vector<std::pair<std::string, Setup>> scenes = {
        {"messagebox",
         [] {
             UIManager::Instance().OpenMessageBox(
                 "Connection lost",
                 "The table server did not answer. Check the network connection and try again.", [] {},
                 "Retry", [] {}, "Cancel", [] {});
         }},
        {"toast", [] { TipsMessage::Open("Your friend request was sent.", 30); }},
        {"waitmask", [] { MsgHideView::SetShow("scene", "Connecting to the server", true); }},
    };
    return scenes;
}

}  // namespace

const std::vector<std::string>& SceneSamples::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, setup] : Scenes()) out.push_back(name);
        return out;
    }();
    return names;
}

bool SceneSamples::Has(const std::string& name) {
    return std::find(Names().begin(), Names().end(), name) != Names().end();
}

bool SceneSamples::Show(const std::string& name) {
    for (const auto& [known, setup] : Scenes())
        if (known == name) {
            setup();
            return true;
        }
    return false;
}

}  // namespace poke
