// The table's server messages: each handler decodes its body and takes it
// into the table data and the bus.
#include "client/redblack/RedBlackFightNetSystem.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/IWebFuction.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RedBlackEntry.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/social/ChatRedPoint.h"
#include "client/table/MsgBody.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace poke {

namespace {

// One count for the whole process, not a member: a replay can build the next round's system, and
// that one must see the replay too. As a depth it also stays right when replays nest.
int& ReplayDepth() {
    static int depth = 0;
    return depth;
}

// The name is part of the key under which a handler is registered and later removed, so both sides
// must use the same text.
struct Row {
    eMsgId id;
    const char* name;
    RedBlackFightNetSystem::Handler handler;
};

// In registration order; the enter reply handles its own errors.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_BLACKRED_TURN, "GameTurnCallBack", &RedBlackFightNetSystem::GameTurnCallBack},
    {eMsgId::CMD_S2C_GAME_BLACKRED_SHOW, "GameShowCallBack", &RedBlackFightNetSystem::GameShowCallBack},
    {eMsgId::CMD_S2C_GAME_BLACKRED_RAISE, "GameRaiseCallBack", &RedBlackFightNetSystem::GameRaiseCallBack},
    {eMsgId::CMD_S2C_GAME_BLACKRED_SETTLE, "GameSettleCallBack", &RedBlackFightNetSystem::GameSettleCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &RedBlackFightNetSystem::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_BLACKRED_RESPLAYERLIST, "PlayerListCallBack", &RedBlackFightNetSystem::PlayerListCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiShowCallBack", &RedBlackFightNetSystem::EmojiShowCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &RedBlackFightNetSystem::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_QUIT, "GameQuitCallBack", &RedBlackFightNetSystem::GameQuitCallBack},
    {eMsgId::CMD_S2C_GAME_ENTER, "GameEnterCallBack", &RedBlackFightNetSystem::GameEnterCallBack},
};

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The handlers that use this return on an empty result before they touch the table or the bus, so
// such a message changes nothing.
template <typename T>
std::optional<T> Read(const S2CMsgData& data, const char* tag) {
    return DecodeBody<T>(data, tag);
}

// Replays only the table's own packets: another id would reach a lobby handler.
class TableOnlyFilter : public IRebuildFilter {
public:
    // The inner filter is only referenced and must outlive this one. The ids are a copy on
    // purpose: a next round inside the replay may empty the system's own map while the filter is
    // still in use.
    TableOnlyFilter(const IRebuildFilter& inner, std::map<eMsgId, std::string> ids)
        : mInner(inner), mIds(std::move(ids)) {}
    RebuildItems FilterItems(RebuildItems list) const override {
        // The inner filter goes first, so only packets it kept are checked and logged here. A null
        // list passes through unchanged.
        RebuildItems kept = mInner.FilterItems(std::move(list));
        auto foreign = [this](const game::GamePlayItem& item) {
            if (mIds.count(static_cast<eMsgId>(item.pack().cmd()))) return false;
            CustomDebug::LogWarning("failed to replay a packet: id " + std::to_string(item.pack().cmd()) +
                                    " is not the red/black table's, dropped");
            return true;
        };
        if (kept) kept->erase(std::remove_if(kept->begin(), kept->end(), foreign), kept->end());
        return kept;
    }

private:
    const IRebuildFilter& mInner;
    const std::map<eMsgId, std::string> mIds;
};

// The own player as the login reply knows them, for a show that lists them nowhere.
game::playerInfo OwnFromLogin(const std::string& selfId) {
    // Without a lobby or a logged-in player only the id is set, so the own head still gets a
    // record, with zero gold and an empty name.
    game::playerInfo own;
    own.set_roleid(selfId);
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (player) {
        *own.mutable_headinfo() = player->headinfo();
        // Gold is written into the head info because FreshPlayers reads it there, while it reads
        // the gems from the player entry itself.
        own.mutable_headinfo()->set_gold(player->gold());
        own.set_gem(player->gem());
    }
    return own;
}

}  // namespace

// Binds the system to the table current at its making, so a late call never reaches the next
// round's table. The reference is weak because the table owns its systems, and a strong one would
// keep both alive for ever.
RedBlackFightNetSystem::RedBlackFightNetSystem()
    : mMs_{eMsg::eQuitGame, eMsg::eHeadCreateDown}, mTable_(RedBlackFightDataUtil::Shared()) {
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightNetSystem);
}

RedBlackFightNetSystem::~RedBlackFightNetSystem() {
    // The bus part needs a living MsgMgr, the net part below does not depend on it. When
    // UnRegistMsg already ran, the second UnRegistNetMsg finds an empty map and returns.
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
    UnRegistNetMsg();
}

void RedBlackFightNetSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightNetSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    RegistNetMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightNetSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightNetSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    UnRegistNetMsg();
    mSubscribed_ = false;
}

void RedBlackFightNetSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightNetSystem, SystemBase, EndGame);
    SystemBase::EndGame();
    // The round's systems (this one among them) live to the frame's clean-up:
    // the round may be ending inside one of their calls.
    if (std::shared_ptr<RedBlackFightData> table = mTable_.lock()) {
        // The list moves into a shared holder that the park can keep. If the systems were handed
        // over before, the list is empty and nothing is parked.
        auto systems = std::make_shared<RedBlackFightData::SystemList>(table->TakeSystems());
        if (!systems->empty()) RedBlackRoundPark::Park(systems);
    }
}

bool RedBlackFightNetSystem::IsReplaying() {
    ENGINE_SLOT_STATIC(RedBlackFightNetSystem, IsReplaying);
    return ReplayDepth() > 0;
}

// The text completes the log line, as in "failed to take the show: the table is gone". The owner
// made by lock() ends with its statement, so the result is for use while the registry holds the
// table; handlers that can end the round lock their own shared_ptr instead.
RedBlackFightData* RedBlackFightNetSystem::Table(const char* what) const {
    ENGINE_SLOT(RedBlackFightNetSystem, Table, what);
    RedBlackFightData* table = mTable_.lock().get();
    if (!table) CustomDebug::LogError(std::string("failed to ") + what + ": the table is gone");
    return table;
}

bool RedBlackFightNetSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightNetSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eQuitGame: {
            game::Quit quit;
            // Goes through SendNetMsg and so sends nothing when the quit is posted during a
            // replay.
            SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
            break;
        }
        case eMsg::eHeadCreateDown:
            // Heads made after the show arrived are filled from the stored one. The local pointer
            // keeps that message alive even if mShowData is replaced or reset during the refresh.
            // With no show stored, the heads wait for GameShowCallBack.
            if (std::shared_ptr<const game::BeginGameShow> show = RedBlackFightData::mShowData) {
                FreshPlayerAndCoins(*show);
                Post(eMsg::eHeadFreshDown);
            }
            break;
        default: break;
    }
    return false;
}

void RedBlackFightNetSystem::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(RedBlackFightNetSystem, SendNetMsg, ms, ob);
    // Replayed messages run the same handlers as live ones, and what they send must not reach the
    // server a second time. A message without a game connection is dropped, not queued.
    if (mStopSendMsg_ || IsReplaying() || NetMgr::isRelaseIns()) return;
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(ms, ob);
}

void RedBlackFightNetSystem::RegistNetMsg() {
    ENGINE_SLOT(RedBlackFightNetSystem, RegistNetMsg);
    NetMgr& net = NetMgr::Instance();
    mNetMsg_.clear();
    // The handlers capture a plain this, so each also carries this weak token and does nothing
    // once the system is gone.
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        NetHandler::Fn fn = [this, alive, h = row.handler, name = row.name](S2CMsgData d) {
            if (alive.expired()) return;
            // The row's name goes into the guard's text, so a failure can be traced to its
            // message.
            GuardedCall(CaughtAs::Error, std::string("handle the red/black message ") + name,
                        [&] { (this->*h)(d); });
        };
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // UnRegistNetMsg and the replay filter both work from this map: a row not noted here would
        // never be removed, and its packets would be dropped from a replay.
        mNetMsg_.emplace(row.id, row.name);
    }
}

void RedBlackFightNetSystem::UnRegistNetMsg() {
    ENGINE_SLOT(RedBlackFightNetSystem, UnRegistNetMsg);
    if (mNetMsg_.empty()) return;
    std::map<eMsgId, std::string> rows;
    // The map is emptied before the handlers are removed, so a second call returns at the check
    // above.
    rows.swap(mNetMsg_);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // The key holds this system as well as the name, which tells its handlers from those another
    // round's system has under the same ids.
    for (const auto& [id, name] : rows) net.UnRegistHandle(id, NetHandleKey{this, name});
}

const std::map<eMsgId, std::string>& RedBlackFightNetSystem::NetMsgs() const {
    ENGINE_SLOT(RedBlackFightNetSystem, NetMsgs);
    return mNetMsg_;
}

void RedBlackFightNetSystem::GameEnterCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameEnterCallBack, data);
    // A good answer needs no work here; the table is filled by the show message.
    if (data.errorCode == 0) return;
    CustomDebug::LogWarning("failed to enter the red/black table: the server answered code " +
                            std::to_string(data.errorCode));
    std::shared_ptr<RedBlackFightData> table = mTable_.lock();
    // The callback owns the table, so mSingleAction still exists whenever it is called.
    GlobalGameUtil::ServerMaintainHandle(data, [table] {
        if (table)
            SingleActionCallUtil::DoAction(table->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                           static_cast<int32_t>(RedFightActionPos::eQuitFunc));
    });
}

void RedBlackFightNetSystem::GameTurnCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameTurnCallBack, data);
    auto turn = Read<game::Statenotify>(data, "CMD_S2C_GAME_BLACKRED_TURN");
    if (!turn) return;
    // Held for the whole handler, since the next-round case ends this table and builds another
    // before it returns.
    std::shared_ptr<RedBlackFightData> table = mTable_.lock();
    if (!table) return;
    switch (turn->status()) {
        case game::Statenotify::GamePlayerBet:
            // Stored before the post, so that whoever handles the stage change can read the new
            // end time.
            table->mBetEndTime = turn->betendtime();
            Post(eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eRoundBegin));
            break;
        case game::Statenotify::GameNextRound: {
            // Must be set before the end is announced: the code that then passes through the lobby
            // reads it to tell a following round from a real return.
            table->mNextEntryFollows = true;
            Post(eMsg::eGameOver);
            Post(eMsg::eQuitGame);
            // Works on this table by name, not on whichever is current, and runs before EnterGame
            // builds the next one.
            RedFightHelper::DoAllAction(*table, RedFightActionName::eGameOver);
            RedBlackEntry next;
            next.EnterGame();
            break;
        }
        default: break;
    }
}

void RedBlackFightNetSystem::GameShowCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameShowCallBack, data);
    auto show = Read<game::BeginGameShow>(data, "CMD_S2C_GAME_BLACKRED_SHOW");
    if (!show) return;
    RedBlackFightData* table = Table("take the show");
    if (!table) return;
    // Stored as a shared constant: a later change makes a new message and swaps the pointer, so a
    // holder of the old one never sees it change.
    auto stored = std::make_shared<const game::BeginGameShow>(std::move(*show));
    RedBlackFightData::mShowData = stored;
    table->mBetTime = stored->waitbettime();
    // mShowData is static and outlives the table, so its reset at the connection's close has to be
    // in place once a show is stored.
    RedBlackFightData::EnsureCloseActions();
    FreshPlayerAndCoins(*stored);
}

// Runs for a new show and again when the heads are made, so each step overwrites and none adds up.
// Chip values, heads and win rate are set before the posts that make the view read them.
void RedBlackFightNetSystem::FreshPlayerAndCoins(const game::BeginGameShow& show) {
    ENGINE_SLOT(RedBlackFightNetSystem, FreshPlayerAndCoins, show);
    RedBlackFightData* table = Table("show the heads");
    if (!table) return;
    // A value the server left out becomes 0, so that chip counts for nothing in the gold sums.
    // Values sent beyond kRBChipCount are ignored.
    for (int32_t i = 0; i < kRBChipCount; ++i) table->mChipNums[i] = i < show.jettonpos_size() ? show.jettonpos(i) : 0;
    FreshPlayers(show);
    // Kept within 0 to 100, so 130 is stored as 100; the log line shows the number as sent.
    table->mBlueWinRate = std::clamp(show.bluewinrate(), 0, 100);
    CustomDebug::LogWarning("Blue Rate is :" + std::to_string(show.bluewinrate()));
    Post(eMsg::eRBConnectShow);
    Post(eMsg::eFreshUI, eRedBlackFightUI::eFreshInitData);
}

void RedBlackFightNetSystem::FreshPlayers(const game::BeginGameShow& show) {
    ENGINE_SLOT(RedBlackFightNetSystem, FreshPlayers, show);
    RedBlackFightData* table = Table("fill the heads");
    if (!table) return;
    // Slots 0-2 the richest, 3-5 the top winners, each by its place in its own
    // list; a missing entry leaves its slot empty and more than three are dropped.
    std::array<const game::playerInfo*, RedBlackFightPlayer::selfIdx> listed{};
    // The winners start behind the rich slots: entry 1 of winmanlist goes to slot 3 + 1 = 4. The
    // pointers lead into show and are valid only while it lives.
    for (int32_t i = 0; i < kRBListedPerKind; ++i) {
        if (i < show.richmanlist_size()) listed[i] = &show.richmanlist(i);
        if (i < show.winmanlist_size()) listed[kRBListedPerKind + i] = &show.winmanlist(i);
    }
    // The first match wins, so a player who is third richest and also top winner gets k = 2, not
    // 3. With no match k stays -1, which means no second slot.
    int32_t k = -1;
    for (int32_t i = 0; i < RedBlackFightPlayer::selfIdx && k < 0; ++i)
        if (listed[i] && listed[i]->roleid() == table->mSelfId) k = i;
    RedBlackFightPlayer& players = table->mPlayers;
    players.ChangeFakeSelfHead(k);
    // A listed own player is taken from the show; the login data serves only when the show does
    // not list them.
    const game::playerInfo own = k >= 0 ? *listed[k] : OwnFromLogin(table->mSelfId);
    auto take = [&](int32_t idx, const game::playerInfo* p) {
        if (!p) {
            // An empty id marks the slot as unused, so a head from an earlier show does not stay
            // in it.
            players.SetHeadId(idx, "");
            return;
        }
        // A fresh record each time, so raise info and win number start from zero. Slots hold only
        // ids and the records are kept by id, which is how two slots of one player share a record.
        auto record = std::make_shared<RBHeadData>();
        record->mID = p->roleid();
        record->mIcon = p->headinfo().icon();
        record->mAvator = p->headinfo().avator();
        record->mGold = p->headinfo().gold();
        record->mGem = p->gem();
        record->mPlayerName = p->headinfo().name();
        record->mServerHead = p->headinfo();
        players.SetHeadId2HeadData(record->mID, record);
        players.SetHeadId(idx, record->mID);
    };
    for (int32_t i = 0; i < RedBlackFightPlayer::selfIdx; ++i) take(i, listed[i]);
    // Taken after the listed slots with the same data as slot k, so both places show the same
    // player and gold.
    take(RedBlackFightPlayer::selfIdx, &own);
    // Gets an id and nothing else: this slot stands for many players and has no picture, name or
    // gold of its own.
    auto other = std::make_shared<RBHeadData>();
    other->mID = RedBlackFightPlayer::otherPlayer;
    players.SetHeadId2HeadData(other->mID, other);
    players.SetHeadId(RedBlackFightPlayer::otherIdx, other->mID);
    RBPlayerFreshData fresh;
    fresh.mFreshAll = true;
    fresh.mFreshType = RBPlayerFreshData::kPictureAndGold;
    Post(eMsg::eFreshPlayer, fresh);
}

void RedBlackFightNetSystem::GameRaiseCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameRaiseCallBack, data);
    auto raise = Read<game::TotalInfoPerSecond>(data, "CMD_S2C_GAME_BLACKRED_RAISE");
    if (!raise) return;
    RedBlackFightData* table = Table("take the bets of a second");
    if (!table) return;
    // Must come before the emplace, which overwrites the current snapshot. On the first message of
    // a table there is nothing to move, so the previous one stays empty and the whole count is
    // treated as new.
    table->mPreRaiseInfo = std::move(table->mNowRaiseInfo);
    table->mNowRaiseInfo.emplace(*raise, table->mSelfId);
    constexpr int32_t kOwn = RedBlackFightPlayer::selfIdx;
    // Another player's entry in the own place says nothing of the own side.
    if (kOwn < raise->richmanlist_size() && raise->richmanlist(kOwn).roleid() == table->mSelfId) {
        // 0 is blue and 1 is red; another value leaves the side chosen earlier in place.
        const int32_t flag = raise->richmanlist(kOwn).betflag();
        if (flag == 0) table->mRaiseType = eRBRaiseType::eBlue;
        if (flag == 1) table->mRaiseType = eRBRaiseType::eRed;
    }
    // Both snapshots must be set by now, as RedBlackFightFreshCoins works out the difference from
    // them on this message.
    Post(eMsg::eRBFreshGolds);
    Post(eMsg::eRBEachBet);
}

void RedBlackFightNetSystem::GameSettleCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameSettleCallBack, data);
    auto settle = Read<game::BlackRedSettle>(data, "CMD_S2C_GAME_BLACKRED_SETTLE");
    if (!settle) return;
    RedBlackFightData* table = Table("settle the round");
    if (!table) return;
    table->mSettle = *settle;
    RedBlackFightPlayer& players = table->mPlayers;
    bool ownApplied = false;
    // Walks down so that the own player is settled at seat 6 first and the copy in a top slot is
    // skipped. Both share one record: with 100 gold and a win of 50 it ends at 150, where two
    // passes would give 200.
    for (int32_t i = RedBlackFightPlayer::totalCount - 1; i >= 0; --i) {
        std::shared_ptr<RBHeadData> record = players.GetHeadData(i);
        if (!record) continue;
        if (record->mID == table->mSelfId) {
            if (ownApplied) continue;
            ownApplied = true;
        }
        // A slot without a sent change counts as 0, which also clears its win number from before.
        const int64_t change = i < settle->goldchange_size() ? settle->goldchange(i) : 0;
        record->mGold = RBSums::Clamp32(static_cast<int64_t>(record->mGold) + change);
        record->mWinNum = change;
    }
    // The next round's table shows these golds until its own show.
    if (std::shared_ptr<const game::BeginGameShow> stored = RedBlackFightData::mShowData) {
        // The stored show is constant and may be in use elsewhere, so a copy is changed and then
        // put in its place.
        auto updated = std::make_shared<game::BeginGameShow>(*stored);
        for (int32_t i = 0; i < kRBListedPerKind; ++i) {
            if (i < updated->richmanlist_size())
                if (auto r = players.GetHeadData(i)) updated->mutable_richmanlist(i)->mutable_headinfo()->set_gold(r->mGold);
            // Winner i stands in slot 3 + i, the same placing FreshPlayers used. An empty slot
            // leaves the sent gold untouched.
            if (i < updated->winmanlist_size())
                if (auto r = players.GetHeadData(kRBListedPerKind + i))
                    updated->mutable_winmanlist(i)->mutable_headinfo()->set_gold(r->mGold);
        }
        RedBlackFightData::mShowData = std::move(updated);
    }
    Post(eMsg::eRBSettlement);
}

void RedBlackFightNetSystem::PlayerListCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, PlayerListCallBack, data);
    auto list = Read<game::BlackRedOtherPlayerList>(data, "CMD_S2C_GAME_BLACKRED_RESPLAYERLIST");
    if (!list) return;
    RedBlackFightData* table = Table("take the other players");
    if (!table) return;
    // Each answer replaces the list, and the view relies on its order: top winner, top rich
    // player, then the bettors. An absent top entry is left out, so the places behind it move up.
    table->mPlayerList.clear();
    if (list->has_topwinplayer()) table->mPlayerList.push_back(list->topwinplayer());
    if (list->has_toprichplayer()) table->mPlayerList.push_back(list->toprichplayer());
    std::vector<game::PerPlayerInfo> bets(list->playerbetlist().begin(), list->playerbetlist().end());
    // The highest recent bet comes first and equal bets keep the server's order: 30, 50, 30
    // becomes 50, then the first 30, then the second.
    std::stable_sort(bets.begin(), bets.end(), [](const game::PerPlayerInfo& a, const game::PerPlayerInfo& b) {
        return a.recentbetgoldnum() > b.recentbetgoldnum();
    });
    for (auto& p : bets) table->mPlayerList.push_back(std::move(p));
    Post(eMsg::eRBPlayerListBack);
}

void RedBlackFightNetSystem::EmojiShowCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, EmojiShowCallBack, data);
    auto emoji = Read<game::DynamicChat>(data, "CMD_S2C_GAME_DYNAMIC_CHAT");
    // Needs no table, so an emoji is passed on even when the round's data is gone.
    if (emoji) Post(eMsg::eGameEmoji, *emoji);
}

void RedBlackFightNetSystem::GameChatCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameChatCallBack, data);
    auto chat = Read<game::RoomChat>(data, "CMD_S2C_GAME_CHAT");
    if (!chat) return;
    // The pop-up is posted for each decoded chat; only one with text, from a player who has a head
    // record, goes on to the table's message list and the red point.
    Post(eMsg::eShowGameChatPop, *chat);
    if (chat->messagecontext().empty()) return;
    RedBlackFightData* table = Table("keep a table chat");
    std::shared_ptr<RBHeadData> record = table ? table->mPlayers.GetHeadData(chat->id()) : nullptr;
    if (!record) return;
    // The name comes from the head record, which is why a speaker without one is not listed.
    Post(eMsg::eRadioTableMsg, globalChatDataItem{chat->id(), record->mPlayerName, chat->messagecontext()});
    ChatRedPoint::Instance().AddGameChat();
}

void RedBlackFightNetSystem::GameQuitCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, GameQuitCallBack, data);
    if (GameLobby::HasInstance()) {
        // Queued before the quit action below, so the notice is already waiting when that action
        // leads to the lobby.
        GameLobby::Instance().AddEnterLobbyAction("rbquit", [] {
            UIManager::Instance().OpenMessageBox(Localization::GetStr("SHARED_22"),
                                                 Localization::GetStr("TIPS_BET_REDANDBLUE_2"), [] {}, "", nullptr,
                                                 "", nullptr);
        });
    }
    // The local owner keeps the table, and the action list inside it, alive while the quit action
    // runs.
    std::shared_ptr<RedBlackFightData> table = mTable_.lock();
    if (table)
        SingleActionCallUtil::DoAction(table->mSingleAction, static_cast<int32_t>(RedFightActionName::eOther),
                                       static_cast<int32_t>(RedFightActionPos::eQuitFunc));
}

void RedBlackFightNetSystem::ReConnectGamePlayCallBack(const S2CMsgData& data) {
    ENGINE_SLOT(RedBlackFightNetSystem, ReConnectGamePlayCallBack, data);
    // Owned here because a flag of this table is handed to the replay, which may put another table
    // in its place.
    std::shared_ptr<RedBlackFightData> table = mTable_.lock();
    if (!table) {
        CustomDebug::LogError("failed to replay the red/black table: the table is gone");
        return;
    }
    NormalFilter normal;
    // Declared after normal, which it refers to, so it is also destroyed first.
    TableOnlyFilter only(normal, mNetMsg_);
    // A next round inside the replay ends this system: it and its table stay
    // alive to the frame's clean-up, so the flags bound here outlive the call.
    ++ReplayDepth();
    // While the depth is above zero SendNetMsg sends nothing and one-shot sounds stay silent, so
    // the replay rebuilds the state without repeating its effects.
    GuardedCall(CaughtAs::Error, "replay the red/black table",
                [&] { ReBuildGameUtil::ReBuildGame(data, mStopSendMsg_, table->mIsReBuild, "rbfight", only); });
    // Has to run however the replay ended: a depth left above zero would silence sending for later
    // rounds too, since the count is shared.
    --ReplayDepth();
}

}  // namespace poke
