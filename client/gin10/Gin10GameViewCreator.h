#pragma once

#include <memory>
#include <vector>

#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"

namespace engine {
class RectTransform;
}

namespace poke {

class GameViewHeadInfo;

// Composes the gin table on the shared table view: two heads from the gin
// head template, the gin models in the view's order, and the parts of the
// view gin does not use hidden.
class Gin10GameViewCreator : public IGameViewCreator {
public:
    static constexpr const char* kHeadTemplate = "Assets/client_res/prefab/ui/gin10_head.prefab";
    // A deadwood drop of this much or more plays the big drop sound.
    static constexpr int kDropTwentySound = 47;

    Gin10GameViewCreator() { ENGINE_SLOT_CTOR(Gin10GameViewCreator); }
    void Init(game_view* view) override;
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& headParents) override;
    // The twelve models, in the order the view takes them.
    std::vector<std::shared_ptr<IGameViewFunctionModel>> Compose(game_view* view);

    // Puts this creator into the gin entry, keeping its stage maker.
    static void InstallMaker();
};

}  // namespace poke
