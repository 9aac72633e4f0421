/*
 * Hands out the table's stage manager and view creator from one process-wide pair of makers, and
 * enters the controller on request.
 */
#include "client/gin10/Gin10Entry.h"

#include <utility>

#include "client/gin10/Gin10Rummy.h"

namespace poke {

namespace {

Gin10TableMakers& Makers() {
    static Gin10TableMakers makers;
    return makers;
}

}  // namespace

std::shared_ptr<IGameViewCreator> Gin10Entry::GetCreator() {
    ENGINE_SLOT(Gin10Entry, GetCreator);
    // Calling an empty std::function throws, hence the test.
    return Makers().creator ? Makers().creator() : nullptr;
}

std::shared_ptr<IGameStageMgr> Gin10Entry::GetState() {
    ENGINE_SLOT(Gin10Entry, GetState);
    return Makers().stage ? Makers().stage() : nullptr;
}

int32_t Gin10Entry::Enter() {
    ENGINE_SLOT(Gin10Entry, Enter);
    Gin10Rummy::Instance().EnterGame();
    return 0;
}

void Gin10Entry::SetMakers(Gin10TableMakers makers) {
    ENGINE_SLOT_STATIC(Gin10Entry, SetMakers, makers);
    // Both makers are replaced together, so installing just one means taking GetMakers, changing
    // that field and setting the result back.
    Makers() = std::move(makers);
}

Gin10TableMakers Gin10Entry::GetMakers() {
    ENGINE_SLOT_STATIC(Gin10Entry, GetMakers);
    return Makers();
}

}  // namespace poke
