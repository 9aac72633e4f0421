#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class GraphicRaycaster;
class ICanvasRaycastFilter;
class RectTransform;

// The UI components of each object, found once and kept until a UI
// component is added to or freed from it. Hit tests read it for every
// object under a canvas. Main thread.
class UIComponentCache {
public:
    struct Entry {
        uint64_t objectId = 0;
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        struct Filter {
            const ICanvasRaycastFilter* filter;
            const Component* component;
        };
        std::vector<Filter> filters;
        GraphicRaycaster* raycaster = nullptr;
    };

    static const Entry& Get(const GameObject* object);
    static void Invalidate(const GameObject* object);
    static void Clear();
};

}  // namespace engine
