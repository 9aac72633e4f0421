/*
 * Gives the odds and own-type displays one static access point to the current table. Install
 * stores a set of hooks, and the static readers look the set up again on each call, so a later
 * Install takes effect at the next read. Each reader tests its hook first, since calling an empty
 * std::function throws, and otherwise answers as an empty table would.
 */
#include "client/texas/TexasHandTable.h"

#include "client/content/lua/XLuaMgr.h"
#include "client/content/lua/view_effect.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

TexasHandTable& Installed() {
    static TexasHandTable table;
    return table;
}

}  // namespace

// Replaces all hooks together; those left empty in the argument become unbound, whatever was bound
// before.
void TexasHandTable::Install(TexasHandTable table) {
    ENGINE_SLOT_STATIC(TexasHandTable, Install, table);
    Installed() = std::move(table);
}

const TexasHandTable& TexasHandTable::Get() {
    ENGINE_SLOT_STATIC(TexasHandTable, Get);
    return Installed();
}

// Null when unbound, and the hook itself may return null, so callers have to check the result.
SingleActionCalls* TexasHandTable::Single() {
    ENGINE_SLOT_STATIC(TexasHandTable, Single);
    return Get().singleActions ? Get().singleActions() : nullptr;
}

SingleActionCalls* TexasHandTable::Static() {
    ENGINE_SLOT_STATIC(TexasHandTable, Static);
    return Get().staticActions ? Get().staticActions() : nullptr;
}

std::vector<int32_t> TexasHandTable::Desk() {
    ENGINE_SLOT_STATIC(TexasHandTable, Desk);
    return Get().deskCards ? Get().deskCards() : std::vector<int32_t>{};
}

std::vector<int32_t> TexasHandTable::SelfCards() {
    ENGINE_SLOT_STATIC(TexasHandTable, SelfCards);
    return Get().selfCards ? Get().selfCards() : std::vector<int32_t>{};
}

int32_t TexasHandTable::SelfState() {
    ENGINE_SLOT_STATIC(TexasHandTable, SelfState);
    return Get().selfState ? Get().selfState() : kNoSeat;
}

bool TexasHandTable::SelfTurn() {
    ENGINE_SLOT_STATIC(TexasHandTable, SelfTurn);
    return Get().selfTurn && Get().selfTurn();
}

// Null has two causes here: no open view, or no node found at the path.
engine::GameObject* TexasHandTable::ViewNode(const std::string& path) {
    ENGINE_SLOT_STATIC(TexasHandTable, ViewNode, path);
    engine::GameObject* root = Get().viewRoot ? Get().viewRoot() : nullptr;
    return root ? root->Find(path) : nullptr;
}

WarpTransePress* TexasHandTable::PressCatcher() {
    ENGINE_SLOT_STATIC(TexasHandTable, PressCatcher);
    return Get().pressCatcher ? Get().pressCatcher() : nullptr;
}

void TexasHandTable::LightCards(const std::unordered_map<int32_t, int32_t>* cards) {
    ENGINE_SLOT_STATIC(TexasHandTable, LightCards, cards);
    // A null map is passed on, not filtered out, because it is the request to switch the highlight
    // off.
    if (Get().lightCards) Get().lightCards(cards);
}

float TexasHandTable::EffectFloat(const std::string& key) {
    ENGINE_SLOT_STATIC(TexasHandTable, EffectFloat, key);
    // A bound hook decides alone: even its 0 is returned without a look at the Lua table.
    if (Get().effectFloat) return Get().effectFloat(key);
    // Without a Lua manager or a loaded view_effect the answer is 0, so callers must cope with a
    // zero time or distance.
    if (!XLuaMgr::HasInstance()) return 0.0f;
    const std::shared_ptr<view_effect> effect = XLuaMgr::Instance().mViewEffect();
    return effect ? effect->GetFloat(key) : 0.0f;
}

}  // namespace poke
