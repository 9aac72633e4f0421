/*
 * Defines the global `XLuaUtil` by running a short Lua script in the given state. The helpers are
 * plain Lua comparison and indexing, so the indexed object decides how a key is handled. A failure
 * is logged and not reported to the caller.
 */
#include "client/content/lua/XLuaUtil.h"

#include "client/core/CustomDebug.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

constexpr const char* kUtil = R"(
XLuaUtil = {
  IsNull = function(ref) return ref == nil end,
  getItem = function(list, index) return list[index] end,
  setItem = function(list, index, item) list[index] = item end,
  getItemDic = function(dic, key) return dic[key] end,
  setItemDic = function(dic, key, value) dic[key] = value end,
}
)";

}  // namespace

void XLuaUtil::OpenLibrary(engine::LuaState& state) {
    auto made = state.DoString(kUtil, "XLuaUtil");
    if (!made) CustomDebug::LogError("failed to open XLuaUtil: " + made.error().message);
}

}  // namespace poke
