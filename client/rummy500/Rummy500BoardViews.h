#pragma once

#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

class IHeadImage;

// The round board, the score history and the two-player match result: their
// registration by name, and what they ask of layers above this one (whether a
// tutorial game runs), installed by the owner of that state.
class Rummy500BoardViews {
public:
    struct Hooks {
        std::function<bool()> isInTutorial;
        // The head picture adapter of an image node, for the head-image download path.
        std::function<IHeadImage*(engine::GameObject*)> headImage;
    };

    // Registers "ry500jiesuan_view", "RummyTowJiesuanResult_view" and "rummy500Detail_view".
    static void Register();
    static void SetHooks(Hooks hooks);
    // False while no hook is installed.
    static bool IsInTutorial();
    // The node's own head picture component, else the installed adapter's; none without either.
    static IHeadImage* HeadImage(engine::GameObject* node);
};

}  // namespace poke
