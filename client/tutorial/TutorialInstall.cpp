#include "client/tutorial/TutorialInstall.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void InstallTutorial() {
    ENGINE_SLOT_STATIC(poke, InstallTutorial);
}

}  // namespace poke
