#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace poke {

// Named integers handed between scripts.
struct ValueWarp {
    std::map<std::string, int32_t> mDic;

    void SetValue(const std::string& name, int32_t v) { mDic[name] = v; }
};

}  // namespace poke
