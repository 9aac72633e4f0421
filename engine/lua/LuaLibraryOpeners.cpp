#include "engine/lua/LuaLibraryOpeners.h"

#include <algorithm>

namespace engine {

bool LuaLibraryOpeners::Add(Opener opener) {
    if (opener == nullptr || std::find(mOpeners.begin(), mOpeners.end(), opener) != mOpeners.end()) return false;
    mOpeners.push_back(opener);
    return true;
}

void LuaLibraryOpeners::OpenAll(LuaState& state) const {
    const std::vector<Opener> openers = mOpeners;
    for (Opener open : openers) open(state);
}

}  // namespace engine
