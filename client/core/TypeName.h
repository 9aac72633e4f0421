#pragma once

#include <string>
#include <typeinfo>

namespace poke {

// "poke.AudioMgr": the full class name with "." between namespace and class.
std::string FullTypeName(const std::type_info& type);
// "AudioMgr": the class name without its namespace.
std::string SimpleTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return FullTypeName(typeid(T));
}

}  // namespace poke
