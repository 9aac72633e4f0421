#pragma once

#include "client/table/TableInterfaces.h"
#include "engine/scene/Handle.h"

namespace poke {

// The table knock: a press on the foreground plate that hits the table top
// in the scene plays the knock sound.
class GinKnockTable : public IGameViewFunctionModel {
public:
    static constexpr int kKnockSound = 44;
    static constexpr float kReach = 20.f;

    void Init(game_view* view) override;
    void Close() override;

private:
    game_view* mGameView = nullptr;
    engine::Handle<engine::GameObject> mPlate_;
};

}  // namespace poke
