#pragma once

#include <string>

namespace poke {

// A configuration table of rows keyed by text.
class singleValue_interface {
public:
    virtual ~singleValue_interface() = default;

    virtual bool ContainKey_str(const std::string& key1) = 0;
    virtual int GetInt(const std::string& key1, const std::string& key2) = 0;
};

}  // namespace poke
