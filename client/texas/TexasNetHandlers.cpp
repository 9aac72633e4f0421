// The hold'em server messages: each handler decodes its body and takes it
// into the hand's data, the table events, the bus and the stages.
#include <google/protobuf/message.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/WebSocketConnect.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/MsgBody.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasHelper.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasWeb.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "game.pb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Server amounts are added up wide and kept within 32 bits.
int32_t Clamp32(int64_t v) {
    // Callers do the sum in int64_t first, so an overflow stops at the limit instead of wrapping:
    // 2147483647 + 100 arrives here as 2147483747 and leaves as 2147483647.
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The payload travels as std::any, so a listener must cast to exactly the type passed in; a call
// without one sends an empty any.
void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The parameter fixes the payload type as int32_t, whatever type the stage constant has, and
// listeners have to cast to that.
void PlayStage(int32_t stage) { Post(eMsg::ePlayStage, stage); }

// The head refresh request, then the refresh.
void Fresh(int32_t uiPos, int32_t mask) {
    // The event below carries no payload, so the hook has to hand over the position and mask
    // first. An unset hook is skipped and the event still goes out.
    if (const auto& request = TexasNetSystem::GetHooks().freshRequest) request(uiPos, mask);
    Post(eMsg::eFreshPlayer);
}

// Held for the handler: a handler may replace the hand it belongs to.
std::shared_ptr<TexasData> Table(const char* what) {
    // A null return has already been logged here, so callers just leave. The returned pointer
    // shares ownership, which keeps the hand alive until the handler ends even if a step inside it
    // installs another one.
    std::shared_ptr<TexasData> data = TexasDataUtil::Shared();
    if (!data) CustomDebug::LogError(std::string("failed to ") + what + ": there is no hold'em table data");
    return data;
}

// Writes the listed players one by one and takes nobody away: a seat missing from the list is not
// cleared by this loop.
void SeatAll(TexasData& data, const google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    for (const game::GamePlayer& p : players) data.mPlayer.SetPlayer(TexasHelper::FreshPlayer(p));
}

// The common error text waits for the lobby, as every way off the table with a toast does.
void QueueErrorToast(int32_t code) {
    // Without a lobby instance there is nowhere to queue the text, so it is dropped. The lambda
    // below copies the code because it runs after the handler has returned.
    if (!GameLobby::HasInstance()) return;
    GameLobby::Instance().AddEnterLobbyAction(TexasNetSystem::kEnterErrorAction,
                                              [code] { GlobalGameUtil::ShowCommonError(code); });
}

// Maps a turn state to its sound, with 0 meaning silence. Bet asks for it just for states it
// worked out itself, so the blinds make no sound through this path.
int32_t BetSound(int32_t state) {
    switch (state) {
        case TexasPlayerData::eAllIn: return TexasNetSystem::kAllInSound;
        case TexasPlayerData::eCall:
        case TexasPlayerData::eAdd: return TexasNetSystem::kBetSound;
        case TexasPlayerData::eFold: return TexasNetSystem::kFoldSound;
        case TexasPlayerData::eCheck: return TexasNetSystem::kCheckSound;
        default: return 0;
    }
}

}  // namespace

// ---- bet bookkeeping ----

bool TexasNetSystem::Bet(const std::string& id, int32_t bet, int32_t state) {
    ENGINE_SLOT(TexasNetSystem, Bet, id, bet, state);
    std::shared_ptr<TexasData> data = Table("book a hold'em bet");
    if (!data) return false;
    // Failing here leaves the hand's numbers untouched, and the false result tells RaiseCallBack
    // to skip its refresh and follow-up actions.
    TexasPlayerRecord seat = data->mPlayer.GetPlayerDataById(id);
    if (!seat) {
        CustomDebug::LogError("failed to book a hold'em bet: " + id + " has no seat");
        return false;
    }
    // The highest bet before this one is what the new total is judged against when choosing
    // between call and raise.
    const int32_t before = data->mTurnMaxBet;
    // The amount is an increment, not a total: a seat with 50 already in that sends 50 stands at
    // 100, and the same 50 leaves its coins.
    seat->mTurnBet = Clamp32(int64_t{seat->mTurnBet} + bet);
    seat->mCoins = Clamp32(int64_t{seat->mCoins} - bet);
    const int32_t t = seat->mTurnBet;
    // Any state but -1 is taken as given, as for blinds, and the highest bet is set to the amount
    // outright. With -1 the state is derived from the new total and the coins left.
    if (state != -1) {
        seat->mTurnState = state;
        data->mTurnMaxBet = bet;
    } else {
        // The order of these tests decides the state. Zero comes first, so a seat with nothing in
        // and no coins checks rather than going all-in; all-in comes before call and raise, so
        // spending the last coin wins over both. With a highest bet of 100, a total of 100 is a
        // call and 300 a raise. A total below the highest bet with coins left keeps the earlier
        // state.
        if (t == 0) {
            seat->mTurnState = TexasPlayerData::eCheck;
        } else if (seat->mCoins == 0) {
            // All-in is recorded twice: as the latest action and as the seat's standing in the
            // hand.
            seat->mTurnState = TexasPlayerData::eAllIn;
            seat->mPlayerGameState = TexasPlayerData::eGameAllIn;
        } else if (t == before) {
            seat->mTurnState = TexasPlayerData::eCall;
        } else if (t > before) {
            seat->mTurnState = TexasPlayerData::eAdd;
        }
        if (const int32_t sound = BetSound(seat->mTurnState); sound != 0) TexasHelper::PlayOneShotAudio(sound);
    }
    // Must run before the highest bet is raised, or the difference would be zero. Going from 100
    // to 300 gives a minimum raise of 200; a later raise to 400 adds just 100, so 200 stays. A
    // short all-in gives a negative difference and changes nothing.
    data->mTurnMinAddBet = std::max(data->mTurnMinAddBet, Clamp32(int64_t{t} - data->mTurnMaxBet));
    data->mTurnMaxBet = std::max(data->mTurnMaxBet, t);
    CustomDebug::Log("....................." + id + ": bet " + std::to_string(t) +
                     ",state:" + TexasPlayerData::GetStateName(seat->mTurnState));
    return true;
}

void TexasNetSystem::BlindBet(const std::string& id, int32_t bet, int32_t state) {
    ENGINE_SLOT(TexasNetSystem, BlindBet, id, bet, state);
    std::shared_ptr<TexasData> data = Table("book a hold'em blind");
    if (!data) return;
    TexasPlayerRecord seat = data->mPlayer.GetPlayerDataById(id);
    if (!seat) {
        CustomDebug::LogError("failed to book a hold'em blind: no seat is in play for it");
        return;
    }
    // The view may be absent; the blind is then still booked, and the seat keeps the turn object
    // it had.
    if (ITexasTableView* view = data->View())
        seat->mTurnUi = engine::Handle<engine::GameObject>(view->GetTurnState(data->mPlayer.GetUiPosById(id)));
    // Passing an explicit state makes Bet skip its own choice of state and the sound.
    Bet(id, bet, state);
}

void TexasNetSystem::HideDeskCard(const std::string& id) {
    ENGINE_SLOT(TexasNetSystem, HideDeskCard, id);
    std::shared_ptr<TexasData> data = Table("take a hold'em leaver's cards away");
    if (!data) return;
    const int32_t seat = data->mPlayer.GetUiPosById(id);
    // A negative position means the id holds no seat, so there are no cards to take away.
    if (seat < 0) return;
    const int32_t pos = eTexasActionPos::GetDealActionPos(seat);
    // Whatever is filed for this seat's deal position is run before the new animation starts, so
    // the two do not work on the same cards. The new animation's stop is then filed under the same
    // name and position, for the end of the hand to find.
    SingleActionCallUtil::DoAction(data->mSingelAction, eTexasActionName::eGameOver, pos);
    engine::Sequence fly = TexasHelper::DoDropDealCard(seat);
    data->mSingelAction.AddAction(eTexasActionName::eGameOver, pos, [fly] { fly.Kill(false); });
}

// ---- entering and seats ----

void TexasNetSystem::GameEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, GameEnterCallBack, data);
    if (data.errorCode != 0) {
        // Leaving at once, with the reason waiting in the lobby, beats three silent connect time-outs.
        CustomDebug::LogError("failed to enter the hold'em table: error code " + std::to_string(data.errorCode));
        // Queued before quitting, so the text is already waiting when the lobby comes up.
        QueueErrorToast(data.errorCode);
        QuitTable();
        return;
    }
    std::optional<game::EnterGameRsp> reply = DecodeBody<game::EnterGameRsp>(data, "the hold'em enter reply");
    if (!reply) return;
    std::shared_ptr<TexasData> table = Table("seat the hold'em table");
    if (!table) return;
    // Reported after the reply has decoded and the table exists, so an error code or a malformed
    // body does not count as a successful connection.
    NetReconnectControl::Instance().ConnectSuc(TexasWeb::kUniqueName);
    SeatAll(*table, reply->players());
    // The cast gives null when there is no connection or it is of another kind, and then no
    // heartbeat is added.
    if (auto* socket = dynamic_cast<WebSocketConnect*>(NetMgr::Instance().GetGameWeb().get()))
        socket->AddHeart<GameHeart>();
    Fresh(eTexasFresh::kAll, eTexasFresh::kSeat);
}

void TexasNetSystem::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, RivalEnterCallBack, data);
    std::optional<game::RivalEnter> enter = DecodeBody<game::RivalEnter>(data, "a hold'em seat filled");
    if (!enter) return;
    std::shared_ptr<TexasData> table = Table("seat a hold'em rival");
    if (!table) return;
    // The player must be seated before the position lookup on the next line, which goes by role
    // id.
    table->mPlayer.SetPlayer(TexasHelper::FreshPlayer(enter->player()));
    Fresh(table->mPlayer.GetUiPosById(enter->player().info().roleid()), eTexasFresh::kSeat);
}

void TexasNetSystem::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, NotifyBeginCallBack, data);
    std::optional<game::NotifyBegin> notice = DecodeBody<game::NotifyBegin>(data, "the hold'em hand notice");
    if (!notice) return;
    std::shared_ptr<TexasData> table = Table("announce a hold'em hand");
    if (!table) return;
    table->mGameId = notice->gameid();
    table->countDown = notice->countdown();
    // This value is the big blind of the coming deal; GameBeginCallBack posts it whole for one
    // seat and halved for the other.
    table->oneBet = notice->point2gold();
    table->round = notice->round();
    SeatAll(*table, notice->players());
    // Fresh is not used here because the eNotifyBegin actions have to run between the refresh
    // request and the refresh event.
    if (const auto& request = GetHooks().freshRequest) request(eTexasFresh::kAll, eTexasFresh::kSeat);
    TexasHelper::DoAllAction(eTexasActionName::eNotifyBegin);
    Post(eMsg::eFreshPlayer);
}

void TexasNetSystem::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, GameBeginCallBack, data);
    std::optional<game::Begin> begin = DecodeBody<game::Begin>(data, "the hold'em deal");
    if (!begin) return;
    std::shared_ptr<TexasData> table = Table("deal a hold'em hand");
    if (!table) return;
    table->mTurnTime = begin->turn();
    // Hole cards are taken just for an own seat that is playing this hand. A seat in another
    // state, or no own seat, skips this and the blinds are still posted.
    if (TexasPlayerRecord self = table->GetSelfPlayer(); self && self->mPlayerGameState == TexasPlayerData::eGamePlay) {
        // A deal with fewer than two cards is logged and leaves the own cards as they were; the
        // hand goes on from there.
        if (begin->cards_size() >= 2)
            self->mTurnCards = std::array<int32_t, 2>{begin->cards(0), begin->cards(1)};
        else
            CustomDebug::LogError("failed to take the own hole cards: the deal has " +
                                  std::to_string(begin->cards_size()) + " of them");
    }
    // The blinds are found by walking on from the dealer: the next valid id is the small blind and
    // the one after it the big blind.
    table->mDealerId = begin->bankerid();
    const std::string small = table->mPlayer.GetNextValidId(table->mDealerId);
    const std::string big = table->mPlayer.GetNextValidId(small);
    // oneBet / 2 truncates toward zero, as the small blind does.
    BlindBet(small, table->oneBet / 2, TexasPlayerData::eLBlind);
    // The big blind has to come second, because Bet overwrites the highest bet for a given state.
    // With oneBet 100 the order 50, 100 leaves 100; the reverse would leave 50, and a call would
    // be measured against that.
    BlindBet(big, table->oneBet, TexasPlayerData::eMBlind);
    TexasHelper::DoAllAction(eTexasActionName::eGameBegin);
    PlayStage(eTexasStage::eDealingCard);
}

// ---- streets ----

void TexasNetSystem::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, TurnCallBack, data);
    std::optional<game::Turn> turn = DecodeBody<game::Turn>(data, "a hold'em turn");
    if (!turn) return;
    std::shared_ptr<TexasData> table = Table("move the hold'em turn");
    if (!table) return;
    // The street's opening actions run ahead of the turn's own while the flag is down. This
    // handler does not set the flag itself.
    if (!table->mIsBigTurnBegin) TexasHelper::DoAllAction(eTexasActionName::eBigTurnBegin);
    // Stored before the refresh and the turn actions, so both find the new player on turn.
    table->mTurnId = turn->id();
    Fresh(table->mPlayer.GetUiPosById(turn->id()), eTexasFresh::kTurnMarker);
    TexasHelper::DoAllAction(eTexasActionName::eTurnBegin);
}

void TexasNetSystem::RaiseCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, RaiseCallBack, data);
    std::optional<game::RetRaise> raise = DecodeBody<game::RetRaise>(data, "a hold'em bet");
    if (!raise) return;
    std::shared_ptr<TexasData> table = Table("book a hold'em bet");
    if (!table) return;
    // The -1 has Bet derive check, call, raise or all-in from the amount. An unknown role stops
    // here, after Bet has logged it.
    if (!Bet(raise->role(), raise->gold(), -1)) return;
    Fresh(table->mPlayer.GetUiPosById(raise->role()), eTexasFresh::kSeat);
    TexasHelper::DoAllAction(eTexasActionName::eServerTurnBetDown);
}

void TexasNetSystem::DrawCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, DrawCardCallBack, data);
    std::optional<game::DrawCard> draw = DecodeBody<game::DrawCard>(data, "the hold'em desk cards");
    if (!draw) return;
    std::shared_ptr<TexasData> table = Table("show the hold'em desk cards");
    if (!table) return;
    // A new street starts with nothing to match, so the first seat total above zero counts as a
    // raise, not a call.
    table->mTurnMaxBet = 0;
    // The cards are added before the street's closing actions and the stage, so the stage that
    // shows them finds them in the hand.
    table->AddDeskCards({draw->cards().begin(), draw->cards().end()});
    TexasHelper::DoAllAction(eTexasActionName::eBigTurnEnd);
    PlayStage(eTexasStage::eShowDeskCard);
}

void TexasNetSystem::GameSettleCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, GameSettleCallBack, data);
    std::optional<game::TexasOver> over = DecodeBody<game::TexasOver>(data, "the hold'em settlement");
    if (!over) return;
    std::shared_ptr<TexasData> table = Table("settle the hold'em hand");
    if (!table) return;
    table->mTurnMaxBet = 0;
    // The settlement is moved into the hand, so the local message must not be read after this
    // line.
    table->mServerOverData = std::move(*over);
    // Nobody is on turn once the hand settles, and clearing the id first lets the actions below
    // see that. They close the street before they settle the hand.
    table->mTurnId.clear();
    TexasHelper::DoAllAction(eTexasActionName::eBigTurnEnd);
    TexasHelper::DoAllAction(eTexasActionName::eGameSettle);
    PlayStage(eTexasStage::eSettlement);
}

void TexasNetSystem::DropCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, DropCardCallBack, data);
    (void)data;
    std::shared_ptr<TexasData> table = Table("fold the own hold'em hand");
    if (!table) return;
    // The message body is not read: its arrival alone means the own seat has folded. Without an
    // own seat the marks are skipped, but the closing actions below still run.
    if (TexasPlayerRecord self = table->GetSelfPlayer()) {
        self->mPlayerGameState = TexasPlayerData::eGameFold;
        self->mTurnState = TexasPlayerData::eFold;
        Fresh(table->mPlayer.GetUiPosById(self->mId), eTexasFresh::kStateMarks);
    }
    TexasHelper::DoAllAction(eTexasActionName::eServerTurnBetDown);
}

void TexasNetSystem::RivalDropCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, RivalDropCallBack, data);
    std::optional<game::RivalDroped> drop = DecodeBody<game::RivalDroped>(data, "a hold'em fold");
    if (!drop) return;
    std::shared_ptr<TexasData> table = Table("fold a hold'em rival");
    if (!table) return;
    TexasPlayerRecord seat = table->mPlayer.GetPlayerDataById(drop->id());
    // A fold for an id without a seat is ignored without a log line.
    if (!seat) return;
    seat->mPlayerGameState = TexasPlayerData::eGameFold;
    seat->mTurnState = TexasPlayerData::eFold;
    Fresh(table->mPlayer.GetUiPosById(drop->id()), eTexasFresh::kStateMarks);
}

void TexasNetSystem::RivalLevalCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, RivalLevalCallBack, data);
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a hold'em seat emptied");
    if (!leave) return;
    std::shared_ptr<TexasData> table = Table("empty a hold'em seat");
    if (!table) return;
    // Looked up while the seat still exists, since the refresh at the end needs the position after
    // the player has been removed.
    const int32_t seat = table->mPlayer.GetUiPosById(leave->id());
    if (seat < 0) {
        // The match info may be empty, in which case the log shows 0 as the game id.
        const auto& match = GinEntryUtil::mMatchInfo();
        CustomDebug::LogError("桌子" + std::to_string(match ? match->gameid() : 0) + ",没有对应的id:" + leave->id() +
                              "离开桌子");
        return;
    }
    // Has to precede RemovePlayer, because it finds the seat by the same id and does nothing once
    // that is gone.
    HideDeskCard(leave->id());
    table->mPlayer.RemovePlayer(leave->id());
    Fresh(seat, eTexasFresh::kLeft);
}

// ---- chat, emoji, trusteeship, auto buy-in, gold ----

void TexasNetSystem::ChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, ChatCallBack, data);
    std::optional<game::RoomChat> chat = DecodeBody<game::RoomChat>(data, "a hold'em table chat");
    if (!chat) return;
    // The pop-up is posted for each decoded chat. The radio message and the red point below also
    // need a non-empty text and a seated sender.
    Post(eMsg::eShowGameChatPop, *chat);
    if (chat->messagecontext().empty()) return;
    const TexasData* table = TexasDataUtil::mData();
    TexasPlayerRecord seat = table ? table->mPlayer.GetPlayerDataById(chat->id()) : nullptr;
    if (!seat) return;
    globalChatDataItem item;
    item.name = seat->mServerData.info().headinfo().name();
    item.id = chat->id();
    item.content = chat->messagecontext();
    Post(eMsg::eRadioTableMsg, item);
    ChatRedPoint::Instance().AddGameChat();
}

void TexasNetSystem::EmojiCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, EmojiCallBack, data);
    std::optional<game::DynamicChat> emoji = DecodeBody<game::DynamicChat>(data, "a hold'em emoji");
    // Needs no table data: the decoded message goes straight to the listeners, and a body that
    // fails to decode posts nothing.
    if (emoji) Post(eMsg::eGameEmoji, *emoji);
}

void TexasNetSystem::TrusteeShipCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, TrusteeShipCallBack, data);
    std::optional<game::S2CChangeTrusteeShip> change =
        DecodeBody<game::S2CChangeTrusteeShip>(data, "a hold'em trusteeship change");
    if (!change) return;
    std::shared_ptr<TexasData> table = Table("change a hold'em trusteeship");
    if (!table) return;
    TexasPlayerRecord seat = table->mPlayer.GetPlayerDataById(change->roleid());
    if (!seat) return;
    // The robot mark follows the message both ways, so the same handler turns trusteeship on and
    // off.
    seat->mIsRobot = change->state();
    Fresh(table->mPlayer.GetUiPosById(change->roleid()), eTexasFresh::kTrusteeship);
}

void TexasNetSystem::AutoBuyInCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, AutoBuyInCallBack, data);
    std::optional<game::S2CTexasAutoBuyGold> state =
        DecodeBody<game::S2CTexasAutoBuyGold>(data, "the hold'em auto buy-in state");
    if (!state) return;
    std::shared_ptr<TexasData> table = Table("store the hold'em auto buy-in state");
    if (!table) return;
    // The whole reply is kept, not single fields, and stored before the actions so that they read
    // the new state.
    table->mAutoBuyIn = *state;
    TexasHelper::DoAllAction(eTexasActionName::eAutoBuyIn);
}

void TexasNetSystem::UpdatePlayerGolds(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, UpdatePlayerGolds, data);
    std::optional<game::GoldCoinChange> change = DecodeBody<game::GoldCoinChange>(data, "a hold'em gold change");
    if (!change) return;
    std::shared_ptr<TexasData> table = Table("change the own hold'em gold");
    // Gold changes of other roles are ignored.
    if (!table || change->role() != table->mSelfId) return;
    TexasPlayerRecord self = table->GetSelfPlayer();
    if (!self) return;
    // The amount is the new total, not a difference. It goes into the server record and leaves
    // mCoins, the stack that Bet draws from, alone.
    self->mServerData.mutable_info()->mutable_headinfo()->set_gold(change->gold());
    Post(eMsg::eFreshPlayer);
    CustomDebug::LogWarning("CMD_S2C_GAME_GOLD_COIN_CHANGE" + GlobalGameUtil::GetJsonStr(*change));
}

// ---- replay ----

void TexasNetSystem::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, ReConnectGamePlayCallBack, data);
    // The replay holds this hand to its end, also when a replayed next hand replaces it.
    std::shared_ptr<TexasData> table = Table("replay the hold'em hand");
    if (!table) return;
    NormalFilter filter;
    // The lambda takes the message, the filter and the table by reference, so it has to finish
    // before this handler returns.
    GuardedCall(CaughtAs::Error, "replay the hold'em hand", [&] {
        ReBuildGameUtil::ReBuildGame(data, mStopSendMsg_, table->mRebuildGame, kRebuildName, filter, {});
    });
}

// ---- the ways off the table and on to the next ----

void TexasNetSystem::CommonPromptCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, CommonPromptCallBack, data);
    std::optional<common::CommonPrompt> prompt = DecodeBody<common::CommonPrompt>(data, "a hold'em prompt");
    if (!prompt) return;
    // Lack of money has its own way out, shared with NoEnoughMoneyCallBack; other prompt numbers
    // queue their text and leave the table.
    if (prompt->promptno() == kNoMoneyPrompt) {
        NoEnoughMoneyAction();
        return;
    }
    // The prompt's own number names its text: the frame's code is always 0 here.
    QueueErrorToast(prompt->promptno());
    QuitTable();
}

void TexasNetSystem::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, NoEnoughMoneyCallBack, data);
    (void)data;
    NoEnoughMoneyAction();
}

void TexasNetSystem::TrusteeshipQuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, TrusteeshipQuitCallBack, data);
    (void)data;
    if (GameLobby::HasInstance()) {
        // The texts are looked up when the lobby runs this action, not when it is queued.
        GameLobby::Instance().AddEnterLobbyAction(kTrusteeshipQuitAction, [] {
            UIManager::Instance().OpenMessageBox(Localization::GetStr("OVERTIME_tips_1"),
                                                 Localization::GetStr("OVERTIME_tips_2"), [] {},
                                                 Localization::GetStr("SHARED_1"), nullptr, "", nullptr);
        });
    }
    QuitTable();
}

void TexasNetSystem::NextRoundCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, NextRoundCallBack, data);
    std::optional<game::PrepareNextRound> next = DecodeBody<game::PrepareNextRound>(data, "the next hold'em hand");
    if (!next) return;
    std::shared_ptr<TexasData> table = Table("start the next hold'em hand");
    if (!table) return;
    // The old hand's game-over actions run before the next hand is entered, so what they stop
    // cannot reach into the new one. The local pointer keeps the old hand alive through both
    // steps.
    TexasHelper::DoAllAction(eTexasActionName::eGameOver);
    // The player list is static, so it outlives the hand being replaced. Assigning drops whatever
    // an earlier hand left there.
    TexasData::mPlayerDatas.assign(next->players().begin(), next->players().end());
    TexasHelper::EnterNextGameFunc();
}

void TexasNetSystem::SwitchTableCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TexasNetSystem, SwitchTableCallBack, data);
    // A refused switch returns before anything is touched, so the current hand and its filed
    // actions stay as they are.
    if (data.errorCode != 0) {
        GlobalGameUtil::SwitchTableErrorHandle(data);
        return;
    }
    std::optional<game::SwitchTableRsp> reply = DecodeBody<game::SwitchTableRsp>(data, "the hold'em table switch");
    if (!reply) return;
    std::shared_ptr<TexasData> table = Table("switch the hold'em table");
    if (!table) return;
    TexasHelper::DoAllAction(eTexasActionName::eGameOver);
    // The match info, when there is one, takes the new table's id before the next game is entered;
    // the reference makes this change the shared record, not a copy.
    if (auto& match = GinEntryUtil::mMatchInfo()) match->set_gameid(reply->gameid());
    TexasData::mPlayerDatas.assign(reply->game_data().players().begin(), reply->game_data().players().end());
    TexasHelper::EnterNextGameFunc();
}

}  // namespace poke
