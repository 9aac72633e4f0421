#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Layers of scene objects: a number kept per object, 0 ("Default") unless
// set, read by physics raycasts through their layer masks and by scripts.
// Cameras' culling masks choose the meshes and particle systems they draw;
// canvases draw every layer alike. Named layers are the standard set.
// Main thread.
class Layers {
public:
    static constexpr int kCount = 32;

    static int LayerOf(const GameObject* object);
    // Sets the layer of the object and of every descendant; a layer outside
    // 0..31 is refused (false, logged).
    static bool SetLayerRecursively(GameObject* object, int layer);
    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    // The mask with a bit for each named layer (unknown names add nothing).
    static int32_t GetMask(const std::vector<std::string>& names);
};

}  // namespace engine
