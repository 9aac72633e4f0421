#pragma once

#include <vector>

#include "engine/ui/UITypes.h"

namespace engine {

// A component beside a graphic that edits its mesh after the graphic built
// it (shadows, outlines, per-glyph colouring). Modifiers run in the order
// they were added; a graphic with none keeps its mesh as built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

}  // namespace engine
