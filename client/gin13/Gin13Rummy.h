#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeGroups.h"
#include "client/cards/GinPokeRuleBase.h"
#include "client/cards/IGin13Game.h"
#include "client/core/ActionCalls.h"
#include "client/core/IGlobalData.h"
#include "client/core/IndexedSet.h"
#include "client/core/Singleton.h"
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

// The stage ids of a 13-card table; stage i stands at position i of its manager.
enum class eGameStage : int32_t {
    eEnterGame = 0,
    eWaitRival = 1,
    eDealingCard = 2,
    ePlayCard = 3,
    eThrowCard = 4,
    eDeclare = 5,
    eEndEffect = 6,
    eJieSuan = 7,
};

// Whether the card thrown with the own declare was still in the hand when the
// declare was announced; read by the throw stage.
class DeclareInfo : public IGlobalData {
public:
    bool mThrowCardInHand = false;
    int32_t getGlobalDataKey() override;
};

// The 13-card game's record under its own key; it carries nothing yet.
class Rummy13Data : public IGlobalData {
public:
    int32_t getGlobalDataKey() override;
};

// The one controller of a 13-card table (points, pool, tournament and the
// first-game tutorial): owner of the table connection and its handler table,
// the table view's game data and the hand fan's card operator, and the sender
// of every 13-card request. Made on first use; released by QuitGame and at
// logout. Main thread only.
class Gin13Rummy : public Singleton<Gin13Rummy>,
                   public IWebUserInterface,
                   public IGameData,
                   public ICardOperator,
                   public IGameRecovery,
                   public IGameViewFunctionModel,
                   public IGlobalData,
                   public IGin13Game,
                   public std::enable_shared_from_this<Gin13Rummy> {
    friend class Singleton<Gin13Rummy>;

public:
    using Action = std::function<void()>;
    using Handler = void (Gin13Rummy::*)(const S2CMsgData&);

    // What the controller reaches above or beside itself and that its owners
    // install: the tutorial, its local server, the connection factory (tests
    // put an in-process server in) and the neighbours of the table's messages.
    struct Hooks {
        std::function<bool()> isInTutorial;
        // Completes the current tutorial step.
        std::function<void()> triggerTutorial;
        // Ends the running tutorial (which leaves the table itself).
        std::function<void()> endTutorial;
        // The tutorial's in-process server, or none.
        std::function<std::shared_ptr<IWebFuction>(Gin13Rummy&)> tutorialServer;
        // The live table connection; a WebSocket connection when unset.
        std::function<std::shared_ptr<IWebFuction>(Gin13Rummy&)> connection;
        // Empties the pool points store when the table is left.
        std::function<void()> resetPoolData;
        // The round settlement board in history mode (no title, no animation).
        std::function<void(const game::Over&)> openRoundHistory;
        // Counts an unread table chat.
        std::function<void()> addGameChat;
        // The wallet, for a gem table's player without gems.
        std::function<void()> openWallet;
        // The season manager's pending rank update.
        std::function<void(const game::SeasonInfoUpdateData&)> seasonRankUpdate;
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& GetHooks();

    static constexpr int kChatKeep = 30;
    // Seconds a head picture stays loaded after its last look-up, once the table is left.
    static constexpr float kHeadTextureUseTime = 100.f;
    static constexpr int kHandCapacity = 14;

    ~Gin13Rummy() override;
    Gin13Rummy(const Gin13Rummy&) = delete;
    Gin13Rummy& operator=(const Gin13Rummy&) = delete;

    // ---- entering and leaving ----
    void EnterGame();
    void QuitGame();
    void EnterNewGame();
    void ClearGameData();
    void AsynCloseWeb();
    void EnterGameAction();
    void EnterNewGameAction();
    void ClearLeavedPlayer();
    void RotateToLobby();

    // ---- connection owner ----
    bool OnReConnect() override;
    eMsgId GetS2CHeart() override;
    std::string GetHost() override;
    void OnConnectSuc() override;
    std::string GetWebUniqueName() override;
    void TryTimeOutCallBack() override;
    // A body the table's flow needs did not decode or cannot be played: the
    // server is asked for the table's state again (enter again, replay) once
    // a deal; a second time in the same deal leaves the table with the box.
    void BadServerData(const std::string& what);
    // Dropped without a connection and while a replay blocks sending.
    void SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) override;
    std::shared_ptr<IWebFuction> Web() const {
        ENGINE_SLOT(Gin13Rummy, Web);
        return mWeb;
    }

    // ---- handler table ----
    void RegistMsgEvents();
    void UnregistMsgEvents();

    // ---- seats ----
    std::shared_ptr<WarpPlayer> GetPlayerById(const std::string& id) override;
    std::shared_ptr<WarpPlayer> mSelfPlayer();
    void AddOrFreshPlayer(const std::shared_ptr<WarpPlayer>& seat);
    void RebuildWarpPlayer(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players);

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
    bool isCanGetCard();
    void CalcStrategy();
    int32_t GetBankerPosId();
    void PickCardEffect();
    void MakePickCard();
    void ResetPickCache();
    void RebuildClientCards();
    // Undoes the pick shown before a refused reply: the card leaves the hand
    // and goes back to the pile it came from.
    void RollBackCachedPick();
    // The cached card's object back where it came from: the open pile or the card cache.
    void SendBackCachedCard();
    // Tells the server the hand's groups (never during a replay).
    void UploadGroups();
    // At most seven swaps, each moving one of the last seven cards earlier.
    static void RandomCards(google::protobuf::RepeatedField<int32_t>* cards);
    // The points a drop costs now: 20 before the first pick of the deal, 40 after.
    int32_t GetDropLostPoint();

    // ---- drop, declare and the round's figures ----
    // Sends the server groups without `card` (-1: throw nothing); groups left
    // empty are dropped from the list.
    void DeclareCard(int32_t card);
    bool isDroped();
    // Gold per point of the last game announcement; 50 before any.
    int32_t GetPoint2Gold();
    int32_t GetGoldFromPoint(int32_t point);
    // What leaving the table now costs, in points.
    int32_t GetExitLostPoint();
    int32_t Get3TimesKickOut();
    void InitPlayerIsTrusteeship();
    bool GetPlayerIsTrusteeship(const std::string& id);

    // ---- recovery, function model, global data, rule engine ----
    void Recovery() override;
    void Init(game_view* view) override;
    void Close() override;
    int32_t getGlobalDataKey() override;
    GinPokeRuleBase* Rules() override;
    std::span<const GinPokeData> Cards() const override;
    int32_t CurrentJoker() const override;

    // ---- handlers: entering, seats, replay, chat ----
    void EnterCallBack(const S2CMsgData& data);
    void RivalEnterCallBack(const S2CMsgData& data);
    void NotifyBeginCallBack(const S2CMsgData& data);
    void GamePlayerPosCallBack(const S2CMsgData& data);
    void RivalLevelOrKikeCallBack(const S2CMsgData& data);
    void ReConnectGamePlayCallBack(const S2CMsgData& data);
    void GameChatCallBack(const S2CMsgData& data);
    void EmojiCallBack(const S2CMsgData& data);
    void NoCardCallBack(const S2CMsgData& data);
    // ---- handlers: rounds, tables, leaving, account ----
    void PreRoundHistoryCallBack(const S2CMsgData& data);
    void PrepareNextRoundCallBack(const S2CMsgData& data);
    void SwitchTableCallBack(const S2CMsgData& data);
    void SwitchTableNoMoney(const S2CMsgData& data);
    void QuitCallBack(const S2CMsgData& data);
    void RivalQuitCallBack(const S2CMsgData& data);
    void TurnTimeOutCallBack(const S2CMsgData& data);
    void MatchTimeOut(const S2CMsgData& data);
    void PrivateMasterLeave(const S2CMsgData& data);
    void DismissTable(const S2CMsgData& data);
    void MaintainCallBack(const S2CMsgData& data);
    void NoEnoughMoneyCallBack(const S2CMsgData& data);
    void UpdatePlayerGolds(const S2CMsgData& data);
    void UpdateSeasonInfo(const S2CMsgData& data);
    // ---- handlers: deal, turn, pick, discard ----
    void GameBeginCallBack(const S2CMsgData& data);
    void TurnCallBack(const S2CMsgData& data);
    void PickCardCallBack(const S2CMsgData& data);
    void RivalPickCardCallBack(const S2CMsgData& data);
    void DiscardCardCallBack(const S2CMsgData& data);
    void RivalDiscardCardCallBack(const S2CMsgData& data);
    void ForceDiscardCardCallBack(const S2CMsgData& data);
    void UpdateCardSequenceCallBack(const S2CMsgData& data);
    void UpLoadCardCallBack(const S2CMsgData& data);
    // ---- handlers: drop, declare, settlement, pool, trusteeship ----
    void GameDeclareShowTime(const S2CMsgData& data);
    void GameDeclareCallBack(const S2CMsgData& data);
    void DeclareTurnCallBack(const S2CMsgData& data);
    void RivalDeclareCallBack(const S2CMsgData& data);
    void GameOverCallBack(const S2CMsgData& data);
    void GetAllDropCardCallBack(const S2CMsgData& data);
    void DropStateChange(const S2CMsgData& data);
    void RivalDropCallBack(const S2CMsgData& data);
    void PoolUpdate(const S2CMsgData& data);
    void AllPoolPointUpdate(const S2CMsgData& data);
    void RefTrusteeshipState(const S2CMsgData& data);

    // ---- the controller's state, in declaration order ----
    float mSwitchBtnTime = 0.f;
    // Channel 0: what runs at the next turn message or deal.
    ActionCalls mActionCall{2};
    std::vector<game::S2CChangeTrusteeShip> trusteeShipList;
    int32_t mPickCardCound = 0;
    std::unique_ptr<GinPokeRuleBase> mRules;
    static inline bool mIsInGame = false;
    std::shared_ptr<IGameStageMgr> mStage;
    bool mRoomLive = true;
    std::unique_ptr<GinPokeGroups> mGroups;
    // The rule engine's own list, refilled by every CalcStrategy.
    GinPokeRuleBase::CardGroupList mServerGroups;
    Action mEnterNewGameAction;
    std::vector<std::shared_ptr<IGameRecovery>> mRecoverys;
    bool mStopSendMsg = false;
    bool mIsRebuild = false;
    std::vector<std::pair<eMsgId, std::string>> mMsgCallBacks;
    std::shared_ptr<IWebFuction> mWeb;
    std::unordered_map<int32_t, int32_t> mDicTmp;
    std::optional<game::NotifyBegin> mNotifyBeginData;
    std::optional<game::RivalPick> mRivalPickCard;
    std::optional<game::PickCardRsp> mPickData;
    int32_t mCachePickType = -1;
    int32_t mCachePickCard = -1;
    std::optional<game::RivalDiscard> mRivalDiscard;
    std::optional<game::DropCurRoundRsp> mDropData;
    std::optional<game::AllDropCard> mAllDropCard;
    std::optional<game::Over> mGameOverData;
    std::optional<game::RivalDeclareShowTime> mDeclareShowData;
    std::vector<game::RoomChat> mChats;
    bool mIsPoolIsPlay = false;
    bool mIsGin13IsPlay = false;
    std::vector<int32_t> mOriCards;
    std::vector<int32_t> tmpCards;
    std::optional<game::Begin> mBeginInfo;
    int32_t mCurrentJoker = 0;
    int32_t mDeclareTime = 0;
    int32_t mDiscardCard = 0;
    int32_t mRemainCard = 0;
    std::optional<std::string> mWiner;
    std::optional<game::Turn> mTurn;
    game::PoolUpdate mCurPoolCoreResultData;
    std::optional<game::AllPoolPoint> mCurAllPoolPointData;
    int32_t mRound = 1;

protected:
    void Init() override;
    void ReleaseIns() override;

    // CMD_C2S_GAME_QUIT; nothing once the table is left.
    void SendQuit();

private:
    Gin13Rummy();
    // The tutorial, the leave and the reconnect, for a dropped or failed link.
    GinControllerUtil::LinkCalls LinkHooks();

    bool mIsMyTurn_ = false;
    bool isTurnPickCard_ = false;
    std::vector<GinPokeData> mCards_;
    IndexedSet<std::shared_ptr<WarpPlayer>> mWarpPlayers_{13};
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
    bool mAskedStateThisDeal_ = false;
};

}  // namespace poke
