/*
 * Rewrites replay items just before delivery so that the current player appears where the recorded
 * one sat. ChangeMsgData looks up the item's label in mMethodDic, which Init fills, and the chosen
 * rewrite edits the decoded body through RewriteBody. The rewrites recognise the recorded player
 * with isSelfId, which depends on guidSelfId, so that has to be set for the script being played
 * before its items pass through. The replacement data comes from the login reply held by RoleInfo
 * and is read at the time of each rewrite.
 */
#include "client/localserver/LocalServerChangeDataOnline.h"

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/localserver/LocalServerRewrite.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/protocol/MsgIdTable.h"

namespace poke {

namespace {

using localserver::RewriteBody;

// The player's own record, as the role login reply holds it; none before one.
const common::PlayerInfo* OwnRecord() {
    const auto& rsp = RoleInfo::Instance().mLoginRsp;
    // Points into the login reply rather than at a copy, so use it at once and don't store it.
    return rsp ? &rsp->playeinfo() : nullptr;
}

// Gives an empty id when no login reply is held; rewrites then still remove the recorded id but
// have no real one to put in its place.
std::string OwnId() {
    const common::PlayerInfo* own = OwnRecord();
    return own ? own->roleid() : std::string();
}

}  // namespace

void LocalServerChangeDataOnline::Init() {
    ENGINE_SLOT_OVERRIDE(LocalServerChangeDataOnline, poke::SingleBase, Init);
    using Self = LocalServerChangeDataOnline;
    // Wraps a member function so that it fits the table's plain signature. The closure holds this,
    // so an entry must not outlive the object or be copied to another one.
    auto bind = [this](Result<std::vector<uint8_t>> (Self::*fn)(const MsgData&)) {
        return [this, fn](const MsgData& item) { return (this->*fn)(item); };
    };
    // Keys are bare message names, without the "change_" prefix that LocalServerChangeData::Find
    // expects. Assigning the whole map makes a repeated Init harmless to its contents, and until
    // Init has run no label is found and items pass through unchanged.
    mMethodDic = {
        {"CMD_S2C_GAME_ENTER", bind(&Self::change_CMD_S2C_GAME_ENTER)},
        {"CMD_S2C_GAME_NOTIFY_BEGIN", bind(&Self::change_CMD_S2C_GAME_NOTIFY_BEGIN)},
        {"CMD_S2C_GAME_TURN", bind(&Self::change_CMD_S2C_GAME_TURN)},
        {"CMD_S2C_GAME_OVER", bind(&Self::change_CMD_S2C_GAME_OVER)},
        {"CMD_S2C_GAME_DECLARE", bind(&Self::change_CMD_S2C_GAME_DECLARE)},
        {"CMD_S2C_GAME_BEGIN", bind(&Self::change_CMD_S2C_GAME_BEGIN)},
        {"CMD_S2C_GAME_RIVAL_SHOWTIME", bind(&Self::change_CMD_S2C_GAME_RIVAL_SHOWTIME)},
        {"CMD_S2C_GAME_RUMMY500_TURN", bind(&Self::change_CMD_S2C_GAME_RUMMY500_TURN)},
        {"CMD_S2C_GAME_RUMMY500_PICK", bind(&Self::change_CMD_S2C_GAME_RUMMY500_PICK)},
        {"CMD_S2C_GAME_RUMMY500_STICK", bind(&Self::change_CMD_S2C_GAME_RUMMY500_STICK)},
        {"CMD_S2C_GAME_RUMMY500_DISCARD", bind(&Self::change_CMD_S2C_GAME_RUMMY500_DISCARD)},
        {"CMD_S2C_GAME_RUMMY500_END", bind(&Self::change_CMD_S2C_GAME_RUMMY500_END)},
    };
}

void LocalServerChangeDataOnline::ChangeMsgData(MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, ChangeMsgData, item);
    if (item.onlineChangeData.empty()) return;
    auto it = mMethodDic.find(item.onlineChangeData);
    if (it == mMethodDic.end()) return;
    CustomDebug::Log("current data type:.........." + std::string(MsgIdTable::Name(static_cast<int>(item.msg))));
    // The rewrite works on the item without altering it, so on failure the recorded data is still
    // there to deliver.
    auto body = it->second(item);
    if (!body) {
        CustomDebug::LogError("replay item delivered as recorded: " + body.error().message);
        return;
    }
    // Back to hexadecimal text, the form LocalServer::Deliver decodes: the bytes 8 and 1 become
    // "0801".
    item.data = LocalServerUtil::byte2HexString(*body);
}

bool LocalServerChangeDataOnline::isSelfId(const std::optional<std::string>& id) const {
    ENGINE_SLOT(LocalServerChangeDataOnline, isSelfId, id);
    if (!id) return false;
    // Two spellings are accepted because a prepared script carries the placeholder, while an
    // unprepared body still has the recorded id. If guidSelfId is "77", both "guid" and "77" match
    // and "78" does not; if it is absent, just the placeholder matches.
    return *id == RoleInfo::kReplaySelfId || (guidSelfId && *id == *guidSelfId);
}

void LocalServerChangeDataOnline::ToSelf(std::string* id) const {
    ENGINE_SLOT(LocalServerChangeDataOnline, ToSelf, id);
    // The test comes before the write, so other players' ids survive; callers check presence
    // first, since taking the mutable pointer would set a missing field.
    if (isSelfId(*id)) *id = OwnId();
}

void LocalServerChangeDataOnline::changePlayers(google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    ENGINE_SLOT(LocalServerChangeDataOnline, changePlayers, players);
    const common::PlayerInfo* own = OwnRecord();
    for (game::GamePlayer& p : players) {
        // Entries without info or a role id are skipped before any mutable_ call, which would
        // otherwise add the missing parts to the message.
        if (!p.has_info() || !p.info().has_roleid() || !isSelfId(p.info().roleid())) continue;
        if (own) {
            *p.mutable_info() = *own;
        } else {
            // Without a login record just the id is blanked; the remaining fields, such as the
            // name, stay as recorded.
            p.mutable_info()->set_roleid(std::string());
        }
        // Must come after the record is copied, because the copy brings the player's real gold
        // with it. With the default initGold the entry shows 6000, whatever the player owns.
        p.mutable_info()->set_gold(initGold);
    }
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_ENTER(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_ENTER, item);
    return RewriteBody<game::EnterGameRsp>(item, [this](game::EnterGameRsp& m) { changePlayers(*m.mutable_players()); });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_NOTIFY_BEGIN(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_NOTIFY_BEGIN, item);
    return RewriteBody<game::NotifyBegin>(item, [this](game::NotifyBegin& m) { changePlayers(*m.mutable_players()); });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_TURN(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_TURN, item);
    return RewriteBody<game::Turn>(item, [this](game::Turn& m) {
        if (m.has_id()) ToSelf(m.mutable_id());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_OVER(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_OVER, item);
    // Unlike the seat rewrite, this one uses fixed figures. The player's total of 7080 equals the
    // default starting gold of 6000 plus the 1080 won; it is a constant, so changing initGold does
    // not move it.
    return RewriteBody<game::Over>(item, [this](game::Over& m) {
        if (m.has_winerid()) ToSelf(m.mutable_winerid());
        for (game::PlayerSettle& s : *m.mutable_settles()) {
            // The id has to be tested before it is overwritten. An entry with no id is treated as
            // another player, and the player's own misc value is left as recorded.
            if (s.has_id() && isSelfId(s.id())) {
                s.set_id(OwnId());
                s.set_gold(kSelfGold);
                s.set_totalmoney(kSelfTotalMoney);
            } else {
                s.set_gold(kOtherGold);
                s.set_misc(kOtherMisc);
                s.set_totalmoney(kOtherTotalMoney);
            }
        }
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_DECLARE(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_DECLARE, item);
    return RewriteBody<game::DeclareRsp>(item, [this](game::DeclareRsp& m) {
        // Winner and declares go through the same test, so the winner still matches their own
        // declare entry after the swap.
        if (m.has_winner()) ToSelf(m.mutable_winner());
        for (game::PlayerDeclare& d : *m.mutable_declares()) {
            if (d.has_id()) ToSelf(d.mutable_id());
        }
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_BEGIN(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_BEGIN, item);
    return RewriteBody<game::Begin>(item, [this](game::Begin& m) {
        if (m.has_bankerid()) ToSelf(m.mutable_bankerid());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RIVAL_SHOWTIME(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RIVAL_SHOWTIME, item);
    return RewriteBody<game::RivalDeclareShowTime>(item, [this](game::RivalDeclareShowTime& m) {
        if (m.has_id()) ToSelf(m.mutable_id());
    });
}

// The RUMMY500 rewrites have no preparing counterpart in LocalServerChangeData::Find. Unless a
// body already holds the placeholder, they rely on guidSelfId naming the recorded player.
Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RUMMY500_TURN(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RUMMY500_TURN, item);
    return RewriteBody<game::TurnPersianRummy>(item, [this](game::TurnPersianRummy& m) {
        if (m.has_id()) ToSelf(m.mutable_id());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RUMMY500_PICK(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RUMMY500_PICK, item);
    // In the pick, stick and discard messages the player's id is in the role field, not in id as
    // in the turn message.
    return RewriteBody<game::PickCardPersianRummyS2C>(item, [this](game::PickCardPersianRummyS2C& m) {
        if (m.has_role()) ToSelf(m.mutable_role());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RUMMY500_STICK(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RUMMY500_STICK, item);
    return RewriteBody<game::StickCardPersianRummyS2C>(item, [this](game::StickCardPersianRummyS2C& m) {
        if (m.has_role()) ToSelf(m.mutable_role());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RUMMY500_DISCARD(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RUMMY500_DISCARD, item);
    return RewriteBody<game::DisCardPersianRummyS2C>(item, [this](game::DisCardPersianRummyS2C& m) {
        if (m.has_role()) ToSelf(m.mutable_role());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeDataOnline::change_CMD_S2C_GAME_RUMMY500_END(const MsgData& item) {
    ENGINE_SLOT(LocalServerChangeDataOnline, change_CMD_S2C_GAME_RUMMY500_END, item);
    return RewriteBody<game::PersianRummyEnd>(item, [this](game::PersianRummyEnd& m) {
        for (game::PersianRummySettleItem& e : *m.mutable_items()) {
            // Continues past entries of other players and entries without a role, so the recorded
            // player may be at any position in the list.
            if (!e.has_role() || !isSelfId(e.role())) continue;
            const common::PlayerInfo* own = OwnRecord();
            // The settle item has its own copies of avatar, icon and name, so changing the role
            // alone would show the recorded player's face beside the current player's id. Without
            // a login record these three stay as recorded.
            if (own) {
                const common::PlayerHeadInfo& head = own->headinfo();
                e.set_avator(head.avator());
                e.set_icon(head.icon());
                e.set_name(head.name());
            }
            e.set_role(OwnId());
            break;  // only the first entry of the recorded player
        }
    });
}

}  // namespace poke
