/*
 * Turns the compiler's type names into readable ones with dots as separators. SimpleTypeName
 * builds on FullTypeName and keeps the part after the last dot.
 */
#include "client/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/patch/PatchSlot.h"

namespace poke {

std::string FullTypeName(const std::type_info& type) {
    ENGINE_SLOT_STATIC(poke, FullTypeName, type);
    int status = 0;
    // __cxa_demangle returns a malloc buffer that the caller owns, hence std::free as the deleter.
    // On failure the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // "poke::AudioMgr" becomes "poke.AudioMgr": the pair of colons gives one dot, and the
        // extra step skips the second colon. A single colon is copied unchanged.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string SimpleTypeName(const std::type_info& type) {
    ENGINE_SLOT_STATIC(poke, SimpleTypeName, type);
    std::string full = FullTypeName(type);
    size_t dot = full.rfind('.');
    // A type outside any namespace has no dot and is returned whole.
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace poke
