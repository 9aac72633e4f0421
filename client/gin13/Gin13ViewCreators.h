#pragma once

#include <memory>
#include <vector>

#include "client/table/TableInterfaces.h"

namespace poke {

class countdownModel;
class GameViewHeadInfo;
class GinHeadBase;

// Switches on the parts of the table view only the 13-card tables use.
class Gin13ViewOpt : public IGameViewFunctionModel {
public:
    void Init(game_view* view) override;
    void Close() override;

    game_view* mView = nullptr;
};

// Composes a points table: its heads and its models, in the view's order.
class Gin13GameViewCreator : public IGameViewCreator {
public:
    void Init(game_view* view) override;
    virtual void SetFunction(game_view* view);
    virtual std::shared_ptr<IGameViewFunctionModel> CreateDropModel();
    virtual std::shared_ptr<IGameViewFunctionModel> CreateBtnListener();
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& headParents) override;
    virtual std::shared_ptr<GinHeadBase> CreateHeadControl();
    // The centre panel; none on a table without one.
    virtual std::shared_ptr<IGameViewFunctionModel> CreateGameCenter();
    // The drop and declare money, the chat bubbles and the balance (beside their models).
    virtual std::shared_ptr<IGameViewFunctionModel> CreateDropDeclareShow();
    virtual std::shared_ptr<IGameViewFunctionModel> CreateShowPop();
    virtual std::shared_ptr<IGameViewFunctionModel> CreateCoinModel();
    // The card-sound model: the gin cheer, the sequence cheers, the deadwood drop.
    std::shared_ptr<IGameViewFunctionModel> CreateSound();
    // Blinks the card the hand analysis would throw once the turn runs out (a hand of 14).
    std::shared_ptr<IGameViewFunctionModel> CreateGinThrowCardBlink();
    static constexpr int kDropTwentySound = 48;

    // Puts the three tables' creators into their game entries.
    static void InstallMakers();

protected:
    // The list every 13-card table shares, with the table's own head
    // controller and centre panel, and `extra` just before the tail.
    std::vector<std::shared_ptr<IGameViewFunctionModel>> Compose(
        game_view* view, const std::vector<std::shared_ptr<IGameViewFunctionModel>>& extra);
};

// Composes a pool table.
class GinPool13GameViewCreator : public Gin13GameViewCreator {
public:
    std::shared_ptr<IGameViewFunctionModel> CreateDropModel() override;
    std::shared_ptr<IGameViewFunctionModel> CreateBtnListener() override;
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& headParents) override;
    std::shared_ptr<GinHeadBase> CreateHeadControl() override;
    std::shared_ptr<IGameViewFunctionModel> CreateGameCenter() override;
    std::shared_ptr<IGameViewFunctionModel> CreateDropDeclareShow() override;
};

// Composes a tournament table: also the tournament countdown.
class GinPRIX13GameViewCreator : public Gin13GameViewCreator {
public:
    void SetFunction(game_view* view) override;
    std::shared_ptr<IGameViewFunctionModel> CreateBtnListener() override;
    std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& headParents) override;
    std::shared_ptr<GinHeadBase> CreateHeadControl() override;
    std::shared_ptr<IGameViewFunctionModel> CreateGameCenter() override;
    std::shared_ptr<IGameViewFunctionModel> CreateShowPop() override;
    std::shared_ptr<IGameViewFunctionModel> CreateCoinModel() override;
    virtual std::shared_ptr<countdownModel> CreateCountdownModel();
};

}  // namespace poke
