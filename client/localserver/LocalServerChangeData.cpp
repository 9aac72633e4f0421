/*
 * Turns the recording player's role id into the placeholder in seven kinds of recorded message, so
 * that a script no longer depends on who recorded it. Find maps a name to a rewrite, and each
 * rewrite passes RewriteBody a small edit to apply to the decoded message. The edits share ToGuid,
 * which leaves other players' ids alone, and the game-over edit also writes fixed settlement
 * figures. Nothing here keeps state between calls, and the item passed in is not modified: the new
 * body is the return value.
 */
#include "client/localserver/LocalServerChangeData.h"

#include <map>

#include "client/core/role/RoleInfo.h"
#include "client/localserver/LocalServerRewrite.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

using localserver::RewriteBody;

bool IsRecording(const std::string& id) {
    return RoleInfo::Instance().isSelfId(id);
}

// Replaces the id in place. An id that isn't the recording player's stays as it is, so callers can
// apply this to any id field that is present.
void ToGuid(std::string* id) {
    if (IsRecording(*id)) *id = RoleInfo::kReplaySelfId;
}

}  // namespace

LocalServerChangeData::Rewrite LocalServerChangeData::Find(std::string_view name) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, Find, name);
    // Built once, on the first call. std::less<> lets a string_view be looked up without making a
    // std::string.
    static const std::map<std::string, Rewrite, std::less<>> kTable = {
        {"change_CMD_S2C_GAME_ENTER", &change_CMD_S2C_GAME_ENTER},
        {"change_CMD_S2C_GAME_NOTIFY_BEGIN", &change_CMD_S2C_GAME_NOTIFY_BEGIN},
        {"change_CMD_S2C_GAME_TURN", &change_CMD_S2C_GAME_TURN},
        {"change_CMD_S2C_GAME_OVER", &change_CMD_S2C_GAME_OVER},
        {"change_CMD_S2C_GAME_DECLARE", &change_CMD_S2C_GAME_DECLARE},
        {"change_CMD_S2C_GAME_BEGIN", &change_CMD_S2C_GAME_BEGIN},
        {"change_CMD_S2C_GAME_RIVAL_SHOWTIME", &change_CMD_S2C_GAME_RIVAL_SHOWTIME},
    };
    auto it = kTable.find(name);
    // The prefix is part of the key: "change_CMD_S2C_GAME_TURN" is found, while
    // "CMD_S2C_GAME_TURN" gives an empty function. Test the result before calling it, as calling
    // an empty std::function throws.
    return it == kTable.end() ? Rewrite() : it->second;
}

void LocalServerChangeData::changePlayers(google::protobuf::RepeatedPtrField<game::GamePlayer>& players) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, changePlayers, players);
    for (game::GamePlayer& p : players) {
        // The presence checks come first because the mutable_ accessors would create a missing
        // info or roleid, and the new encoding would then hold fields the recording lacked.
        if (p.has_info() && p.info().has_roleid()) ToGuid(p.mutable_info()->mutable_roleid());
    }
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_ENTER(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_ENTER, item);
    return RewriteBody<game::EnterGameRsp>(item, [](game::EnterGameRsp& m) { changePlayers(*m.mutable_players()); });
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_NOTIFY_BEGIN(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_NOTIFY_BEGIN, item);
    return RewriteBody<game::NotifyBegin>(item, [](game::NotifyBegin& m) { changePlayers(*m.mutable_players()); });
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_TURN(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_TURN, item);
    return RewriteBody<game::Turn>(item, [](game::Turn& m) {
        if (m.has_id()) ToGuid(m.mutable_id());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_OVER(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_OVER, item);
    return RewriteBody<game::Over>(item, [](game::Over& m) {
        // The winner and the settle entries are converted separately, so a result with no winner
        // set still gets its entries rewritten.
        if (m.has_winerid()) ToGuid(m.mutable_winerid());
        for (game::PlayerSettle& s : *m.mutable_settles()) {
            // An entry without an id falls into the else branch and is settled as another player.
            // For a recording with two entries, the recorder's gets gold 1080 and total 101080 and
            // keeps its misc, and the other gets gold -1200, misc 12 and total 872418.
            if (s.has_id() && IsRecording(s.id())) {
                s.set_id(RoleInfo::kReplaySelfId);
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

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_DECLARE(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_DECLARE, item);
    return RewriteBody<game::DeclareRsp>(item, [](game::DeclareRsp& m) {
        // The winner's id is also expected among the declares, and both must change together or
        // the winner would match no entry.
        if (m.has_winner()) ToGuid(m.mutable_winner());
        for (game::PlayerDeclare& d : *m.mutable_declares()) {
            if (d.has_id()) ToGuid(d.mutable_id());
        }
    });
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_BEGIN(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_BEGIN, item);
    return RewriteBody<game::Begin>(item, [](game::Begin& m) {
        if (m.has_bankerid()) ToGuid(m.mutable_bankerid());
    });
}

Result<std::vector<uint8_t>> LocalServerChangeData::change_CMD_S2C_GAME_RIVAL_SHOWTIME(const MsgData& item) {
    ENGINE_SLOT_STATIC(LocalServerChangeData, change_CMD_S2C_GAME_RIVAL_SHOWTIME, item);
    return RewriteBody<game::RivalDeclareShowTime>(item, [](game::RivalDeclareShowTime& m) {
        if (m.has_id()) ToGuid(m.mutable_id());
    });
}

}  // namespace poke
