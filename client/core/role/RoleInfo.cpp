/*
 * Holds the player's login replies and stake settings and answers questions from them. The role id
 * is read out of the stored role login reply, so SetLoginRsp comes before any use of the id.
 * Settings stored in the list win; otherwise GetSetInfo builds a default for two play methods from
 * the lobby's gold and the table details, both read through mSource.
 */
#include "client/core/role/RoleInfo.h"

#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RoleInfo::SetLoginAccount(const account::LoginRsp& account) {
    ENGINE_SLOT(RoleInfo, SetLoginAccount, account);
    mAccountRsp = account;
}

void RoleInfo::SetLoginRsp(const role::LoginRsp& rsp) {
    ENGINE_SLOT(RoleInfo, SetLoginRsp, rsp);
    // Stored first, because mSelfId() below reads the id from mLoginRsp.
    mLoginRsp = rsp;
    if (rsp.playeinfo().roleid().empty()) {
        CustomDebug::LogWarning("failed to take the role id: the role login reply carries none");
    }
    // Daily log files carry the role id from now on.
    CustomDebugWriter::Instance().SetRoleId(mSelfId());
}

const std::string& RoleInfo::mSelfId() const {
    ENGINE_SLOT(RoleInfo, mSelfId);
    // Static, so the returned reference stays valid after the call.
    static const std::string kNone;
    if (!mLoginRsp) {
        CustomDebug::LogError("failed to read the role id: no role login reply yet");
        return kNone;
    }
    return mLoginRsp->playeinfo().roleid();
}

bool RoleInfo::isSelfId(const std::string& id) const {
    ENGINE_SLOT(RoleInfo, isSelfId, id);
    // Tested before mSelfId(), so a replay seat is recognised without a login reply and without an
    // error in the log.
    if (id == kReplaySelfId) return true;
    const std::string& self = mSelfId();
    // An empty own id must not claim every empty seat.
    return !self.empty() && id == self;
}

void RoleInfo::SetSetInfoItem(const SetInfo& info) {
    ENGINE_SLOT(RoleInfo, SetSetInfoItem, info);
    // An absent list becomes an empty one, so the first item has somewhere to go.
    if (!setInfoList) setInfoList.emplace();
    bool found = false;
    for (SetInfo& entry : *setInfoList) {
        if (entry.gameType == info.gameType) {
            entry = info;
            found = true;
        }
    }
    if (!found) setInfoList->push_back(info);
}

std::optional<SetInfo> RoleInfo::GetSetInfo(int type) {
    ENGINE_SLOT(RoleInfo, GetSetInfo, type);
    if (setInfoList) {
        for (const SetInfo& entry : *setInfoList) {
            if (entry.gameType == type) return entry;
        }
    }
    if (type != Play_Pool && type != Play_Gin) return std::nullopt;
    SetInfo fresh;
    fresh.gameType = type;
    // The default is returned but not added to setInfoList, so the next call chooses the stake
    // again from the gold of that moment.
    fresh.point = GetPlayMehodPointIndex(type);
    std::shared_ptr<lua_table_interface> detail = mSource ? mSource->GetDetail() : nullptr;
    if (detail) {
        fresh.settleCondition = detail->GetInt(type, "default_condition");
    } else {
        CustomDebug::LogError("failed to read the default condition: the table details is not bound");
    }
    return fresh;
}

int RoleInfo::GetPlayMehodPointIndex(int type) {
    ENGINE_SLOT(RoleInfo, GetPlayMehodPointIndex, type);
    std::optional<int64_t> gold = mSource ? mSource->GetLobbyGold() : std::nullopt;
    if (!gold) {
        CustomDebug::LogError("failed to choose a stake: the lobby holds no role login reply");
        return -1;
    }
    // mSource is not null here: gold can only have come from it.
    std::shared_ptr<lua_table_interface> detail = mSource->GetDetail();
    if (!detail) {
        CustomDebug::LogError("failed to choose a stake: the table details is not bound");
        return -1;
    }
    // Tried from the highest stake down, so the first limit met is the answer: with limits 0, 100,
    // 1000 and 10000 for n = 0 to 3, a gold of 1500 fails n = 3 and returns 2.
    for (int n = 3; n >= 0; --n) {
        if (*gold >= detail->GetInt(type, "min_choose_value_" + std::to_string(n))) return n;
    }
    return -1;
}

}  // namespace poke
