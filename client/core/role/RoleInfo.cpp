#include "client/core/role/RoleInfo.h"

#include "client/core/CustomDebug.h"
#include "client/core/CustomDebugWriter.h"
#include "client/core/role/PlayMethodType.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void RoleInfo::SetLoginAccount(const account::LoginRsp& account) {
    ENGINE_PATCH("RoleInfo.SetLoginAccount",
                 ([](poke::RoleInfo& s_, const account::LoginRsp& a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::SetLoginAccount(a0_);
                 }),
                 *this, account);
    mAccountRsp = account;
}

void RoleInfo::SetLoginRsp(const role::LoginRsp& rsp) {
    ENGINE_PATCH("RoleInfo.SetLoginRsp",
                 ([](poke::RoleInfo& s_, const role::LoginRsp& a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::SetLoginRsp(a0_);
                 }),
                 *this, rsp);
    mLoginRsp = rsp;
    if (rsp.playeinfo().roleid().empty()) {
        CustomDebug::LogWarning("failed to take the role id: the role login reply carries none");
    }
    // Daily log files carry the role id from now on.
    CustomDebugWriter::Instance().SetRoleId(mSelfId());
}

const std::string& RoleInfo::mSelfId() const {
    ENGINE_PATCH("RoleInfo.mSelfId",
                 ([](const poke::RoleInfo& s_) -> decltype(auto) { return s_.poke::RoleInfo::mSelfId(); }),
                 *this);
    static const std::string kNone;
    if (!mLoginRsp) {
        CustomDebug::LogError("failed to read the role id: no role login reply yet");
        return kNone;
    }
    return mLoginRsp->playeinfo().roleid();
}

bool RoleInfo::isSelfId(const std::string& id) const {
    ENGINE_PATCH("RoleInfo.isSelfId",
                 ([](const poke::RoleInfo& s_, const std::string& a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::isSelfId(a0_);
                 }),
                 *this, id);
    if (id == kReplaySelfId) return true;
    const std::string& self = mSelfId();
    // An empty own id must not claim every empty seat.
    return !self.empty() && id == self;
}

void RoleInfo::SetSetInfoItem(const SetInfo& info) {
    ENGINE_PATCH("RoleInfo.SetSetInfoItem",
                 ([](poke::RoleInfo& s_, const poke::SetInfo& a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::SetSetInfoItem(a0_);
                 }),
                 *this, info);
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
    ENGINE_PATCH("RoleInfo.GetSetInfo", ([](poke::RoleInfo& s_, int a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::GetSetInfo(a0_);
                 }),
                 *this, type);
    if (setInfoList) {
        for (const SetInfo& entry : *setInfoList) {
            if (entry.gameType == type) return entry;
        }
    }
    if (type != Play_Pool && type != Play_Gin) return std::nullopt;
    SetInfo fresh;
    fresh.gameType = type;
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
    ENGINE_PATCH("RoleInfo.GetPlayMehodPointIndex", ([](poke::RoleInfo& s_, int a0_) -> decltype(auto) {
                     return s_.poke::RoleInfo::GetPlayMehodPointIndex(a0_);
                 }),
                 *this, type);
    std::optional<int64_t> gold = mSource ? mSource->GetLobbyGold() : std::nullopt;
    if (!gold) {
        CustomDebug::LogError("failed to choose a stake: the lobby holds no role login reply");
        return -1;
    }
    std::shared_ptr<lua_table_interface> detail = mSource->GetDetail();
    if (!detail) {
        CustomDebug::LogError("failed to choose a stake: the table details is not bound");
        return -1;
    }
    for (int n = 3; n >= 0; --n) {
        if (*gold >= detail->GetInt(type, "min_choose_value_" + std::to_string(n))) return n;
    }
    return -1;
}

}  // namespace poke
