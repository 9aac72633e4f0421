// The handlers that carry the stay at the table: entering, seats arriving and
// leaving, the game announcement, the replay, chat, history, table switches,
// the next round and every way the server ends the stay.
#include <google/protobuf/message.h>

#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetErrorCode.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/MsgBody.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/NoCardsMessageBox.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Random.h"

namespace poke {

namespace {

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// A box with one button; `action` none only closes it.
void OneButtonBox(const char* title, const char* text, const char* button, std::function<void()> action = nullptr) {
    // The title, text and button arrive as localization keys and are looked up when the box opens.
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), std::move(action),
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

void Toast(const std::string& text, float seconds) { TipsMessage::Open(text, seconds); }

// Without the hook the answer is no, so a client with no tutorial installed plays on as normal.
bool InTutorial() {
    const auto& is = Gin13Rummy::GetHooks().isInTutorial;
    return is && is();
}

// Null without a lobby, and callers also test the result for a missing player.
const common::PlayerInfo* OwnPlayer() { return GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr; }

// An empty name stands for a seat without game data, so log lines and toasts need no check of
// their own.
std::string HeadName(const WarpPlayer& seat) {
    return seat.mGamePlayer ? seat.mGamePlayer->info().headinfo().name() : std::string();
}

// The player is copied into the seat, which can therefore outlive the decoded message it came
// from.
std::shared_ptr<WarpPlayer> SeatOf(const game::GamePlayer& player) {
    auto seat = std::make_shared<WarpPlayer>();
    seat->mGamePlayer = player;
    return seat;
}

// Whether the table plays for gems, by the lobby's chosen play method.
bool GemTable() {
    // Without a lobby the table counts as a gold table.
    if (!GameLobby::HasInstance()) return false;
    const PlayMethodType type = GameLobby::Instance().mCurChooseGameType;
    return type == Play_13Gem || type == Play_PoolGem;
}

}  // namespace

// ---- entering and seats ----

void Gin13Rummy::EnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, EnterCallBack, data);
    if (data.errorCode != 0) {
        const int code = data.errorCode;
        // The toast is handed to the lobby to show on entry, because the player is about to leave
        // this view. The code is copied since the message may be gone by then.
        if (GameLobby::HasInstance())
            GameLobby::Instance().AddEnterLobbyAction(
                "gin13EnterError", [code] { Toast(NetErrorCode::GetNetErrorStr(code), 5.f); });
        QuitGame();
        return;
    }
    // The token expires with this controller. The calls below may end the stay, so it is tested
    // after each one before a member is used.
    std::weak_ptr<bool> alive = mAlive_;
    // Only a WebSocket connection gets the game heartbeat. It is added before the body is decoded,
    // so an unreadable reply does not leave the connection without one.
    if (auto* web = dynamic_cast<WebSocketConnect*>(mWeb.get())) web->AddHeart<GameHeart>();
    if (alive.expired()) return;
    std::optional<game::EnterGameRsp> reply = DecodeBody<game::EnterGameRsp>(data, "the enter reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    RebuildWarpPlayer(reply->players());
    if (alive.expired()) return;
    EnterGameAction();
    if (alive.expired()) return;
    if (InTutorial()) Post(eMsg::eRefreshTutorial);
}

void Gin13Rummy::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalEnterCallBack, data);
    std::optional<game::RivalEnter> enter = DecodeBody<game::RivalEnter>(data, "an arriving player");
    if (!enter) return;
    GlobalGameUtil::SaveStr(data, &*enter);
    std::weak_ptr<bool> alive = mAlive_;
    AddOrFreshPlayer(SeatOf(enter->player()));
    // The seat is added during a replay too, but the log line and the greeting are for live
    // arrivals only.
    if (!mIsRebuild) {
        const common::PlayerInfo& info = enter->player().info();
        CustomDebug::LogWarning(info.headinfo().name() + "加入游戏");
        // No greetings to choose from: no bubble rather than a read outside the list.
        if (GameLobby::HasInstance() && !GameLobby::Instance().mEnterContentIdx.empty()) {
            const auto& greetings = GameLobby::Instance().mEnterContentIdx;
            const int index = engine::Random::Range(0, static_cast<int>(greetings.size()));
            // This chat did not come from the server. It is made up here under the newcomer's id
            // so that the normal chat bubble shows a random greeting, and it is not added to
            // mChats.
            game::RoomChat chat;
            chat.set_id(info.roleid());
            chat.set_enummessage(greetings[static_cast<size_t>(index)]);
            Post(eMsg::eShowGameChatPop, chat);
            if (alive.expired()) return;
        }
    }
    Post(eMsg::eFreshPlayer);
}

void Gin13Rummy::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, NotifyBeginCallBack, data);
    std::weak_ptr<bool> alive = mAlive_;
    // Runs before the announcement is decoded, so the change to a new game happens even when the
    // body cannot be read.
    EnterNewGame();
    if (alive.expired()) return;
    std::optional<game::NotifyBegin> notify = DecodeBody<game::NotifyBegin>(data, "the game announcement");
    if (!notify) return;
    mNotifyBeginData = std::move(notify);
    mIsPoolIsPlay = true;
    mIsGin13IsPlay = true;
    GlobalGameUtil::SaveStr(data, &*mNotifyBeginData);
    RoleInfo& role = RoleInfo::Instance();
    const common::PlayerInfo* own = OwnPlayer();
    for (const game::GamePlayer& player : mNotifyBeginData->players()) {
        std::shared_ptr<WarpPlayer> seat = SeatOf(player);
        // The lobby's copy of the player's own head info replaces the one in the message. Other
        // seats keep what the server sent.
        if (own && role.isSelfId(player.info().roleid()))
            *seat->mGamePlayer->mutable_info()->mutable_headinfo() = own->headinfo();
        AddOrFreshPlayer(seat);
    }
    // The flags, the seats and the round are all set before the post, so a listener that reads
    // them sees the new game.
    mRound = mNotifyBeginData->round();
    Post(eMsg::eNotifyGameBegin);
    if (alive.expired()) return;
    Post(eMsg::eFreshPlayer);
}

void Gin13Rummy::GamePlayerPosCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GamePlayerPosCallBack, data);
    std::optional<game::GamePlayerPos> pos = DecodeBody<game::GamePlayerPos>(data, "the own seat");
    if (!pos) return;
    std::shared_ptr<WarpPlayer> self = mSelfPlayer();
    // The position is dropped when the own seat is not known yet, since there is nothing to store
    // it in.
    if (self && self->mGamePlayer) self->mGamePlayer->set_pos(pos->pos());
}

// Handles two cases by id. If the player was removed the stay ends with a box; if a rival left,
// the seat is marked and the table goes on.
void Gin13Rummy::RivalLevelOrKikeCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalLevelOrKikeCallBack, data);
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a leaving player");
    if (!leave) return;
    const common::PlayerInfo* own = OwnPlayer();
    // The id comes from the lobby's player when there is one, and from RoleInfo otherwise.
    const std::string ownId = own ? own->roleid() : RoleInfo::Instance().mSelfId();
    if (leave->id() == ownId) {
        // Removed from the table; the box's button asks to leave a table already left.
        QuitGame();
        OneButtonBox("TIPS_PRIVATE_TABLE_5", "TIPS_PRIVATE_TABLE_6", "SHARED_18", [] {
            // The button may be pressed long after this controller is gone, so the instance is
            // looked up at that moment and not captured.
            if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().SendQuit();
        });
        return;
    }
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(leave->id());
    if (!seat) {
        CustomDebug::LogError("在当前的player当中没有对应的玩家X：" + leave->id());
        return;
    }
    // The seat is not removed here. It is marked as having left and lost, and mMisc keeps the
    // points it lost.
    seat->mActionState(ePlayerActionState::eLeaveTable);
    seat->mWinState = ePlayerWinState::eFail;
    seat->mMisc = leave->lost_point();
    // A replay repeats old departures, so they update the seat without a toast.
    if (!mIsRebuild) {
        CustomDebug::LogWarning(HeadName(*seat) + "退出游戏");
        Toast(CompositeFormat(Localization::GetStr("SHARED_37"), {HeadName(*seat)}), 1.f);
    }
    Post(eMsg::ePlayerLevelGame, leave->id());
}

// ---- replay ----

void Gin13Rummy::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    // Plays the stored game back through the handlers. Other handlers read mIsRebuild to leave out
    // greetings, departure toasts, automatic picks and group uploads while it runs.
    ENGINE_SLOT(Gin13Rummy, ReConnectGamePlayCallBack, data);
    std::shared_ptr<const IRebuildFilter> filter = std::make_shared<NormalFilter>();
    // A watcher's filter wraps the normal one and does not replace it, so it is built with the
    // normal filter as its base.
    if (isWatcher()) filter = std::make_shared<WatcherFilter>(filter);
    std::weak_ptr<bool> alive = mAlive_;
    // A replayed message can end the stay, so the hand is looked up again at each call and comes
    // back null once the controller is gone.
    auto hand = [alive]() -> ICardOperator* {
        return alive.expired() || !Gin13Rummy::HasInstance() ? nullptr : &Gin13Rummy::Instance();
    };
    GinControllerUtil::ReplayGame(data, mStopSendMsg, mIsRebuild, "gin13rumm", *filter, hand,
                                  "replay the 13-card game");
}

// ---- chat ----

void Gin13Rummy::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, GameChatCallBack, data);
    std::optional<game::RoomChat> chat = DecodeBody<game::RoomChat>(data, "a table chat");
    if (!chat) return;
    std::weak_ptr<bool> alive = mAlive_;
    // The oldest entry goes before the new one is added, so a list that has reached kChatKeep
    // stays at that length.
    if (mChats.size() >= static_cast<size_t>(kChatKeep)) mChats.erase(mChats.begin());
    mChats.push_back(*chat);
    Post(eMsg::eShowGameChatPop, *chat);
    // A chat without text, such as a preset greeting, ends with the bubble. Only typed text goes
    // on to the table message and the unread mark.
    if (alive.expired() || chat->messagecontext().empty()) return;
    std::shared_ptr<WarpPlayer> seat = GetPlayerById(chat->id());
    if (!seat) return;
    // The text goes on as the player wrote it; whoever shows it escapes it.
    Post(eMsg::eRadioTableMsg, globalChatDataItem{chat->id(), HeadName(*seat), chat->messagecontext()});
    if (alive.expired()) return;
    // The hook takes over the unread mark when it is installed; the event is the fallback, so only
    // one of the two fires.
    if (const auto& unread = GetHooks().addGameChat) unread();
    else Post(eMsg::eGameChatInput);
}

void Gin13Rummy::EmojiCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, EmojiCallBack, data);
    std::optional<game::DynamicChat> emoji = DecodeBody<game::DynamicChat>(data, "an emoji");
    if (!emoji) return;
    Post(eMsg::eGameEmoji, *emoji);
}

void Gin13Rummy::NoCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, NoCardCallBack, data);
    // The box can be missing when there is no view to hold it. The notice is then only logged.
    if (NoCardsMessageBox* box = NoCardsMessageBox::Instance()) box->Show();
    else CustomDebug::LogWarning("failed to show the no-cards notice: there is no top view");
}

// ---- rounds and tables ----

void Gin13Rummy::PreRoundHistoryCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PreRoundHistoryCallBack, data);
    std::optional<game::PreRoundHistoryRsp> history = DecodeBody<game::PreRoundHistoryRsp>(data, "the last round");
    if (!history) return;
    // The server answers even when there is no finished round to show, and the player gets a toast
    // in place of an empty board.
    if (!history->havedata()) {
        Toast(Localization::GetStr("TIPS_PJ_007"), 5.f);
        return;
    }
    if (const auto& open = GetHooks().openRoundHistory) open(history->gameover());
    else CustomDebug::LogWarning("failed to show the last round: no settlement board is installed");
}

void Gin13Rummy::PrepareNextRoundCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PrepareNextRoundCallBack, data);
    GameLobby* lobby = GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr;
    const bool master = lobby && lobby->mPrivateGameState == ePrivateGameState::PrivateMaster;
    // Only a private table's host can run out of room time. A host with 1 left goes on to the next
    // round, with 0 the stay ends below. Testing master first also keeps a null lobby from being
    // dereferenced.
    if (!master || lobby->PrivateRoomTime() > 0) {
        std::optional<game::PrepareNextRound> next = DecodeBody<game::PrepareNextRound>(data, "the next round");
        if (!next) return;
        std::weak_ptr<bool> alive = mAlive_;
        // The seats are rebuilt from the message before EnterNewGame, which then starts with the
        // new round's players.
        RebuildWarpPlayer(next->players());
        if (alive.expired()) return;
        EnterNewGame();
        return;
    }
    // A private table's host whose room time is used up.
    SendQuit();
    QuitGame();
    OneButtonBox("TIPS_PRIVATE_TABLE_3", "TIPS_PRIVATE_TABLE_4", "SHARED_5");
}

void Gin13Rummy::SwitchTableCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, SwitchTableCallBack, data);
    // A true result means the helper has dealt with a refused switch. The player then stays at the
    // old table with its state unchanged here.
    if (GlobalGameUtil::SwitchTableErrorHandle(data)) return;
    std::optional<game::SwitchTableRsp> reply = DecodeBody<game::SwitchTableRsp>(data, "the table switch");
    if (!reply) return;
    // A new table starts without picks, so GetDropLostPoint gives 20 again and not the 40 of the
    // game left behind.
    mPickCardCound = 0;
    // Stays false until NotifyBeginCallBack announces a game at the new table.
    mIsGin13IsPlay = false;
    // The stored match has to name the new game, or later readers of it would still refer to the
    // old table.
    if (std::optional<role::MatchRsp>& match = GinEntryUtil::mMatchInfo()) match->set_gameid(reply->gameid());
    std::weak_ptr<bool> alive = mAlive_;
    RebuildWarpPlayer(reply->game_data().players());
    if (alive.expired()) return;
    EnterNewGame();
}

void Gin13Rummy::SwitchTableNoMoney(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, SwitchTableNoMoney, data);
    std::optional<game::SwitchTableMoneystat> stat = DecodeBody<game::SwitchTableMoneystat>(data, "the switch refusal");
    // Only a state of 0 brings up the toast. Other values and an unreadable body pass without a
    // word.
    if (stat && stat->moneystat() == 0) Toast(Localization::GetStr("EXIT_tips_4"), 5.f);
}

// ---- leaving the table ----

void Gin13Rummy::QuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, QuitCallBack, data);
    QuitGame();
}

void Gin13Rummy::RivalQuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, RivalQuitCallBack, data);
    // Seats leave through the leave and kick messages; this one carries nothing more.
}

// The player is taken off the table without a SendQuit, unlike in MatchTimeOut and
// PrivateMasterLeave. The box's button only closes it.
void Gin13Rummy::TurnTimeOutCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, TurnTimeOutCallBack, data);
    QuitGame();
    OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_2", "SHARED_1");
}

// The reason is shown as a toast in the lobby, queued before QuitGame, and not as a box over the
// table.
void Gin13Rummy::MatchTimeOut(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, MatchTimeOut, data);
    if (GameLobby::HasInstance())
        GameLobby::Instance().AddEnterLobbyAction(
            "match_time_out", [] { Toast(Localization::GetStr("REAL_LOBBY_3"), 5.f); });
    mRoomLive = false;
    // The quit request goes out before the local quit.
    SendQuit();
    QuitGame();
}

void Gin13Rummy::PrivateMasterLeave(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, PrivateMasterLeave, data);
    mRoomLive = false;
    SendQuit();
    QuitGame();
    OneButtonBox("TIPS_PRIVATE_TABLE_1", "TIPS_PRIVATE_TABLE_2", "SHARED_18");
}

void Gin13Rummy::DismissTable(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, DismissTable, data);
    QuitGame();
    // The table is already left when the box opens, so its button does not use this controller. It
    // opens the daily prize view and logs a failure.
    OneButtonBox("SHARED_22", "PRIX_TIPS_20", "PRIX_TIPS_21", [] {
        auto opened = UIManager::Instance().OpenView("dailyPrix_view1");
        if (!opened) CustomDebug::LogWarning("failed to open dailyPrix_view1: " + opened.error().message);
    });
}

void Gin13Rummy::MaintainCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, MaintainCallBack, data);
    // The helper decides when to run the action, so the action looks the instance up again and
    // does nothing if the stay has already ended.
    GlobalGameUtil::ServerMaintainHandle(data, [] {
        if (Gin13Rummy::HasInstance()) Gin13Rummy::Instance().QuitGame();
    });
}

void Gin13Rummy::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, NoEnoughMoneyCallBack, data);
    QuitGame();
    // The kind of table is read from the lobby, not from this controller, so it can still be asked
    // for after QuitGame.
    const bool gem = GemTable();
    CustomDebug::LogWarning("金币不足被踢_CMD_S2C_GAME_NO_ENOUGH_MONEY : ");
    // At a gold table the button only closes the box. At a gem table it leads to a place to buy
    // more.
    if (!gem) {
        OneButtonBox("TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16");
        return;
    }
    OneButtonBox("TIPS_LACK_GOLD_1", "TIPS_LACK_GEM_2", "BUY_L_05", [] {
        // The lobby's flag is read when the button is pressed, not when the box opens. If it is
        // set the store view opens, otherwise the wallet hook is used.
        if (GameLobby::HasInstance() && GameLobby::Instance().mIsRemandCase) {
            auto opened = UIManager::Instance().OpenView("store_view", false, {1});
            if (!opened) CustomDebug::LogWarning("failed to open store_view: " + opened.error().message);
            return;
        }
        if (const auto& wallet = Gin13Rummy::GetHooks().openWallet) wallet();
        else CustomDebug::LogWarning("failed to open the wallet: no wallet is installed");
    });
}

// ---- player account ----

void Gin13Rummy::UpdatePlayerGolds(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, UpdatePlayerGolds, data);
    std::optional<game::GoldCoinChange> change = DecodeBody<game::GoldCoinChange>(data, "a gold change");
    // Changes to other players' gold are ignored here, as only the own account in the lobby is
    // updated.
    if (!change || !RoleInfo::Instance().isSelfId(change->role())) return;
    common::PlayerInfo* own = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!own) return;
    // The message carries the new total, not a difference. With 500 held and 300 in the message
    // the player has 300 afterwards.
    own->set_gold(change->gold());
    Post(eMsg::eBuyGoldSuc, 0);
}

void Gin13Rummy::UpdateSeasonInfo(const S2CMsgData& data) {
    ENGINE_SLOT(Gin13Rummy, UpdateSeasonInfo, data);
    std::optional<game::SeasonInfoUpdateData> season = DecodeBody<game::SeasonInfoUpdateData>(data, "a season update");
    if (!season) return;
    const game::SeasonUpdateItem& last = season->lastitem();
    const game::SeasonUpdateItem& now = season->nowitem();
    // An update that changes neither the index nor the score is dropped. Index 4 with 120 points
    // on both sides stops here, while a move to index 5 with the same 120 points is passed on.
    if (last.index() == now.index() && last.inttergralscore() == now.inttergralscore()) return;
    if (const auto& update = GetHooks().seasonRankUpdate) update(*season);
}

}  // namespace poke
