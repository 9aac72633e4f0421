#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/core/IGlobalData.h"
#include "client/core/SingleActionCalls.h"
#include "client/table/SystemBase.h"
#include "client/texas/ITexasTableView.h"
#include "client/texas/TexasPlayerData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

class TexasNetSystem;

// One hold'em hand: the seat map, the street and pot bookkeeping, the
// systems of the hand and its two deferred-action tables. In the registry
// under key 13; every hand, switch and reconnect builds a new one. The
// standing table gets the data's own five reactions at construction.
// Main thread only.
class TexasData : public IGlobalData {
public:
    static constexpr size_t kMaxDeskCards = 5;
    static constexpr int32_t kLobbyMusic = 1;
    static constexpr float kMusicFade = 2.f;

    explicit TexasData(std::string selfId);
    ~TexasData() override;
    TexasData(const TexasData&) = delete;
    TexasData& operator=(const TexasData&) = delete;

    int32_t getGlobalDataKey() override;

    // Game over kills it (without completing it); an inactive tween is ignored.
    void AddTween(const engine::TweenBase& t);
    size_t TweenCount() const {
        ENGINE_SLOT(TexasData, TweenCount);
         return mNeedCloseTween.size(); }
    TexasPlayerRecord GetSelfPlayer() const;
    // What the next hand's data takes over.
    void SaveNextRoundCacheData();
    // Appends desk cards; past five they are logged and dropped.
    void AddDeskCards(const std::vector<int32_t>& cards);

    // The view, none before it is made and once it is gone.
    ITexasTableView* View() const {
        ENGINE_SLOT(TexasData, View);
         return mViewRoot ? mView : nullptr; }
    void SetView(ITexasTableView* view, engine::GameObject* root);
    // The view's root object; none before the view is made, once it is gone or while it is being destroyed.
    engine::GameObject* ViewRoot() const;

    // The quit action: the table is left for the lobby (runs once).
    void QuitGame();

    SingleActionCalls mSingelAction;
    SingleActionCalls mStaticSingleAction;
    const std::string mSelfId;
    int64_t mGameId = 0;
    int32_t countDown = 0;
    int32_t oneBet = 0;
    int32_t round = 0;
    TexasPlayer mPlayer;
    int32_t mRemainCoins = 0;
    std::string mTurnId;
    std::string mDealerId;
    int32_t mTotalBet = 0;
    int32_t mTurnMaxBet = 0;
    int32_t mTurnMinAddBet = 0;
    int32_t mTurnTime = 0;
    std::vector<int32_t> mCards;
    std::vector<std::shared_ptr<ISystem>> mSystems;
    TexasNetSystem* mWeb = nullptr;
    bool mRebuildGame = false;
    bool mIsBigTurnBegin = false;
    game::TexasOver mServerOverData;
    game::S2CTexasAutoBuyGold mAutoBuyIn;
    // The table was left: its connection owner sends no enter any more.
    bool mIsQuit = false;

    // Carried from hand to hand.
    static inline std::vector<game::GamePlayer> mPlayerDatas;
    static inline game::S2CTexasAutoBuyGold mAutoBuyInCache;
    static inline float mSwitchTableClickTime = 0.f;

private:
    void AddStaticAction();
    void GameOverCall();
    void BigTurnBeginCall();
    void BigTurnEndCall();
    void QuitGameCall();
    void AddCommonFunc();

    ITexasTableView* mView = nullptr;
    engine::Handle<engine::GameObject> mViewRoot;
    std::map<uint64_t, int32_t> mNeedCloseTween;
};

// The current hand's data: taken from the registry after a clear, then kept
// weakly, so it never hands out a freed object.
class TexasDataUtil {
public:
    static TexasData* mData();
    static std::shared_ptr<TexasData> Shared();
    // Forgets the kept reference; the registry keeps its item.
    static void ClearData();

private:
    static inline std::weak_ptr<TexasData> mData_;
};

}  // namespace poke
