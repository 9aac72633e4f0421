#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/core/IGlobalData.h"
#include "client/lobby/LobbyHosts.h"
#include "engine/patch/PatchSlot.h"

namespace poke {
class IGameViewCreator;
class IGameStageMgr;
}  // namespace poke

namespace poke::enter {

// One game's way onto its table. An entry is built, entered once and dropped;
// what must outlive it (the stage manager, the view creator) is handed to the
// global data as shared objects.
class GameEntryBase {
public:
    virtual ~GameEntryBase() = default;
    // The gin family's view creator; other games build their data object and
    // systems here, post their first stage and answer none.
    virtual std::shared_ptr<IGameViewCreator> GetCreator() = 0;
    // The gin family's stage manager; none for the other games.
    virtual std::shared_ptr<IGameStageMgr> GetState() = 0;
    virtual int32_t Enter() = 0;

    // ConfigEntry, then Enter.
    int32_t EnterGame();
    // Records the stage manager, then the view creator (the creator may need
    // the stage manager), as the entered game's configuration.
    void ConfigEntry();
};

// Starts a game's own connection.
class IWebEntryConnect {
public:
    virtual ~IWebEntryConnect() = default;
    virtual void EntryConnect() = 0;
};

// Enters first, then connects: the game's handlers and first stage exist
// before its connection's first message arrives.
class WarpEntry {
public:
    static void EnterGame(GameEntryBase& entry, IWebEntryConnect& web);
};

// The entered game's stage manager and view creator (both none for the games
// outside the gin family), under eEnterGameConfig.
class EnterGameConfigData : public IGlobalData {
public:
    std::shared_ptr<IGameStageMgr> mGameStage;
    std::shared_ptr<IGameViewCreator> mGameCreator;
    int32_t getGlobalDataKey() override;
};

// Whether the table was entered from a private-table invitation, and that
// table's id; under eEnterGameInfo, for scripts.
class EnterGameInfo : public IGlobalData {
public:
    bool isNoPrivateRoomInvite = false;
    int64_t roomID = 0;
    int32_t getGlobalDataKey() override;
};

// The entries of the games, by the table each enters.
enum class eGameEntry : int32_t {
    Gin13,
    Gin13Pool,
    Gin13PRIX,
    Gin10,
    Rummy500,
    Rummy500Tow,
    TeenPatti,
    TeenPattiGem,
    Texas,
    Malay3,
    Malay4,
    RedBlack,
};

// A game whose entry was never installed (a program that links the lobby
// without that table): entering it logs so and starts nothing.
class AbsentGameEntry : public GameEntryBase {
public:
    explicit AbsentGameEntry(std::string game) : mGame(std::move(game)) {
        ENGINE_SLOT_CTOR(AbsentGameEntry, mGame);
    }
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    std::shared_ptr<IGameStageMgr> GetState() override;
    int32_t Enter() override;

private:
    std::string mGame;
};

// Where the games put their entry and connection makers. A game installs its
// makers when its controller is linked in; without them its entry is an
// AbsentGameEntry and its connection does nothing.
class GameEntries {
public:
    using EntryMaker = std::function<std::unique_ptr<GameEntryBase>()>;
    using WebMaker = std::function<std::unique_ptr<IWebEntryConnect>()>;

    static void Install(eGameEntry game, EntryMaker entry, WebMaker web = {});
    static std::unique_ptr<GameEntryBase> MakeEntry(eGameEntry game);
    static std::unique_ptr<IWebEntryConnect> MakeWeb(eGameEntry game);
    static std::string Name(eGameEntry game);

    // Which tables are open, as the games report it; all closed by default.
    static void SetTableFlags(std::function<LobbyTableFlags()> flags);
    static LobbyTableFlags TableFlags();

    // The first-game tutorial as the entry flow needs it.
    struct Tutorial {
        // 0 the 13-card tutorial, 2 Rummy 500.
        std::function<int32_t()> type;
        // Starts the tutorial's step walk once its table is entered.
        std::function<void()> start;
    };
    static void SetTutorial(Tutorial tutorial);
    static const Tutorial& GetTutorial();

    // Tests: every maker, flag source and tutorial dropped.
    static void ResetForTests();
};

}  // namespace poke::enter
