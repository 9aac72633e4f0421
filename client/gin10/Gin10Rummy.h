#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/PokeData.h"
#include "client/cards/PokeStrategy.h"
#include "client/core/ActionCalls.h"
#include "client/core/IGlobalData.h"
#include "client/core/IndexedSet.h"
#include "client/core/Singleton.h"
#include "client/gin10/GinJiesuanData.h"
#include "client/net/IWebConfig.h"
#include "client/net/IWebFuction.h"
#include "client/net/protocol/MsgId.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/table/GinControllerUtil.h"
#include "client/table/StageMgrBase.h"
#include "client/table/TableInterfaces.h"
#include "client/table/WarpPlayer.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace google::protobuf {
class Message;
}

namespace poke {

// The stage ids of a 10-card gin table; stage i stands at position i of its manager.
enum class eGinRummyStage : int32_t {
    eEnterGame = 0,
    eWaitRival = 1,
    eDealingCard = 2,
    ePlayCard = 3,
    eThrowCard = 4,
    eEndEffect = 5,
};

// The one controller of a two-player 10-card gin table: owner of the game
// connection and its 31 handlers, the table view's game data, the hand fan's
// card operator, one of the view's function models, and the holder of the
// hand, its gin and knock analysis, the seats and the settlement records.
// Made on first use; released by QuitGame and at logout. Main thread only.
class Gin10Rummy : public Singleton<Gin10Rummy>,
                   public IWebUserInterface,
                   public ICardOperator,
                   public IGameData,
                   public IGameViewFunctionModel,
                   public IGlobalData,
                   public std::enable_shared_from_this<Gin10Rummy> {
    friend class Singleton<Gin10Rummy>;

public:
    using Action = std::function<void()>;
    using Handler = void (Gin10Rummy::*)(const S2CMsgData&);

    // What the controller reaches above itself and that its owners install:
    // the tutorial, its in-process server and the live connection's maker.
    struct Hooks {
        std::function<bool()> isInTutorial;
        // Tells the tutorial that a step may be complete.
        std::function<void()> triggerTutorial;
        // Ends the running tutorial, which leaves the table itself.
        std::function<void()> endTutorial;
        // The tutorial's in-process server "gin10", or none.
        std::function<std::shared_ptr<IWebFuction>(Gin10Rummy&)> tutorialServer;
        // The live game connection; a WebSocket connection when unset.
        std::function<std::shared_ptr<IWebFuction>(Gin10Rummy&)> connection;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    static constexpr int32_t kHandCapacity = 11;
    static constexpr int32_t kDealtCards = 10;
    static constexpr int32_t kKnockLimit = 10;
    // Lines of table chat kept: one more arrives before the oldest goes.
    static constexpr int32_t kChatKeep = 30;
    static constexpr float kHeadTextureUseTime = 100.f;
    static constexpr int32_t kPickSound = 41;

    ~Gin10Rummy() override;
    Gin10Rummy(const Gin10Rummy&) = delete;
    Gin10Rummy& operator=(const Gin10Rummy&) = delete;

    // ---- entering and leaving ----
    void EnterGame();
    // isQuit goes to the server: false only from the result view once the game is over.
    void QuitGame(bool isQuit);
    void EnterNewGame();
    // Arms the one-shot new-game step.
    void ArmNewGame();
    void EnterNewGameAction();
    void ClearGameData();
    void RotateToLobby();
    void CreateStrategy();
    void SaveNowCoin();
    // The knock limit the analysis was made with.
    int32_t KnockLimit() const {
        ENGINE_SLOT(Gin10Rummy, KnockLimit);
        return mKnockLimit_;
    }

    // ---- connection owner ----
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    // Dropped without a connection and while a replay blocks sending.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    // The enter, pick, discard and declare requests: not blocked by a replay.
    void SendStraight(eMsgId ms, const google::protobuf::Message* ob);
    std::shared_ptr<IWebFuction> Web() const {
        ENGINE_SLOT(Gin10Rummy, Web);
        return mWeb;
    }

    // ---- handler table ----
    void RegistMessage();
    void UnregistMessage();

    // ---- seats ----
    std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) override;
    std::shared_ptr<WarpPlayer> mSelfPlayer();
    void AddOrFreshPlayer(const std::shared_ptr<WarpPlayer>& seat);
    void FreshPlayerWinState(const std::string& winId);
    // 40 times the stake of the last game announcement, 2000 before one.
    int32_t Get3TimesKickOut();

    // ---- game data ----
    std::vector<GinPokeData> GetCards() override;
    int32_t GetForceDiscardCard() override;
    bool mIsMyTurn() override;
    bool SetCachePickCard(int32_t type, int32_t card) override;
    int32_t GetPickCard() override;
    int32_t GetDiscardCard() override;
    const game::RivalDiscard& GetRivalDiscardCard() override;
    const game::RivalPick& GetRivalPickCard() override;
    int32_t GetRemainCardNum() override;
    const game::Turn* GetTurnData() override;
    int32_t GetTurnTime() override;
    int32_t GetPlayerCount() override;
    const std::vector<game::RoomChat>& GetChatData() override;
    IndexedSet<std::shared_ptr<WarpPlayer>>& mWarpPlayers() override;
    bool isRebuild() override;
    bool isWatcher() override;
    bool isTurnPickCard() override;

    // ---- card operator ----
    bool isCanDiscardCard(int32_t card) override;
    void DiscardCard(int32_t card) override;
    void ChangeCard(int32_t from, int32_t to) override;
    void SetCards(const std::vector<GinPokeData>& cards) override;
    std::vector<int32_t>& OriCards() override;
    const std::vector<GinPokeData>& mCards() override;
    bool mIsNeedGroup() override;
    int32_t mCanDiscardCardsNums() override;

    // ---- the hand ----
    void SetPickCardValue(int32_t pickType);
    void CalcStrategy();
    // The last unmatched card of the analysis in fan order; -1 when none.
    int32_t GetWillThrowCard();
    // Sends a gin or knock with `card` thrown; the groups lose that card.
    void DeclareCard(int32_t card, std::vector<game::CardGroup> groups);
    // Makes the shown hand hold exactly the server's cards, fan order kept.
    void RebuildClientCards();
    // At most seven swaps, each moving one of the last seven cards earlier.
    static void RandomCards(google::protobuf::RepeatedField<int32_t>* cards);
    void ResetPickCache();

    // ---- trusteeship ----
    void RefPlayerIsTrusteeship(const game::S2CChangeTrusteeShip& msg);
    bool GetPlayerIsTrusteeship(const std::string& id);
    void ChangeTrusteeship();

    // ---- the hand-over to the game result view ----
    // This game's round settlement has asked for the result view; a result
    // view opened after this shows at once. Forgotten by the next new game.
    void NoteResultHandOver();
    bool IsResultHandOverPosted() const {
        ENGINE_SLOT(Gin10Rummy, IsResultHandOverPosted);
        return mResultHandOver_;
    }

    // ---- function model, global data ----
    void Init(game_view* view) override;
    void Close() override;
    int32_t getGlobalDataKey() override;

    // ---- handlers: table and round flow ----
    void EnterCallBack(const S2CMsgData& data);
    void RivalEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GameBeginCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void PickCardCallBack(const S2CMsgData& data);
    void DiscardCardCallBack(const S2CMsgData& data);
    void RivalPickCardCallBack(const S2CMsgData& data);
    void RivalDiscardCardCallBack(const S2CMsgData& data);
    void ForceDiscardCardCallBack(const S2CMsgData& data);
    void GameDeclareCallBack(const S2CMsgData& data);
    void GameDeclareShowTime(const S2CMsgData& data);
    void PrepareNextRoundCallBack(const S2CMsgData& data);
    void GameOverCallBack(const S2CMsgData& data);
    void RoundSettleCallBack(const S2CMsgData& data);
    void GinGameOverCallBack(const S2CMsgData& data);
    void UpdateCardSequenceCallBack(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    // ---- handlers: table events and exits ----
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void EmojiCallBack(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void RivalLeaveCallBack(const S2CMsgData& data);
    void TrusteeshipQuitCallBack(const S2CMsgData& data);
    void NoCardCallBack(const S2CMsgData& data);
    void PrivateHostLeaveCallBack(const S2CMsgData& data);
    void SwitchTableCallBack(const S2CMsgData& data);
    void UpdatePlayerGolds(const S2CMsgData& data);
    void UpdateSeasonInfo(const S2CMsgData& data);
    void RefTrusteeshipState(const S2CMsgData& data);
    void RivalKickCallBack(const S2CMsgData& data);
    void MaintainCallBack(const S2CMsgData& data);

    // ---- the controller's state ----
    // Slot 0 runs and is cleared on each turn message, slot 1 on each deal.
    ActionCalls mAcionCall_{2};
    std::vector<game::CardGroup> mCardGroups;
    std::vector<int32_t> mOriCardsTmp;
    std::shared_ptr<IWebFuction> mWeb;
    Action mEnterNewGameAction;
    std::vector<game::S2CChangeTrusteeShip> trusteeShipList;
    std::unique_ptr<PokeStrategy> mStrategy;
    GinPokeData mGinOrKikeDiscardCard{0, -1};
    int32_t mKikeNum = 0;
    bool mIsGen = false;
    bool mIsKike = false;
    PokeList mCalResult;
    int32_t mEnterGameCoinNum = 0;
    std::shared_ptr<IGameStageMgr> mStage;
    bool mIsRebuild_ = false;
    bool mStopSendMsg_ = false;
    std::vector<game::RoomChat> mChats;
    std::optional<game::NotifyBegin> mNotifyBeginData;
    std::optional<game::Begin> mGameBeginInfo;
    static inline bool mIsInGame = false;
    std::string mWiner;
    std::optional<game::RivalDeclareShowTime> mRivalShowTime;
    std::vector<int32_t> mOriCards_;
    std::optional<game::Turn> mTurnData;
    int32_t mCachePickType = -1;
    int32_t mCachePickCard = -1;
    int32_t mRemainCardsNum = 0;
    std::optional<game::PickCardRsp> mPickData;
    int32_t mDiscardCard = 0;
    std::optional<game::RivalDiscard> mRivalDiscard;
    std::optional<game::RivalPick> mRivalPickCard;
    std::optional<game::EnterGameRsp> mEnterInfo;
    std::shared_ptr<ginJiesuanData> mCurGinRoundJiesuanData;
    std::shared_ptr<ginJiesuanData> mCopyCurGinRoundJiesuanData;
    std::shared_ptr<GinJiesuanResultData> mCurGinJiesuanResultData;
    std::unordered_map<int32_t, int32_t> mDicTmp;
    // The face the game result view shows for the last game over; kept past
    // the controller, as the view reads it while the table is left.
    static inline eGinJiesuanResultType mJiesuanType = eGinJiesuanResultType::End;

protected:
    void Init() override;
    void ReleaseIns() override;

private:
    Gin10Rummy();

    bool InTutorial() const;
    void TriggerTutorial();
    // The tutorial, the leave and the reconnect, for a dropped or failed link.
    GinControllerUtil::LinkCalls LinkHooks();
    // The pick shown for the cache: a card in the fan, a post and the tutorial told.
    void ShowPickedCard();
    // isTurnPickCard set, and cleared again at the next turn or deal.
    void MarkPick();
    // The shown pick's card object back to where it came from.
    void SendBackCachedCard();
    // A refused pick: the shown card leaves and the player may pick again.
    void RollBackCachedPick();
    std::shared_ptr<WarpPlayer> FreshSeat(const game::GamePlayer& player) const;

    bool mIsMyTurn_ = false;
    bool isTurnPickCard_ = false;
    bool mResultHandOver_ = false;
    int32_t mKnockLimit_ = kKnockLimit;
    std::vector<GinPokeData> mCards_;
    IndexedSet<std::shared_ptr<WarpPlayer>> mWarpPlayers_{6};
    // Latest trusteeship state received per role id.
    std::unordered_map<std::string, bool> mTrusteeshipState_;
    std::vector<std::pair<eMsgId, std::string>> mNetDic;
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

}  // namespace poke
