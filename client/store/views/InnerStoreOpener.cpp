/*
 * Keeps one process-wide callback and forwards page requests to it; until Set has stored a
 * non-empty one, Open only logs a warning.
 */
#include "client/store/views/InnerStoreOpener.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"

namespace poke {

namespace {

// A function-local static is built on first use, so Set works even when called during another
// file's static initialisation.
InnerStoreOpener::Opener& Installed() {
    static InnerStoreOpener::Opener opener;
    return opener;
}

}  // namespace

void InnerStoreOpener::Set(Opener opener) {
    ENGINE_SLOT_STATIC(InnerStoreOpener, Set, opener);
    Installed() = std::move(opener);
}

void InnerStoreOpener::Open(InnerStorePage page) {
    ENGINE_SLOT_STATIC(InnerStoreOpener, Open, page);
    if (!Installed()) {
        CustomDebug::LogWarning("failed to open the in-game store on page " +
                                std::to_string(static_cast<int>(page)) + ": no opener installed");
        return;
    }
    // A copy: the store may install another opener while it opens.
    const Opener opener = Installed();
    opener(page);
}

void InnerStoreOpener::ResetForTests() { Installed() = nullptr; }

}  // namespace poke
