#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/content/lua/IGetServerLua.h"
#include "client/content/lua/INotifyServerLua.h"
#include "client/content/lua/view_effect.h"
#include "client/core/localization_interface.h"
#include "client/core/lua_table_interface.h"
#include "client/core/singleValue_interface.h"
#include "engine/lua/LuaRef.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class LuaTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The accessors over Lua tables. Each operation calls the table's function of
// the same name as a method (the table first, then the arguments) and converts
// its one result; nothing is cached but the language's texts (below). A missing table or function, a Lua error
// or a result of the wrong type raises LuaTableError ("no such function
// GetInt"): a made-up 0 would read as a real price or limit. Readers let it
// pass; the boundary that runs them logs it.

class LuaTableAccessor : public lua_table_interface {
public:
    explicit LuaTableAccessor(engine::LuaRef table) : mTable(std::move(table)) {
        ENGINE_SLOT_CTOR(LuaTableAccessor, mTable);
    }
    bool ContainKey_int(int key1) override;
    int GetInt(int key1, const std::string& key2) override;
    // A nil result is the empty text.
    std::string GetStr(int key1, const std::string& key2) override;
    float GetFloat(int key1, const std::string& key2) override;
    std::vector<int> GetKeys() override;
    int GetLength() override;
    const engine::LuaRef& Table() const {
        ENGINE_SLOT(LuaTableAccessor, Table);
        return mTable;
    }

private:
    engine::LuaRef mTable;
};

class LuaSingleValueAccessor : public singleValue_interface {
public:
    explicit LuaSingleValueAccessor(engine::LuaRef table) : mTable(std::move(table)) {
        ENGINE_SLOT_CTOR(LuaSingleValueAccessor, mTable);
    }
    bool ContainKey_str(const std::string& key1) override;
    int GetInt(const std::string& key1, const std::string& key2) override;
    const engine::LuaRef& Table() const {
        ENGINE_SLOT(LuaSingleValueAccessor, Table);
        return mTable;
    }

private:
    engine::LuaRef mTable;
};

class LuaViewEffectAccessor : public view_effect {
public:
    explicit LuaViewEffectAccessor(engine::LuaRef table) : mTable(std::move(table)) {
        ENGINE_SLOT_CTOR(LuaViewEffectAccessor, mTable);
    }
    int GetDropNumber(bool pickCard) override;
    float GetFloat(const std::string& name) override;
    int GetAudioInt(const std::string& type) override;
    // The result is a table {x=, y=, z=} or {x, y, z}; anything else raises.
    glm::vec3 GetVector3(const std::string& name) override;
    const engine::LuaRef& Table() const {
        ENGINE_SLOT(LuaViewEffectAccessor, Table);
        return mTable;
    }

private:
    engine::LuaRef mTable;
};

// A Lua-written game server: each call answers whether it ran (failures are
// logged by the state's error hook), as the simulated connection expects.
class LuaNotifyServer : public INotifyServerLua {
public:
    explicit LuaNotifyServer(engine::LuaRef server) : mServer(std::move(server)) {
        ENGINE_SLOT_CTOR(LuaNotifyServer, mServer);
    }
    bool Client2Server(const std::string& id, int ms) override;
    bool Init(const engine::LuaRef& outer) override;
    bool FrameLogic() override;
    bool Close() override;

private:
    engine::LuaRef mServer;
};

class LuaServerListAccessor : public IGetServerLua {
public:
    explicit LuaServerListAccessor(engine::LuaRef table) : mTable(std::move(table)) {
        ENGINE_SLOT_CTOR(LuaServerListAccessor, mTable);
    }
    std::shared_ptr<INotifyServerLua> GetLuaServer(const std::string& name) override;
    const engine::LuaRef& Table() const {
        ENGINE_SLOT(LuaServerListAccessor, Table);
        return mTable;
    }

private:
    engine::LuaRef mTable;
};

// The language table: a failed lookup is logged and shows the empty text, so
// one broken row never stops a view from being built. Texts, unlike the other
// tables' rows, are asked for on every move at the table: each answered
// lookup is kept until the content Lua is loaded again (a new language binds
// a new accessor), and a failed one is asked again next time.
class LuaLocalizationAccessor : public localization_interface {
public:
    explicit LuaLocalizationAccessor(engine::LuaRef table) : mTable(std::move(table)) {
        ENGINE_SLOT_CTOR(LuaLocalizationAccessor, mTable);
    }
    std::string GetStr(const std::string& key1, const std::string& key2) override;
    // The content Lua was (re)loaded: every accessor forgets what it kept.
    static void TablesReloaded();

private:
    engine::LuaRef mTable;
    // By key2, then key1 (looked up without building a key).
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> mKept;
    uint64_t mKeptLoad = 0;
};

}  // namespace poke
