/*
 * Replays a recorded game through the ordinary packet handlers after a reconnect. ReBuildGame
 * decodes the record, pauses live dispatch, mutes the sound and raises the caller's two flags,
 * then lets a filter reduce the list before ReHandleMsg feeds what is left to NetMgr in order.
 * NormalFilter keeps what concerns the own player, and WatcherFilter wraps another filter and
 * rewrites a seated player's record into a watcher's. Filters take the list by value and move
 * items out of it, so a caller uses only the returned list.
 */
#include "client/table/ReBuildGameUtil.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/net/protocol/MsgIdTable.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

ReBuildGameUtil::SoundSwitch& Sound() {
    static ReBuildGameUtil::SoundSwitch sound;
    return sound;
}

bool Is(const game::GamePlayItem& item, eMsgId id) {
    return item.pack().cmd() == static_cast<int32_t>(id);
}

// A view into the item's own bytes: it is valid only while the item lives and its body is not
// replaced, as Encode does.
std::span<const uint8_t> BodyOf(const game::GamePlayItem& item) {
    const std::string& msg = item.pack().msg();
    return {reinterpret_cast<const uint8_t*>(msg.data()), msg.size()};
}

// A body a filter must read and cannot stops the whole replay: half a filter
// would replay the wrong packets.
template <typename T>
T DecodeOrThrow(const game::GamePlayItem& item) {
    auto id = static_cast<eMsgId>(item.pack().cmd());
    Result<T> decoded = MsgCodec::Decode<T>(id, BodyOf(item));
    if (!decoded) throw std::runtime_error("recorded packet " + std::to_string(item.pack().cmd()) + " does not decode");
    return std::move(*decoded);
}

// Replaces the body alone; the command stays, so Is still recognises the record afterwards.
void Encode(game::GamePlayItem& item, const google::protobuf::Message& body) {
    std::vector<uint8_t> bytes = MsgCodec::EncodeBody(body);
    item.mutable_pack()->set_msg(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

void ReBuildGameUtil::SetSoundSwitch(SoundSwitch sound) {
    ENGINE_SLOT_STATIC(ReBuildGameUtil, SetSoundSwitch, sound);
    Sound() = std::move(sound);
}

void ReBuildGameUtil::ReBuildGame(S2CMsgData obj, bool& mStopSendMsg, bool& mIsRebuild, const std::string& rebuildName,
                                  const IRebuildFilter& filter, const std::vector<IRebuildFunction*>& funcs) {
    ENGINE_SLOT_STATIC(ReBuildGameUtil, ReBuildGame, obj, mStopSendMsg, mIsRebuild, rebuildName, filter, funcs);
    // Decoded before anything is paused or muted, so the throw below leaves no state to undo.
    Result<game::GamePlay> play = MsgCodec::Decode<game::GamePlay>(obj.ms, obj.ob.Span());
    obj.Release();
    if (!play) throw std::runtime_error("the game record does not decode");

    NetMgr& net = NetMgr::Instance();
    const uint64_t pause = net.StopHandleMsg(rebuildName + "断线重连");
    // Copied: a handler may replace the installed switch.
    const SoundSwitch sound = Sound();
    // Both halves are needed: without a reader, the earlier setting could not be put back.
    const bool switchable = sound.read && sound.write;
    const bool soundWas = switchable && sound.read();
    if (switchable) sound.write(false);
    mStopSendMsg = true;
    mIsRebuild = true;

    // Each step is guarded on its own, so a throwing module or bus handler
    // cannot leave the game in replay mode, muted or with dispatch paused.
    GuardedCall(CaughtAs::Error, "begin the replay's modules", [&] { BeginRebuildFunction(funcs); });
    GuardedCall(CaughtAs::Error, "announce the replay",
                [] { MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameBegin); });
    GuardedCall(CaughtAs::Error, "replay the recorded game", [&] {
        RebuildItems list = ListPool<game::GamePlayItem>::Get();
        list->reserve(static_cast<size_t>(play->list_size()));
        for (game::GamePlayItem& item : *play->mutable_list()) list->push_back(std::move(item));
        // The filter finishes before the first packet is handled, so a throwing filter means that
        // no packet is replayed; the guard catches it and the end steps still run.
        ReHandleMsg(filter.FilterItems(std::move(list)));
    });
    GuardedCall(CaughtAs::Error, "end the replay's modules", [&] { EndRebuildFunction(funcs); });
    GuardedCall(CaughtAs::Error, "announce the replay's end",
                [] { MsgMgr::Instance().SendMsg(0, eMsg::eRebuildGameEnd); });

    // Cleared only after the end announcement, so its handlers still see the replay flags set.
    // Dispatch resumes last, when live packets meet cleared flags and the restored sound.
    mIsRebuild = false;
    mStopSendMsg = false;
    if (switchable) sound.write(soundWas);
    net.ResumeHandleMsg(pause);
}

void ReBuildGameUtil::BeginRebuildFunction(const std::vector<IRebuildFunction*>& funcs) {
    ENGINE_SLOT_STATIC(ReBuildGameUtil, BeginRebuildFunction, funcs);
    // Null entries are skipped. A throw ends the loop, so the modules after the throwing one are
    // not begun; ReBuildGame catches it outside.
    for (IRebuildFunction* f : funcs)
        if (f) f->BeginRebuild();
}

void ReBuildGameUtil::EndRebuildFunction(const std::vector<IRebuildFunction*>& funcs) {
    ENGINE_SLOT_STATIC(ReBuildGameUtil, EndRebuildFunction, funcs);
    for (IRebuildFunction* f : funcs)
        if (f) f->EndRebuild();
}

void ReBuildGameUtil::ReHandleMsg(RebuildItems list) {
    ENGINE_SLOT_STATIC(ReBuildGameUtil, ReHandleMsg, list);
    if (!list) return;
    // The bodies stay in the list; each record's stream is a view that keeps
    // the whole list alive for as long as a handler holds on to it.
    std::shared_ptr<RebuildItems> held = std::make_shared<RebuildItems>(std::move(list));
    NetMgr& net = NetMgr::Instance();
    for (const game::GamePlayItem& item : **held) {
        const game::GamePacket& pack = item.pack();
        S2CMsgData data;
        data.ms = static_cast<eMsgId>(pack.cmd());
        data.errorCode = static_cast<uint16_t>(pack.code());
        data.ob = BodyBytes(std::shared_ptr<const uint8_t>(held, reinterpret_cast<const uint8_t*>(pack.msg().data())),
                            pack.msg().size());
        CustomDebug::LogWarning("....." + std::string(MsgIdTable::Name(pack.cmd())));
        net.HandleMsg(data);
    }
}

RebuildItems RebuildFilterUtil::GetNoUseMsg(RebuildItems list, std::span<const eMsgId> ids) {
    ENGINE_SLOT_STATIC(RebuildFilterUtil, GetNoUseMsg, list, ids);
    // One shared set, refilled on each call, so a filter pass allocates nothing for it.
    static std::vector<int32_t> ignored = [] {
        std::vector<int32_t> v;
        v.reserve(10);
        return v;
    }();
    // The set is static, so calls must not overlap, neither from two threads nor from within a
    // pass. The ten places are only reserved room, not a limit on ids.
    ignored.clear();
    for (eMsgId id : ids) ignored.push_back(static_cast<int32_t>(id));
    RebuildItems out = ListPool<game::GamePlayItem>::Get();
    if (!list) return out;
    out->reserve(list->size());
    // Order is kept: commands 5, 7, 5, 9 with 5 ignored leave 7, 9. Kept items are moved out, so
    // the old list can go back to the pool afterwards.
    for (game::GamePlayItem& item : *list)
        if (std::find(ignored.begin(), ignored.end(), item.pack().cmd()) == ignored.end())
            out->push_back(std::move(item));
    ListPool<game::GamePlayItem>::Release(list);
    return out;
}

RebuildItems NormalFilter::FilterItems(RebuildItems list) const {
    ENGINE_SLOT(NormalFilter, FilterItems, list);
    // Runs from the inside out. Other players' records go first, so a kick addressed to one of
    // them cannot become the cut point. The own leaves go last, so only leave records that
    // survived the cut are decoded and can throw.
    return RemoveLeaveMsg(
        RebuildFilterUtil::GetNoUseMsg(RemovePrivateKikeOutPreMsg(GetSelfMsgs(std::move(list))), kIgnored));
}

RebuildItems NormalFilter::GetSelfMsgs(RebuildItems list) {
    ENGINE_SLOT_STATIC(NormalFilter, GetSelfMsgs, list);
    RebuildItems out = ListPool<game::GamePlayItem>::Get();
    if (!list) return out;
    out->reserve(list->size());
    const RoleInfo& role = RoleInfo::Instance();
    // Records with the role id "-1" are kept whoever is logged in.
    for (game::GamePlayItem& item : *list)
        if (item.role_id() == "-1" || role.isSelfId(item.role_id())) out->push_back(std::move(item));
    return out;
}

RebuildItems NormalFilter::RemovePrivateKikeOutPreMsg(RebuildItems list) {
    ENGINE_SLOT_STATIC(NormalFilter, RemovePrivateKikeOutPreMsg, list);
    if (!list) return ListPool<game::GamePlayItem>::Get();
    auto last = std::find_if(list->rbegin(), list->rend(),
                             [](const game::GamePlayItem& item) { return Is(item, eMsgId::CMD_S2C_GAME_RIVAL_KICK); });
    if (last == list->rend()) return list;
    RebuildItems out = ListPool<game::GamePlayItem>::Get();
    out->reserve(static_cast<size_t>(last - list->rbegin()) + 1);
    // base() points one past the found item, so prev gives the kick itself, which is kept. For A,
    // K, B, K, C with K a kick, the search from the back stops at the second K after one step; two
    // places are reserved, and K, C remain.
    for (auto it = std::prev(last.base()); it != list->end(); ++it) out->push_back(std::move(*it));
    return out;
}

RebuildItems NormalFilter::RemoveLeaveMsg(RebuildItems list) {
    ENGINE_SLOT_STATIC(NormalFilter, RemoveLeaveMsg, list);
    RebuildItems out = ListPool<game::GamePlayItem>::Get();
    if (!list) return out;
    out->reserve(list->size());
    const RoleInfo& role = RoleInfo::Instance();
    for (game::GamePlayItem& item : *list) {
        // The command is tested first, so only leave records are decoded. Another player's leave
        // is kept.
        if (Is(item, eMsgId::CMD_S2C_GAME_RIVAL_LEAVE) && role.isSelfId(DecodeOrThrow<game::LeaveTable>(item).id()))
            continue;
        out->push_back(std::move(item));
    }
    ListPool<game::GamePlayItem>::Release(list);
    return out;
}

WatcherFilter::WatcherFilter(std::shared_ptr<const IRebuildFilter> inner) : mDecord_(std::move(inner)) {
    ENGINE_SLOT_CTOR(WatcherFilter, mDecord_);
}

RebuildItems WatcherFilter::FilterItems(RebuildItems list) const {
    ENGINE_SLOT(WatcherFilter, FilterItems, list);
    // The steps below dereference the list, so none becomes an empty one.
    if (!list) list = ListPool<game::GamePlayItem>::Get();
    // Asked of the full list, before the inner filter can drop or move the notice. The call also
    // marks the own player as a watcher in it, so it must not be skipped or moved below.
    const bool wasSeated = TableHasMeBefore(*list);
    // An inner filter must return a list, not none, because the result is dereferenced below.
    RebuildItems kept = mDecord_ ? mDecord_->FilterItems(std::move(list)) : std::move(list);
    if (!wasSeated) return kept;
    FilterNoUseMsg(*kept);
    return ChangeDataToWatcher(RebuildFilterUtil::GetNoUseMsg(std::move(kept), kIgnored));
}

bool WatcherFilter::TableHasMeBefore(std::vector<game::GamePlayItem>& list) {
    ENGINE_SLOT_STATIC(WatcherFilter, TableHasMeBefore, list);
    auto first = std::find_if(list.begin(), list.end(), [](const game::GamePlayItem& item) {
        return Is(item, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN);
    });
    if (first == list.end()) return false;
    game::NotifyBegin notice = DecodeOrThrow<game::NotifyBegin>(*first);
    const RoleInfo& role = RoleInfo::Instance();
    for (game::GamePlayer& player : *notice.mutable_players()) {
        if (!role.isSelfId(player.info().roleid())) continue;
        // More than a test: the own player's flag is changed and the notice is encoded back into
        // the list. Only the first notice is looked at; when it does not seat the own player, it
        // stays untouched.
        player.mutable_info()->set_iswatcher(true);
        Encode(*first, notice);
        return true;
    }
    return false;
}

void WatcherFilter::FilterNoUseMsg(std::vector<game::GamePlayItem>& list) {
    ENGINE_SLOT_STATIC(WatcherFilter, FilterNoUseMsg, list);
    std::erase_if(list, [](const game::GamePlayItem& item) { return IsIgnoreMsg(item); });
}

bool WatcherFilter::IsIgnoreMsg(const game::GamePlayItem& item) {
    ENGINE_SLOT_STATIC(WatcherFilter, IsIgnoreMsg, item);
    std::string actor;
    if (Is(item, eMsgId::CMD_S2C_GAME_DROP_CARD_TEENPATTI)) {
        actor = DecodeOrThrow<game::DropCardTeenPatti>(item).role();
    } else if (Is(item, eMsgId::CMD_S2C_GAME_RAISE)) {
        actor = DecodeOrThrow<game::RetRaise>(item).role();
    } else if (Is(item, eMsgId::CMD_S2C_GMAE_IS_WATCH)) {
        actor = DecodeOrThrow<game::RetWatchPocker>(item).role();
    } else {
        return false;
    }
    const std::string& self = RoleInfo::Instance().mSelfId();
    // An empty own id matches nothing, so a record with an empty role is not taken for the own
    // action. The record is decoded before this check, so an unreadable one throws even then.
    return !self.empty() && actor == self;
}

RebuildItems WatcherFilter::ChangeDataToWatcher(RebuildItems list) {
    ENGINE_SLOT_STATIC(WatcherFilter, ChangeDataToWatcher, list);
    if (!list) return ListPool<game::GamePlayItem>::Get();
    for (game::GamePlayItem& item : *list) {
        if (Is(item, eMsgId::CMD_S2C_GAME_NOTIFY_BEGIN)) {
            ChangeNotify(item);
        } else if (Is(item, eMsgId::CMD_S2C_GAME_BEGIN)) {
            ChangeGameBegin(item);
        }
    }
    return list;
}

void WatcherFilter::ChangeNotify(game::GamePlayItem& item) {
    ENGINE_SLOT_STATIC(WatcherFilter, ChangeNotify, item);
    // The notice was marked before the inner filter ran.
    (void)item;
}

void WatcherFilter::ChangeGameBegin(game::GamePlayItem& item) {
    ENGINE_SLOT_STATIC(WatcherFilter, ChangeGameBegin, item);
    game::Begin begin = DecodeOrThrow<game::Begin>(item);
    // The begin record stays and only its cards are emptied, so handlers still get the start of
    // the game with its other fields.
    begin.clear_cards();
    Encode(item, begin);
}

}  // namespace poke
