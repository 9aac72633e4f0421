/*
 * Runs the stay at a two-player gin table, from connecting to handing the player back to the
 * lobby. EnterGame puts the controller in the global registry, picks a connection and registers
 * the handlers; OnConnectSuc then sends the enter request, and the getters read what has been
 * stored since. A new game on the same table is armed first and then fired once. QuitGame is the
 * ordered way out: it tells the server, closes the views and releases the singleton, so callers
 * must expect the controller to be gone afterwards. The tutorial, its server and the connection
 * maker come in through hooks that may be unset.
 */
#include "client/gin10/Gin10Rummy.h"

#include <google/protobuf/message.h>

#include <utility>

#include "client/cards/PosPokeStrategy.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/TextureGC.h"
#include "client/core/CustomDebug.h"
#include "client/core/GameInvoke.h"
#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/GinControllerUtil.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/ui/UIManager.h"

namespace poke {

namespace {

// A function-local static is built on first use, so hooks can be installed during start-up
// whatever order other globals are built in.
Gin10Rummy::Hooks& InstalledHooks() {
    static Gin10Rummy::Hooks hooks;
    return hooks;
}

constexpr int kTableMusic = 62;
constexpr int kLobbyMusic = 1;

}  // namespace

void Gin10Rummy::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Gin10Rummy, SetHooks, hooks);
    InstalledHooks() = std::move(hooks);
}

const Gin10Rummy::Hooks& Gin10Rummy::GetHooks() {
    ENGINE_SLOT_STATIC(Gin10Rummy, GetHooks);
    return InstalledHooks();
}

Gin10Rummy::Gin10Rummy() {
    ENGINE_SLOT_CTOR(Gin10Rummy);
    // Room for eleven cards covers the ten dealt and the one picked; reserving changes capacity
    // and leaves the lists empty.
    mCardGroups.reserve(5);
    mOriCardsTmp.reserve(kHandCapacity);
    mOriCards_.reserve(kHandCapacity);
    mCards_.reserve(kHandCapacity);
    mDicTmp.reserve(kHandCapacity);
}

Gin10Rummy::~Gin10Rummy() {
    // QuitGame, ReleaseIns and this destructor each unregister, so UnregistMessage has to tolerate
    // repeated calls.
    UnregistMessage();
    PokeData::ReleaseAll(mCalResult);
}

void Gin10Rummy::Init() {
    ENGINE_SLOT_OVERRIDE(Gin10Rummy, poke::SingleBase, Init);
    Singleton<Gin10Rummy>::Init();
    mWarpPlayers_.Clear();
    PokeData::ReleaseAll(mCalResult);
    mCalResult.reserve(kHandCapacity);
    mChats.clear();
    mChats.reserve(50);
    ResetPickCache();
}

void Gin10Rummy::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(Gin10Rummy, poke::Singleton<poke::Gin10Rummy>, ReleaseIns);
    // Kept alive through the release: the base forgets the instance first.
    std::shared_ptr<bool> alive = mAlive_;
    Singleton<Gin10Rummy>::ReleaseIns();
    GameShareFunction::DoReleaseAction();
    RotateToLobby();
    UnregistMessage();
    if (mWeb) mWeb->Close();
    if (!GlobalData::HasInstance()) return;
    GlobalData& data = GlobalData::Instance();
    // The registry may hold the last share of this controller: it goes when
    // `self` does, after the last use of a member.
    std::shared_ptr<IGlobalData> self = data.GetData(static_cast<int32_t>(eGlobalData::eGameData));
    data.Remove(static_cast<int32_t>(eGlobalData::eGameData), static_cast<IGlobalData*>(this));
}

bool Gin10Rummy::InTutorial() const {
    ENGINE_SLOT(Gin10Rummy, InTutorial);
    const Hooks& hooks = GetHooks();
    return hooks.isInTutorial && hooks.isInTutorial();
}

void Gin10Rummy::TriggerTutorial() {
    ENGINE_SLOT(Gin10Rummy, TriggerTutorial);
    if (const auto& trigger = GetHooks().triggerTutorial) trigger();
}

// ---- entering and leaving ----

void Gin10Rummy::EnterGame() {
    ENGINE_SLOT(Gin10Rummy, EnterGame);
    auto config = GlobalData::Instance().GetData<enter::EnterGameConfigData>(
        static_cast<int32_t>(eGlobalData::eEnterGameConfig));
    // Without a config the table runs with no stage manager, which is why later uses test mStage
    // first.
    mStage = config ? config->mGameStage : nullptr;
    mIsInGame = true;
    // Gin has no wild rank: a rank left by an earlier game would make cards jokers.
    GinPokeData::SetDefalutJokerV(-1);
    // The registry shares the controller, so a reader never holds a freed one.
    GlobalData::Instance().SetData(std::static_pointer_cast<IGlobalData>(shared_from_this()));
    CustomDebug::Log("enter gin10 game call..........");
    // A connection left from before is reused; otherwise the choice runs in order: the tutorial
    // server while a tutorial runs, an installed live maker, then a plain WebSocket.
    if (!mWeb) {
        const Hooks& hooks = GetHooks();
        if (InTutorial()) {
            if (hooks.tutorialServer) mWeb = hooks.tutorialServer(*this);
            if (!mWeb) {
                // No tutorial server to play against: a connection that finally failed.
                std::shared_ptr<Gin10Rummy> keep = shared_from_this();
                CustomDebug::LogError("failed to start the gin tutorial game: there is no tutorial server");
                TryTimeOutCallBack();
                // Returning here leaves strategy, music and handlers untouched, since the time-out
                // path may already have released the controller.
                return;
            }
        } else if (hooks.connection) {
            mWeb = hooks.connection(*this);
        } else {
            mWeb = std::make_shared<WebSocketConnect>(this);
        }
    }
    CreateStrategy();
    if (mWeb) mWeb->Connect();
    GinControllerUtil::SwapMusic(kTableMusic);
    RegistMessage();
    SaveNowCoin();
}

// The limit falls to 0 in one case: the match reply has game detail with knock_gin set. A missing
// reply or detail is logged and keeps 10, as does a detail without the flag. The same number goes
// to mKnockLimit_ and the strategy, so KnockLimit() agrees with the analysis.
void Gin10Rummy::CreateStrategy() {
    ENGINE_SLOT(Gin10Rummy, CreateStrategy);
    int32_t limit = kKnockLimit;
    const std::optional<role::GinMatchRsp>& match = GinEntryUtil::mGinMatchInfo();
    if (!match) {
        CustomDebug::LogError("matchinfo is null!!");
    } else if (!match->has_game_detail()) {
        CustomDebug::LogError("matchinfo.game_detail is null!!");
    } else if (match->game_detail().knock_gin()) {
        limit = 0;
    }
    mKnockLimit_ = limit;
    mStrategy = std::make_unique<PosPokeStrategy>(limit);
}

void Gin10Rummy::SaveNowCoin() {
    ENGINE_SLOT(Gin10Rummy, SaveNowCoin);
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    mEnterGameCoinNum = own ? own->gold() : 0;
}

void Gin10Rummy::QuitGame(bool isQuit) {
    ENGINE_SLOT(Gin10Rummy, QuitGame, isQuit);
    // Held to the end: the release below drops the singleton's share.
    std::shared_ptr<Gin10Rummy> keep = shared_from_this();
    // A fresh controller has entered nothing: no table to tell or stage to end.
    if (mWeb) {
        game::Quit quit;
        quit.set_quit(isQuit);
        // The quit message must go out before the connection closes. While mStopSendMsg_ is set
        // SendNetMsg drops it, but the close still happens.
        SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
        mWeb->AsyClose();
    }
    GuardedCall(CaughtAs::Error, "leave the gin table", [&] {
        // Handlers go first so that no message reaches views being torn down; closing all views
        // precedes opening the lobby view, which would otherwise be closed too.
        UnregistMessage();
        if (GameLobby::HasInstance()) GameLobby::Instance().tableChatDatas.clear();
        UIManager::Instance().CloseAll();
        auto opened = UIManager::Instance().OpenView(GinEntryUtil::kMainLobbyView, false, {Play_Gin});
        if (!opened)
            CustomDebug::LogWarning(std::string("failed to open ") + GinEntryUtil::kMainLobbyView + ": " +
                                    opened.error().message);
        GinControllerUtil::SwapMusic(kLobbyMusic);
        if (mStage) mStage->EndStage();
    });
    // The release stands outside the guarded step, so trouble caught there does not keep the
    // singleton in place. From here on `keep` may hold the last share.
    StaticRelease();
    GuardedCall(CaughtAs::Error, "free the gin table's pictures", [] {
        TextureGC::GC(kHeadTextureUseTime);
        AssetManager::UnloadUnusedAssets();
    });
    // Static, so it can be written even with the instance released; it is cleared before the post,
    // so listeners see the player as out of the game.
    mIsInGame = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
}

void Gin10Rummy::ArmNewGame() {
    ENGINE_SLOT(Gin10Rummy, ArmNewGame);
    // The step can outlive the controller; the weak reference to mAlive_ expires with it and turns
    // a late call into nothing.
    std::weak_ptr<bool> alive = mAlive_;
    mEnterNewGameAction = [this, alive] {
        if (!alive.expired()) EnterNewGameAction();
    };
}

void Gin10Rummy::EnterNewGame() {
    ENGINE_SLOT(Gin10Rummy, EnterNewGame);
    // Calling unarmed does nothing, and a second call after one arming is ignored.
    if (!mEnterNewGameAction) return;
    // Taken out of the member before running: EnterNewGameAction clears that member, which would
    // destroy the function while it executes. The explicit null is needed because a moved-from
    // std::function has an unspecified value.
    Action action = std::move(mEnterNewGameAction);
    mEnterNewGameAction = nullptr;
    action();
}

void Gin10Rummy::EnterNewGameAction() {
    ENGINE_SLOT(Gin10Rummy, EnterNewGameAction);
    mEnterNewGameAction = nullptr;
    mResultHandOver_ = false;
    // A round whose board never played must not hand its record to the next round's.
    mCurGinRoundJiesuanData.reset();
    GinPokeMonoUtil::StaticRelease();
    // The tutorial's own views stay over the table it guides.
    if (!InTutorial()) UIManager::Instance().CloseAll();
    SaveNowCoin();
    RotateToLobby();
    if (mStage) {
        // The running stage is ended before play restarts at stage 0, the enter stage, of the same
        // manager.
        mStage->EndStage();
        mStage->PlayStage(static_cast<int32_t>(eGinRummyStage::eEnterGame));
    }
}

// Empties seats, hand and pick cache for a table switch; the connection, strategy and chat lines
// stay as they are.
void Gin10Rummy::ClearGameData() {
    ENGINE_SLOT(Gin10Rummy, ClearGameData);
    mWarpPlayers_.Clear();
    mCards_.clear();
    mOriCards_.clear();
    ResetPickCache();
}

void Gin10Rummy::RotateToLobby() {
    ENGINE_SLOT(Gin10Rummy, RotateToLobby);
    GinControllerUtil::RotateToLobby();
}

// ---- connection owner ----

bool Gin10Rummy::OnReConnect() {
    ENGINE_SLOT(Gin10Rummy, OnReConnect);
    // The in-game flag survives while LinkDropped reports true; a false result clears it and is
    // passed back to the connection.
    if (GinControllerUtil::LinkDropped(LinkHooks())) return true;
    mIsInGame = false;
    return false;
}

eMsgId Gin10Rummy::GetS2CHeart() {
    ENGINE_SLOT(Gin10Rummy, GetS2CHeart);
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

std::string Gin10Rummy::GetHost() {
    ENGINE_SLOT(Gin10Rummy, GetHost);
    const std::optional<role::GinMatchRsp>& match = GinEntryUtil::mGinMatchInfo();
    if (!match) {
        CustomDebug::LogError("failed to address the gin table: there is no gin match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void Gin10Rummy::OnConnectSuc() {
    ENGINE_SLOT(Gin10Rummy, OnConnectSuc);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mGinMatchInfo(), player);
    // Sent past the replay block, since SendNetMsg would drop the enter request while
    // mStopSendMsg_ is set.
    SendStraight(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string Gin10Rummy::GetWebUniqueName() {
    ENGINE_SLOT(Gin10Rummy, GetWebUniqueName);
    return "gin10rummy";
}

void Gin10Rummy::TryTimeOutCallBack() {
    ENGINE_SLOT(Gin10Rummy, TryTimeOutCallBack);
    // LinkTimedOut may end in QuitGame, which drops the singleton's share; this one keeps the
    // members valid until return.
    std::shared_ptr<Gin10Rummy> keep = shared_from_this();
    GinControllerUtil::LinkTimedOut(LinkHooks());
    mIsInGame = false;
}

GinControllerUtil::LinkCalls Gin10Rummy::LinkHooks() {
    ENGINE_SLOT(Gin10Rummy, LinkHooks);
    GinControllerUtil::LinkCalls calls;
    // These callbacks hold a bare `this`, so the returned LinkCalls must not be kept beyond the
    // controller's life.
    calls.isInTutorial = [this] { return InTutorial(); };
    calls.endTutorial = [this] {
        // The tutorial's end may release this controller.
        std::shared_ptr<Gin10Rummy> keep = shared_from_this();
        if (const auto& end = GetHooks().endTutorial) end();
    };
    calls.quit = [this] { QuitGame(true); };
    calls.reconnect = [this] {
        if (mWeb) mWeb->ReConnect();
    };
    return calls;
}

void Gin10Rummy::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(Gin10Rummy, SendNetMsg, ms, ob);
    if (!mWeb || mStopSendMsg_) return;
    mWeb->SendMsg(ms, ob);
}

void Gin10Rummy::SendStraight(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(Gin10Rummy, SendStraight, ms, ob);
    if (mWeb) mWeb->SendMsg(ms, ob);
}

// ---- seats ----

std::shared_ptr<WarpPlayer> Gin10Rummy::GetPlayerById(const std::string& id) {
    ENGINE_SLOT(Gin10Rummy, GetPlayerById, id);
    return GinControllerUtil::SeatOf(mWarpPlayers_, id);
}

std::shared_ptr<WarpPlayer> Gin10Rummy::mSelfPlayer() {
    ENGINE_SLOT(Gin10Rummy, mSelfPlayer);
    return GetPlayerById(RoleInfo::Instance().mSelfId());
}

void Gin10Rummy::AddOrFreshPlayer(const std::shared_ptr<WarpPlayer>& seat) {
    ENGINE_SLOT(Gin10Rummy, AddOrFreshPlayer, seat);
    GinControllerUtil::AddOrFreshSeat(mWarpPlayers_, seat);
}

void Gin10Rummy::FreshPlayerWinState(const std::string& winId) {
    ENGINE_SLOT(Gin10Rummy, FreshPlayerWinState, winId);
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        WarpPlayer& seat = *mWarpPlayers_[i];
        // Compares role ids, so a seat without player data counts as failed, and a winner id that
        // no seat has marks every seat failed.
        const bool won = seat.mGamePlayer && seat.mGamePlayer->info().roleid() == winId;
        seat.mWinState = won ? ePlayerWinState::eWin : ePlayerWinState::eFail;
    }
}

std::shared_ptr<WarpPlayer> Gin10Rummy::FreshSeat(const game::GamePlayer& player) const {
    ENGINE_SLOT(Gin10Rummy, FreshSeat, player);
    auto seat = std::make_shared<WarpPlayer>();
    seat->mGamePlayer = player;
    return seat;
}

int32_t Gin10Rummy::Get3TimesKickOut() {
    ENGINE_SLOT(Gin10Rummy, Get3TimesKickOut);
    // A stake of 50 gives 40 * 50 = 2000, the same as the figure used before an announcement.
    return mNotifyBeginData ? 40 * mNotifyBeginData->point2gold() : 2000;
}

// ---- game data ----

std::vector<GinPokeData> Gin10Rummy::GetCards() {
    ENGINE_SLOT(Gin10Rummy, GetCards);
    return mCards_;
}

int32_t Gin10Rummy::GetForceDiscardCard() {
    ENGINE_SLOT(Gin10Rummy, GetForceDiscardCard);
    return mDiscardCard;
}

bool Gin10Rummy::mIsMyTurn() {
    ENGINE_SLOT(Gin10Rummy, mIsMyTurn);
    return mIsMyTurn_;
}

int32_t Gin10Rummy::GetPickCard() {
    ENGINE_SLOT(Gin10Rummy, GetPickCard);
    return mCachePickCard;
}

int32_t Gin10Rummy::GetDiscardCard() {
    ENGINE_SLOT(Gin10Rummy, GetDiscardCard);
    return mDiscardCard;
}

const game::RivalDiscard& Gin10Rummy::GetRivalDiscardCard() {
    ENGINE_SLOT(Gin10Rummy, GetRivalDiscardCard);
    // The shared default message stands in while no discard is stored, so callers get a valid
    // reference in either case. Otherwise it refers into mRivalDiscard, and a later message can
    // change what it shows.
    return mRivalDiscard ? *mRivalDiscard : game::RivalDiscard::default_instance();
}

const game::RivalPick& Gin10Rummy::GetRivalPickCard() {
    ENGINE_SLOT(Gin10Rummy, GetRivalPickCard);
    return mRivalPickCard ? *mRivalPickCard : game::RivalPick::default_instance();
}

int32_t Gin10Rummy::GetRemainCardNum() {
    ENGINE_SLOT(Gin10Rummy, GetRemainCardNum);
    return mRemainCardsNum;
}

const game::Turn* Gin10Rummy::GetTurnData() {
    ENGINE_SLOT(Gin10Rummy, GetTurnData);
    // Null until a turn is stored; otherwise the pointer looks into mTurnData and must not be kept
    // past its reset.
    return mTurnData ? &*mTurnData : nullptr;
}

int32_t Gin10Rummy::GetTurnTime() {
    ENGINE_SLOT(Gin10Rummy, GetTurnTime);
    return mGameBeginInfo ? mGameBeginInfo->turn() : 0;
}

int32_t Gin10Rummy::GetPlayerCount() {
    ENGINE_SLOT(Gin10Rummy, GetPlayerCount);
    return GinControllerUtil::SeatedCount(mWarpPlayers_);
}

const std::vector<game::RoomChat>& Gin10Rummy::GetChatData() {
    ENGINE_SLOT(Gin10Rummy, GetChatData);
    return mChats;
}

IndexedSet<std::shared_ptr<WarpPlayer>>& Gin10Rummy::mWarpPlayers() {
    ENGINE_SLOT(Gin10Rummy, mWarpPlayers);
    return mWarpPlayers_;
}

bool Gin10Rummy::isRebuild() {
    ENGINE_SLOT(Gin10Rummy, isRebuild);
    return mIsRebuild_;
}

bool Gin10Rummy::isWatcher() {
    ENGINE_SLOT(Gin10Rummy, isWatcher);
    return false;
}

bool Gin10Rummy::isTurnPickCard() {
    ENGINE_SLOT(Gin10Rummy, isTurnPickCard);
    return isTurnPickCard_;
}

// ---- hand-over, function model, global data ----

void Gin10Rummy::NoteResultHandOver() {
    ENGINE_SLOT(Gin10Rummy, NoteResultHandOver);
    mResultHandOver_ = true;
}

void Gin10Rummy::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(Gin10Rummy, Init, "(game_viewptr)", view);
}

void Gin10Rummy::Close() { ENGINE_SLOT(Gin10Rummy, Close); }

int32_t Gin10Rummy::getGlobalDataKey() {
    ENGINE_SLOT(Gin10Rummy, getGlobalDataKey);
    // ReleaseIns looks up and removes the entry under this same key, so the two must change
    // together.
    return static_cast<int32_t>(eGlobalData::eGameData);
}

}  // namespace poke
