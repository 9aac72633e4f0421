// The Malay server messages: what each changes in the round's data and posts.
#include <google/protobuf/message.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyUtil.h"
#include "client/lobby/SeasonManager.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/MsgBody.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "common.pb.h"
#include "engine/platform/Random.h"

namespace poke {

namespace {

using Hooks = MalayRyNetSystem::Hooks;

const Hooks& H() { return MalayRyNetSystem::GetHooks(); }

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

void Stage(int32_t stage) { Post(eMsg::ePlayStage, stage); }

// Gives the text for a message log line. Builds with NDEBUG return the tag alone, so no player
// data is formatted there and the JSON conversion costs nothing.
std::string BodyText(const char* tag, const google::protobuf::Message& body) {
#ifndef NDEBUG
    // The JSON printer refuses a body missing required fields: that one logs its text form.
    return std::string(tag) + " " +
           (body.IsInitialized() ? GlobalGameUtil::GetJsonStr(body) : body.ShortDebugString());
#else
    (void)body;
    return tag;
#endif
}

void LogBody(const char* tag, const google::protobuf::Message& body) {
    CustomDebug::LogWarning(BodyText(tag, body));
}

// The round's data, or none with one error line.
MalayRyData* Table(const char* what) {
    // Handlers call this after decoding in most cases and stop on null. The pointer is not owned:
    // a handler that posts a stage and goes on using the data holds a shared pointer beside it.
    MalayRyData* data = MalayRyDataUtil::mData();
    if (data == nullptr) CustomDebug::LogError(std::string("failed to ") + what + ": there is no Malay table data");
    return data;
}

bool InTutorial() { return H().isInTutorial && H().isInTutorial(); }

void OneButtonBox(const char* title, const char* text, const char* button) {
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), nullptr,
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

void SeatAll(MalayRyData& data, const google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    // Ids first, so the own record exists before any seat is translated.
    for (const game::GamePlayer& p : players) data.mPlayer.AddPlayer2IDDic(p);
    for (const game::GamePlayer& p : players) data.mPlayer.AddPlayer2PosDic(p);
}

// A record alone is not enough: one whose position is negative counts as not seated. Handlers ask
// this before they touch a seat's state or read the record, so a message about an unknown player
// changes no seat.
bool Seated(const MalayRyData& data, const std::string& id) {
    auto record = data.mPlayer.GetPlayerByID(id);
    return record && record->mPos >= 0;
}

std::vector<int32_t> Values(const google::protobuf::RepeatedField<int32_t>& cards) {
    return std::vector<int32_t>(cards.begin(), cards.end());
}

// A slot the 24 slot views hold and at least one card: anything else would
// index past the table or leave a group without a first card.
bool UsableGroup(int32_t slot, const google::protobuf::RepeatedField<int32_t>& cards, const char* what) {
    if (slot >= 0 && slot < MalayRyTableData::kSlotCount && !cards.empty()) return true;
    CustomDebug::LogError(std::string("failed to apply ") + what + ": slot " + std::to_string(slot) + " with " +
                          std::to_string(cards.size()) + " cards");
    return false;
}

// Asks the round-end hook whether this role's play opens a new pass and, if so, clears the group
// flags and has the groups redrawn. The callers run it before they put the play into the table
// data, so the check sees the state the play was made on. startAnimation decides whether the
// new-pass hook runs too. Without a round-end object or a check hook nothing happens.
void NewPassIfFirst(MalayRyData& data, const std::string& role, bool startAnimation) {
    if (!data.mRoundEndMidder || !H().roundEndCheck) return;
    if (!H().roundEndCheck(*data.mRoundEndMidder, role)) return;
    data.mUiData.ClearGroupFlagDatas();
    Post(eMsg::eFreshUI, eMalayRyUI::eTableGroup);
    if (startAnimation && H().roundEndNewPass) H().roundEndNewPass(*data.mRoundEndMidder);
}

// With no hint hook installed the answer is false, which TurnCallBack reads as no play found by
// the hint.
void FreshSelfTurnHint(MalayRyData& data, bool& remains) {
    remains = H().selfTurnHint ? H().selfTurnHint(data.isMyFirstTurn) : false;
}

}  // namespace

// 1
void MalayRyNetSystem::GameEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, GameEnterCallBack, data);
    // A refused enter carries nothing to decode: the table goes to stage 5, the player gets a box
    // with one button, and neither heartbeat nor seating takes place.
    if (data.errorCode != 0) {
        CustomDebug::LogError("failed to enter the Malay table: error code " + std::to_string(data.errorCode));
        Stage(5);
        OneButtonBox("OVERTIME_tips_1", "SERVER_ERROR_172", "SHARED_1");
        return;
    }
    // The heartbeat starts only after an accepted enter. The cast gives null when there is no
    // connection or it is of another type, and then no heartbeat is added.
    if (auto* socket = dynamic_cast<WebSocketConnect*>(NetMgr::Instance().GetGameWeb().get()))
        socket->AddHeart<GameHeart>();
    std::optional<game::EnterGameRsp> reply = DecodeBody<game::EnterGameRsp>(data, "the Malay enter reply");
    if (!reply) return;
    GlobalGameUtil::SaveStr(data, &*reply);
    LogBody("CMD_S2C_GAME_ENTER", *reply);
    MalayRyData* table = Table("seat the Malay table");
    if (table == nullptr) return;
    SeatAll(*table, reply->players());
    Post(eMsg::eFreshPlayer);
}

// 2
void MalayRyNetSystem::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, NotifyBeginCallBack, data);
    std::optional<game::NotifyBegin> notice = DecodeBody<game::NotifyBegin>(data, "the Malay begin notice");
    if (!notice) return;
    GlobalGameUtil::SaveStr(data, &*notice);
    LogBody("CMD_S2C_GAME_NOTIFY_BEGIN", *notice);
    // Seats the players without a redraw; the deal that follows in GameBeginCallBack posts
    // eFreshPlayer.
    if (MalayRyData* table = Table("seat the Malay players")) SeatAll(*table, notice->players());
}

// 3
void MalayRyNetSystem::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, GameBeginCallBack, data);
    std::optional<game::Begin> begin = DecodeBody<game::Begin>(data, "the Malay deal");
    if (!begin) return;
    GlobalGameUtil::SaveStr(data, &*begin);
    LogBody("CMD_S2C_GAME_BEGIN", *begin);
    MalayRyData* table = Table("deal the Malay hand");
    if (table == nullptr) return;
    // Both lists start with the same values in the server's order. They are separate copies, so a
    // change to one leaves the other as it was.
    table->mHandCard.mCards = Values(begin->cards());
    table->mHandCard.mClientCards = table->mHandCard.mCards;
    table->mTurn.mTurnTime = begin->turn();
    table->isMyFirstTurn = true;
    // The message holds the own cards only, so their number is what the players' card counts start
    // from.
    table->mPlayer.InitHandCardsNum(begin->cards_size());
    // Built from the player ids in order of position, so the seating must already have happened
    // through the enter reply or the begin notice. Without the hook the pointer becomes null, and
    // the new-pass check and the fold hook are then skipped for the whole round.
    table->mRoundEndMidder =
        H().makeRoundEnd ? H().makeRoundEnd(table->mPlayer.GetIDsLstByOrderPos()) : nullptr;
    // Posted last, when hand, turn time and round-end object are in place, so that whoever reacts
    // to the stage reads the new round's data.
    Stage(1);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eFreshUI, eMalayRyUI::eTableFormat);
}

// 4
void MalayRyNetSystem::FoldCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, FoldCallBack, data);
    std::optional<game::S2CFold> fold = DecodeBody<game::S2CFold>(data, "a Malay fold");
    if (!fold) return;
    GlobalGameUtil::SaveStr(data, &*fold);
    LogBody("CMD_S2C_GAME_FOLD", *fold);
    MalayRyData* table = Table("fold at the Malay table");
    if (table == nullptr) return;
    // Posted for a fold of any role, before the status is looked at.
    if (InTutorial()) Post(eMsg::eRefreshTutorial);
    const game::S2CFold::FoldStatus status = fold->status();
    // Out and Fold both play the sound and mark the seat; any other status leaves the seat as it
    // is. Faild is a refused request and matters only when it concerns the own player.
    const bool out = status == game::S2CFold::Out;
    const bool folded = status == game::S2CFold::Fold;
    if (out || folded) {
        UiSound::Play(kFoldSound);
        if (Seated(*table, fold->role()))
            table->mPlayer.FreshPlayerState(fold->role(), out ? eHeadState::eOut : eHeadState::eFold);
    }
    // The hook gets each status and role as received, even for a role with no seat, and must tell
    // them apart itself.
    if (table->mRoundEndMidder && H().roundEndFold) H().roundEndFold(*table->mRoundEndMidder, fold->role(), status);
    if (fold->role() == table->mSelfId) {
        if (status == game::S2CFold::Faild) {
            // TurnCallBack may have put in the ask-fold operator when it sent the request, and
            // under that one the hint, the sort and card touches do nothing. A refused fold means
            // the player has to play, so the normal operator comes back.
            table->mOperator = std::make_shared<MalayRyNormalOperatorMidder>();
            Post(eMsg::eFreshTipWhenHasSelCard);
        } else if (out) {
            // Being out ends the round for the own player ahead of the real settlement. The result
            // pop therefore gets the own id and no settlement body; SettleCallBack later replaces
            // this object with one that has it. The data is set before the post because the pop is
            // told only that it should refresh.
            table->mIsOut = true;
            table->mUiData.mSettlementData =
                std::make_shared<FreshSettleData>(game::S2CPlayerSettleInfo::Out, table->mSelfId, std::nullopt);
            Post(eMsg::eFreshUI, eMalayRyUI::eSettleResultPop);
        }
        if (out || folded) Post(eMsg::eMalayRyHandCardsAndBtnsDisable);
    }
    Post(eMsg::eFreshPlayer);
}

// 5
void MalayRyNetSystem::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, TurnCallBack, data);
    std::optional<game::Turn> turn = DecodeBody<game::Turn>(data, "a Malay turn");
    if (!turn) return;
    GlobalGameUtil::SaveStr(data, &*turn);
    LogBody("CMD_S2C_GAME_TURN", *turn);
    MalayRyData* table = Table("turn at the Malay table");
    if (table == nullptr) return;
    // Kept alive: a stage or hook below may replace the registry's object.
    std::shared_ptr<MalayRyData> keep = MalayRyDataUtil::Shared();
    // The first turn of a round moves the table into its play stage; later turns find mIsPlayStage
    // set and post no stage.
    if (!table->mIsPlayStage) Stage(2);
    // Handed on before the branches below, so the hints are worked out with the new turn already
    // in place.
    if (H().setTurnInfo) H().setTurnInfo(*turn);
    if (turn->id() == table->mSelfId) {
        UiSound::Play(kOwnTurnSound);
        if (InTutorial()) Post(eMsg::eRefreshTutorial);
        bool remains = false;
        // The hint hook runs first and the point tip is asked in any case, whatever the hint
        // found, because its result is stored before the condition is evaluated.
        FreshSelfTurnHint(*table, remains);
        const bool tipped = H().pointTipPossible && H().pointTipPossible();
        // One of the three is enough to keep the turn: a play found by the hint, a possible point
        // tip, or auto play. Only with all three false does the client ask to fold.
        if (remains || tipped || table->mIsAuto) {
            Post(eMsg::eFreshTipWhenHasSelCard);
        } else {
            game::C2SFold fold;
            SendNetMsg(eMsgId::CMD_C2S_GAME_FOLD, &fold);
            // Swapped in right after the request so that the player cannot act on the hand while
            // the answer is open. FoldCallBack puts the normal operator back if the server
            // refuses.
            if (H().askFoldOperator) table->mOperator = H().askFoldOperator();
        }
    } else {
        auto self = table->mPlayer.GetPlayerByID(table->mSelfId);
        // A player who has folded or is out gets no hint during a rival's turn, and neither does
        // one without a seat. The group tip below is refreshed regardless of that.
        if (self && self->mPos >= 0 && self->mState != eHeadState::eFold && self->mState != eHeadState::eOut &&
            H().otherTurnHint)
            H().otherTurnHint(table->isMyFirstTurn);
        Post(eMsg::eFreshUI, eMalayRyUI::eTableGroupTip);
    }
    Post(eMsg::eFreshTurn);
}

// 6
void MalayRyNetSystem::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, RivalEnterCallBack, data);
    std::optional<game::RivalEnter> enter = DecodeBody<game::RivalEnter>(data, "a Malay seat filled");
    if (!enter) return;
    LogBody("CMD_S2C_GAME_RIVAL_ENTER", *enter);
    MalayRyData* table = Table("seat a Malay rival");
    if (table == nullptr) return;
    // Same order as in SeatAll: the id record first, then the seat.
    table->mPlayer.AddPlayer2IDDic(enter->player());
    table->mPlayer.AddPlayer2PosDic(enter->player());
    // The greeting is made up on this client: a random phrase from the lobby's list, shown as a
    // chat bubble of the new player, with nothing sent to the server. A replay skips it, so
    // reconnecting does not greet players who sat down long ago.
    if (!table->mIsReBuild && GameLobby::HasInstance()) {
        const auto& phrases = GameLobby::Instance().mEnterContentIdx;
        game::RoomChat hello;
        hello.set_id(enter->player().info().roleid());
        const int pick = engine::Random::Range(0, static_cast<int>(phrases.size()));
        hello.set_enummessage(phrases[static_cast<size_t>(pick)]);
        Post(eMsg::eShowGameChatPop, hello);
    }
    Post(eMsg::eFreshPlayer);
}

// 7
void MalayRyNetSystem::RivalLeaveCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, RivalLeaveCallBack, data);
    MalayRyData* table = Table("empty a Malay seat");
    // While the round is being settled a leave is ignored before it is even decoded, so the
    // player's record stays available to the result.
    if (table == nullptr || table->mIsInSettle) return;
    std::optional<game::LeaveTable> leave = DecodeBody<game::LeaveTable>(data, "a Malay seat emptied");
    if (!leave) return;
    LogBody("CMD_S2C_GAME_RIVAL_LEAVE", *leave);
    auto record = table->mPlayer.GetPlayerByID(leave->id());
    // A leave for an unknown or unseated id ends here, with neither a tip nor a redraw.
    if (!record || record->mPos < 0) return;
    // No tip for the own leave, nor for leaves that a replay runs through again.
    if (!table->mIsReBuild && leave->id() != table->mSelfId) {
        // The name is a format argument, never a pattern.
        TipsMessage::Open(CompositeFormatArgs(Localization::GetStr("SHARED_37"), record->mPlayer.info().headinfo().name()),
                          1.f);
    }
    table->mPlayer.RemovePlayer(leave->id());
    Post(eMsg::eFreshPlayer);
}

// 8
void MalayRyNetSystem::StickCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, StickCallBack, data);
    std::optional<game::S2CStickCard> stick = DecodeBody<game::S2CStickCard>(data, "the Malay stick answer");
    if (!stick) return;
    GlobalGameUtil::SaveStr(data, &*stick);
    LogBody("CMD_S2C_GAME_STICK", *stick);
    MalayRyData* table = Table("answer the own Malay play");
    if (table == nullptr) return;
    // Holds the data object for the rest of the handler, since the posts and hooks below may
    // replace the one in the registry.
    std::shared_ptr<MalayRyData> keep = MalayRyDataUtil::Shared();
    // An acceptance naming no usable group is handled as a refusal: nothing of it can be shown.
    const bool accepted = stick->status() && UsableGroup(stick->index(), stick->pickcards(), "the own play's answer");
    if (accepted) {
        UiSound::Play(kStickSound);
        const std::vector<int32_t> cards = Values(stick->pickcards());
        // A new lap holds the flags back until the own cards land; cards that
        // landed before the answer (a slow answer, a replay) land no more, and
        // waiting for them would hide every later flag of the round.
        const auto& moving = table->mTable.mIsCardMoving;
        // One card still in flight is enough for the new-pass hook to run. Without the
        // mIsCardMoving hook no card counts as moving, and the hook is not called.
        const bool flying = moving && std::any_of(cards.begin(), cards.end(), [&](int32_t v) {
                                return moving(MalayRyCardValue::Plain(v));
                            });
        NewPassIfFirst(*table, table->mSelfId, flying);
        // The hand and the table are brought up to date from the server's card list, not from what
        // the client believed it had laid.
        if (H().confirmHand) H().confirmHand(cards);
        table->mTable.UpdateOrFreshServerTableDatasWhenSuccess(cards, stick->index(), stick->boom());
        // Cleared by an accepted play only. After a refused play the hints still work under the
        // first-turn condition.
        table->isMyFirstTurn = false;
        table->mPlayer.FreshPlayerCardsNum(table->mSelfId, stick->oddcards());
        Post(eMsg::eFreshPlayer);
    } else {
        // Takes the refused play back in both places that show it, the table data and the hand. A
        // replay skips this.
        if (!table->mIsReBuild) {
            table->mTable.UpdateOrFreshServerTableDatasWhenFail();
            if (H().rollBackHand) H().rollBackHand();
        }
        // The hint is worked out again for the restored hand. Its result is not used: a refusal
        // does not lead to a fold request, which is TurnCallBack's decision.
        if (table->mTurn.mIsMyTurn) {
            bool remains = false;
            FreshSelfTurnHint(*table, remains);
        }
    }
    // Closed after either answer, since the choice made there has been settled by now.
    if (H().closeJokerPage) H().closeJokerPage();
}

// 9
void MalayRyNetSystem::RivalStickCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, RivalStickCallBack, data);
    std::optional<game::BroadcastRivalDiscard> stick =
        DecodeBody<game::BroadcastRivalDiscard>(data, "a Malay rival's play");
    if (!stick) return;
    GlobalGameUtil::SaveStr(data, &*stick);
    LogBody("CMD_S2C_GAME_RIVAL_STICK", *stick);
    MalayRyData* table = Table("apply a Malay rival's play");
    // A play by a role without a seat is dropped whole: no sound, no group and no card count.
    if (table == nullptr || !Seated(*table, stick->role())) return;
    UiSound::Play(kStickSound);
    // A rival's cards do not start from the own hand, so the new-pass hook is left out and only
    // the flags are cleared.
    NewPassIfFirst(*table, stick->role(), false);
    // An unusable group is left out, but the card count below still follows the server. With slot
    // 24, one past the last of the 24, the table stays as it is while the rival's count changes.
    if (UsableGroup(stick->index(), stick->pickcards(), "a rival's play"))
        table->mTable.UpdateOrFreshServerTableDatas(Values(stick->pickcards()), stick->index(), stick->role(),
                                                    stick->boom());
    table->mPlayer.FreshPlayerCardsNum(stick->role(), stick->oddcards());
    Post(eMsg::eFreshPlayer);
}

// 10
void MalayRyNetSystem::SettleCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, SettleCallBack, data);
    std::optional<game::S2CGameSettle> settle = DecodeBody<game::S2CGameSettle>(data, "the Malay settlement");
    if (!settle) return;
    CustomDebug::LogError(BodyText("CMD_S2C_GAME_SETTLE", *settle));
    MalayRyData* table = Table("settle the Malay round");
    if (table == nullptr) return;
    std::shared_ptr<MalayRyData> keep = MalayRyDataUtil::Shared();
    std::string winner;
    // The first entry marked Winner is taken. If there is none, the id stays empty and the
    // settlement is still shown.
    for (const game::S2CPlayerSettleInfo& p : settle->players()) {
        if (p.winflag() == game::S2CPlayerSettleInfo::Winner) {
            winner = p.role();
            break;
        }
    }
    // Must be in place before stage 3 is posted, because the stage message carries only its number
    // and the result is read from here.
    table->mUiData.mSettlementData =
        std::make_shared<FreshSettleData>(game::S2CPlayerSettleInfo::Winner, winner, *settle);
    Stage(3);
    // A turn numbered -1 without a player goes through the same hook as a real one, which ends the
    // last player's turn in the data; the post then refreshes the display.
    game::Turn none;
    none.set_turn(-1);
    if (H().setTurnInfo) H().setTurnInfo(none);
    Post(eMsg::eFreshTurn);
}

// 11
void MalayRyNetSystem::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, ReConnectGamePlayCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_PLAY");
    // Kept alive through the replay: its flag is written until the end.
    std::shared_ptr<MalayRyData> keep = MalayRyDataUtil::Shared();
    // Checked before anything is replayed, because the rebuild flag lives in the data object.
    if (!keep) {
        CustomDebug::LogError("failed to replay the Malay table: there is no Malay table data");
        return;
    }
    // Keeps only packets after the last next-round packet. NextRoundCallBack therefore does not
    // run from the replay, and stage 4 does not swap the data object while its flag is in use.
    const MalayRyRebuildFilter filter;
    GuardedCall(CaughtAs::Error, "replay the Malay table", [&] {
        // mStopSendMsg_ makes SendNetMsg drop requests while old packets run through the handlers
        // again. mIsReBuild silences what belongs to live play only: greetings, leave tips and the
        // rollback of a refused play.
        ReBuildGameUtil::ReBuildGame(data, mStopSendMsg_, keep->mIsReBuild, kRebuildName, filter, {});
    });
}

// 12
void MalayRyNetSystem::NextRoundCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, NextRoundCallBack, data);
    std::optional<game::PrepareNextRound> next = DecodeBody<game::PrepareNextRound>(data, "the next Malay round");
    if (!next) return;
    GlobalGameUtil::SaveStr(data, &*next);
    // Stage 4 replaces the data object, the systems and the view; the players go to the new one.
    Stage(4);
    // Has to be fetched after the stage post; a pointer taken earlier would belong to the finished
    // round.
    MalayRyData* table = Table("seat the next Malay round");
    if (table == nullptr) return;
    SeatAll(*table, next->players());
    Post(eMsg::eFreshPlayer);
}

// 13
void MalayRyNetSystem::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, GameChatCallBack, data);
    std::optional<game::RoomChat> chat = DecodeBody<game::RoomChat>(data, "a Malay table chat");
    if (!chat) return;
    // The bubble is shown for every chat, including one that carries just a phrase number. Only
    // chats with text go on to the table message list and the red point.
    Post(eMsg::eShowGameChatPop, *chat);
    if (chat->messagecontext().empty()) return;
    const MalayRyData* table = MalayRyDataUtil::mData();
    // Also guarantees that the record read below is not null.
    if (table == nullptr || !Seated(*table, chat->id())) return;
    auto record = table->mPlayer.GetPlayerByID(chat->id());
    globalChatDataItem item;
    item.name = record->mPlayer.info().headinfo().name();
    item.id = chat->id();
    item.content = chat->messagecontext();
    Post(eMsg::eRadioTableMsg, item);
    ChatRedPoint::Instance().AddGameChat();
}

// 14
void MalayRyNetSystem::EmojiCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, EmojiCallBack, data);
    std::optional<game::DynamicChat> emoji = DecodeBody<game::DynamicChat>(data, "a Malay emoji");
    if (!emoji) return;
    LogBody("CMD_S2C_GAME_DYNAMIC_CHAT", *emoji);
    // Passed on as received; whoever shows it has to cope with an unknown sender.
    Post(eMsg::eGameEmoji, *emoji);
}

// 15
void MalayRyNetSystem::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, NoEnoughMoneyCallBack, data);
    // The same stage as after a failed enter or a time-out, posted before the offer opens. The
    // message body is not read.
    Stage(5);
    LobbyUtil::OfferGoldShortage();
}

// 16
void MalayRyNetSystem::TrusteeshipCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, TrusteeshipCallBack, data);
    std::optional<game::S2CChangeTrusteeShip> change =
        DecodeBody<game::S2CChangeTrusteeShip>(data, "a Malay trusteeship change");
    if (!change) return;
    MalayRyData* table = Table("mark a Malay trusteeship");
    if (table == nullptr) return;
    // Recorded for every role, seated or not, before the own player and the rivals part ways.
    table->RefPlayerIsTrusteeship(*change);
    if (change->roleid() == table->mSelfId) {
        if (H().showTrusteeship) H().showTrusteeship(change->state());
        // Read by TurnCallBack: while it is set, a turn without a possible play sends no fold
        // request. The own seat keeps its head state; only the hook shows the change.
        table->mIsAuto = change->state();
        return;
    }
    if (!Seated(*table, change->roleid())) return;
    // Switching off puts the seat back to eNormal, whatever state it had before.
    table->mPlayer.FreshPlayerState(change->roleid(), change->state() ? eHeadState::eAuto : eHeadState::eNormal);
    Post(eMsg::eFreshPlayer);
}

// 17
void MalayRyNetSystem::TrusteeshipQuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, TrusteeshipQuitCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_TIMEOUT");
    // Leaves the table first, then explains it in a box with a single button.
    Stage(5);
    OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_2", "SHARED_1");
}

// 18
void MalayRyNetSystem::SeasonInfoCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(MalayRyNetSystem, SeasonInfoCallBack, data);
    std::optional<game::SeasonInfoUpdateData> season =
        DecodeBody<game::SeasonInfoUpdateData>(data, "a Malay season update");
    if (!season) return;
    LogBody("CMD_S2C_GAME_SEASON_INFO", *season);
    const game::SeasonUpdateItem& last = season->lastitem();
    const game::SeasonUpdateItem& now = season->nowitem();
    // An update that changes neither index nor score is not stored. Index 3 with 120 before and
    // after is dropped; 120 to 135, or a move to index 4, is kept for the rank display.
    if (last.index() == now.index() && last.inttergralscore() == now.inttergralscore()) return;
    SeasonManager::Instance().mRankUpdateInfo = *season;
}

}  // namespace poke
