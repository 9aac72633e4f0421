#pragma once

#include <string>

#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// One toast on screen: slides in, counts, slides out.
class TipsItem {
public:
    TipsItem(std::string content, float orgHeight, engine::GameObject* viewNode, engine::Text* textLabel);

    void Start();
    void End();

    std::string tipsContent;
    float orgHeight = 0.f;
    engine::Handle<engine::GameObject> viewNode;
    engine::Handle<engine::Text> textLabel;
    bool waitStart = false;
    bool IsDone = false;
};

}  // namespace poke
