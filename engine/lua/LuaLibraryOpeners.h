#pragma once

#include <vector>

namespace engine {

class LuaState;

// The libraries a kind of Lua state gets before its boot module runs, each
// once, in the order they were added. Main thread.
class LuaLibraryOpeners {
public:
    using Opener = void (*)(LuaState& state);

    // False for null or an opener already added.
    bool Add(Opener opener);
    // Runs every opener on `state`; an opener that adds another does not
    // disturb the walk (the new one is for the caller to open).
    void OpenAll(LuaState& state) const;
    void Clear() { mOpeners.clear(); }

private:
    std::vector<Opener> mOpeners;
};

}  // namespace engine
