#pragma once

#include "engine/tween/Tween.h"

namespace poke {

// A holder of running animations of one object.
class IAni {
public:
    virtual ~IAni() = default;
    virtual void ShowAni(engine::Tween t, bool needComplate) = 0;
    virtual void ClearAni(bool needComplate) = 0;
};

}  // namespace poke
