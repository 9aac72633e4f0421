#include "client/content/lua/XluaCreateGeneral.h"

#include "client/core/CustomDebug.h"
#include "engine/lua/LuaState.h"

namespace poke {

namespace {

// The containers library is captured when the table is made, so a script
// that replaces the global does not change what the factories build.
constexpr const char* kCreateGeneral = R"(
local containers = containers
XluaCreateGeneral = {
  CreateArrayInstance = function(elementType, itemCound) return containers.array(elementType, itemCound) end,
  CreateListInstance = function(elementType) return containers.list(elementType) end,
  MakeGenericListType = function(elementType) return { kind = 'list', element = elementType } end,
  CreateDictionaryInstance = function(keyType, valueType) return containers.dictionary(keyType, valueType) end,
  MakeGenericDictionaryType = function(keyType, valueType)
    return { kind = 'dictionary', key = keyType, value = valueType }
  end,
}
)";

}  // namespace

void XluaCreateGeneral::OpenLibrary(engine::LuaState& state) {
    auto made = state.DoString(kCreateGeneral, "XluaCreateGeneral");
    if (!made) CustomDebug::LogError("failed to open XluaCreateGeneral: " + made.error().message);
}

}  // namespace poke
