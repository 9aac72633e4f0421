#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IMsg.h"
#include "client/lobby/GameEntryBase.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

// The entries of a Rummy 500 table: the four-seat table (also the tutorial's
// and a reconnect's) and the two-player match, which has no watchers. Each
// builds the table's data and its systems; the systems live in the entered
// table's holder, not in the entry. Main thread.
class Rummy500EntryBase : public enter::GameEntryBase {
public:
    // The network-quality icon's system, made by the login views' layer above
    // this one: under the node the getter names, at (x, y).
    using WifiMaker =
        std::function<std::unique_ptr<IMsg>(std::function<engine::GameObject*()> parent, float x, float y)>;

    // The table and its systems; no view creator (the table has its own view).
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    // None: the stage machine is one of the table's systems.
    std::shared_ptr<IGameStageMgr> GetState() override;
    // The table's music; always 0.
    int32_t Enter() override;

    static void SetWifiMaker(WifiMaker maker);
    // The systems the entered table holds, in the order they were made; none
    // once its game is over.
    static std::vector<std::string> HeldSystems();

protected:
    explicit Rummy500EntryBase(bool watchers) : mWatchers(watchers) {
        ENGINE_SLOT_CTOR(Rummy500EntryBase, watchers);
        }

private:
    bool mWatchers;
};

class Rummy500Entry : public Rummy500EntryBase {
public:
    Rummy500Entry() : Rummy500EntryBase(true) { ENGINE_SLOT_CTOR(Rummy500Entry); }
};

class Rummy500TowEntry : public Rummy500EntryBase {
public:
    Rummy500TowEntry() : Rummy500EntryBase(false) { ENGINE_SLOT_CTOR(Rummy500TowEntry); }
};

}  // namespace poke
