/*
 * Opens the profile view for three scenes. The profile to show travels through the shared
 * RoleProfile::selectPlayerData, which must be filled before the view opens; the two own-profile
 * scenes then press a button on the opened view.
 */
#include "client/settings/ProfileSamples.h"

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleDisplayInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/settings/roleinfo_view_v2.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Null when the opening fails, which is logged, or when the view is of another type.
roleinfo_view_v2* OpenProfile() {
    auto opened = UIManager::Instance().OpenView(roleinfo_view_v2::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return dynamic_cast<roleinfo_view_v2*>(opened.value());
}

roleinfo_view_v2* OpenOwnProfile() {
    // The own profile needs the player record of a login; without a lobby or a record nothing is
    // opened.
    common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!own) {
        CustomDebug::LogError("failed to show the own profile: no role login");
        return nullptr;
    }
    RoleProfile::selectPlayerData = RoleProfile::FromPlayerInfo(*own);
    return OpenProfile();
}

}  // namespace

void ShowProfileSample() {
    ENGINE_SLOT_STATIC(poke, ShowProfileSample);
    RoleDisplayInfo shown;
    shown.roleId = "20518";
    shown.name = "Meera Iyer";
    shown.exp = 1460;
    shown.winMax = 2450500;
    shown.win = 1286;
    shown.lost = 941;
    shown.gold = 8425300;
    shown.gem = 1275250;
    shown.icon = 6;
    const int32_t now = GameLobby::HasInstance() ? GameLobby::Instance().ServerTime() : 0;
    // Set 5025 past the server's time, so it still lies ahead when the profile opens. Without a
    // lobby it counts from 0.
    shown.root_time = now + 5025;
    shown.area = 1;
    shown.gender = 1;
    RoleProfile::selectPlayerData = shown;
    OpenProfile();
}

void ShowProfileAreaSample() {
    ENGINE_SLOT_STATIC(poke, ShowProfileAreaSample);
    if (roleinfo_view_v2* view = OpenOwnProfile()) view->OnClickChangeArea();
}

void ShowProfileHeadSample() {
    ENGINE_SLOT_STATIC(poke, ShowProfileHeadSample);
    if (roleinfo_view_v2* view = OpenOwnProfile()) view->OnClickHeadImg();
}

}  // namespace poke
