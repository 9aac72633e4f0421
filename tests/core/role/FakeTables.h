#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/role/IRoleInfoSource.h"

namespace poke::test {

// Rows of integers by (row, column); a missing cell reads 0, as a Lua table
// answering nil converted to int would.
class FakeLuaTable : public lua_table_interface {
public:
    std::map<std::pair<int, std::string>, int> cells;
    // Counts GetInt calls, including those that find no cell.
    int reads = 0;

    // A row exists as soon as one of its columns has a cell, even if that cell holds 0.
    bool ContainKey_int(int key1) override {
        for (const auto& [k, v] : cells)
            if (k.first == key1) return true;
        return false;
    }
    int GetInt(int key1, const std::string& key2) override {
        ++reads;
        auto it = cells.find({key1, key2});
        return it == cells.end() ? 0 : it->second;
    }
    std::string GetStr(int, const std::string&) override { return "nil"; }
    float GetFloat(int, const std::string&) override { return 0; }
    std::vector<int> GetKeys() override { return {}; }
    int GetLength() override { return 0; }
};

class FakeSingleValue : public singleValue_interface {
public:
    std::map<std::string, int> values;
    bool ContainKey_str(const std::string& key1) override { return values.count(key1) != 0; }
    // Only the column "value" answers; another column or an unknown key reads 0.
    int GetInt(const std::string& key1, const std::string& key2) override {
        return key2 == "value" && values.count(key1) ? values.at(key1) : 0;
    }
};

class FakeRoleSource : public IRoleInfoSource {
public:
    // Gold and single start out absent, whereas detail starts as an empty table.
    std::optional<int64_t> gold;
    std::shared_ptr<FakeLuaTable> detail = std::make_shared<FakeLuaTable>();
    std::shared_ptr<FakeSingleValue> single;

    std::optional<int64_t> GetLobbyGold() override { return gold; }
    std::shared_ptr<lua_table_interface> GetDetail() override { return detail; }
    std::shared_ptr<singleValue_interface> GetSingleValue() override { return single; }
};

}  // namespace poke::test
