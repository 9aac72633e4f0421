/*
 * Copies two kinds of server message into the one record the profile view shows, and keeps the
 * gate for profile requests. TakeAsk closes the gate, and AskEnded opens it again together with
 * the chat rows' own gate, which is reached through an installed hook. The record, the flag and
 * the hook are static, so callers share them without holding an object.
 */
#include "client/core/role/RoleDisplayInfo.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/role/PlayerInfoUtil.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RoleDisplayInfo RoleProfile::FromPlayerInfo(const common::PlayerInfo& info) {
    ENGINE_SLOT_STATIC(RoleProfile, FromPlayerInfo, info);
    RoleDisplayInfo shown;
    shown.roleId = info.roleid();
    shown.name = info.headinfo().name();
    shown.exp = info.exp();
    shown.winMax = info.winmax();
    shown.win = info.win();
    shown.lost = info.lost();
    shown.gold = info.gold();
    shown.gem = info.gem();
    shown.chat = info.chat();
    shown.root_time = info.room_time();
    shown.icon = info.headinfo().icon();
    shown.avator = info.headinfo().avator();
    // One packed value gives both fields: 65 splits into area 1 (65 & 63) and gender 1 (65 >> 6,
    // low two bits).
    shown.area = PlayerInfoUtil::getArea(info.area());
    shown.gender = PlayerInfoUtil::getGender(info.area());
    return shown;
}

RoleDisplayInfo RoleProfile::FromBaseInfo(const common::ReturnBaseInfo& info) {
    ENGINE_SLOT_STATIC(RoleProfile, FromBaseInfo, info);
    RoleDisplayInfo shown;
    shown.roleId = info.role();
    shown.name = info.headinfo().name();
    shown.exp = info.exp();
    shown.winMax = info.hig_win();
    shown.win = info.win();
    shown.lost = info.lost();
    // The casts through unsigned types keep just the low 32 bits: 4294967301, which is 2^32 + 5,
    // is shown as 5.
    shown.gold = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(info.gold())));
    shown.gem = info.gems();
    shown.chat = info.chat();
    shown.root_time = info.room_time();
    shown.icon = info.headinfo().icon();
    shown.avator = info.headinfo().avator();
    shown.area = PlayerInfoUtil::getArea(info.area());
    shown.gender = PlayerInfoUtil::getGender(info.area());
    return shown;
}

bool RoleProfile::TakeAsk() {
    ENGINE_SLOT_STATIC(RoleProfile, TakeAsk);
    // A refused caller changes nothing; it gets false until canBeAsk is set again.
    if (!canBeAsk) return false;
    canBeAsk = false;
    return true;
}

void RoleProfile::AskEnded(const std::string& why) {
    ENGINE_SLOT_STATIC(RoleProfile, AskEnded, why);
    CustomDebug::Log("a profile request ended without a profile (" + why + "): profile requests open again");
    // Set before the hook runs, so code called from the hook already finds this gate open.
    canBeAsk = true;
    ReopenChatSend();
}

void RoleProfile::SetChatSendReopen(std::function<void()> reopen) {
    ENGINE_SLOT_STATIC(RoleProfile, SetChatSendReopen, reopen);
    sChatSendReopen = std::move(reopen);
}

void RoleProfile::ReopenChatSend() {
    ENGINE_SLOT_STATIC(RoleProfile, ReopenChatSend);
    if (sChatSendReopen) sChatSendReopen();
}

void RoleProfile::ResetForTests() {
    ENGINE_SLOT_STATIC(RoleProfile, ResetForTests);
    selectPlayerData = RoleDisplayInfo{};
    canBeAsk = true;
    sChatSendReopen = nullptr;
}

}  // namespace poke
