#pragma once

namespace engine {
class LuaState;
}

namespace poke {

// Factories scripts use to make containers of a type they name ("int",
// "string", "poke.X", ...): the global table `XluaCreateGeneral` with
// CreateArrayInstance(type, itemCound), CreateListInstance(type),
// MakeGenericListType(type), CreateDictionaryInstance(keyType, valueType)
// and MakeGenericDictionaryType(keyType, valueType). A type made by the
// MakeGeneric operations is a table {kind, element} or {kind, key, value}.
class XluaCreateGeneral {
public:
    // Needs the library `containers` to be open in the state.
    static void OpenLibrary(engine::LuaState& state);
};

}  // namespace poke
