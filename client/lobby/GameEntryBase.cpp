/*
 * Keeps one process-wide table of makers, filled through Install, from which MakeEntry and MakeWeb
 * build a new entry or connection object for a game. A game without a maker still gets an object,
 * so neither call returns null. Entering goes through ConfigEntry, which puts the entry's stage
 * manager and view creator into the global data, and then through the entry's own Enter; WarpEntry
 * starts the connection after both. The same table holds the flag source and the tutorial, which
 * belong to no single game.
 */
#include "client/lobby/GameEntryBase.h"

#include <array>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"

namespace poke::enter {

namespace {

// Counts the games from the last enumerator: RedBlack is 11, so there are 12 slots. A game added
// after RedBlack gets no slot of its own until this line names it.
constexpr size_t kGames = static_cast<size_t>(eGameEntry::RedBlack) + 1;

struct Makers {
    std::array<GameEntries::EntryMaker, kGames> entries;
    std::array<GameEntries::WebMaker, kGames> webs;
    std::function<LobbyTableFlags()> flags;
    GameEntries::Tutorial tutorial;
};

// Built on first use, so a game may install its makers during static initialisation, whatever the
// order of the source files.
Makers& Installed() {
    static Makers makers;
    return makers;
}

// The remainder keeps the index inside the arrays for any value: RedBlack gives 11, while 12 would
// wrap to slot 0.
size_t Slot(eGameEntry game) { return static_cast<size_t>(game) % kGames; }

// A game without its own connection yet: connecting does nothing.
class AbsentWeb : public IWebEntryConnect {
public:
    void EntryConnect() override {}
};

}  // namespace

int32_t GameEntryBase::EnterGame() {
    ENGINE_SLOT(GameEntryBase, EnterGame);
    ConfigEntry();
    return Enter();
}

void GameEntryBase::ConfigEntry() {
    ENGINE_SLOT(GameEntryBase, ConfigEntry);
    auto config = GlobalData::Instance().GetSingleData<EnterGameConfigData>(
        static_cast<int32_t>(eGlobalData::eEnterGameConfig));
    // Without the configuration object neither GetState nor GetCreator is called, and EnterGame
    // still goes on to Enter.
    if (!config) return;
    config->mGameStage = GetState();
    config->mGameCreator = GetCreator();
}

void WarpEntry::EnterGame(GameEntryBase& entry, IWebEntryConnect& web) {
    ENGINE_SLOT_STATIC(WarpEntry, EnterGame, entry, web);
    entry.EnterGame();
    web.EntryConnect();
}

int32_t EnterGameConfigData::getGlobalDataKey() {
    ENGINE_SLOT(EnterGameConfigData, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eEnterGameConfig);
}

int32_t EnterGameInfo::getGlobalDataKey() {
    ENGINE_SLOT(EnterGameInfo, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eEnterGameInfo);
}

std::shared_ptr<IGameViewCreator> AbsentGameEntry::GetCreator() {
    ENGINE_SLOT(AbsentGameEntry, GetCreator);
    return nullptr;
}

std::shared_ptr<IGameStageMgr> AbsentGameEntry::GetState() {
    ENGINE_SLOT(AbsentGameEntry, GetState);
    return nullptr;
}

int32_t AbsentGameEntry::Enter() {
    ENGINE_SLOT(AbsentGameEntry, Enter);
    CustomDebug::LogWarning("failed to enter " + mGame + ": no entry is installed for it");
    return -1;
}

void GameEntries::Install(eGameEntry game, EntryMaker entry, WebMaker web) {
    ENGINE_SLOT_STATIC(GameEntries, Install, game, entry, web);
    // Installing a game again replaces both makers, so leaving out the web maker the second time
    // clears the earlier one.
    Installed().entries[Slot(game)] = std::move(entry);
    Installed().webs[Slot(game)] = std::move(web);
}

std::unique_ptr<GameEntryBase> GameEntries::MakeEntry(eGameEntry game) {
    ENGINE_SLOT_STATIC(GameEntries, MakeEntry, game);
    const EntryMaker& maker = Installed().entries[Slot(game)];
    std::unique_ptr<GameEntryBase> entry = maker ? maker() : nullptr;
    // Covers both an empty slot and a maker that returned null.
    if (!entry) entry = std::make_unique<AbsentGameEntry>(Name(game));
    return entry;
}

std::unique_ptr<IWebEntryConnect> GameEntries::MakeWeb(eGameEntry game) {
    ENGINE_SLOT_STATIC(GameEntries, MakeWeb, game);
    const WebMaker& maker = Installed().webs[Slot(game)];
    std::unique_ptr<IWebEntryConnect> web = maker ? maker() : nullptr;
    if (!web) web = std::make_unique<AbsentWeb>();
    return web;
}

std::string GameEntries::Name(eGameEntry game) {
    ENGINE_SLOT_STATIC(GameEntries, Name, game);
    // Indexed by eGameEntry, so the order must follow the enum. A missing name would leave a null
    // pointer at the end, from which no std::string may be built.
    static constexpr std::array<const char*, kGames> kNames{
        "13-card rummy",   "13-card pool rummy", "13-card tournament", "10-card gin rummy",
        "Rummy 500",       "two-player Rummy 500", "Teen Patti",        "Teen Patti (gems)",
        "Texas hold'em",   "Malay rummy (3 seats)", "Malay rummy (4 seats)", "the red/black game",
    };
    return kNames[Slot(game)];
}

void GameEntries::SetTableFlags(std::function<LobbyTableFlags()> flags) {
    ENGINE_SLOT_STATIC(GameEntries, SetTableFlags, flags);
    Installed().flags = std::move(flags);
}

LobbyTableFlags GameEntries::TableFlags() {
    ENGINE_SLOT_STATIC(GameEntries, TableFlags);
    const auto& flags = Installed().flags;
    return flags ? flags() : LobbyTableFlags{};
}

void GameEntries::SetTutorial(Tutorial tutorial) {
    ENGINE_SLOT_STATIC(GameEntries, SetTutorial, tutorial);
    Installed().tutorial = std::move(tutorial);
}

const GameEntries::Tutorial& GameEntries::GetTutorial() {
    ENGINE_SLOT_STATIC(GameEntries, GetTutorial);
    // Refers to the shared table itself, so a later SetTutorial or ResetForTests changes what the
    // caller holds.
    return Installed().tutorial;
}

void GameEntries::ResetForTests() { Installed() = Makers{}; }

}  // namespace poke::enter
