#pragma once

namespace engine {
class RectTransform;
}

namespace poke {

class CustomLayout {
public:
    // Lays out again the nearest custom layout group above `rt` (not `rt` itself).
    static void MsParentLayout(engine::RectTransform* rt);
};

}  // namespace poke
