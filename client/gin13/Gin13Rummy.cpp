/*
 * Runs a 13-card table from entry to exit: it owns the connection, the seats and the data of the
 * current deal, and answers the view's questions from them. EnterGame picks the stage manager and
 * a connection, and once that is up OnConnectSuc asks the server for a seat. A new deal or a
 * recovery goes through EnterNewGameAction, which empties the deal's data before the first stage
 * plays. Link failures pass through LinkHooks, which can end in QuitGame, and that releases the
 * singleton. The installed hooks live outside the controller and so carry over from one table to
 * the next.
 */
#include "client/gin13/Gin13Rummy.h"

#include <google/protobuf/message.h>

#include <utility>

#include "client/cards/GinJokerInfinite.h"
#include "client/content/assets/AssetManager.h"
#include "client/content/assets/TextureGC.h"
#include "client/core/CustomDebug.h"
#include "client/core/GameInvoke.h"
#include "client/core/GlobalData.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/LobbyUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/GinControllerUtil.h"
#include "client/table/GinPokeMonoUtil.h"
#include "client/ui/UIManager.h"

namespace poke {

namespace {

// Built at first use and shared by successive controllers. SetHooks replaces the whole set, so a
// hook left empty in the new set is gone; callers test a hook before they call it.
Gin13Rummy::Hooks& InstalledHooks() {
    static Gin13Rummy::Hooks hooks;
    return hooks;
}

// The card-object registry as a recovery module: it is a singleton that a new
// game releases, so the module looks it up at each use.
class PokeMonoRecovery : public IGameRecovery {
public:
    void Recovery() override {
        ENGINE_SLOT(PokeMonoRecovery, Recovery);
        GinPokeMonoUtil::Instance().Recovery();
    }
};

constexpr int kTableMusic = 62;
constexpr int kLobbyMusic = 1;

}  // namespace

int32_t DeclareInfo::getGlobalDataKey() {
    ENGINE_SLOT(DeclareInfo, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eDeclareInfo);
}

int32_t Rummy13Data::getGlobalDataKey() {
    ENGINE_SLOT(Rummy13Data, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eRummy13);
}

void Gin13Rummy::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Gin13Rummy, SetHooks, hooks);
    InstalledHooks() = std::move(hooks);
}

const Gin13Rummy::Hooks& Gin13Rummy::GetHooks() {
    ENGINE_SLOT_STATIC(Gin13Rummy, GetHooks);
    return InstalledHooks();
}

Gin13Rummy::Gin13Rummy() : mRules(std::make_unique<GinJokerInfinite>()) {
    ENGINE_SLOT_CTOR(Gin13Rummy);
    trusteeShipList.reserve(6);
    mCards_.reserve(kHandCapacity);
    mRecoverys.reserve(10);
    mDicTmp.reserve(kHandCapacity);
    mOriCards.reserve(kHandCapacity);
    // The pool record reads point 0, no big settle and no winner until the first
    // pool update; left unset, it is told apart from a received one (points tables).
}

// ReleaseIns makes the same two calls, but another owner may keep the object alive after the
// release, and then this runs much later. Both calls therefore have to bear being made twice.
Gin13Rummy::~Gin13Rummy() {
    IGin13Game::Uninstall(this);
    UnregistMsgEvents();
}

void Gin13Rummy::Init() {
    ENGINE_SLOT_OVERRIDE(Gin13Rummy, poke::SingleBase, Init);
    Singleton<Gin13Rummy>::Init();
    mChats.clear();
    mChats.reserve(50);
    mGroups = std::make_unique<GinPokeGroups>(true, 0);
    mServerGroups.clear();
    mServerGroups.reserve(6);
    ResetPickCache();
    mRecoverys.clear();
    mRecoverys.push_back(std::make_shared<PokeMonoRecovery>());
    // The stage manager is set in EnterGame, so it is null here if the controller was made just
    // before entering.
    if (mStage) mRecoverys.push_back(mStage);
    IGin13Game::Install(this);
}

void Gin13Rummy::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(Gin13Rummy, poke::Singleton<poke::Gin13Rummy>, ReleaseIns);
    // Kept alive through the release: the base forgets the instance first.
    std::shared_ptr<bool> alive = mAlive_;
    Singleton<Gin13Rummy>::ReleaseIns();
    GinPokeData::SetDefalutJokerV(-1);
    GameShareFunction::DoReleaseAction();
    IGin13Game::Uninstall(this);
    UnregistMsgEvents();
    RotateToLobby();
    // The default connection is built with a bare pointer to this controller, so it is closed
    // before the last share can go.
    if (mWeb) mWeb->Close();
    // Tested first so that a release after the registry is gone does not use it.
    if (!GlobalData::HasInstance()) return;
    // The table's records go with it; the entry's records stay until the next entry replaces them.
    GlobalData& data = GlobalData::Instance();
    data.Remove(static_cast<int32_t>(eGlobalData::eDeclareInfo));
    data.Remove(static_cast<int32_t>(eGlobalData::ePoolPoint));
    // The registry may hold the last share of this controller: it goes when
    // `self` does, after the last use of a member.
    std::shared_ptr<IGlobalData> self = data.GetData(static_cast<int32_t>(eGlobalData::eGameData));
    data.Remove(static_cast<int32_t>(eGlobalData::eGameData), static_cast<IGlobalData*>(this));
}

// ---- entering and leaving ----

void Gin13Rummy::EnterGame() {
    ENGINE_SLOT(Gin13Rummy, EnterGame);
    auto config = GlobalData::Instance().GetData<enter::EnterGameConfigData>(
        static_cast<int32_t>(eGlobalData::eEnterGameConfig));
    // Without an entry config the table runs with no stage manager, which is why each use of
    // mStage in this file tests it.
    mStage = config ? config->mGameStage : nullptr;
    mIsInGame = true;
    // The registry shares the controller, so a reader never holds a freed one.
    GlobalData::Instance().SetData(std::static_pointer_cast<IGlobalData>(shared_from_this()));
    CustomDebug::Log("enter gin13 game call...........");
    // A connection that is already set is kept and connected again; the choice below is tutorial
    // server first, then installed factory, then WebSocket.
    if (!mWeb) {
        const Hooks& hooks = GetHooks();
        const bool tutorial = hooks.isInTutorial && hooks.isInTutorial();
        if (tutorial && hooks.tutorialServer) {
            mWeb = hooks.tutorialServer(*this);
            if (!mWeb) {
                // No tutorial server to play against: a connection that finally failed.
                std::shared_ptr<Gin13Rummy> keep = shared_from_this();
                // The timeout may quit the table and release the singleton, and the local share
                // above keeps this object alive until the return. Handlers and table music are not
                // set up on this path.
                TryTimeOutCallBack();
                return;
            }
        } else if (hooks.connection) {
            mWeb = hooks.connection(*this);
        } else {
            mWeb = std::make_shared<WebSocketConnect>(this);
        }
    }
    if (mWeb) mWeb->Connect();
    RegistMsgEvents();
    GinControllerUtil::SwapMusic(kTableMusic);
}

void Gin13Rummy::QuitGame() {
    ENGINE_SLOT(Gin13Rummy, QuitGame);
    if (mWeb) mWeb->AsyClose();
    // The screen work runs inside the guard while the release and the lobby message stand after
    // it, so an error caught here does not leave the controller installed.
    GuardedCall(CaughtAs::Error, "leave the 13-card table", [&] {
        UnregistMsgEvents();
        if (GameLobby::HasInstance()) GameLobby::Instance().tableChatDatas.clear();
        UIManager::Instance().CloseAll();
        LobbyUtil::OpenLobbyView();
        GinControllerUtil::SwapMusic(kLobbyMusic);
        if (const Hooks& hooks = GetHooks(); hooks.resetPoolData) hooks.resetPoolData();
        // The table's head pictures and pictures go unless still shown or
        // looked at lately: a session of tables would otherwise keep them all.
        TextureGC::GC(kHeadTextureUseTime);
        AssetManager::UnloadUnusedAssets();
        if (mStage) mStage->EndStage();
    });
    StaticRelease();
    // The release above may have freed this object. The flag is static, so writing it touches no
    // member; anything added below must keep to that.
    mIsInGame = false;
    MsgMgr::Instance().SendMsg(0, eMsg::eEnterLobby);
}

void Gin13Rummy::EnterNewGame() {
    ENGINE_SLOT(Gin13Rummy, EnterNewGame);
    if (!mEnterNewGameAction) return;
    // Runs a copy because the action may be EnterNewGameAction or something that calls it, which
    // clears the member. Without the copy the function object would be destroyed while it runs.
    Action action = mEnterNewGameAction;
    action();
}

void Gin13Rummy::EnterNewGameAction() {
    ENGINE_SLOT(Gin13Rummy, EnterNewGameAction);
    mEnterNewGameAction = nullptr;
    // A new deal gets back its one request for the table's state, see BadServerData.
    mAskedStateThisDeal_ = false;
    ClearGameData();
    EnterGameAction();
}

// Empties what belongs to one deal. The begin info, the chats, the connection and the remaining
// seats stay, so GetTurnTime still answers from the last begin message until a new one replaces
// it.
void Gin13Rummy::ClearGameData() {
    ENGINE_SLOT(Gin13Rummy, ClearGameData);
    ClearLeavedPlayer();
    mCards_.clear();
    mOriCards.clear();
    mRecoverys.clear();
    mPickCardCound = 0;
    ResetPickCache();
    mRivalDiscard.reset();
    mDeclareShowData.reset();
    mRivalPickCard.reset();
    mPickData.reset();
    mAllDropCard.reset();
    mNotifyBeginData.reset();
    mGameOverData.reset();
    mWiner.reset();
    mDropData.reset();
    mTurn.reset();
    mIsMyTurn_ = false;
}

void Gin13Rummy::ClearLeavedPlayer() {
    ENGINE_SLOT(Gin13Rummy, ClearLeavedPlayer);
    // Walks from the end because a removal moves the last seat into the gap, and that seat has
    // then been checked already. With seats A, B, C, D where B and D left, D goes at 3, B goes at
    // 1 and C moves into its place, which leaves A, C.
    for (int i = mWarpPlayers_.Count() - 1; i >= 0; --i) {
        if (mWarpPlayers_[i]->mActionState() == ePlayerActionState::eLeaveTable) mWarpPlayers_.RemoveAt(i);
    }
    // Removal moves the last seat into the gap; the seats keep their order otherwise.
    for (int i = 0; i < mWarpPlayers_.Count(); ++i) {
        mWarpPlayers_[i]->mActionState(ePlayerActionState::eNormal);
        mWarpPlayers_[i]->mWinState = ePlayerWinState::eNone;
    }
}

void Gin13Rummy::EnterGameAction() {
    ENGINE_SLOT(Gin13Rummy, EnterGameAction);
    GinPokeMonoUtil::StaticRelease();
    RotateToLobby();
    const Hooks& hooks = GetHooks();
    // During the tutorial the open windows stay, since the tutorial may be showing its own.
    if (!(hooks.isInTutorial && hooks.isInTutorial())) UIManager::Instance().CloseAll();
    if (mStage) {
        // The running stage is ended before the entry stage starts, so two stages do not overlap.
        mStage->EndStage();
        mStage->PlayStage(static_cast<int32_t>(eGameStage::eEnterGame));
    }
}

void Gin13Rummy::RotateToLobby() {
    ENGINE_SLOT(Gin13Rummy, RotateToLobby);
    GinControllerUtil::RotateToLobby();
}

void Gin13Rummy::AsynCloseWeb() {
    ENGINE_SLOT(Gin13Rummy, AsynCloseWeb);
    if (mWeb) mWeb->AsyClose();
}

// ---- connection owner ----

bool Gin13Rummy::OnReConnect() {
    ENGINE_SLOT(Gin13Rummy, OnReConnect);
    // True means the drop was handled and the table goes on. On false the table counts as left,
    // and BadServerData ignores whatever still arrives.
    if (GinControllerUtil::LinkDropped(LinkHooks())) return true;
    mIsInGame = false;
    return false;
}

eMsgId Gin13Rummy::GetS2CHeart() {
    ENGINE_SLOT(Gin13Rummy, GetS2CHeart);
    return eMsgId::CMD_S2C_GAME_KEEPALIVE;
}

std::string Gin13Rummy::GetHost() {
    ENGINE_SLOT(Gin13Rummy, GetHost);
    const std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo();
    if (!match) {
        // With no match reply there is no address to build; the caller gets an empty string and
        // has to treat it as no host.
        CustomDebug::LogError("failed to address the 13-card table: there is no match reply");
        return {};
    }
    return GinEntryUtil::GameAddress(match->ip(), match->port());
}

void Gin13Rummy::OnConnectSuc() {
    ENGINE_SLOT(Gin13Rummy, OnConnectSuc);
    // The player is null when there is no lobby instance, and the enter request is built with that
    // null.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    game::EnterGame enter = GinControllerUtil::EnterRequest(GinEntryUtil::mMatchInfo(), player);
    SendNetMsg(eMsgId::CMD_C2S_GAME_ENTER, &enter);
}

std::string Gin13Rummy::GetWebUniqueName() {
    ENGINE_SLOT(Gin13Rummy, GetWebUniqueName);
    return "GameWeb_____";
}

void Gin13Rummy::BadServerData(const std::string& what) {
    ENGINE_SLOT(Gin13Rummy, BadServerData, what);
    // Data that arrives after the table was left is ignored, so it cannot start a reconnect.
    if (!mIsInGame) return;
    if (mAskedStateThisDeal_) {
        CustomDebug::LogError("failed to play on: bad server data (" + what + ") again after the state was asked for");
        TryTimeOutCallBack();
        return;
    }
    CustomDebug::LogError("failed to play on: bad server data (" + what + "); asking the server for the table again");
    // Set before the reconnect, so bad data that comes in during it already counts as the second
    // time and leaves the table.
    mAskedStateThisDeal_ = true;
    OnReConnect();
}

void Gin13Rummy::TryTimeOutCallBack() {
    ENGINE_SLOT(Gin13Rummy, TryTimeOutCallBack);
    GinControllerUtil::LinkTimedOut(LinkHooks());
    // The timeout can run the quit call and free this controller, so nothing but the static flag
    // is touched after it.
    mIsInGame = false;
}

// The lambdas hold a bare pointer to the controller, so the result must be used while it lives and
// not be stored. The reconnect call tests the connection when it runs, not when the struct is
// built.
GinControllerUtil::LinkCalls Gin13Rummy::LinkHooks() {
    ENGINE_SLOT(Gin13Rummy, LinkHooks);
    const Hooks& hooks = GetHooks();
    GinControllerUtil::LinkCalls calls;
    calls.isInTutorial = hooks.isInTutorial;
    calls.endTutorial = hooks.endTutorial;
    calls.quit = [this] { QuitGame(); };
    calls.reconnect = [this] {
        if (mWeb) mWeb->ReConnect();
    };
    return calls;
}

void Gin13Rummy::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(Gin13Rummy, SendNetMsg, ms, ob);
    // A message dropped here is neither queued nor logged, so a caller must not count on a reply.
    if (!mWeb || mStopSendMsg) return;
    mWeb->SendMsg(ms, ob);
}

void Gin13Rummy::SendQuit() {
    ENGINE_SLOT(Gin13Rummy, SendQuit);
    game::Quit quit;
    SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
}

// ---- seats ----

std::shared_ptr<WarpPlayer> Gin13Rummy::GetPlayerById(const std::string& id) {
    ENGINE_SLOT(Gin13Rummy, GetPlayerById, id);
    return GinControllerUtil::SeatOf(mWarpPlayers_, id);
}

std::shared_ptr<WarpPlayer> Gin13Rummy::mSelfPlayer() {
    ENGINE_SLOT(Gin13Rummy, mSelfPlayer);
    return GetPlayerById(RoleInfo::Instance().mSelfId());
}

void Gin13Rummy::AddOrFreshPlayer(const std::shared_ptr<WarpPlayer>& seat) {
    ENGINE_SLOT(Gin13Rummy, AddOrFreshPlayer, seat);
    GinControllerUtil::AddOrFreshSeat(mWarpPlayers_, seat);
}

void Gin13Rummy::RebuildWarpPlayer(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    ENGINE_SLOT(Gin13Rummy, RebuildWarpPlayer, players);
    // The list is rebuilt from nothing: code that still holds an old seat keeps a valid object,
    // but one that is no longer at the table.
    mWarpPlayers_.Clear();
    RoleInfo& role = RoleInfo::Instance();
    const common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    for (const game::GamePlayer& player : players) {
        auto seat = std::make_shared<WarpPlayer>();
        seat->mGamePlayer = player;
        // The own seat shows the head picture the lobby knows instead of the one in the server's
        // message.
        if (own && role.isSelfId(player.info().roleid()))
            *seat->mGamePlayer->mutable_info()->mutable_headinfo() = own->headinfo();
        seat->mLostPoint = 0;
        mWarpPlayers_.AddUnique(seat);
    }
    CustomDebug::Log("拥有玩家………………" + std::to_string(mWarpPlayers_.Count()));
    // Sent after the loop so that listeners find the complete list of seats.
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer);
}

// ---- game data ----

std::vector<GinPokeData> Gin13Rummy::GetCards() {
    ENGINE_SLOT(Gin13Rummy, GetCards);
    // Returns a copy, which stays valid when the hand changes; Cards() gives a view of the same
    // list without copying.
    return mCards_;
}

// Reads the same field as GetDiscardCard, so a change to mDiscardCard shows in both.
int32_t Gin13Rummy::GetForceDiscardCard() {
    ENGINE_SLOT(Gin13Rummy, GetForceDiscardCard);
    return mDiscardCard;
}

bool Gin13Rummy::mIsMyTurn() {
    ENGINE_SLOT(Gin13Rummy, mIsMyTurn);
    return mIsMyTurn_;
}

int32_t Gin13Rummy::GetPickCard() {
    ENGINE_SLOT(Gin13Rummy, GetPickCard);
    return mCachePickCard;
}

int32_t Gin13Rummy::GetDiscardCard() {
    ENGINE_SLOT(Gin13Rummy, GetDiscardCard);
    return mDiscardCard;
}

const game::RivalDiscard& Gin13Rummy::GetRivalDiscardCard() {
    ENGINE_SLOT(Gin13Rummy, GetRivalDiscardCard);
    // Before a rival's discard, or after the deal is cleared, the caller gets the shared empty
    // message and reads default fields. A reference to the real one must not be kept across
    // ClearGameData, which destroys it; GetRivalPickCard works the same way.
    return mRivalDiscard ? *mRivalDiscard : game::RivalDiscard::default_instance();
}

const game::RivalPick& Gin13Rummy::GetRivalPickCard() {
    ENGINE_SLOT(Gin13Rummy, GetRivalPickCard);
    return mRivalPickCard ? *mRivalPickCard : game::RivalPick::default_instance();
}

int32_t Gin13Rummy::GetRemainCardNum() {
    ENGINE_SLOT(Gin13Rummy, GetRemainCardNum);
    return mRemainCard;
}

const game::Turn* Gin13Rummy::GetTurnData() {
    ENGINE_SLOT(Gin13Rummy, GetTurnData);
    // Null until a turn message is stored and again after ClearGameData, so callers must test it.
    return mTurn ? &*mTurn : nullptr;
}

int32_t Gin13Rummy::GetTurnTime() {
    ENGINE_SLOT(Gin13Rummy, GetTurnTime);
    // A turn can arrive before any begin info; it then gets the fixed length 18 and a log entry
    // instead of a failure.
    if (!mBeginInfo) {
        CustomDebug::LogError("没有收到mBegininfo的消息，但是已经发了turn的消息");
        return 18;
    }
    return mBeginInfo->turn();
}

int32_t Gin13Rummy::GetPlayerCount() {
    ENGINE_SLOT(Gin13Rummy, GetPlayerCount);
    return GinControllerUtil::SeatedCount(mWarpPlayers_);
}

const std::vector<game::RoomChat>& Gin13Rummy::GetChatData() {
    ENGINE_SLOT(Gin13Rummy, GetChatData);
    return mChats;
}

IndexedSet<std::shared_ptr<WarpPlayer>>& Gin13Rummy::mWarpPlayers() {
    ENGINE_SLOT(Gin13Rummy, mWarpPlayers);
    return mWarpPlayers_;
}

bool Gin13Rummy::isRebuild() {
    ENGINE_SLOT(Gin13Rummy, isRebuild);
    return mIsRebuild;
}

bool Gin13Rummy::isWatcher() {
    ENGINE_SLOT(Gin13Rummy, isWatcher);
    std::shared_ptr<WarpPlayer> self = mSelfPlayer();
    // A player without an own seat, for example before the seats are built, counts as not
    // watching.
    return self && self->mGamePlayer && self->mGamePlayer->info().iswatcher();
}

bool Gin13Rummy::isTurnPickCard() {
    ENGINE_SLOT(Gin13Rummy, isTurnPickCard);
    return isTurnPickCard_;
}

// ---- recovery, function model, global data, rule engine ----

void Gin13Rummy::Recovery() {
    ENGINE_SLOT(Gin13Rummy, Recovery);
    // This clears mRecoverys too, so the modules run below are those registered while the entry
    // stage was being started, not those from Init().
    EnterNewGameAction();
    // The reset has emptied the list; what a module adds while it runs waits for the next recovery.
    std::vector<std::shared_ptr<IGameRecovery>> modules = mRecoverys;
    for (const std::shared_ptr<IGameRecovery>& module : modules) module->Recovery();
}

// Part of the view's function-model interface and empty on purpose of state: the controller's
// set-up is in the Init without arguments.
void Gin13Rummy::Init(game_view* view) {
    ENGINE_SLOT_OVERLOAD(Gin13Rummy, Init, "(game_viewptr)", view);
}

void Gin13Rummy::Close() { ENGINE_SLOT(Gin13Rummy, Close); }

int32_t Gin13Rummy::getGlobalDataKey() {
    ENGINE_SLOT(Gin13Rummy, getGlobalDataKey);
    return static_cast<int32_t>(eGlobalData::eGameData);
}

GinPokeRuleBase* Gin13Rummy::Rules() {
    ENGINE_SLOT(Gin13Rummy, Rules);
    return mRules.get();
}

std::span<const GinPokeData> Gin13Rummy::Cards() const {
    ENGINE_SLOT(Gin13Rummy, Cards);
    // The view points into mCards_ and is invalid once the hand is replaced or grows; use it at
    // once or take GetCards.
    return mCards_;
}

int32_t Gin13Rummy::CurrentJoker() const {
    ENGINE_SLOT(Gin13Rummy, CurrentJoker);
    return mCurrentJoker;
}

}  // namespace poke
