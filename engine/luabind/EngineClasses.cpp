#include "engine/luabind/EngineClasses.h"

namespace engine {

void RegisterEngineClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    // Widgets first: derived classes are matched before their bases.
    detail::RegisterWidgetClasses();
    detail::RegisterSceneObjectClasses();
    detail::RegisterAssetClasses();
}

}  // namespace engine
