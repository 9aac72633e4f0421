#pragma once

#include <memory>

#include "client/gin13/Gin13DropBtn.h"
#include "client/table/TableInterfaces.h"
#include "client/table/game_view.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
struct PointerEventData;
}  // namespace engine

namespace poke {

class UIBase;

// The pool table's centre panel, flat on the middle of the table: the entry
// bet, the pool's winnings and the number of the deal. A component on its own
// object under the table layer; it goes with the table view.
class pool_game_center : public engine::Component, public IGameCenter, public IGameViewFunctionModel {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/pool_game_center.prefab";
    static constexpr float kFade = 0.3f;

    // Makes the panel from its template; none (logged) without the template.
    static pool_game_center* Create();
    // What the view's model list holds: forwards to the panel while it lives.
    static std::shared_ptr<IGameViewFunctionModel> CreateModel();

    void Awake() override;
    void Init(game_view* view) override;
    void Init(UIBase* ui) override;
    void Show() override;
    void Hide() override;
    void Close() override;
    void SetCenterInfos();

    game_view* mGameView = nullptr;
    engine::Text* entryBet_txt = nullptr;
    engine::Text* winnings_txt = nullptr;
    engine::Text* round_txt = nullptr;

private:
    void FadeTo(float alpha);
};

// The pool table's drop button: without a pending drop it always asks in a
// plain message box that states the points the drop costs.
class PoolDropBtnModel : public DropBtnModel {
public:
    void DropBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) override;
};

}  // namespace poke
