#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace poke {

// What the lobby screens reach of the subsystems above them (settings,
// chat, profile, head pictures); the app installs it at start-up.
class ILobbyViewHost {
public:
    virtual ~ILobbyViewHost() = default;
    // The player's switch for private-table challenges.
    virtual bool ChallengeRequestsOn() = 0;
    // The chat's first-use warning: runs `open` at once when the player has
    // agreed before, else once the player agrees.
    virtual void ShowChatWarm(std::function<void()> open) = 0;
    // Shows a player's head (built-in picture `icon` or the address) on the
    // image of `image`.
    virtual void SetHeadImage(engine::GameObject* image, int32_t icon, const std::string& avator) = 0;
};

// The lobby screens' ways into a game; each tile or button press goes
// through one of these, so the game-entry flow can take them over.
class LobbyEntry {
public:
    // The stake choice of `type` (the stake panel with the play method).
    static void OpenStakeChoice(PlayMethodType type);
    // A red/black table has no stakes: the match request goes out at once.
    static void EnterRedBlackFight();
};

// Where the screens find their host and their pictures.
class LobbyViewHosts {
public:
    static void SetHost(std::shared_ptr<ILobbyViewHost> host);
    static ILobbyViewHost* Host();
    // A sprite by asset key through the template loader's picture source;
    // null when there is none.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& key);
    // Opens a view by name; a view that is not there is logged, not fatal.
    static bool Open(const std::string& name, bool isLua = false);
    static void ResetForTests();
};

}  // namespace poke
