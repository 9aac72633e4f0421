#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace poke {

// The Lua table of named presentation values (timings, offsets, sounds).
// Read afresh on every call.
class view_effect {
public:
    virtual ~view_effect() = default;
    // The points a drop costs, before (false) or after (true) the pick.
    virtual int GetDropNumber(bool pickCard) = 0;
    virtual float GetFloat(const std::string& name) = 0;
    // A sound id; -1 for none.
    virtual int GetAudioInt(const std::string& type) = 0;
    virtual glm::vec3 GetVector3(const std::string& name) = 0;
};

}  // namespace poke
