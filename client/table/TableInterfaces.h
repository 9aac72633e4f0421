#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/IndexedSet.h"
#include "game.pb.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace poke {

// The gin-family table view and the records it shares with its games. The
// view's own header comes with the view; the games and models here only
// hand it on.
class game_view;
class GameViewHeadInfo;
class WarpPlayer;

// One behaviour module of the table view. Init binds it to the open view and
// may subscribe to the bus; Close undoes all of it.
class IGameViewFunctionModel {
public:
    virtual ~IGameViewFunctionModel() = default;
    virtual void Init(game_view* view) = 0;
    virtual void Close() = 0;
};

// The entered game's builder of its table: adds the game's models to the view
// and makes the six seat heads, in UI seat order (0 is the own seat).
class IGameViewCreator {
public:
    virtual ~IGameViewCreator() = default;
    virtual void Init(game_view* view) = 0;
    virtual std::vector<std::shared_ptr<GameViewHeadInfo>> CreateHead(
        const std::vector<engine::RectTransform*>& headParent) = 0;
};

// The heads' controller as the view and its models reach it.
class IGameViewHead {
public:
    virtual ~IGameViewHead() = default;
    virtual void FreshHead() = 0;
    virtual void HiddenRemoveBtn() = 0;
    // The role id of the player a head object shows.
    virtual std::string GetRoleId(engine::GameObject* ob) = 0;
    // None for a seat or an id no head holds.
    virtual std::shared_ptr<GameViewHeadInfo> GetHeadInfoByPos(int32_t pos) = 0;
    virtual std::shared_ptr<GameViewHeadInfo> GetHeadInfoById(const std::string& id) = 0;
    virtual void DisableAllHeadTimerAndOverTimeAudio() = 0;
};

// The game's hand-group model: what happens to the groups when a card
// leaves or joins the hand.
class IGroupCardFunc {
public:
    virtual ~IGroupCardFunc() = default;
    virtual void ForceDiscardCard(const GinPokeData& card) = 0;
    virtual void PickCard(const GinPokeData& card) = 0;
    virtual void DiscardCard(const GinPokeData& card) = 0;
    virtual void DestoryAll() = 0;
};

// The game state as the table reads it; the game controller is it.
class IGameData {
public:
    virtual ~IGameData() = default;
    // The own hand in hand order.
    virtual std::vector<GinPokeData> GetCards() = 0;
    // None for a role id not seated.
    virtual std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) = 0;
    virtual int32_t GetForceDiscardCard() = 0;
    virtual bool mIsMyTurn() = 0;
    // `type` is a pickCardType; true when the pick is taken (own turn,
    // nothing picked yet this turn).
    virtual bool SetCachePickCard(int32_t type, int32_t value) = 0;
    virtual int32_t GetPickCard() = 0;
    virtual int32_t GetDiscardCard() = 0;
    virtual const game::RivalDiscard& GetRivalDiscardCard() = 0;
    virtual const game::RivalPick& GetRivalPickCard() = 0;
    virtual int32_t GetRemainCardNum() = 0;
    // None before the first turn.
    virtual const game::Turn* GetTurnData() = 0;
    virtual int32_t GetTurnTime() = 0;
    // Seated players who have not left.
    virtual int32_t GetPlayerCount() = 0;
    virtual const std::vector<game::RoomChat>& GetChatData() = 0;
    virtual IndexedSet<std::shared_ptr<WarpPlayer>>& mWarpPlayers() = 0;
    virtual bool isRebuild() = 0;
    virtual bool isWatcher() = 0;
    virtual bool isTurnPickCard() = 0;
};

// The game controller as the hand fan sees it.
class ICardOperator {
public:
    virtual ~ICardOperator() = default;
    // Asked on every drag step, on release and on a double click.
    virtual bool isCanDiscardCard(int32_t discardNum) = 0;
    virtual void DiscardCard(int32_t hand) = 0;
    // A drag moved the card at fan index `ori` to `to`.
    virtual void ChangeCard(int32_t ori, int32_t to) = 0;
    // The hand in its new order after the group bars re-sorted it.
    virtual void SetCards(const std::vector<GinPokeData>& cards) = 0;
    // The hand's card values; a scratch copy the fan may change.
    virtual std::vector<int32_t>& OriCards() = 0;
    virtual const std::vector<GinPokeData>& mCards() = 0;
    virtual bool mIsNeedGroup() = 0;
    // The hand size at which a drag may carry a card off the fan.
    virtual int32_t mCanDiscardCardsNums() = 0;
};

}  // namespace poke
