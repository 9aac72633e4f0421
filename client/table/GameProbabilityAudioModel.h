#pragma once

#include "client/table/TableInterfaces.h"

namespace poke {

// The discard and pick sounds a view creator may add, by the view-effect
// audio keys "discard" and "pick" (-1 plays nothing).
class GameProbabilityAudioModel : public IGameViewFunctionModel {
public:
    void Init(game_view* view) override;
    void Close() override;
    void PlayDisCard();
    void PlayPicCard();
    int DiscardAudio();
};

}  // namespace poke
