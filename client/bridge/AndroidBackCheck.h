#pragma once

#include "engine/scene/Component.h"

namespace poke {

// Polls the back key (Escape released) once a frame and hands it to the view
// manager's back step. With no view open (the start screen, or a login view
// that could not open) it offers the key to the back-key chain instead, so
// the entry's quit box still answers it.
class AndroidBackCheck : public engine::Component {
public:
    void Update() override;
    // One back press, as a released key gives it.
    static void Back();
};

}  // namespace poke
