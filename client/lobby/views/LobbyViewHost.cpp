/*
 * Holds the one shared host through which lobby code reaches settings, chat and head pictures, and
 * offers the calls that open views or request a game. SetHost replaces the host and Host lends it
 * out, both through HostRef. View openings that fail end as a logged warning.
 */
#include "client/lobby/views/LobbyViewHost.h"

#include <any>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/PlayInfo_view.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLoader.h"
#include "role.pb.h"

namespace poke {

namespace {
std::shared_ptr<ILobbyViewHost>& HostRef() {
    // Built on first use, so it does not depend on the initialization order of other globals.
    static std::shared_ptr<ILobbyViewHost> host;
    return host;
}
}  // namespace

void LobbyEntry::OpenStakeChoice(PlayMethodType type) {
    ENGINE_SLOT_STATIC(LobbyEntry, OpenStakeChoice, type);
    // The play method travels as a std::any holding a PlayMethodType; the receiving view must cast
    // to exactly that type, as an int would not match.
    auto opened = UIManager::Instance().OpenView(PlayInfo_view::kName, false, {std::any(type)});
    if (!opened)
        CustomDebug::LogWarning(std::string("failed to open ") + PlayInfo_view::kName + ": " + opened.error().message);
}

void LobbyEntry::EnterRedBlackFight() {
    ENGINE_SLOT_STATIC(LobbyEntry, EnterRedBlackFight);
    // The game-entry flow has no request of its own for this game; its reply
    // handler enters the table.
    role::Match match;
    match.set_gametype(Play_RedBlackFight);
    match.set_point2glod(0);
    match.set_is_private(false);
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_MATCH, &match);
}

void LobbyViewHosts::SetHost(std::shared_ptr<ILobbyViewHost> host) {
    ENGINE_SLOT_STATIC(LobbyViewHosts, SetHost, host);
    HostRef() = std::move(host);
}

ILobbyViewHost* LobbyViewHosts::Host() {
    ENGINE_SLOT_STATIC(LobbyViewHosts, Host);
    // A borrowed pointer, null until a host is set. Do not keep it across SetHost, which may
    // release the object behind it.
    return HostRef().get();
}

std::shared_ptr<engine::Sprite> LobbyViewHosts::LoadSprite(const std::string& key) {
    ENGINE_SLOT_STATIC(LobbyViewHosts, LoadSprite, key);
    engine::TemplateLoader* loader = engine::Template::loader();
    // Both the loader and its sprite source may be unset, and calling either unset would fail.
    if (!loader || !loader->assets().sprite) return nullptr;
    return loader->assets().sprite(key);
}

bool LobbyViewHosts::Open(const std::string& name, bool isLua) {
    ENGINE_SLOT_STATIC(LobbyViewHosts, Open, name, isLua);
    auto opened = UIManager::Instance().OpenView(name, isLua, {});
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
    // The result lets a caller undo its preparations, as LobbyViewCommon::OpenOwnProfile does with
    // its ask.
    return static_cast<bool>(opened);
}

void LobbyViewHosts::ResetForTests() { HostRef().reset(); }

}  // namespace poke
