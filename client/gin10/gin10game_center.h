#pragma once

#include <cstdint>
#include <string>

#include "client/table/TableInterfaces.h"
#include "client/table/game_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// The score panel flat on the middle of a gin table: the stake, the
// jackpot and both players' running scores against the score that ends the
// game. A component on its own copy of the template, placed on the table's
// centre anchor; the coin picture on it always faces the camera. Main thread.
class gin10game_center : public engine::Component, public IGameCenter {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/gin10game_center.prefab";
    static constexpr float kFade = 0.3f;
    // The Lua stake row of the gin play method.
    static constexpr int32_t kDetailsRow = 3;
    static constexpr double kJackpotShare = 0.2;

    // A copy of the template with the panel on it; none (logged) without the template.
    static gin10game_center* Create();

    void Awake() override;
    void Update() override;
    void Init(game_view* view);
    void Init(UIBase* ui) override;
    void Show() override;
    void Hide() override;
    void Close();
    void SetCenterInfos();

    // The stake of the table: the Lua stake of the chosen level; 0 when unknown.
    static int64_t Stake();
    // The jackpot shown for a stake: a fifth of it, cut to a whole number.
    static int64_t Jackpot(int64_t stake);

    engine::Text* JackPot_txt = nullptr;
    engine::Text* Bet_txt = nullptr;
    engine::Text* RivalScore_txt = nullptr;
    engine::Text* RivalScoreDenominator_txt = nullptr;
    engine::Text* SelfScore_txt = nullptr;
    engine::Text* SelfScoreDenominator_txt = nullptr;
    engine::Image* gold_img = nullptr;
    game_view* mGameView = nullptr;

private:
    void FadeTo(float alpha);
};

}  // namespace poke
