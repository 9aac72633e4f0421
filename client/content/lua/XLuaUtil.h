#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// Helpers for scripts: the global table `XLuaUtil` with IsNull(ref) (a plain
// nil test: a destroyed object is not nil), getItem(list, index),
// setItem(list, index, item), getItemDic(dictionary, key) and
// setItemDic(dictionary, key, value). Indexes are the containers' own
// (0-based); a bad index is the container's Lua error.
class XLuaUtil {
public:
    static void OpenLibrary(engine::LuaState& state);
};

}  // namespace poke
