/*
 * Gives the Malay table tests a known round to start from and ways to compare what comes out of
 * it. EnterTable logs in the own player and registers new round data, then Seat and LayTable
 * supply players and confirmed groups. MText and Lines turn cards and candidate lists into
 * strings, so a failed comparison reads as cards. The two listeners record bus traffic from
 * construction to destruction and return false from HandleMsg, which leaves the message
 * unconsumed.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core/GlobalData.h"
#include "client/core/IMsg.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyResults.h"
#include "client/net/protocol/NetMsg.h"
#include "role.pb.h"
#include "tests/support/cards/CardText.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke::test {

inline constexpr const char* kSelf = "me";
// Exists for the side effect of its initialiser, which registers the cleanup. Being inline, it is
// one variable for the whole program, so including this header in several test files still
// registers it once.
inline const bool kMalayCacheReset = AlsoResetBetweenTests([] { MalayRyDataUtil::ClearData(); });

// A table card as the card notation writes it, a laid joker with the card it
// stands for: "X1=4H".
inline std::string MText(int32_t v) {
    std::string s = Text(GinPokeData(MalayRyCardValue::Plain(v), -1));
    // The card a joker stands for sits in the bits from kRepresentShift up. With 4H there the text
    // becomes "X1=4H"; with zero there it stays "X1".
    if (MalayRyCardValue::IsJoker(v) && (v >> MalayRyCardValue::kRepresentShift) != 0) {
        s += "=" + Text(GinPokeData(v >> MalayRyCardValue::kRepresentShift, -1));
    }
    return s;
}

inline std::string MText(const std::vector<int32_t>& cards) {
    std::string s;
    for (int32_t v : cards) s += (s.empty() ? "" : " ") + MText(v);
    return s;
}

// Every eFreshUI post, by key.
class MalayBus : public IMsg {
public:
    MalayBus() { MsgMgr::Instance().Regist(eMsg::eFreshUI, this); }
    ~MalayBus() override {
        // The manager may be gone before the listener, and then there is nothing to unregister
        // from.
        if (MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eFreshUI, this);
    }
    bool HandleMsg(int32_t, eMsg, const std::any& extra) override {
        // The pointer form of any_cast yields null on another type, so a post whose key is a plain
        // int is skipped, not counted.
        if (const auto* key = std::any_cast<eMalayRyUI>(&extra)) mKeys.push_back(*key);
        return false;
    }
    int Count(eMalayRyUI key) const {
        int n = 0;
        for (eMalayRyUI k : mKeys) n += k == key ? 1 : 0;
        return n;
    }
    std::vector<eMalayRyUI> mKeys;
};

// The posts of chosen bus ids with their extras, in order.
class MalayPosts : public IMsg {
public:
    explicit MalayPosts(std::vector<eMsg> ids) : mIds(std::move(ids)) {
        // Walks the member, because the parameter has already been moved from.
        for (eMsg ms : mIds) MsgMgr::Instance().Regist(ms, this);
    }
    ~MalayPosts() override {
        if (MsgMgr::HasInstance())
            for (eMsg ms : mIds) MsgMgr::Instance().UnRegist(ms, this);
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any& extra) override {
        mPosts.push_back({ms, extra});
        // Runs after the post is stored, so the callback already finds it in Count and Of. Posts
        // it sends itself are stored behind this one.
        if (onPost) onPost(ms, extra);
        return false;
    }
    int Count(eMsg ms) const {
        return static_cast<int>(std::count_if(mPosts.begin(), mPosts.end(), [ms](const auto& p) { return p.first == ms; }));
    }
    std::vector<std::any> Of(eMsg ms) const {
        std::vector<std::any> out;
        for (const auto& [id, extra] : mPosts)
            if (id == ms) out.push_back(extra);
        return out;
    }
    // The requests posted for the network system, by id.
    std::vector<eMsgId> Sent() const {
        std::vector<eMsgId> out;
        // Stays empty unless eGameNetMsgSend was among the ids given to the constructor. The value
        // form of any_cast throws if an extra holds something other than a NetMsg.
        for (const std::any& a : Of(eMsg::eGameNetMsgSend)) out.push_back(std::any_cast<NetMsg>(a).id);
        return out;
    }
    std::vector<int32_t> Stages() const {
        std::vector<int32_t> out;
        for (const std::any& a : Of(eMsg::ePlayStage)) out.push_back(std::any_cast<int32_t>(a));
        return out;
    }

    std::vector<eMsg> mIds;
    std::vector<std::pair<eMsg, std::any>> mPosts;
    std::function<void(eMsg, const std::any&)> onPost;
};

// A logged-in player "me" and a fresh round's data in the registry.
inline std::shared_ptr<MalayRyData> EnterTable(bool four = true) {
    role::LoginRsp rsp;
    rsp.mutable_playeinfo()->set_roleid(kSelf);
    RoleInfo::Instance().SetLoginRsp(rsp);
    // Old round data goes before the new object is registered, so a second call within one test
    // also starts clean.
    MalayRyDataUtil::ClearData();
    auto data = std::make_shared<MalayRyData>(kSelf);
    // Set before registration, so whoever reads the data from the registry finds the table size
    // already chosen.
    data->mIsFourTable = four;
    GlobalData::Instance().SetData(data);
    return data;
}

inline game::GamePlayer Seat(const std::string& id, int32_t pos) {
    game::GamePlayer p;
    p.mutable_info()->set_roleid(id);
    p.set_pos(pos);
    return p;
}

}  // namespace poke::test

namespace poke::test {

// Candidates as "slot: cards" lines, in result order.
inline std::vector<std::string> Lines(const MalayRyResults& results) {
    std::vector<std::string> out;
    for (const auto& [index, list] : results.Entries()) {
        for (const auto& item : list) {
            // Checks that each candidate is filed under its own slot. EXPECT rather than ASSERT,
            // since a fatal assertion cannot be used in a function that returns a value.
            EXPECT_EQ(item->GetGroupIndex(), index);
            out.push_back(std::to_string(index) + ": " + MText(item->Cards()));
        }
    }
    return out;
}

// The round's table with these groups confirmed, slot by slot from 0.
inline void LayTable(MalayRyData& data, const std::vector<const char*>& groups) {
    for (size_t i = 0; i < groups.size(); ++i) {
        data.mTable.UpdateOrFreshServerTableDatas(Cards(groups[i]), static_cast<int32_t>(i), "r", 0);
    }
    // Drops what the updates above may have left for the view, so the setup itself does not turn
    // up as fresh items or flags.
    data.mUiData.ClearFreshTableItemData();
    data.mUiData.ClearGroupFlagDatas();
}

}  // namespace poke::test
