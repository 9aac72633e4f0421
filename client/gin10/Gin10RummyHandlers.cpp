// The handlers that move a gin table along: entering, seats, the game
// announcement, declares, show time, the round and game settlements, the next
// round, the server's card order and the reconnect replay.
#include <google/protobuf/message.h>

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/MsgBody.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/gin10/Gin10Rummy.h"
#include "client/gin10/GinJiesuanResult_view.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetErrorCode.h"
#include "client/net/WebSocketConnect.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/table/game_view.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Random.h"

namespace poke {


namespace {

// Decodes the server's table messages, stores what they bring and passes it on through MsgMgr, the
// stage or a view. Entering clears the old game, fills the seats and steps into a new one; the
// announcement and the next-round message also refresh seats and call EnterNewGame. At a round's
// end RoundSettleCallBack only stores its record, which GameDeclareShowTime expects to find before
// it plays the throw stage. A body that cannot be decoded is dropped, though some steps, such as
// the reset in NotifyBeginCallBack, come before decoding.
void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// Gives null when there is no lobby, so callers must test the result. HasInstance is asked first
// so that Instance is not called without one.
const common::PlayerInfo* OwnPlayer() { return GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr; }

// Keeps the order of the message and any repeated values; an empty group gives an empty list.
std::vector<GinPokeData> CardsOf(const game::CardGroup& group) {
    std::vector<GinPokeData> cards;
    cards.reserve(static_cast<size_t>(group.cards_size()));
    for (int32_t value : group.cards()) cards.emplace_back(value, -1);
    return cards;
}

}  // namespace

// ---- entering and seats ----

void Gin10Rummy::EnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, EnterCallBack, data);
    if (data.errorCode != 0) {
        const int code = data.errorCode;
        // The tip is handed to the lobby because this table is being left. The lambda copies the
        // code, since `data` may be gone by the time it runs. Without a lobby the table still
        // closes, but no tip is queued.
        if (GameLobby::HasInstance())
            GameLobby::Instance().AddEnterLobbyAction(
                "gin10EnterError", [code] { TipsMessage::Open(NetErrorCode::GetNetErrorStr(code), 5.f); });
        QuitGame(true);
        return;
    }
    std::weak_ptr<bool> alive = mAlive_;
    // The cast gives null for another kind of connection or for none, and then no heart is added.
    if (auto* web = dynamic_cast<WebSocketConnect*>(mWeb.get())) web->AddHeart<GameHeart>();
    if (alive.expired()) return;
    std::optional<game::EnterGameRsp> reply = DecodeBody<game::EnterGameRsp>(data, "the gin enter reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    // The old game is cleared before the reply is stored and the seats are filled; the other way
    // round, the reset would run over the new game's data.
    ClearGameData();
    mEnterInfo = std::move(reply);
    RoleInfo& role = RoleInfo::Instance();
    const common::PlayerInfo* own = OwnPlayer();
    for (const game::GamePlayer& player : mEnterInfo->players()) {
        std::shared_ptr<WarpPlayer> seat = FreshSeat(player);
        // The own seat takes the head info held by the lobby in place of the one in the reply.
        // Without a lobby player the reply's version stands.
        if (own && role.isSelfId(player.info().roleid()))
            *seat->mGamePlayer->mutable_info()->mutable_headinfo() = own->headinfo();
        AddOrFreshPlayer(seat);
    }
    // ArmNewGame comes before EnterNewGame, which takes the armed step. GameBeginCallBack arms it
    // again at each deal, ready for the next round.
    ArmNewGame();
    EnterNewGame();
}

void Gin10Rummy::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RivalEnterCallBack, data);
    std::optional<game::RivalEnter> enter = DecodeBody<game::RivalEnter>(data, "an arriving gin player");
    if (!enter) return;
    GlobalGameUtil::SaveStr(data, &*enter);
    std::weak_ptr<bool> alive = mAlive_;
    AddOrFreshPlayer(FreshSeat(enter->player()));
    // During a rebuild the rival has not just arrived, so the log line and the greeting are left
    // out. The seat update above and the messages below still happen.
    if (!mIsRebuild_) {
        const common::PlayerInfo& info = enter->player().info();
        CustomDebug::Log("gin rival entered: " + info.headinfo().name());
        // No greetings to choose from: no bubble rather than a read outside the list.
        if (GameLobby::HasInstance() && !GameLobby::Instance().mEnterContentIdx.empty()) {
            const auto& greetings = GameLobby::Instance().mEnterContentIdx;
            // The result indexes the list directly, so it must stay below size(): with three
            // greetings, 0, 1 or 2.
            const int index = engine::Random::Range(0, static_cast<int>(greetings.size()));
            game::RoomChat chat;
            chat.set_id(info.roleid());
            chat.set_enummessage(greetings[static_cast<size_t>(index)]);
            // The payload travels in a std::any as game::RoomChat, so a listener has to cast to
            // exactly that type.
            Post(eMsg::eShowGameChatPop, chat);
            if (alive.expired()) return;
        }
    }
    Post(eMsg::eFreshPlayer);
    if (alive.expired()) return;
    // A waiting room open over the table shows the rival who sat down.
    Post(eMsg::ePlayerInto, *enter);
}

void Gin10Rummy::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, NotifyBeginCallBack, data);
    std::weak_ptr<bool> alive = mAlive_;
    // A round that ended without the step firing is reset now.
    EnterNewGame();
    if (alive.expired()) return;
    std::optional<game::NotifyBegin> notify = DecodeBody<game::NotifyBegin>(data, "the gin game announcement");
    if (!notify) return;
    mNotifyBeginData = std::move(notify);
    GlobalGameUtil::SaveStr(data, &*mNotifyBeginData);
    for (const game::GamePlayer& player : mNotifyBeginData->players()) AddOrFreshPlayer(FreshSeat(player));
    Post(eMsg::eFreshPlayer);
    if (alive.expired()) return;
    if (game_view* view = game_view::mIns()) view->PrivaterGameBegin();
}

void Gin10Rummy::RivalPickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RivalPickCardCallBack, data);
    std::optional<game::RivalPick> pick = DecodeBody<game::RivalPick>(data, "a gin rival's pick");
    if (!pick) return;
    mRivalPickCard = std::move(pick);
    GlobalGameUtil::SaveStr(data, &*mRivalPickCard);
    // The server's count replaces the local one, so an earlier local guess about the pile does not
    // add up over time.
    mRemainCardsNum = mRivalPickCard->oddcard();
    Post(eMsg::eRivalPickCard);
}

void Gin10Rummy::RivalDiscardCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RivalDiscardCardCallBack, data);
    std::optional<game::RivalDiscard> discard = DecodeBody<game::RivalDiscard>(data, "a gin rival's discard");
    if (!discard) return;
    // Stored before the message is posted, which carries no payload: a listener has to read the
    // discard from mRivalDiscard.
    mRivalDiscard = std::move(discard);
    GlobalGameUtil::SaveStr(data, &*mRivalDiscard);
    Post(eMsg::eRivalDisCard);
}

// ---- the end of a round ----

void Gin10Rummy::GameDeclareCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GameDeclareCallBack, data);
    std::optional<game::DeclareRsp> reply = DecodeBody<game::DeclareRsp>(data, "the gin declare reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    mWiner = reply->winner();
    // Applies the winner to the seats before the loop, which then sets the state of each seat
    // listed in the reply.
    FreshPlayerWinState(mWiner);
    for (const game::PlayerDeclare& entry : reply->declares()) {
        std::shared_ptr<WarpPlayer> seat = GetPlayerById(entry.id());
        // An unknown id skips just that entry, so the remaining declares are still marked and the
        // message still goes out.
        if (!seat) {
            CustomDebug::LogError("failed to mark a gin declare: no seat holds " + entry.id());
            continue;
        }
        seat->mMisc = entry.misc();
        seat->mActionState(ePlayerActionState::eDeclared);
        // With winner A and declares from A and B, seat A gets eWin and seat B eFail; both count
        // as declared.
        seat->mWinState = entry.id() == mWiner ? ePlayerWinState::eWin : ePlayerWinState::eFail;
    }
    Post(eMsg::eGameDeclarCallBack);
}

void Gin10Rummy::GameDeclareShowTime(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GameDeclareShowTime, data);
    std::optional<game::RivalDeclareShowTime> show =
        DecodeBody<game::RivalDeclareShowTime>(data, "the gin show time");
    if (!show) return;
    mRivalShowTime = std::move(show);
    GlobalGameUtil::SaveStr(data, &*mRivalShowTime);
    // Only the player's own declared card is taken out here, since mCards_ and mOriCards_ hold no
    // rival cards. DeclareCard left it in both.
    if (RoleInfo::Instance().isSelfId(mRivalShowTime->id())) {
        const int32_t card = mRivalShowTime->declarecard();
        auto shown = std::find_if(mCards_.begin(), mCards_.end(), [card](const GinPokeData& c) { return c.mValue == card; });
        auto server = std::find(mOriCards_.begin(), mOriCards_.end(), card);
        // The card may be missing from one list when the two are out of step, so each is trimmed
        // on its own and only a card absent from both is reported.
        if (shown == mCards_.end() && server == mOriCards_.end())
            CustomDebug::LogError("failed to take the declared card " + std::to_string(card) + ": not in the hand");
        if (shown != mCards_.end()) mCards_.erase(shown);
        if (server != mOriCards_.end()) mOriCards_.erase(server);
    }
    // A missing record is logged and nothing more: the effect and the stage still start, so
    // mCurGinRoundJiesuanData can be null while they run.
    if (!mCurGinRoundJiesuanData)
        CustomDebug::LogError("failed to find the gin round settlement before its show time");
    std::weak_ptr<bool> alive = mAlive_;
    Post(eMsg::eThrowCardEffect);
    if (alive.expired()) return;
    if (mStage) mStage->PlayStage(static_cast<int32_t>(eGinRummyStage::eThrowCard));
}

// Turns the settlement into a record and posts nothing; it waits in the two members until it is
// read. The record is filled in a local first, so the members never point to a half-built one.
void Gin10Rummy::RoundSettleCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, RoundSettleCallBack, data);
    std::optional<game::GinRummyRoundSettle> settle =
        DecodeBody<game::GinRummyRoundSettle>(data, "the gin round settlement");
    if (!settle) return;
    GlobalGameUtil::SaveStr(data, &*settle);
    auto record = std::make_shared<ginJiesuanData>();
    for (const game::CardGroup& group : settle->own_card_group()) record->ownMeldGroupsDataList.push_back(CardsOf(group));
    record->ownDeadwoodGroupDataList = CardsOf(settle->own_dead());
    for (const game::CardGroup& group : settle->op_card_group()) record->opMeldGroupsDataList.push_back(CardsOf(group));
    record->opDeadwoodGroupDataList = CardsOf(settle->op_dead());
    for (const game::GinJiesuanFixedItemData& fixed : settle->fixed_group()) {
        ginJiesuanFixItemData item;
        // The card keeps its group index and direction exactly as sent, so the index counts in the
        // server's group order, which the lists above preserve.
        item._data = GinPokeData(fixed.data(), -1);
        item._groupIndex = fixed.group_index();
        item._dir = fixed.dir();
        record->fixGroupDataList.push_back(item);
    }
    record->isOwnJiesuan = settle->is_own_jiesuan();
    record->isOwnWin = settle->is_own_win();
    record->isGameOver = settle->is_game_over();
    record->isGin = settle->is_gin();
    record->ownRoundPoint = settle->own_round_point();
    record->opRoundPoint = settle->op_round_point();
    record->ownTotalPoint = settle->own_total_point();
    record->opTotalPoint = settle->op_total_point();
    mCurGinRoundJiesuanData = record;
    // Both members share one record: a change made through either shows in both, while resetting
    // one pointer leaves the record alive through the other.
    mCopyCurGinRoundJiesuanData = record;
}

void Gin10Rummy::GinGameOverCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GinGameOverCallBack, data);
    std::optional<game::GinRummyGameOver> over = DecodeBody<game::GinRummyGameOver>(data, "the gin game over");
    if (!over) return;
    GlobalGameUtil::SaveStr(data, &*over);
    auto result = std::make_shared<GinJiesuanResultData>();
    result->isWin = over->is_own_win();
    result->jackpot = over->jackpot();
    // A lost game reports 0 for both `game` and `total_win`, whatever the message holds; the
    // jackpot is passed on for a loss as well.
    result->game = over->is_own_win() ? over->game() : 0;
    result->total_win = over->is_own_win() ? over->total_win() : 0;
    result->opInfo = over->op();
    result->selfTotalPoint = over->own_total_point();
    result->opTotalPoint = over->op_total_point();
    mCurGinJiesuanResultData = result;
    // The face depends on quit and win together: no quit gives NormalWin or NormalLose, quit with
    // a win gives OpExistWin. Quit with a loss has no face of its own, so mJiesuanType keeps its
    // earlier value.
    if (!over->quit()) {
        mJiesuanType = over->is_own_win() ? eGinJiesuanResultType::NormalWin : eGinJiesuanResultType::NormalLose;
    } else if (over->is_own_win()) {
        mJiesuanType = eGinJiesuanResultType::OpExistWin;
    } else {
        CustomDebug::LogError("failed to pick the gin result face: the player left and lost");
    }
    // The result view reads its face from its own record when it shows.
    GinJiesuanResult_view::mJiesuanType = mJiesuanType;
    // The rival's new gold goes into the seat already at the table. A seat without player data is
    // treated like a missing one and logged.
    if (std::shared_ptr<WarpPlayer> rival = GetPlayerById(over->op().roleid()); rival && rival->mGamePlayer) {
        rival->mGamePlayer->mutable_info()->set_gold(over->op().gold());
    } else {
        CustomDebug::LogError("failed to update the gin rival's gold: no seat holds " + over->op().roleid());
    }
    // Opened last, after the result and its face are in place. If opening fails only a warning is
    // logged, and the result stays in mCurGinJiesuanResultData.
    auto opened = UIManager::Instance().OpenView("GinJiesuanResult_view", false, {});
    if (!opened) CustomDebug::LogWarning("failed to open GinJiesuanResult_view: " + opened.error().message);
}

void Gin10Rummy::PrepareNextRoundCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, PrepareNextRoundCallBack, data);
    std::optional<game::PrepareNextRound> next = DecodeBody<game::PrepareNextRound>(data, "the gin next round");
    if (!next) return;
    ClearGameData();
    // Points into `next`, so that message must be neither moved nor changed before the pointer's
    // last use below.
    const game::GamePlayer* own = nullptr;
    RoleInfo& role = RoleInfo::Instance();
    for (const game::GamePlayer& player : next->players()) {
        AddOrFreshPlayer(FreshSeat(player));
        if (role.isSelfId(player.info().roleid())) own = &player;
    }
    // The own seat is refreshed once more after all the others are in. If it is not in the list,
    // the error is logged and the new game is entered all the same.
    if (own) AddOrFreshPlayer(FreshSeat(*own));
    else CustomDebug::LogError("failed to find the own seat in the gin next round");
    EnterNewGame();
}

void Gin10Rummy::GameOverCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, GameOverCallBack, data);
    // The gin game over comes as its own message; this one carries nothing.
}

// ---- order and replay ----

void Gin10Rummy::UpdateCardSequenceCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, UpdateCardSequenceCallBack, data);
    std::optional<game::ForceUpdateCard> order = DecodeBody<game::ForceUpdateCard>(data, "the gin card order");
    if (!order) return;
    std::vector<GinPokeData> cards;
    cards.reserve(kHandCapacity);
    // Groups are joined in order and their borders are lost: 1 2 3 and 9 become 1 2 3 9.
    for (const game::CardGroup& group : order->groups())
        for (int32_t value : group.cards()) cards.emplace_back(value, -1);
    // An empty order is not posted, so it cannot blank the hand. The payload is a
    // std::vector<GinPokeData>, and mCards_ is not touched here.
    if (!cards.empty()) Post(eMsg::eUpdateCardSequence, cards);
}

void Gin10Rummy::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Gin10Rummy, ReConnectGamePlayCallBack, data);
    NormalFilter filter;
    std::weak_ptr<bool> alive = mAlive_;
    // The replay gets a function instead of a pointer because the table may close while messages
    // are played back. Each call looks again and gives null once this object or the instance is
    // gone.
    auto hand = [alive]() -> ICardOperator* {
        return alive.expired() || !Gin10Rummy::HasInstance() ? nullptr : &Gin10Rummy::Instance();
    };
    // mIsRebuild_ is handed to the replay here; RivalEnterCallBack tests the same flag to leave
    // out greetings.
    GinControllerUtil::ReplayGame(data, mStopSendMsg_, mIsRebuild_, GetWebUniqueName(), filter, hand,
                                  "replay the gin game");
}

}  // namespace poke
