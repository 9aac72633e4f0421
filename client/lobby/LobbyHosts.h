#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/net/protocol/S2CMsgData.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace poke {

// The login manager as the lobby session needs it (the login layer sits above
// the lobby and installs it at start-up).
class ILobbyLogin {
public:
    virtual ~ILobbyLogin() = default;
    // The current route's login type (guest 0, Google 1, Facebook 2, Apple 3),
    // name and head image address.
    virtual int32_t LoginType() = 0;
    virtual std::string Name() = 0;
    virtual std::string Avator() = 0;
    // The device-verify token of `text`; empty when it cannot be made.
    virtual std::string DeviceVerify(const std::string& text) = 0;
    virtual void Logout() = 0;
    virtual void GetFriendsList() = 0;
};

// Which game tables are open, as the games themselves know it.
struct LobbyTableFlags {
    bool gin13 = false;
    bool gin10 = false;
    bool teenPatti = false;
    bool rummy500 = false;
    bool malay = false;
};

// The game-entry flow: the match replies and the entry of a game that was
// still running at the role login.
class ILobbyGameEntry {
public:
    virtual ~ILobbyGameEntry() = default;
    // Keeps `match` as the current match reply and enters the game it names;
    // false when it names none the client knows.
    virtual bool EnterGin13OrPool(const role::MatchRsp& match) = 0;
    virtual void Gin10MatchEnter(const role::GinMatchRsp& match) = 0;
    virtual void MatchCallBack(const S2CMsgData& data) = 0;
    virtual void MatchGin10CallBack(const S2CMsgData& data) = 0;
    virtual void BeginnerCallBack(const S2CMsgData& data) = 0;
    virtual LobbyTableFlags TableFlags() = 0;
};

// The store's purchase manager: the channel of the current login type.
class ILobbyPurchase {
public:
    virtual ~ILobbyPurchase() = default;
    virtual void SetCurrentPurchase() = 0;
    virtual void Buy(const std::string& token, const std::string& produceId) = 0;
    virtual void Consume(const std::string& orderId) = 0;
};

// The screens and switches of other subsystems the session's handlers reach.
class ILobbyNeighbours {
public:
    virtual ~ILobbyNeighbours() = default;
    // The player's friend-request switch.
    virtual bool FriendRequestsOn() = 0;
    // The friend-request pop-up (one at a time; a second is dropped there).
    virtual void ShowFriendRequest(const role::PushAddFriendQuery& query) = 0;
    virtual void AddChatRedPoint() = 0;
    // The level the level-up view shows, set before the lobby opens it; a host without that view keeps none.
    virtual void SetLevelUpLevel(int32_t level) {
        ENGINE_SLOT(ILobbyNeighbours, SetLevelUpLevel, level);
        (void)level;
    }
};

// Where the session finds the hosts; each is none until installed. They
// outlive the sessions (installed once by the app, or by a test).
class LobbyHosts {
public:
    static void SetLogin(std::shared_ptr<ILobbyLogin> host);
    static void SetGameEntry(std::shared_ptr<ILobbyGameEntry> host);
    static void SetPurchase(std::shared_ptr<ILobbyPurchase> host);
    static void SetNeighbours(std::shared_ptr<ILobbyNeighbours> host);
    static ILobbyLogin* Login();
    static ILobbyGameEntry* GameEntry();
    static ILobbyPurchase* Purchase();
    static ILobbyNeighbours* Neighbours();
    // Tests: every host dropped.
    static void ResetForTests();
};

}  // namespace poke
