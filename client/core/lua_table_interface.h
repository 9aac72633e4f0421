#pragma once

#include <string>
#include <vector>

namespace poke {

// A Lua configuration table of rows keyed by integers, each row holding
// named columns. Read afresh on every call: values are never cached.
class lua_table_interface {
public:
    virtual ~lua_table_interface() = default;
    virtual bool ContainKey_int(int key1) = 0;
    virtual int GetInt(int key1, const std::string& key2) = 0;
    virtual std::string GetStr(int key1, const std::string& key2) = 0;
    virtual float GetFloat(int key1, const std::string& key2) = 0;
    // Row keys in the order the table gives them.
    virtual std::vector<int> GetKeys() = 0;
    virtual int GetLength() = 0;
};

}  // namespace poke
