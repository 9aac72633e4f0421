#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Data.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"

namespace poke::test {

inline constexpr const char* kSelf = "me";

// Every post of the listed bus ids, with its payload.
class TableBus : public IMsg {
public:
    explicit TableBus(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~TableBus() override {
        if (!MsgMgr::HasInstance()) return;
        for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        Post p{ms, extra, {}};
        // Shared records are reused by their poster: keep what they held.
        if (const auto* list = std::any_cast<const std::vector<int32_t>*>(&extra)) p.slots = **list;
        if (const auto* fresh = std::any_cast<const TableGroupData::FreshData*>(&extra)) p.slots = {(*fresh)->groupIdx};
        mPosts.push_back(std::move(p));
        return false;
    }
    struct Post {
        eMsg ms;
        std::any extra;
        std::vector<int32_t> slots;
    };
    std::vector<Post> Of(eMsg ms) const {
        std::vector<Post> out;
        for (const auto& p : mPosts)
            if (p.ms == ms) out.push_back(p);
        return out;
    }
    // The eFreshUI posts of one slot.
    int FreshCount(eRummy500UI slot) const {
        int n = 0;
        for (const auto& p : Of(eMsg::eFreshUI)) {
            if (const auto* s = std::any_cast<eRummy500UI>(&p.extra); s && *s == slot) ++n;
        }
        return n;
    }
    std::vector<Post> mPosts;

private:
    std::vector<eMsg> mIds;
};

// A logged-in player "me" and a fresh table's data in the registry.
inline std::shared_ptr<Rummy500Data> EnterTable() {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid(kSelf);
    RoleInfo::Instance().SetLoginRsp(rsp);
    Rummy500DataUtil::ClearData();
    auto data = std::make_shared<Rummy500Data>();
    GlobalData::Instance().SetData(data);
    return data;
}

inline game::GamePlayer Seat(const std::string& id, int32_t pos, bool trustee = false) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.mutable_info()->set_trusteeship(trustee);
    p.set_pos(pos);
    return p;
}

// The cards of a card list, as card text for readable failures.
inline std::vector<std::string> Names(const std::vector<int32_t>& cards) {
    std::vector<std::string> out;
    for (int32_t v : cards) out.push_back(Text(GinPokeData(v & 511, -1)));
    return out;
}

}  // namespace poke::test
