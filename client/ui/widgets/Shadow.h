#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UITypes.h"

namespace poke {

// The shadow effect of a text: its colour, as the tab looks recolour it.
class Shadow : public engine::Component {
public:
    engine::Color effectColor{0.f, 0.f, 0.f, 0.5f};
};

}  // namespace poke
