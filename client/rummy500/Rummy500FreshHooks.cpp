/*
 * Keeps one process-wide set of hooks: Set replaces the whole set, and Get returns the same object
 * by reference, so a later Set shows through references already held.
 */
#include "client/rummy500/Rummy500FreshHooks.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

Rummy500FreshHooks& Hooks() {
    static Rummy500FreshHooks hooks;
    return hooks;
}

}  // namespace

void Rummy500FreshHooks::Set(Rummy500FreshHooks hooks) {
    ENGINE_SLOT_STATIC(Rummy500FreshHooks, Set, hooks);
    Hooks() = std::move(hooks);
}

const Rummy500FreshHooks& Rummy500FreshHooks::Get() {
    ENGINE_SLOT_STATIC(Rummy500FreshHooks, Get);
    return Hooks();
}

}  // namespace poke
