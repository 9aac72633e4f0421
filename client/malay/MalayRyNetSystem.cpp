// The Malay connection user: the handler table, the bus requests turned into
// sends, the quit, the chat hook and the replay's filter.
#include "client/malay/MalayRyNetSystem.h"

#include <google/protobuf/message.h>

#include <algorithm>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/NetMsg.h"
#include "client/table/gamechat_view_v1.h"

namespace poke {

namespace {

// One set of hooks for the whole process, shared by the systems of successive rounds. As a
// function-local static it is built on first use, so installing hooks does not depend on the order
// in which other statics are built.
MalayRyNetSystem::Hooks& InstalledHooks() {
    static MalayRyNetSystem::Hooks hooks;
    return hooks;
}

// One handled message. The name serves twice: as part of the key under which the handler is
// registered and removed, and in the error line when the handler fails.
struct Row {
    eMsgId id;
    const char* name;
    MalayRyNetSystem::Handler handler;
};

// In registration order.
const Row kRows[] = {
    {eMsgId::CMD_S2C_GAME_ENTER, "GameEnterCallBack", &MalayRyNetSystem::GameEnterCallBack},
    {eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN, "NotifyBeginCallBack", &MalayRyNetSystem::NotifyBeginCallBack},
    {eMsgId::CMD_S2C_GAME_BEGIN, "GameBeginCallBack", &MalayRyNetSystem::GameBeginCallBack},
    {eMsgId::CMD_S2C_GAME_FOLD, "FoldCallBack", &MalayRyNetSystem::FoldCallBack},
    {eMsgId::CMD_S2C_GAME_TURN, "TurnCallBack", &MalayRyNetSystem::TurnCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_ENTER, "RivalEnterCallBack", &MalayRyNetSystem::RivalEnterCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_LEAVE, "RivalLeaveCallBack", &MalayRyNetSystem::RivalLeaveCallBack},
    {eMsgId::CMD_S2C_GAME_STICK, "StickCallBack", &MalayRyNetSystem::StickCallBack},
    {eMsgId::CMD_S2C_GAME_RIVAL_STICK, "RivalStickCallBack", &MalayRyNetSystem::RivalStickCallBack},
    {eMsgId::CMD_S2C_GAME_SETTLE, "SettleCallBack", &MalayRyNetSystem::SettleCallBack},
    {eMsgId::CMD_S2C_GAME_PLAY, "ReConnectGamePlayCallBack", &MalayRyNetSystem::ReConnectGamePlayCallBack},
    {eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND, "NextRoundCallBack", &MalayRyNetSystem::NextRoundCallBack},
    {eMsgId::CMD_S2C_GAME_CHAT, "GameChatCallBack", &MalayRyNetSystem::GameChatCallBack},
    {eMsgId::CMD_S2C_GAME_DYNAMIC_CHAT, "EmojiCallBack", &MalayRyNetSystem::EmojiCallBack},
    {eMsgId::CMD_S2C_GAME_NO_ENOUGH_MONEY, "NoEnoughMoneyCallBack", &MalayRyNetSystem::NoEnoughMoneyCallBack},
    {eMsgId::CMD_S2C_GAME_CHANGE_TRUSTEESHIP, "TrusteeshipCallBack", &MalayRyNetSystem::TrusteeshipCallBack},
    {eMsgId::CMD_S2C_GAME_TRUSTEESHIP_QUIT, "TrusteeshipQuitCallBack",
     &MalayRyNetSystem::TrusteeshipQuitCallBack},
    {eMsgId::CMD_S2C_GAME_SEASON_INFO, "SeasonInfoCallBack", &MalayRyNetSystem::SeasonInfoCallBack},
};

// The names come from the same table that filled mNetMsg, so ids taken from that map are always
// found. The empty string is for ids outside the table.
const char* NameOf(eMsgId id) {
    for (const Row& row : kRows)
        if (row.id == id) return row.name;
    return "";
}

}  // namespace

void MalayRyNetSystem::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(MalayRyNetSystem, SetHooks, hooks);
    // Replaces the whole set; a hook left empty in the new one is no longer called, whatever was
    // installed before.
    InstalledHooks() = std::move(hooks);
}

const MalayRyNetSystem::Hooks& MalayRyNetSystem::GetHooks() {
    ENGINE_SLOT_STATIC(MalayRyNetSystem, GetHooks);
    return InstalledHooks();
}

const std::vector<eMsgId>& MalayRyNetSystem::HandledIds() {
    ENGINE_SLOT_STATIC(MalayRyNetSystem, HandledIds);
    // Built once from the handler table, so the replay filter accepts exactly the ids that
    // RegistNetMsg registers. A new row takes effect in both places.
    static const std::vector<eMsgId> ids = [] {
        std::vector<eMsgId> out;
        for (const Row& row : kRows) out.push_back(row.id);
        return out;
    }();
    return ids;
}

MalayRyNetSystem::MalayRyNetSystem() : mMs_{eMsg::eGameOver, eMsg::eQuitGame, eMsg::eGameNetMsgSend} {
    ENGINE_SLOT_CTOR(MalayRyNetSystem);
    // The chat view sends on whatever game connection is current at the moment.
    std::weak_ptr<bool> alive = mAlive_;
    // This function stays installed after the system is gone, so it captures only the weak token
    // and not the system itself. It sends directly on the connection, so mStopSendMsg_ does not
    // hold chat back.
    gamechat_view_v1::mWeb = [alive](eMsgId id, const google::protobuf::Message& message) {
        if (alive.expired() || NetMgr::isRelaseIns()) return;
        if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(id, &message);
    };
}

MalayRyNetSystem::~MalayRyNetSystem() {
    // For a system destroyed without EndGame. The bus may already be gone at shutdown, so only its
    // part is conditional. If UnRegistMsg ran, the second call finds an empty map and returns at
    // once.
    if (!mEnded_) {
        if (MsgMgr::HasInstance()) UnRegistMsg();
        UnRegistNetMsg();
    }
}

// ---- system ----

void MalayRyNetSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyNetSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    // Handlers are registered together with the bus ids, so both ends of the system start and stop
    // as a pair.
    RegistNetMsg();
    // The bus refuses a second subscription of one id, so eGameOver still arrives once.
    MsgMgr& bus = MsgMgr::Instance();
    for (eMsg ms : mMs_) bus.Regist(ms, this);
}

void MalayRyNetSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(MalayRyNetSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    UnRegistNetMsg();
    MsgMgr& bus = MsgMgr::Instance();
    for (eMsg ms : mMs_) bus.UnRegist(ms, this);
}

void MalayRyNetSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(MalayRyNetSystem, poke::SystemBase, EndGame);
    if (mEnded_) return;
    // Set before the work, so a repeated EndGame returns early and the destructor does not
    // unregister again.
    mEnded_ = true;
    UnRegistMsg();
}

bool MalayRyNetSystem::HandleMsgSub(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(MalayRyNetSystem, HandleMsgSub, p0_, ms, extra);
    switch (ms) {
        case eMsg::eGameNetMsgSend:
            // The pointer form gives null for a wrong payload, which is logged instead of throwing
            // through the bus.
            if (const auto* msg = std::any_cast<NetMsg>(&extra)) {
                SendNetMsg(msg->id, msg->obj.get());
            } else {
                CustomDebug::LogError("failed to send a Malay table request: the message carries no request");
            }
            break;
        case eMsg::eQuitGame: {
            // The quit goes out even while a replay blocks the other requests.
            if (NetMgr::isRelaseIns()) break;
            if (auto web = NetMgr::Instance().GetGameWeb()) {
                game::Quit quit;
                web->SendMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
            }
            break;
        }
        default: break;
    }
    return false;
}

// ---- requests ----

void MalayRyNetSystem::SendNetMsg(eMsgId ms, const google::protobuf::Message* ob) {
    ENGINE_SLOT(MalayRyNetSystem, SendNetMsg, ms, ob);
    // Requests are dropped silently during a replay or once the net manager is released; they are
    // not queued for later.
    if (mStopSendMsg_ || NetMgr::isRelaseIns()) return;
    if (auto web = NetMgr::Instance().GetGameWeb()) web->SendMsg(ms, ob);
}

// ---- handler table ----

void MalayRyNetSystem::RegistNetMsg() {
    ENGINE_SLOT(MalayRyNetSystem, RegistNetMsg);
    // A filled map means the handlers are already registered, so calling this twice changes
    // nothing.
    if (!mNetMsg.empty()) return;
    NetMgr& net = NetMgr::Instance();
    std::weak_ptr<bool> alive = mAlive_;
    for (const Row& row : kRows) {
        // The token is checked before this is touched, as a queued message can arrive after the
        // system is destroyed. The guard keeps a handler's exception away from the network code
        // and names the message in the log.
        NetHandler::Fn fn = [this, alive, h = row.handler, name = row.name](S2CMsgData d) {
            if (alive.expired()) return;
            GuardedCall(CaughtAs::Error, std::string("handle the Malay message ") + name, [&] { (this->*h)(d); });
        };
        // Single registration: this round's handler replaces a previous round's or another game's.
        net.RegistHandle(row.id, NetHandler(this, row.name, std::move(fn)), true);
        // Remembers what was registered, which is what UnRegistNetMsg works through.
        mNetMsg.emplace(row.id, row.handler);
    }
}

void MalayRyNetSystem::UnRegistNetMsg() {
    ENGINE_SLOT(MalayRyNetSystem, UnRegistNetMsg);
    if (mNetMsg.empty()) return;
    std::map<eMsgId, Handler> rows;
    // Emptied before the release check, so the system counts as unregistered even when the net
    // manager is gone, and a second call does nothing.
    rows.swap(mNetMsg);
    if (NetMgr::isRelaseIns()) return;
    NetMgr& net = NetMgr::Instance();
    // Keyed by owner: a later round's handler for the same id stays.
    for (const auto& [id, handler] : rows) net.UnRegistHandle(id, NetHandleKey{this, NameOf(id)});
}

// ---- replay filter ----

RebuildItems MalayRyRebuildFilter::FilterItems(RebuildItems list) const {
    ENGINE_SLOT(MalayRyRebuildFilter, FilterItems, list);
    // The common filter goes first; the steps below work only on what it leaves.
    RebuildItems kept = mNormal_.FilterItems(std::move(list));
    RebuildItems out = ListPool<game::GamePlayItem>::Get();
    if (!kept) return out;
    const auto next = static_cast<int32_t>(eMsgId::CMD_S2C_GAME_PREPARE_NEXT_ROUND);
    // Everything up to and including the last next-round packet belongs to finished rounds. For
    // enter, next round, begin, turn the start becomes 2, leaving begin and turn. Without such a
    // packet it stays 0 and the whole list is looked at.
    size_t from = 0;
    for (size_t i = 0; i < kept->size(); ++i)
        if ((*kept)[i].pack().cmd() == next) from = i + 1;
    const std::vector<eMsgId>& ids = MalayRyNetSystem::HandledIds();
    size_t dropped = 0;
    for (size_t i = from; i < kept->size(); ++i) {
        game::GamePlayItem& item = (*kept)[i];
        const bool ours = std::any_of(ids.begin(), ids.end(),
                                      [&](eMsgId id) { return static_cast<int32_t>(id) == item.pack().cmd(); });
        if (ours) {
            out->push_back(std::move(item));
        } else {
            // Counts only packets with unhandled ids; those cut off as finished rounds are not in
            // the number.
            ++dropped;
        }
    }
    if (dropped != 0)
        CustomDebug::LogWarning("Malay replay dropped " + std::to_string(dropped) +
                                " packets of ids this table does not handle");
    // The items that stay were moved into the new list, so the old one can go back to the pool.
    // The returned list is also from the pool and passes to the caller.
    ListPool<game::GamePlayItem>::Release(kept);
    return out;
}

}  // namespace poke
