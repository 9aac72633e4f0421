#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "client/core/IMsg.h"
#include "client/table/TableInterfaces.h"
#include "client/table/game_view.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// The panel flat on the middle of a points or tournament table: what one
// point is worth this deal. A component on a pooled object: it leaves the
// object when the object goes back to the pool, so each table gets a fresh
// one whose icons fit its kind.
class GameCenterInfo : public engine::Component, public IGameCenter, public IGameViewFunctionModel, public IMsg {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/game_info0.prefab";
    static constexpr float kFade = 0.5f;

    // Takes a panel from the pool onto the view's second layer.
    static GameCenterInfo* Create(game_view* view, std::function<int32_t()> point2Gold);

    void Awake() override;
    void Update() override;

    void Init(UIBase* ui) override;
    void Show() override;
    void Hide() override;
    void Init(game_view* view) override;
    void Close() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    virtual void InitIconType();
    void SetInfoPos();

    engine::Text* mPoint = nullptr;
    engine::Image* mCoinImg = nullptr;
    engine::Image* num_type = nullptr;
    game_view* mView = nullptr;
    std::function<int32_t()> mPoint2Gold;

protected:
    // Puts a component of type T on a pooled object under the view.
    template <class T>
    static T* Attach(game_view* view, std::function<int32_t()> point2Gold);
    void SetIcons(const std::string& coin, const std::string& label);
};

// The tournament table's panel: always the chip icons.
class GinPrixGameCenterInfo : public GameCenterInfo {
public:
    static GinPrixGameCenterInfo* Create(game_view* view, std::function<int32_t()> point2Gold);
    void InitIconType() override;
};

}  // namespace poke
