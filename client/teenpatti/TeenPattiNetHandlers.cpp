// The table's server messages: each handler decodes its body, logs it and
// takes it into the table data, the refresh queues and the bus.
#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/lobby/SeasonManager.h"
#include "client/lobby/ShopHost.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/HeartBase.h"
#include "client/net/NetMgr.h"
#include "client/net/WebSocketConnect.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/MsgBody.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiNetSystem.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Random.h"

namespace poke {

namespace {

constexpr int32_t kTurnSound = 15;
// Hand() cuts longer card lists to this size; a shorter list passes through as it came.
constexpr size_t kHandSize = 3;
// Log text only: Seated() writes it when a message names a role that has no seat.
constexpr const char* kSeatError = "服务器数据异常-0";
constexpr const char* kSideShowError = "服务器数据或时态异常-0";

// Ties one message id to its handler. Adding a server message means adding a row here, because
// RegistNetMsg, UnRegistNetMsg and the replay filter all work from these rows or the map built
// from them.
struct Row {
    // Must be unique in the table: mNetMsg_ is keyed by it, and emplace keeps the first name for a
    // repeated id, so a second row would have no entry to unregister it by.
    eMsgId id;
    // Half of the key that removes the handler later, and the text that names the message in the
    // guarded call's label.
    const char* name;
    TeenPattiNetSystem::Handler handler;
};

// In registration order.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_ENTER, "GameEnterCallBack", &TeenPattiNetSystem::GameEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &TeenPattiNetSystem::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &TeenPattiNetSystem::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_ROUND_TEENPATTI, "TurnCallBack", &TeenPattiNetSystem::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &TeenPattiNetSystem::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN_TEENPATTI, "GameBeginCallBack", &TeenPattiNetSystem::GameBeginCallBack},
    {eMsgId::CMD_S2C_GMAE_IS_WATCH, "SeeCardUIdBack", &TeenPattiNetSystem::SeeCardUIdBack},
    {eMsgId::CMD_S2C_GAME_MING_CARD_POCKER, "SeeCardInfoBack", &TeenPattiNetSystem::SeeCardInfoBack},
    {eMsgId::CMD_S2C_GAME_DROP_CARD_TEENPATTI, "MakePackBack", &TeenPattiNetSystem::MakePackBack},
    {eMsgId::CMD_S2C_GAME_RAISE, "RefuelBet", &TeenPattiNetSystem::RefuelBet},
    {eMsgId::CMD_S2C_GAME_TEENPATTI_END, "SingleGameEndCallBack", &TeenPattiNetSystem::SingleGameEndCallBack},
    {eMsgId::CMD_S2C_GAME_GET_POKER, "ThanCardCardInfoBack", &TeenPattiNetSystem::ThanCardCardInfoBack},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD, "ThanCardBack", &TeenPattiNetSystem::ThanCardBack},
    {eMsgId::CMD_S2C_GAME_SHOWASK, "SetYouThanCard", &TeenPattiNetSystem::SetYouThanCard},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &TeenPattiNetSystem::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "NextRoundReady", &TeenPattiNetSystem::NextRoundReady},
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &TeenPattiNetSystem::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_GOLD_COIN_CHANGE, "UpdatePlayerGolds", &TeenPattiNetSystem::UpdatePlayerGolds},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLeaveCallBack", &TeenPattiNetSystem::RivalLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "TeenPattiNewTimeOutCallBack",
     &TeenPattiNetSystem::TeenPattiNewTimeOutCallBack},
    {eMsgId::CMD_S2C_GAME_TIMEOUT, "TeenPattiTimeOutCallBack", &TeenPattiNetSystem::TeenPattiTimeOutCallBack},
    {eMsgId::CMD_S2C_GAME_SWITCH_TABLE, "SwitchTableCallBack", &TeenPattiNetSystem::SwitchTableCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiShowCallBack", &TeenPattiNetSystem::EmojiShowCallBack},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD_INFO, "CardLaunchShow", &TeenPattiNetSystem::CardLaunchShow},
    {eMsgId::CMD_S2C_GAME_RATIO_CARD_ATTITUDE, "CardRelevantShow", &TeenPattiNetSystem::CardRelevantShow},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "UpdateSeasonInfo", &TeenPattiNetSystem::UpdateSeasonInfo},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "RefTrusteeshipState", &TeenPattiNetSystem::RefTrusteeshipState},
    {eMsgId::CMD_S2C_GAME_MATCH_TIMEOUT, "MatchTimeOut", &TeenPattiNetSystem::MatchTimeOut},
    {eMsgId::CMD_S2C_GAME_MAINTENANCE, "MaintainCallBack", &TeenPattiNetSystem::MaintainCallBack},
};

// The extra travels as std::any, so a receiver has to cast to exactly the type posted: Fresh sends
// an eTeenPattiUI, PlayStage an eTeenPattiStage, and neither can be read back as an int. A message
// passed by value is copied into the any.
void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }
// Tells the UI which part to redraw but carries no data. The callers therefore fill the queue or
// the field that part reads before they call this.
void Fresh(eTeenPattiUI key) { Post(eMsg::eFreshUI, key); }
// Handlers run code on the bus through this call, and a stage such as eNextRoundReady replaces the
// table data. A TeenPattiData pointer fetched before that stage must be fetched again afterwards.
void PlayStage(eTeenPattiStage stage) { Post(eMsg::ePlayStage, stage); }

// Received bodies hold hidden cards: their JSON goes to the log in debug
// builds only, a release log keeps the tag.
void LogBody(const char* tag, const google::protobuf::Message& body) {
#ifndef NDEBUG
    // The JSON printer refuses a body missing required fields; its text form is logged then.
    if (!body.IsInitialized()) {
        // ShortDebugString prints whatever fields are set and does not insist on the required
        // ones, so an incomplete body can still be examined.
        CustomDebug::LogWarning(std::string(tag) + " " + body.ShortDebugString());
        return;
    }
    CustomDebug::LogWarning(std::string(tag) + " " + GlobalGameUtil::GetJsonStr(body));
#else
    (void)body;
    // Only the tag is written here. A handler that logged card values itself would defeat this, so
    // bodies should go through Read.
    CustomDebug::LogWarning(tag);
#endif
}

// Common first step of the handlers that need a body. An empty result means the body did not
// decode, and the handlers then stop before they touch the table.
template <typename T>
std::optional<T> Read(const S2CMsgData& data, const char* tag) {
    std::optional<T> body = DecodeBody<T>(data, tag);
    if (body) LogBody(tag, *body);
    return body;
}

// The argument completes the sentence "failed to ...", so callers pass a bare verb phrase such as
// "deal a hand". Handlers for which having no table is normal ask TeenPattiDataUtil directly and
// log nothing.
TeenPattiData* Table(const char* what) {
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) CustomDebug::LogError(std::string("failed to ") + what + ": there is no table data");
    return data;
}

// Whether the role has a seat; the error is logged outside a replay.
bool Seated(const TeenPattiData& data, const std::string& roleId, const char* error) {
    // Handlers that name a role check this before they queue anything for it, so no animation or
    // state entry is made for a role without a seat.
    if (data.mPlayers.GetNowIsHavePlayer(roleId)) return true;
    if (error && !data.mIsReBuild) CustomDebug::LogError(error);
    return false;
}

// False when the own player has no seat yet, so that case counts as playing, not watching. The
// seats must be filled before this is asked, as GameEnterCallBack does.
bool SelfIsWatcher(const TeenPattiData& data) {
    auto self = data.mPlayers.GetPlayerById(data.mSelfId);
    return self && self->mPlayer.info().iswatcher();
}

// A hand has three cards: any more values are the server's error and dropped.
std::vector<int32_t> Hand(const google::protobuf::RepeatedField<int32_t>& cards) {
    // Copied out of the message, so the stored hand does not depend on the decoded body. With five
    // values the first three are kept and an error is logged; with two, both are returned and
    // nothing is logged.
    std::vector<int32_t> hand(cards.begin(), cards.end());
    if (hand.size() > kHandSize) {
        CustomDebug::LogError("failed to take a whole hand: " + std::to_string(hand.size()) +
                              " card values, the first three kept");
        hand.resize(kHandSize);
    }
    return hand;
}

// Takes Localization keys, not finished texts, and looks them up here. Without an action the
// button has no follow-up of its own.
void OneButtonBox(const char* title, const char* text, const char* button, std::function<void()> action = nullptr) {
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), std::move(action),
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

// Only queues the entry. The hand is redrawn when eHandCards is posted, which MarkPacked and
// SeeCardUIdBack do right after.
void QueueState(TeenPattiData& data, const std::string& roleId) {
    data.mUiData.AddHandCardsStateData(std::make_shared<HandCardsStateData>(roleId, nullptr));
}

// The stake, the pot and the bet rate after a bet, then its chip flight.
void TakeBet(TeenPattiData& data, const std::string& roleId, int32_t gold, bool seen, int32_t pot) {
    // The flag is the reverse of the server's: the bet message says whether the bettor has seen
    // the cards, while SetBasicBets is told whether the bet was blind. GameBeginCallBack passes
    // true for the opening stake for the same reason.
    data.SetBasicBets(gold, !seen);
    // The server sends the whole pot, so it replaces the old value. With 300 in the pot and a bet
    // of 50, the message brings 350 and nothing is added here.
    data.mTableBets = pot;
    // Back to the single rate after anybody's bet. SendMakeBet and SendThanCard send this field as
    // their multiple, so a rate picked earlier does not carry over into the next request.
    data.mPanel.mBetRate = 1;
    // Posted after the stake, pot and rate are written, so a listener that reads them gets the new
    // values.
    Post(eMsg::eTP2MakeBet);
    // The pot label is refreshed from the callback handed to the chip animation, not at once. The
    // lambda captures nothing, so it does not depend on this table still existing when it runs.
    data.mUiData.AddBetsAniInfo(
        std::make_shared<AddBetsData>(roleId, gold, [] { Fresh(eTeenPattiUI::eDeskBets); }));
    Fresh(eTeenPattiUI::eAddBets);
}

// Shared by a player's own pack and by the loser of a side show, so both leave the hand in the
// same way.
void MarkPacked(TeenPattiData& data, const std::string& roleId) {
    data.mPlayers.SetPackCardState(roleId);
    // Only the own pack changes the button panel; a rival's pack changes just that seat.
    if (roleId == data.mSelfId) data.mPanel.mIsPack = true;
    QueueState(data, roleId);
    Fresh(eTeenPattiUI::eHandCards);
    Post(eMsg::eTP2DiscardPack);
}

// The seats of a new round, on the data that is current once the stage ran.
void RefillSeats(const google::protobuf::RepeatedPtrField<game::GamePlayer>& players, bool rebuild) {
    // Fetched here instead of being passed in, because the callers have just played
    // eNextRoundReady and any pointer they held belongs to the round that ended.
    TeenPattiData* data = Table("seat the next round");
    if (!data) return;
    // Old seats and queued UI work go first, so nothing left from the last round is shown against
    // the new players.
    data->mPlayers.RstPlayersData();
    data->mUiData.RstUIData();
    if (rebuild) {
        // The switch-table path hands over the full list in one call, while a normal next round
        // adds players one by one below.
        data->mPlayers.RebuildWarpPlayer(std::vector<game::GamePlayer>(players.begin(), players.end()));
    } else {
        for (const auto& p : players) data->mPlayers.AddOrFreshPlayer(p);
        // Positions are worked out once, after the last player is in, since they depend on who
        // else is seated.
        data->mPlayers.FreshAllPlayerPos();
    }
}

// Replays only what this table handles: a packet of another id would reach a lobby handler.
class TableOnlyFilter : public IRebuildFilter {
public:
    // Holds both arguments by reference, so the inner filter and the id map must outlive this
    // object. ReConnectGamePlayCallBack keeps both as locals declared before it.
    TableOnlyFilter(const IRebuildFilter& inner, const std::map<eMsgId, std::string>& ids) : mInner(inner), mIds(ids) {}
    RebuildItems FilterItems(RebuildItems list) const override {
        // The inner filter decides first, and this one only removes more from its result. An empty
        // result is passed on as it is, without being turned into an empty list.
        RebuildItems kept = mInner.FilterItems(std::move(list));
        auto foreign = [this](const game::GamePlayItem& item) {
            // The ids are those registered from kRows, so a message added there becomes replayable
            // without a change here.
            if (mIds.count(static_cast<eMsgId>(item.pack().cmd()))) return false;
            CustomDebug::LogWarning("failed to replay a packet: id " + std::to_string(item.pack().cmd()) +
                                    " is not the table's, dropped");
            return true;
        };
        // The order of the remaining packets is unchanged, which a replay needs: a bet has to come
        // after the deal it belongs to.
        if (kept) kept->erase(std::remove_if(kept->begin(), kept->end(), foreign), kept->end());
        return kept;
    }

private:
    const IRebuildFilter& mInner;
    const std::map<eMsgId, std::string>& mIds;
};

}  // namespace

// ---- registration ----

void TeenPattiNetSystem::RegistNetMsg() {
    ENGINE_SLOT(TeenPattiNetSystem, RegistNetMsg);
    NetMgr& net = NetMgr::Instance();
    // Starts from an empty map so that it describes this registration alone.
    mNetMsg_.clear();
    // The handlers hold the flag weakly: a strong copy would keep it from expiring and the check
    // below would stop working.
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        NetHandler::Fn fn = [this, alive, h = row.handler, name = row.name](S2CMsgData d) {
            // Checked before anything touches this, since a handler may still be called after the
            // system has been destroyed.
            if (alive.expired()) return;
            // The label carries the row's name, so an error report shows which message was being
            // handled.
            GuardedCall(CaughtAs::Error, std::string("handle the Teen Patti message ") + name,
                        [&] { (this->*h)(d); });
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Remembers the name beside the id because unregistering needs both to form the
        // NetHandleKey.
        mNetMsg_.emplace(row.id, row.name);
    }
}

// May be called repeatedly. UnRegistMsg calls it and so does the destructor; the second call finds
// the map empty and returns.
void TeenPattiNetSystem::UnRegistNetMsg() {
    ENGINE_SLOT(TeenPattiNetSystem, UnRegistNetMsg);
    if (mNetMsg_.empty()) return;
    std::map<eMsgId, std::string> rows;
    // Emptied before the manager is checked, so the system counts as unregistered even when NetMgr
    // is already released and there is nothing to remove the rows from.
    rows.swap(mNetMsg_);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // The key joins this object with the row name, so another object's handler for the same id is
    // not the one named.
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

// A reference to the live map, which UnRegistNetMsg empties. Copy it if it must survive that, as
// the replay does.
const std::map<eMsgId, std::string>& TeenPattiNetSystem::NetMsgs() const {
    ENGINE_SLOT(TeenPattiNetSystem, NetMsgs);
    return mNetMsg_;
}

// ---- entering and seats ----

void TeenPattiNetSystem::GameEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, GameEnterCallBack, data);
    // An error reply is handled before decoding, so its body is not read: the player goes back to
    // the lobby and gets a box with one button.
    if (data.errorCode != 0) {
        CustomDebug::LogWarning("GAME_ENTER error " + std::to_string(data.errorCode));
        PlayStage(eTeenPattiStage::eBack2Lobby);
        OneButtonBox("OVERTIME_tips_1", "SERVER_ERROR_172", "SHARED_1");
        return;
    }
    auto enter = Read<game::EnterGameRsp>(data, "CMD_S2C_GAME_ENTER");
    if (!enter) return;
    TeenPattiData* table = Table("enter the table");
    if (!table) return;
    // Only a WebSocketConnect takes the game heartbeat. With another kind of connection, or none,
    // the cast gives null and entering goes on without it.
    if (auto* socket = dynamic_cast<WebSocketConnect*>(NetMgr::Instance().GetGameWeb().get()))
        socket->AddHeart<GameHeart>();
    // The reply lists the whole table, so the old seats are dropped first instead of merged; a
    // player who has since gone would otherwise keep a seat.
    table->mPlayers.RstPlayersData();
    table->mUiData.RstUIData();
    for (const auto& p : enter->players()) table->mPlayers.AddOrFreshPlayer(p);
    table->mPlayers.FreshAllPlayerPos();
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eGameEnter);
    // Sent last, once the seats are in place and the screen has been told of the entry, because
    // the watcher flag is read from the own seat.
    if (SelfIsWatcher(*table)) Post(eMsg::eObserver);
}

void TeenPattiNetSystem::RivalEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, RivalEnterCallBack, data);
    auto enter = Read<game::RivalEnter>(data, "CMD_S2C_GAME_RIVAL_ENTER");
    if (!enter) return;
    TeenPattiData* table = Table("seat a new player");
    if (!table) return;
    table->mPlayers.AddOrFreshPlayer(enter->player());
    table->mPlayers.FreshAllPlayerPos();
    // A replay seats the player silently, so rebuilding a table does not greet everybody again.
    if (!table->mIsReBuild && GameLobby::HasInstance()) {
        // A greeting shown here only; nothing goes to the server.
        const auto& phrases = GameLobby::Instance().mEnterContentIdx;
        game::RoomChat hello;
        // Sent under the new player's id, so the phrase appears as if that player had said it.
        hello.set_id(enter->player().info().roleid());
        const int pick = engine::Random::Range(0, static_cast<int>(phrases.size()));
        // Sends the value stored in the list, not the position picked. With phrases {4, 7, 9} and
        // a pick of 1, the chat carries 7.
        hello.set_enummessage(phrases[static_cast<size_t>(pick)]);
        Post(eMsg::eShowGameChatPop, hello);
    }
    Post(eMsg::eFreshPlayer);
}

void TeenPattiNetSystem::RivalLeaveCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, RivalLeaveCallBack, data);
    auto leave = Read<game::LeaveTable>(data, "CMD_S2C_GAME_RIVAL_LEAVE");
    if (!leave) return;
    TeenPattiData* table = Table("empty a seat");
    if (!table) return;
    // The seat is needed for the name in the tip below. A role without a seat has nothing to
    // clear, so the message ends here.
    auto seat = table->mPlayers.GetPlayerById(leave->id());
    if (!seat) return;
    // The own departure gets no tip, and neither does one that is merely replayed.
    if (!table->mIsReBuild && leave->id() != table->mSelfId) {
        // The name is a format argument, never a pattern.
        TipsMessage::Open(CompositeFormatArgs(Localization::GetStr("SHARED_37"), seat->mPlayer.info().headinfo().name()),
                          2.f);
    }
    table->mUiData.AddWillFreshData(std::make_shared<SingleCardsGrpData>(leave->id(), true));
    Fresh(eTeenPattiUI::eFreshSingleCardsGrp);
    // Posted while the seat still exists, so listeners can look the player up by the id. Removing
    // the seat first would leave them nothing to find.
    Post(eMsg::ePlayerLevelGame, leave->id());
    // Fetched again because the messages just posted run other code that may have ended the table.
    if (TeenPattiData* now = Table("empty a seat")) {
        now->mPlayers.RemovePlayer(leave->id());
        Post(eMsg::eFreshPlayer);
    }
}

// The amount is the new balance, not a difference: 500 sets the money to 500 whatever it was
// before.
void TeenPattiNetSystem::UpdatePlayerGolds(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, UpdatePlayerGolds, data);
    auto change = Read<game::GoldCoinChange>(data, "CMD_S2C_GAME_GOLD_COIN_CHANGE");
    if (!change) return;
    TeenPattiData* table = Table("update a player's money");
    if (!table) return;
    if (auto seat = table->mPlayers.GetPlayerById(change->role())) {
        // The same message field carries either currency, and the table's kind decides which one
        // is written.
        if (table->mIsGemTable)
            seat->mPlayer.mutable_info()->set_gem(change->gold());
        else
            seat->mPlayer.mutable_info()->set_gold(change->gold());
    }
    // During settlement the new balance is stored but the refresh is held back, so the seats do
    // not show it before the settlement has played.
    if (!table->mIsSettleStage) Post(eMsg::eFreshPlayer);
}

void TeenPattiNetSystem::NotifyBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, NotifyBeginCallBack, data);
    auto begin = Read<game::NotifyBegin>(data, "CMD_S2C_GAME_NOTIFY_BEGIN");
    if (!begin) return;
    TeenPattiData* table = Table("begin a hand");
    if (!table) return;
    table->mIsInPlayGame = true;
    for (const auto& p : begin->players()) {
        table->mPlayers.AddOrFreshPlayer(p);
        // Each player in the new hand gets a state entry, so hand cards can be drawn for everyone
        // dealt in. No hand refresh is posted here.
        QueueState(*table, p.info().roleid());
    }
    table->mPlayers.FreshAllPlayerPos();
    Post(eMsg::eFreshPlayer);
}

// ---- the hand ----

void TeenPattiNetSystem::GameBeginCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, GameBeginCallBack, data);
    auto begin = Read<game::GemeBegin>(data, "CMD_S2C_GAME_BEGIN_TEENPATTI");
    if (!begin) return;
    TeenPattiData* table = Table("deal a hand");
    if (!table) return;
    // The round data, pot, stake and turn time are all stored before eRoundBegin plays, so the
    // stage starts with this hand's values.
    table->mGameBeginData = *begin;
    table->mTableBets = begin->prizepool();
    table->SetBasicBets(begin->basic(), true);
    table->mTurn.mTurnTime = begin->turn();
    // A watcher sees the deal but is not marked as taking part; SingleGameEndCallBack clears the
    // mark.
    if (!SelfIsWatcher(*table)) table->mPanel.mIsMarchGame = true;
    PlayStage(eTeenPattiStage::eRoundBegin);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eGameBegin);
}

void TeenPattiNetSystem::TurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, TurnCallBack, data);
    auto turn = Read<game::RoundTeenPatti>(data, "CMD_S2C_GAME_ROUND_TEENPATTI");
    if (!turn) return;
    TeenPattiData* table = Table("take a turn");
    if (!table) return;
    // Stored before the seat check, so the turn data follows the server even if the role has no
    // seat here. Sound, stage and refresh are then skipped.
    table->mTurn.SetTurnInfo(*turn);
    if (!Seated(*table, turn->role(), kSeatError)) return;
    if (turn->role() == table->mSelfId) AudioMgr::Instance().PlayOneShot(kTurnSound);
    // Each turn passes here, but the play stage is started only if it is not running yet, so later
    // turns do not restart it.
    if (!table->mIsPlayStage) PlayStage(eTeenPattiStage::ePlay);
    Post(eMsg::eFreshTurn);
}

// Says only who has looked, not what they hold. The own card values arrive in a separate message,
// handled by SeeCardInfoBack.
void TeenPattiNetSystem::SeeCardUIdBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, SeeCardUIdBack, data);
    auto see = Read<game::RetWatchPocker>(data, "CMD_S2C_GMAE_IS_WATCH");
    if (!see) return;
    TeenPattiData* table = Table("mark a seen hand");
    if (!table || !Seated(*table, see->role(), kSeatError)) return;
    // Looking at cards can come before the first turn message, so this handler can also start the
    // play stage.
    if (!table->mIsPlayStage) PlayStage(eTeenPattiStage::ePlay);
    table->mPlayers.SetSeeCardState(see->role());
    QueueState(*table, see->role());
    // A rival's look changes only that seat, while the own look also moves the panel to its seen
    // state, which SendThanCard tests.
    if (see->role() == table->mSelfId) {
        table->mPanel.mIsSee = true;
        Post(eMsg::eTP2SeeCard);
    }
    Fresh(eTeenPattiUI::eHandCards);
}

void TeenPattiNetSystem::SeeCardInfoBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, SeeCardInfoBack, data);
    auto cards = Read<game::RetMingCard>(data, "CMD_S2C_GAME_MING_CARD_POCKER");
    if (!cards) return;
    TeenPattiData* table = Table("show the own cards");
    if (!table) return;
    // Outside a game there is no hand to put the cards in, so they are dropped with an error.
    if (!table->mIsInGame) {
        CustomDebug::LogError("服务器游戏时态不正确");
        return;
    }
    // The message names no role: the cards are always the own ones. They are stored before the
    // animation is queued, since the queued entry carries only the role id.
    table->mPlayers.SetCardInfo(table->mSelfId, Hand(cards->pocker()),
                                static_cast<eCardsGroupType>(cards->cardtype()));
    table->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>(table->mSelfId, nullptr, false));
    Fresh(eTeenPattiUI::eHandCardsAni);
    Post(eMsg::eTP2SeeCard);
}

void TeenPattiNetSystem::RefuelBet(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, RefuelBet, data);
    auto bet = Read<game::RetRaise>(data, "CMD_S2C_GAME_RAISE");
    // A bet of type 2 is logged by Read and then ignored: stake, pot and chips stay as they are.
    if (!bet || bet->types() == 2) return;
    TeenPattiData* table = Table("take a bet");
    if (!table || !Seated(*table, bet->role(), kSeatError)) return;
    TakeBet(*table, bet->role(), bet->gold(), bet->mingbrand(), bet->prizepool());
}

void TeenPattiNetSystem::MakePackBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, MakePackBack, data);
    auto pack = Read<game::DropCardTeenPatti>(data, "CMD_S2C_GAME_DROP_CARD_TEENPATTI");
    if (!pack) return;
    TeenPattiData* table = Table("pack a hand");
    if (!table || !Seated(*table, pack->role(), kSeatError)) return;
    MarkPacked(*table, pack->role());
}

// ---- show and side show ----

void TeenPattiNetSystem::CardLaunchShow(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, CardLaunchShow, data);
    auto ask = Read<game::RatioCardInfo>(data, "CMD_S2C_GAME_RATIO_CARD_INFO");
    if (!ask) return;
    TeenPattiData* table = Table("announce a side show");
    if (!table || !Seated(*table, ask->roleid(), kSeatError)) return;
    table->mUiData.AddThanCardBrandInfo(std::make_shared<ThanCardBrandData>(ask->roleid(), ask->otherrole()));
    // Names the player being asked, not the one asking. It is set before the refresh because
    // eThanCardBrand carries only its key.
    table->ThinkFreshId = ask->otherrole();
    Fresh(eTeenPattiUI::eThanCardBrand);
}

// No field of the body is used; its arrival is the question. The reply goes out later, when the
// player's choice comes over the bus as eTPAffirmThanCard.
void TeenPattiNetSystem::SetYouThanCard(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, SetYouThanCard, data);
    auto ask = Read<game::AskName>(data, "CMD_S2C_GAME_SHOWASK");
    if (!ask) return;
    TeenPattiData* table = Table("ask for a side show");
    if (!table) return;
    table->mPanel.mIsSelThanCard = true;
    Post(eMsg::eTPSetYouThanCard);
}

void TeenPattiNetSystem::CardRelevantShow(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, CardRelevantShow, data);
    auto answer = Read<game::OthervalAttitude>(data, "CMD_S2C_GAME_RATIO_CARD_ATTITUDE");
    if (!answer) return;
    TeenPattiData* table = Table("answer a side show");
    if (!table || !Seated(*table, answer->othervalid(), kSeatError)) return;
    table->DecisionsFreshId = answer->othervalid();
    // The two result types are reused for the answer: LastWin stands for agreed and
    // ThanCardDefeated for refused. Neither says who won the comparison, which comes later in
    // ThanCardBack.
    Post(eMsg::eFreshHeadThanDecisions,
         answer->agreestat() ? ResuitFreshType::LastWin : ResuitFreshType::ThanCardDefeated);
}

void TeenPattiNetSystem::ThanCardCardInfoBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, ThanCardCardInfoBack, data);
    auto cards = Read<game::RetPoker>(data, "CMD_S2C_GAME_GET_POKER");
    if (!cards) return;
    TeenPattiData* table = Table("show side-show cards");
    if (!table || !Seated(*table, cards->role(), kSeatError)) return;
    // Marks these cards as shown for a side show in the middle of a hand; SingleGameEndCallBack
    // sets the flag to true for the final reveal.
    table->mIsEndShowCard = false;
    table->mPlayers.SetCardInfo(cards->role(), Hand(cards->poker()), static_cast<eCardsGroupType>(cards->cardtype()));
    table->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>(cards->role(), nullptr, true));
    Fresh(eTeenPattiUI::eHandCardsAni);
}

void TeenPattiNetSystem::ThanCardBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, ThanCardBack, data);
    auto result = Read<game::RetRatioCard>(data, "CMD_S2C_GAME_RATIO_CARD");
    if (!result) return;
    TeenPattiData* table = Table("end a side show");
    if (!table || !Seated(*table, result->ratiorole(), kSideShowError)) return;
    // Only the winner is named, so the loser is the other of the two. If A asks B and B wins, the
    // loser is A; if A wins, it is B.
    const std::string loser = result->winer() == result->otherrole() ? result->ratiorole() : result->otherrole();
    table->mLoseId = loser;
    table->mWinnerId = result->winer();
    // Counted before the loser is marked.
    if (table->mPlayers.GetSurvivePlayers().Count() > 1) {
        // Both sides are queued, the one who was asked first and the asker second. With two
        // players left the count here is 2 and the scene plays; after MarkPacked it would be 1 and
        // the scene would be skipped.
        table->mUiData.AddThanCardObjData(result->otherrole());
        table->mUiData.AddThanCardObjData(result->ratiorole());
        Fresh(eTeenPattiUI::ThanCardFollow);
    }
    // Set before the post, because the message says only that somebody was defeated and this field
    // says who.
    table->ResuitFreshId = loser;
    Post(eMsg::eFreshHeadResult, ResuitFreshType::ThanCardDefeated);
    MarkPacked(*table, loser);
    // A side show costs the asker a bet whoever wins, so the stake and pot are updated for that
    // role after the loser has packed.
    TakeBet(*table, result->ratiorole(), result->money(), result->mingbrand(), result->prizepool());
}

// ---- end of the hand and the next hand ----

void TeenPattiNetSystem::SingleGameEndCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, SingleGameEndCallBack, data);
    auto end = Read<game::AllRolePockers>(data, "CMD_S2C_GAME_TEENPATTI_END");
    if (!end) return;
    TeenPattiData* table = Table("end the hand");
    if (!table) return;
    // The end flags and the winner are written before the stage and messages below, which read the
    // state of a finished hand.
    table->mWinnerId = end->winer();
    table->ResuitFreshId = end->winer();
    table->mIsForceSettle = end->force();
    table->mPanel.mIsGameEnd = true;
    table->mPanel.mIsMarchGame = false;
    table->mIsInPlayGame = false;
    table->mIsEndShowCard = true;
    table->mTurn.SetEnd();
    std::vector<const game::RolePocker*> shown;
    // Pointers into the decoded body, not copies. They stay valid because the body lives until
    // this handler returns.
    for (const auto& p : end->packers()) shown.push_back(&p);
    // The own hand already face up is stored, not turned again.
    const auto own = table->mPlayers.GetPlayerById(table->mSelfId);
    // Know means the own cards are already open. If the server reveals self, B and C, two
    // animations are then queued; with the own hand still closed, three are.
    if (own && own->mType == PlayerGameType::Know) {
        auto it = std::find_if(shown.begin(), shown.end(),
                               [&](const game::RolePocker* p) { return p->role() == table->mSelfId; });
        if (it != shown.end()) {
            table->mPlayers.SetCardInfo(table->mSelfId, Hand((*it)->cards()),
                                        static_cast<eCardsGroupType>((*it)->cardtype()));
            // Taken out of the list, so the loop below neither changes its state nor queues a turn
            // for it.
            shown.erase(it);
        }
    }
    for (const game::RolePocker* p : shown) {
        // The state is set for each revealed hand before its cards are stored, and both before the
        // entries are queued for the UI.
        table->mPlayers.SetEndCardState(p->role());
        table->mPlayers.SetCardInfo(p->role(), Hand(p->cards()), static_cast<eCardsGroupType>(p->cardtype()));
        QueueState(*table, p->role());
        table->mUiData.AddHandCardsAniData(std::make_shared<HandCardsAniData>(p->role(), nullptr, false));
    }
    // The panel hears of the end first; the settlement stage then starts with all revealed hands
    // already queued.
    Post(eMsg::eTPSingleGameEnd);
    PlayStage(eTeenPattiStage::eSettlement);
}

void TeenPattiNetSystem::NextRoundReady(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, NextRoundReady, data);
    auto next = Read<game::PrepareNextRound>(data, "CMD_S2C_GAME_PREPARE_NEXT_ROUND");
    if (!next) return;
    // The stage ends this round and builds the next; what follows writes into the new round's data.
    PlayStage(eTeenPattiStage::eNextRoundReady);
    RefillSeats(next->players(), false);
    Post(eMsg::eFreshPlayer);
}

void TeenPattiNetSystem::SwitchTableCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, SwitchTableCallBack, data);
    if (data.errorCode != 0) {
        // A refused switch leaves the current table as it is: no stage is played and no seat is
        // touched.
        GlobalGameUtil::SwitchTableErrorHandle(data);
        return;
    }
    auto reply = Read<game::SwitchTableRsp>(data, "CMD_S2C_GAME_SWITCH_TABLE");
    if (!reply) return;
    PlayStage(eTeenPattiStage::eNextRoundReady);
    // Later uses of the match info must point to the new table, so its id is replaced if a match
    // is recorded at all.
    if (auto& match = GinEntryUtil::mMatchInfo()) match->set_gameid(reply->gameid());
    RefillSeats(reply->game_data().players(), true);
    Post(eMsg::eFreshPlayer);
    Post(eMsg::eTPRefOpBtnState);
    // Looked up again, since the stage above replaced the data, and after the seats are filled,
    // since the watcher flag is read from the own seat.
    if (const TeenPattiData* table = TeenPattiDataUtil::mData(); table && SelfIsWatcher(*table))
        Post(eMsg::eObserver);
}

// ---- leaving, money and time-outs ----

void TeenPattiNetSystem::NoEnoughMoneyCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, NoEnoughMoneyCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_NO_ENOUGH_MONEY");
    const TeenPattiData* table = TeenPattiDataUtil::mData();
    // Read before the stage plays, because going back to the lobby may drop the table. With no
    // table the gold text is used.
    const bool gem = table && table->mIsGemTable;
    PlayStage(eTeenPattiStage::eBack2Lobby);
    if (!gem) {
        OneButtonBox("TIPS_LACK_GOLD_1", "TIPS_LACK_GOLD_2", "SHARED_16");
        return;
    }
    OneButtonBox("TIPS_LACK_GOLD_1", "TIPS_LACK_GEM_2", "BUY_L_05", [] {
        // Decided when the button is pressed, not when the box opens. The lambda captures nothing,
        // as the table is gone by then.
        const bool store = GameLobby::HasInstance() && GameLobby::Instance().mIsRemandCase;
        if (!store) {
            // The wallet turns the screen before it opens.
            if (ILobbyShop* shop = ShopHost::Shop("open the wallet")) shop->OpenWallet();
            return;
        }
        auto opened = UIManager::Instance().OpenView("store_view", false, {std::any(1)});
        if (!opened) CustomDebug::LogError("failed to open the store: " + opened.error().message);
    });
}

void TeenPattiNetSystem::TeenPattiTimeOutCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, TeenPattiTimeOutCallBack, data);
    auto timeout = Read<game::RoundTimeOutRsp>(data, "CMD_S2C_GAME_TIMEOUT");
    if (!timeout) return;
    // Counts 1 and 2 only show a tip; at 3 the player is sent to the lobby with a box.
    if (timeout->count() == 3) {
        PlayStage(eTeenPattiStage::eBack2Lobby);
        OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
        return;
    }
    const TeenPattiData* table = TeenPattiDataUtil::mData();
    // The tip is held back only while a table is being rebuilt, so replaying old time-outs does
    // not show them again.
    if (!(table && table->mIsReBuild)) TipsMessage::Open(Localization::GetStr("TIPS_PJ_004"), 5.f);
}

void TeenPattiNetSystem::TeenPattiNewTimeOutCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, TeenPattiNewTimeOutCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_TRUSTEESHIP_QUIT");
    PlayStage(eTeenPattiStage::eBack2Lobby);
    OneButtonBox("OVERTIME_tips_1", "OVERTIME_tips_3", "SHARED_1");
}

void TeenPattiNetSystem::MatchTimeOut(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, MatchTimeOut, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_MATCH_TIMEOUT");
    if (GameLobby::HasInstance()) {
        // Registered before the stage change, so the tip is waiting when the lobby is entered.
        // This system may be gone by then, and the lambda does not use it.
        GameLobby::Instance().AddEnterLobbyAction(
            "match_time_out", [] { TipsMessage::Open(Localization::GetStr("REAL_LOBBY_3"), 5.f); });
    }
    PlayStage(eTeenPattiStage::eBack2Lobby);
}

void TeenPattiNetSystem::MaintainCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, MaintainCallBack, data);
    CustomDebug::LogWarning("CMD_S2C_GAME_MAINTENANCE");
    // The way back to the lobby is passed as a callback, so the maintenance handler chooses when
    // it runs.
    GlobalGameUtil::ServerMaintainHandle(data, [] { PlayStage(eTeenPattiStage::eBack2Lobby); });
}

// ---- chat, emoji, season and trusteeship ----

void TeenPattiNetSystem::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, GameChatCallBack, data);
    auto chat = Read<game::RoomChat>(data, "CMD_S2C_GAME_CHAT");
    if (!chat) return;
    // The bubble is shown for each chat. Only one with typed text goes on to the chat log and the
    // red point; a preset phrase, which has just its number, stops at the next line.
    Post(eMsg::eShowGameChatPop, *chat);
    if (chat->messagecontext().empty()) return;
    const TeenPattiData* table = TeenPattiDataUtil::mData();
    // The name comes from the seat, so a text from someone not seated here gets its bubble but no
    // entry in the log.
    auto seat = table ? table->mPlayers.GetPlayerById(chat->id()) : nullptr;
    if (!seat) return;
    globalChatDataItem item;
    item.name = seat->mPlayer.info().headinfo().name();
    item.id = chat->id();
    item.content = chat->messagecontext();
    Post(eMsg::eRadioTableMsg, item);
    ChatRedPoint::Instance().AddGameChat();
}

void TeenPattiNetSystem::EmojiShowCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, EmojiShowCallBack, data);
    auto emoji = Read<game::DynamicChat>(data, "CMD_S2C_GAME_DYNAMIC_CHAT");
    if (emoji) Post(eMsg::eGameEmoji, *emoji);
}

void TeenPattiNetSystem::UpdateSeasonInfo(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, UpdateSeasonInfo, data);
    auto season = Read<game::SeasonInfoUpdateData>(data, "CMD_S2C_GAME_SEASON_INFO");
    if (!season) return;
    const game::SeasonUpdateItem& last = season->lastitem();
    const game::SeasonUpdateItem& now = season->nowitem();
    // Nothing is shown when neither value moved. Index 4 with 120 points becoming index 4 with 150
    // is shown; 120 staying 120 is not.
    if (last.index() == now.index() && last.inttergralscore() == now.inttergralscore()) return;
    // Stored before the refresh, which carries only its key, so the rank view has to find the
    // numbers here.
    SeasonManager::Instance().mRankUpdateInfo = *season;
    Fresh(eTeenPattiUI::eRankInfoUpdate);
}

void TeenPattiNetSystem::RefTrusteeshipState(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, RefTrusteeshipState, data);
    auto change = Read<game::S2CChangeTrusteeShip>(data, "CMD_S2C_GAME_CHANGE_TRUSTEESHIP");
    if (change) Post(eMsg::eRefTrusteeshipState, *change);
}

// ---- reconnect replay ----

void TeenPattiNetSystem::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(TeenPattiNetSystem, ReConnectGamePlayCallBack, data);
    // Held as a shared pointer for the whole replay: a replayed next round may replace the table
    // data, and the rebuild flag passed below lives in this one.
    std::shared_ptr<TeenPattiData> table = TeenPattiDataUtil::Shared();
    if (!table) {
        CustomDebug::LogError("failed to replay the Teen Patti table: there is no table data");
        return;
    }
    auto normal = std::make_shared<NormalFilter>();
    std::unique_ptr<IRebuildFilter> watcher;
    // A plain pointer to whichever filter applies; the two owners above keep it alive until the
    // handler returns. A watcher's filter wraps the normal one.
    const IRebuildFilter* filter = normal.get();
    if (SelfIsWatcher(*table)) {
        watcher = std::make_unique<WatcherFilter>(normal);
        filter = watcher.get();
    }
    // A copy: a replayed next round may end this system and its table.
    const std::map<eMsgId, std::string> ids = mNetMsg_;
    TableOnlyFilter only(*filter, ids);
    // The replay is given the system's send-stop flag, which SendNetMsg checks, and the table's
    // rebuild flag, which the handlers check before tips, greetings and seat errors.
    GuardedCall(CaughtAs::Error, "replay the Teen Patti table",
                [&] { ReBuildGameUtil::ReBuildGame(data, mStopSendMsg_, table->mIsReBuild, "teenPatti", only); });
}

}  // namespace poke
