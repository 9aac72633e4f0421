// The round messages: enter, announcement, deal, turns, draws, melds,
// discards and their corrections, forced discards, round end, next round,
// the two-player match end, the score list and the robot meld requests.
#include <string>
#include <utility>
#include <vector>

#include "client/cards/GinPokeData.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/role/PlayMethodType.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500NetUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/MsgBody.h"
#include "client/ui/UiSound.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {

using U = Rummy500NetUtil;

// The stage ids the stage machine plays on ePlayStage.
enum : int32_t { kEnterGame = 0, kDealingCard = 1, kPlay = 2, kSettlement = 3, kNextRoundReady = 4 };

// Applies the round's server messages to the table data and tells the views through the bus.
// Handlers mostly follow one path: get the table, decode the body, return untouched if that fails,
// change the data, then post; data comes first because the posts make listeners read it. Draw,
// meld and discard replies share a scheme: a true status carries a change to apply, a false one
// for the own player carries full lists that overwrite the local ones. The turn, the hint flags
// and mCalcMidder carry state from one handler to the next.
void PlayStage(int32_t stage) { U::Post(eMsg::ePlayStage, stage); }
void Fresh(eRummy500UI slot) { U::Post(eMsg::eFreshUI, slot); }

// Gives null when no hook is installed, which leaves mCalcMidder empty, just as TurnCallBack
// leaves it before a draw.
std::shared_ptr<ICalcMidder> NormalStep() {
    const auto& make = Rummy500NetSystem::GetHooks().normalStep;
    return make ? make() : nullptr;
}

// Does nothing outside a tutorial, so the draw and discard handlers can call it unconditionally
// for the player's own accepted moves.
void TriggerTutorial() {
    if (!U::InTutorial()) return;
    if (const auto& trigger = Rummy500NetSystem::GetHooks().triggerTutorial) trigger();
}

// Stores a turn that belongs to no seat, with turn -1. It only changes data; both callers post
// eFreshTurn afterwards to make it visible.
void TurnToNobody(Rummy500Data& data) {
    game::TurnPersianRummy nobody;
    nobody.set_id("");
    nobody.set_turn(-1);
    data.mTurn.SetTurnInfo(nobody);
}

}  // namespace

void Rummy500NetSystem::SeatPlayers(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    ENGINE_SLOT_STATIC(Rummy500NetSystem, SeatPlayers, players);
    Rummy500Data* data = U::Table("seat the players");
    // With a rival listed before the own player, a single pass would place the rival while the own
    // record was still missing or stale.
    if (data == nullptr) return;
    // Every record first: a slot is worked out from the own seat.
    for (const game::GamePlayer& p : players) data->mPlayers.AddOrFreshPlayer(p);
    for (const game::GamePlayer& p : players) data->mPlayers.FreshPlayerPos(p);
}

// Resets the table between rounds. NextRoundReady calls it with the server's list, BigSettle with
// the own player alone.
void Rummy500NetSystem::NewRoundGame(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    ENGINE_SLOT(Rummy500NetSystem, NewRoundGame, players);
    PlayStage(kNextRoundReady);
    U::Post(eMsg::eNextNewGame);
    SeatPlayers(players);
    U::Post(eMsg::eFreshPlayer);
    // Fetched only now, since the posts above can lead to the table data being replaced. A pointer
    // taken at the top of the method could be stale here.
    Rummy500Data* data = U::Table("start a new round");
    if (data == nullptr) return;
    TurnToNobody(*data);
    U::Post(eMsg::eFreshTurn);
    // Stays false until GameBeginCallBack deals the next round.
    data->IsBeginGame = false;
    // Seating has refreshed the player records by now, so the watcher test uses this round's data.
    if (data->mPlayers.GetIsWatcher()) U::Post(eMsg::eObserver);
}

void Rummy500NetSystem::GameEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, GameEnterCallBack, data);
    // A refused enter is handled before any decoding, so the body is not needed.
    if (data.errorCode != 0) {
        CustomDebug::LogError("GAME_ENTER error " + std::to_string(data.errorCode));
        // In a tutorial only its data is released: no game over, no quit and no message box.
        if (U::InTutorial()) {
            if (const auto& release = GetHooks().releaseTutorialData) release();
            return;
        }
        // Game over comes first, so this system has ended before the quit message and sends no
        // quit request. Only static calls follow, since the system may not outlast that post.
        U::Post(eMsg::eGameOver);
        U::Post(eMsg::eQuitGame);
        U::OneButtonBox("OVERTIME_tips_1", "SERVER_ERROR_172", "SHARED_1");
        return;
    }
    std::optional<game::EnterGameRsp> reply = DecodeBody<game::EnterGameRsp>(data, "the Rummy 500 enter reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    U::LogBody("CMD_S2C_GAME_ENTER", *reply);
    CustomDebug::Log(CompositeFormatArgs("has player count :{0}", reply->players_size()));
    // Seats are filled before the stage and the refresh messages, whose listeners need the players
    // in place.
    SeatPlayers(reply->players());
    PlayStage(kEnterGame);
    U::Post(eMsg::eFreshPlayer);
    U::Post(eMsg::eGameEnter);
    // Whether the player only watches is known once the own record is seated. The table is looked
    // up here because the posts above ran other code.
    if (const Rummy500Data* table = Rummy500DataUtil::mData(); table && table->mPlayers.GetIsWatcher())
        U::Post(eMsg::eObserver);
}

void Rummy500NetSystem::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, NotifyBeginCallBack, data);
    Rummy500Data* table = U::Table("read the game announcement");
    if (table == nullptr) return;
    // True only for the two-player game type. Without a lobby the table counts as an ordinary one.
    const bool match = GameLobby::HasInstance() && GameLobby::Instance().mCurChooseGameType == Play_Rummy500Tow;
    const auto& detailOpen = GetHooks().isDetailOpen;
    // Opens the score history for a new two-player round, but not during a replay and not when it
    // is already showing. A missing hook counts as not showing. This does not depend on the body
    // decoded below.
    if (match && !table->mIsReBuild && !(detailOpen && detailOpen()))
        (void)UIManager::Instance().OpenView("rummy500Detail_view", false, ViewArgs{std::any(true)});
    std::optional<game::NotifyBegin> notify = DecodeBody<game::NotifyBegin>(data, "the Rummy 500 announcement");
    if (!notify) return;
    GlobalGameUtil::SaveStr(data, &*notify);
    U::LogBody("CMD_S2C_GAME_NOTIFY_BEGIN", *notify);
    CustomDebug::Log(CompositeFormatArgs("notify begin player count:{0}", notify->players_size()));
    SeatPlayers(notify->players());
    // Must follow SeatPlayers, as it works on the players that were just seated.
    table->InitPlayerIsTrusteeship();
    U::Post(eMsg::eFreshPlayer);
}

void Rummy500NetSystem::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, GameBeginCallBack, data);
    Rummy500Data* table = U::Table("deal the Rummy 500 round");
    if (table == nullptr) return;
    std::optional<game::Begin> begin = DecodeBody<game::Begin>(data, "the Rummy 500 deal");
    if (!begin) return;
    GlobalGameUtil::SaveStr(data, &*begin);
    U::LogBody("CMD_S2C_GAME_BEGIN", *begin);
    // The stock count shown on the table; each draw reply later overwrites it with the server's
    // figure.
    table->mTableRemainCardsNum = begin->jackpot();
    Fresh(eRummy500UI::eTableRemainCards);
    table->mHandCardsData.SetDealCards(U::Values(begin->cards()));
    // The starting hand size is the length of the dealt list: 7 cards in the message set 7.
    table->mPlayers.SetInitHandCardsNum(begin->cards_size());
    table->mGameBeginData = *begin;
    table->IsBeginGame = true;
    table->mTurn.mTurnTime = begin->turn();
    // BigSettle tests the matching isMatchResultOpen flag. Clearing it at the deal keeps an
    // earlier match's result view from counting as open.
    if (const auto& clear = GetHooks().clearMatchResultOpen) clear();
    U::Post(eMsg::eFreshPlayer);
    U::Post(eMsg::eGameBegin);
    // Comes last, so the dealing stage starts with the hand, the counts and the turn time already
    // stored.
    PlayStage(kDealingCard);
}

// Starts a turn by clearing what the previous one left behind: the hint flags and the selection
// step. PickCardCallBack fills them in again once the player has drawn.
void Rummy500NetSystem::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, TurnCallBack, data);
    Rummy500Data* table = U::Table("pass the Rummy 500 turn");
    if (table == nullptr) return;
    std::optional<game::TurnPersianRummy> turn = DecodeBody<game::TurnPersianRummy>(data, "the Rummy 500 turn");
    if (!turn) return;
    GlobalGameUtil::SaveStr(data, &*turn);
    U::LogBody("CMD_S2C_GAME_RUMMY500_TURN", *turn);
    table->mTurn.SetTurnInfo(*turn);
    const bool own = U::IsOwn(turn->id());
    if (own) {
        UiSound::Play(kOwnTurnSound);
        if (U::InTutorial()) U::Post(eMsg::eRefreshTutorial);
    }
    // These two flags decide which hint search EndRebuild asks for after a replay, so they must be
    // current even when it is a rival's turn.
    HintActiveData& hint = table->mExData.mHintActiveData();
    hint._isOwnTurn = own;
    hint._isPickCard = false;
    U::Post(eMsg::eHintBtnActive);
    // No step is current until a draw is accepted, which keeps last turn's rule, such as a card
    // that had to be held, from leaking into this one.
    table->mCalcMidder = nullptr;
    // Only the round's first turn starts the play stage; the stage sets the flag.
    if (!table->mIsPlayStage) PlayStage(kPlay);
    U::Post(eMsg::eFreshTurn);
    if (own) {
        // Raises the draw reminder. It is taken down when the own draw is accepted in
        // PickCardCallBack.
        table->mUiData.mPickCardTip = true;
        Fresh(eRummy500UI::eTipPickCard);
    }
}

// Sorts a draw reply into four cases: own accepted, rival accepted, own refused, and a rival's
// refusal, which is only logged.
void Rummy500NetSystem::PickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, PickCardCallBack, data);
    Rummy500Data* table = U::Table("apply a Rummy 500 draw");
    if (table == nullptr) return;
    std::optional<game::PickCardPersianRummyS2C> pick =
        DecodeBody<game::PickCardPersianRummyS2C>(data, "the Rummy 500 draw reply");
    if (!pick) return;
    GlobalGameUtil::SaveStr(data, &*pick);
    U::LogBody("CMD_S2C_GAME_RUMMY500_PICK", *pick);
    // The stock count is taken before the seat lookup, so it is updated even when the reply names
    // an unknown player.
    table->mTableRemainCardsNum = pick->pilenum();
    Fresh(eRummy500UI::eTableRemainCards);
    auto seat = table->mPlayers.GetPlayerById(pick->role());
    if (!seat) return;
    // The server's count is stored as it is, not worked out from the cards, so it holds for
    // accepted and refused draws alike.
    seat->mHandCardsNum = pick->playercardnum();
    const bool own = U::IsOwn(pick->role());
    std::vector<int32_t> cards = U::Values(pick->pickcards());
    if (pick->status() && own) {
        TriggerTutorial();
        HintActiveData& hint = table->mExData.mHintActiveData();
        hint._isPickCard = true;
        U::Post(eMsg::eSelfPickCard);
        table->mUiData.mPickCardTip = false;
        Fresh(eRummy500UI::eTipPickCard);
        // Nonzero means cards from the discard pile. They enter the hand and leave the pile, and
        // the selection step depends on the card taken; a stock draw touches only the hand.
        if (pick->picktype() != 0) {
            if (cards.empty()) {
                CustomDebug::LogError("failed to read the card taken from the pile: the reply names none");
                table->mCalcMidder = NormalStep();
            } else {
                // The last card listed is treated as the one chosen: for {5, 17, 32} both the hint
                // data and the pile step get 32, while all three cards go to the hand.
                const int32_t taken = cards.back();
                const Hooks& hooks = GetHooks();
                if (hooks.setSelectCard) hooks.setSelectCard(taken);
                // The step that insists on the taken card is used only for a live draw. During a
                // replay, or without the hook, the plain step applies.
                if (table->mIsReBuild || !hooks.pileStep) {
                    table->mCalcMidder = NormalStep();
                } else {
                    table->mCalcMidder = hooks.pileStep(taken);
                }
            }
            table->mHandCardsData.AddOrFreshServerCardsSingle(&cards);
            table->mDisCardsData.RemoveOrFreshServerCardsSingle(cards, "");
            U::Post(eMsg::eRy500HandCardTipFrmDisAreaNetMsg);
            U::Post(eMsg::eThrowHintSelect);
            U::Post(eMsg::eHintBtnActive);
        } else {
            table->mCalcMidder = NormalStep();
            table->mHandCardsData.AddOrFreshServerCardsSingle(&cards);
            // Marks the old search result as outdated before the hint button refreshes, then asks
            // for a new search over the enlarged hand.
            hint._isCalcFinish = false;
            U::Post(eMsg::eHintBtnActive);
            U::Post(eMsg::eHintCalcBegin);
        }
    } else if (pick->status()) {
        // A rival's draw changes the discard pile only when the cards came from it; a stock draw
        // leaves the pile alone.
        if (pick->picktype() != 0) table->mDisCardsData.RemoveOrFreshServerCardsSingle(cards, pick->role());
        auto flight = std::make_shared<PickCardMoveData>();
        flight->mOrgData = cards;
        flight->mTargetRoleId = pick->role();
        flight->mBeginPosType = pick->picktype() != 0 ? CardStartPos::Dis : CardStartPos::Pick;
        // The flight is queued before the refresh, as eHandCardsAdd only says that something is
        // waiting and carries no cards itself.
        table->mUiData.AddPickMoveCardsData(std::move(flight));
        Fresh(eRummy500UI::eHandCardsAdd);
    } else if (own) {
        // A refused draw: the full hand and discard pile from the server replace the local ones,
        // undoing whatever the client had assumed.
        std::vector<int32_t> hand = U::Values(pick->handscards());
        table->mHandCardsData.UpdateOrFreshServerCardsWhole(&hand);
        table->mDisCardsData.UpdateOrFreshServerCardsWhole(U::Values(pick->discards()), "");
    } else {
        CustomDebug::LogError("server logic happen error");
    }
    U::Post(eMsg::eFreshPlayer);
}

void Rummy500NetSystem::StickCardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, StickCardCallBack, data);
    Rummy500Data* table = U::Table("apply a Rummy 500 meld");
    if (table == nullptr) return;
    std::optional<game::StickCardPersianRummyS2C> stick =
        DecodeBody<game::StickCardPersianRummyS2C>(data, "the Rummy 500 meld reply");
    if (!stick) return;
    GlobalGameUtil::SaveStr(data, &*stick);
    U::LogBody("CMD_S2C_GAME_RUMMY500_STICK", *stick);
    auto seat = table->mPlayers.GetPlayerById(stick->role());
    if (!seat) return;
    // Count and score are taken whatever the status, since the reply carries the player's current
    // figures.
    seat->mHandCardsNum = stick->playercardnum();
    seat->mScore = stick->playerscore();
    const bool own = U::IsOwn(stick->role());
    const int32_t index = stick->index();
    // Slot 18 is the new-meld node: a reply never names it.
    const bool inRange = index >= 0 && index < TableGroupData::kNewGroupSlot;
    // A bad slot is logged but does not stop the handler: hand, score and hints are still updated,
    // and only the meld area is left alone. Slot 17 passes; -1 and 18 do not.
    if (!inRange) CustomDebug::LogError(CompositeFormatArgs("failed to lay a meld reply: slot {0} is outside 0 to 17", index));
    std::vector<int32_t> cards = U::Values(stick->pickcards());
    // Null while the table has no meld area yet; each use below tests it together with the slot.
    TableGroupData* groups = table->mTableGroupData ? &*table->mTableGroupData : nullptr;
    if (stick->status()) {
        UiSound::Play(kMeldSound);
        // Any player's accepted meld puts the plain step back, so a demand to hold the card taken
        // from the pile ends here.
        table->mCalcMidder = NormalStep();
        if (own) {
            // The melded cards leave the hand before the new hint search is requested, so it does
            // not count cards already on the table.
            table->mHandCardsData.RemoveOrFreshServerCardsSingle(&cards);
            U::Post(eMsg::eHintCalcBegin);
            U::Post(eMsg::eDiscardTip);
        }
        if (inRange && groups != nullptr) {
            // The group is written first because the tip below reads its kind back from the slot.
            groups->AddOrFreshServerGroup(index, cards, stick->role());
            const auto& node = (*groups->mLinks)[static_cast<size_t>(index)];
            // A slot the factory left empty has no kind.
            table->mUiData.SetTipGroupResultData(node ? node->GetType() : eLinkedType::eNone);
            Fresh(eRummy500UI::eTipGroupResult);
        }
    } else if (own) {
        // A refused meld restores the slot to the server's cards and then the whole hand, without
        // the sound or the tip.
        if (inRange && groups != nullptr) groups->AddOrFreshServerGroup(index, cards, stick->role());
        std::vector<int32_t> hand = U::Values(stick->handcards());
        table->mHandCardsData.UpdateOrFreshServerCardsWhole(&hand);
        U::Post(eMsg::eHintCalcBegin);
    } else {
        CustomDebug::LogError("server logic happen error");
    }
    U::Post(eMsg::eFreshPlayer);
}

void Rummy500NetSystem::DiscardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, DiscardCallBack, data);
    Rummy500Data* table = U::Table("apply a Rummy 500 discard");
    if (table == nullptr) return;
    std::optional<game::DisCardPersianRummyS2C> discard =
        DecodeBody<game::DisCardPersianRummyS2C>(data, "the Rummy 500 discard reply");
    if (!discard) return;
    GlobalGameUtil::SaveStr(data, &*discard);
    U::LogBody("CMD_S2C_GAME_RUMMY500_DISCARD", *discard);
    auto seat = table->mPlayers.GetPlayerById(discard->role());
    if (!seat) return;
    seat->mHandCardsNum = discard->playercardnum();
    const bool own = U::IsOwn(discard->role());
    if (discard->status()) {
        // Wrapped in a one-element list because the hand and the pile take lists, as they do for
        // forced discards.
        const std::vector<int32_t> card{discard->card()};
        // Only the own hand is known card by card; for a rival the count set above is enough. The
        // card goes onto the pile in both cases.
        if (own) {
            TriggerTutorial();
            table->mHandCardsData.RemoveOrFreshServerCardsSingle(&card);
        }
        table->mDisCardsData.AddOrFreshServerCardsSingle(card, discard->role());
    } else if (own) {
        // A refused discard rewrites both sides, pile and hand, so the card cannot end up in both
        // or in neither.
        table->mDisCardsData.UpdateOrFreshServerCardsWhole(U::Values(discard->discards()), "");
        std::vector<int32_t> hand = U::Values(discard->handcards());
        table->mHandCardsData.UpdateOrFreshServerCardsWhole(&hand);
    } else {
        CustomDebug::LogError("server logic happen error");
    }
    U::Post(eMsg::eFreshPlayer);
}

void Rummy500NetSystem::Rummy500TimeOutDiscardCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, Rummy500TimeOutDiscardCallBack, data);
    Rummy500Data* table = U::Table("apply a forced discard");
    if (table == nullptr) return;
    std::optional<game::TimeOutCard> forced = DecodeBody<game::TimeOutCard>(data, "the Rummy 500 forced discard");
    if (!forced) return;
    GlobalGameUtil::SaveStr(data, &*forced);
    U::LogBody("CMD_S2C_GAME_RUMMY500_TIMEOUT_DISCARD", *forced);
    // No forced cards means nothing to move, so the selection step is kept too.
    if (forced->forcedisacards_size() == 0) return;
    const std::vector<int32_t> cards = U::Values(forced->forcedisacards());
    if (U::IsOwn(forced->role())) {
        // The server has played for the player, so the current selection step no longer applies
        // and is dropped before the cards leave the hand.
        table->mCalcMidder = nullptr;
        table->mHandCardsData.RemoveOrFreshServerCardsSingle(&cards);
    }
    table->mDisCardsData.AddOrFreshServerCardsSingle(cards, forced->role());
}

void Rummy500NetSystem::SettleCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, SettleCallBack, data);
    Rummy500Data* table = U::Table("end the Rummy 500 round");
    if (table == nullptr) return;
    std::optional<game::PersianRummyEnd> end = DecodeBody<game::PersianRummyEnd>(data, "the Rummy 500 round end");
    if (!end) return;
    GlobalGameUtil::SaveStr(data, &*end);
    U::LogBody("CMD_S2C_GAME_RUMMY500_END", *end);
    table->IsBeginGame = false;
    // Stored before the settlement stage and eR500jiesuan are announced, so their listeners find
    // this round's result.
    table->mSettleData = *end;
    TurnToNobody(*table);
    PlayStage(kSettlement);
    U::Post(eMsg::eR500jiesuan);
    U::Post(eMsg::eFreshTurn);
    // Written once, at the first finished round the player took part in. Watching does not count,
    // and later rounds leave the key alone.
    if (!engine::Settings::HasKey(kFirstGameKey) && !table->mPlayers.GetIsWatcher())
        engine::Settings::SetString(kFirstGameKey, "1");
}

void Rummy500NetSystem::NextRoundReady(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, NextRoundReady, data);
    std::optional<game::PrepareNextRound> next = DecodeBody<game::PrepareNextRound>(data, "the Rummy 500 next round");
    if (!next) return;
    GlobalGameUtil::SaveStr(data, &*next);
    NewRoundGame(next->players());
}

// Stores the match result and then plays the ending. If the other player is already gone, it also
// opens the result view and resets the table itself.
void Rummy500NetSystem::BigSettle(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, BigSettle, data);
    Rummy500Data* table = U::Table("end the two-player match");
    if (table == nullptr) return;
    std::optional<game::Rummy500BigSettle> settle = DecodeBody<game::Rummy500BigSettle>(data, "the match end");
    if (!settle) return;
    GlobalGameUtil::SaveStr(data, &*settle);
    table->mRummy500TowData.mIsBigSettle = true;
    // emplace builds a new container from the message, so results of an earlier match do not mix
    // with these.
    table->mRummy500TowData.BigSettleData.emplace(settle->items().begin(), settle->items().end());
    const auto& resultOpen = GetHooks().isMatchResultOpen;
    // With two players seated this is skipped. With one or none left it runs, unless the result
    // view is already open; a missing hook counts as not open.
    if (table->mPlayers.GetPlayers().size() <= 1 && !(resultOpen && resultOpen())) {
        (void)UIManager::Instance().OpenView("RummyTowJiesuanResult_view");
        google::protobuf::RepeatedPtrField<game::GamePlayer> own;
        // Copies the record at position 0 into a list of its own, so the reset does not work on
        // data it is changing. With nobody there the list stays empty and the reset seats no one.
        if (auto self = table->mPlayers.GetPlayerByPos(0)) *own.Add() = self->mPlayer;
        NewRoundGame(own);
    }
    // The round reset may have replaced the table: read the view again.
    if (Rummy500Data* now = Rummy500DataUtil::mData(); now && now->mView) now->mView->AniBigSettle(nullptr);
}

// The list is passed straight to the bus and not stored in the table data, so only views listening
// at that moment receive it.
void Rummy500NetSystem::ReScoreDetail(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, ReScoreDetail, data);
    std::optional<game::Rummy500ScoreList> list = DecodeBody<game::Rummy500ScoreList>(data, "the score list");
    if (!list) return;
    U::Post(eMsg::eR500ReapDetail, *list);
}

void Rummy500NetSystem::CalcRummy500Ai(const S2CMsgData& data) {
    ENGINE_SLOT(Rummy500NetSystem, CalcRummy500Ai, data);
    std::optional<game::AiS2CStickCards> request = DecodeBody<game::AiS2CStickCards>(data, "a robot meld request");
    if (!request) return;
#ifndef NDEBUG
    // Debug builds spell out every card; builds with NDEBUG log just the message id and the number
    // of cards, which keeps hands out of their logs.
    std::string names;
    for (int32_t v : request->handcards()) names += GinPokeData(v, -1).ToString() + "  ";
    CustomDebug::Log(CompositeFormatArgs("robot meld request isneedupcard {0}: {1}", request->isneedupcard(), names));
#else
    CustomDebug::Log(CompositeFormatArgs("robot meld request {0}: {1} cards", request->onlymessageid(),
                                         request->handcards_size()));
#endif
    U::Post(eMsg::eRummy500RemoteAi, *request);
}

}  // namespace poke
