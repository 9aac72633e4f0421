#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account.pb.h"
#include "client/core/Singleton.h"
#include "client/core/role/IRoleInfoSource.h"
#include "client/core/role/SetInfo.h"
#include "engine/patch/PatchSlot.h"
#include "role.pb.h"

namespace engine {
class LuaState;
}  // namespace engine

namespace poke {

// The logged-in player's own record: the login-server reply, the role login
// reply and the stake settings per play method. Survives logout, so the last
// replies stay until the next login replaces them. Main thread only.
class RoleInfo : public Singleton<RoleInfo> {
    friend class Singleton<RoleInfo>;

public:
    // The placeholder the local replay server writes for the recorded player.
    static constexpr const char* kReplaySelfId = "guid";

    void ReleaseIns() override {
        ENGINE_SLOT_OVERRIDE(RoleInfo, poke::Singleton<poke::RoleInfo>, ReleaseIns);
    }

    // The library `RoleInfo` for scripts: Instance() gives the record, with
    // its members under their own names; a SetInfo is a table of its fields.
    static void OpenLuaLibrary(engine::LuaState& state);

    void SetLoginAccount(const account::LoginRsp& account);
    void SetLoginRsp(const role::LoginRsp& rsp);

    // The player's role id; empty (and logged) before a role login reply.
    const std::string& mSelfId() const;
    bool isSelfId(const std::string& id) const;

    void SetSetInfoList(std::optional<std::vector<SetInfo>> list) {
        ENGINE_SLOT(RoleInfo, SetSetInfoList, list);
        setInfoList = std::move(list);
    }
    const std::optional<std::vector<SetInfo>>& GetSetInfoList() const {
        ENGINE_SLOT(RoleInfo, GetSetInfoList);
        return setInfoList;
    }
    void SetSetInfoItem(const SetInfo& info);
    std::optional<SetInfo> GetSetInfo(int type);
    // The highest stake index the lobby's gold allows for a play method, -1
    // for none.
    int GetPlayMehodPointIndex(int type);

    // Where the record reads the lobby's gold and the configuration tables.
    void SetSource(std::shared_ptr<IRoleInfoSource> source) {
        ENGINE_SLOT(RoleInfo, SetSource, source);
        mSource = std::move(source);
    }
    const std::shared_ptr<IRoleInfoSource>& Source() const {
        ENGINE_SLOT(RoleInfo, Source);
        return mSource;
    }

    std::optional<account::LoginRsp> mAccountRsp;
    std::optional<role::LoginRsp> mLoginRsp;

private:
    RoleInfo() = default;

    std::optional<std::vector<SetInfo>> setInfoList;
    std::shared_ptr<IRoleInfoSource> mSource;
};

}  // namespace poke
