#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

// Ties the gin hand to the table view: after each change of the hand it
// re-analyses it, tints the melds, rebuilds the groups a declare sends,
// offers the gin/knock button and reports a new order to the server. It
// also answers pile clicks, plays the declare and shown-card effects and
// asks before the player leaves. Main thread.
class Gin10ViewHandleModel : public IGameViewFunctionModel, public IMsg {
public:
    static constexpr int32_t kPickSound = 12;
    static constexpr float kTipSeconds = 5.f;
    // From the drop slot's centre to the gin/knock button's, in canvas units.
    static constexpr glm::vec2 kGinButtonShift{-40.f, 20.f};
    static constexpr float kGinButtonScale = 0.8f;
    // The Lua stake row of the gin play method.
    static constexpr int32_t kDetailsRow = 3;

    Gin10ViewHandleModel() { ENGINE_SLOT_CTOR(Gin10ViewHandleModel); }
    ~Gin10ViewHandleModel() override;

    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    void FreshCards(bool showGinBtn);
    // True when the hand changed in a way the server should hear of; the
    // hand becomes the previous hand unless nothing changed (then `same`).
    bool DecideUpload(bool& same);
    // Groups of neighbouring analysis cards with one tag, in hand order.
    static std::vector<game::CardGroup> BuildGroups(const PokeList& analysis);
    void SelfPickCardClick(int32_t pile);
    void DeclareEffect();
    void ThrowCardEffect();
    void ExitGame();
    // Stands the gin/knock button where the hidden drop button would be, at
    // the screen's lower right, clear of the piles, the fan and the panels.
    void DockGinButton();

    const std::vector<GinPokeData>& PreCards() const {
        ENGINE_SLOT(Gin10ViewHandleModel, PreCards);
        return mPreCard_;
    }

private:
    void Colour();
    game_view* mGameView_ = nullptr;
    std::vector<GinPokeData> mPreCard_;
    std::vector<eMsg> mMs_;
};

}  // namespace poke
