/*
 * Turns a touch on a chip or a betting area into a selection or a bet. An area touch runs Check,
 * whose order decides which one refusal the player gets; a pass flies the own chip, refreshes the
 * own head and sends the bet through the table's protocol system. Check is more than a test: it
 * may fix the side in the table's mRaiseType, against which later side bets are compared.
 */
#include "client/redblack/RedBlackBetRules.h"

#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "client/ui/TipsMessage.h"
#include "engine/patch/PatchSlot.h"
#include "game.pb.h"

namespace poke {

namespace {

// A function-local static is built at its first use, so the thrower can be installed during
// start-up in whatever order the modules run.
RedBlackBetRules::OwnThrow& Own() {
    static RedBlackBetRules::OwnThrow own;
    return own;
}

bool IsSide(int32_t area) { return area == RedBlackFightData::blueArea || area == RedBlackFightData::redArea; }

}  // namespace

bool RedBlackBetRules::CanBetCurrentChip(const RedBlackFightData& table) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, CanBetCurrentChip, table);
    std::shared_ptr<RBHeadData> own = table.SelfHead();
    return own && own->mGold >= table.GetWillBetCoinNumber();
}

void RedBlackBetRules::SetRaiseType(RedBlackFightData& table, int32_t area) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, SetRaiseType, table, area);
    // The area number is stored as the enum value itself, so the two numberings have to agree for
    // the sides. A side already set is left alone.
    if (IsSide(area) && table.mRaiseType == eRBRaiseType::eNone) table.mRaiseType = static_cast<eRBRaiseType>(area);
}

bool RedBlackBetRules::CanRaiseGold(const RedBlackFightData& table, int32_t area) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, CanRaiseGold, table, area);
    return area == RedBlackFightData::specalArea || static_cast<eRBRaiseType>(area) == table.mRaiseType;
}

RBBetCheck RedBlackBetRules::Check(RedBlackFightData& table, int32_t area) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, Check, table, area);
    if (table.mCurrentSelChip < 0) return {eRBBetRefusal::eNoChip, {}};
    if (area < 0 || area >= kRBAreaCount) {
        CustomDebug::LogError("failed to bet: area " + std::to_string(area) + " is not on the table");
        return {eRBBetRefusal::eBadArea, {}};
    }
    if (!table.CanBetMore())
        return {eRBBetRefusal::eMaxBet,
                CompositeFormatArgs(Localization::GetStr("TIPS_BET_REDANDBLUE_3"), table.mMaxBet)};
    // Tested before the gold because CanBetCurrentChip also returns false without an own head,
    // which would show the player the toast about gold.
    if (!table.SelfHead()) {
        // Before the connection's first show there is no own gold to test.
        CustomDebug::LogWarning("failed to bet: the own head has no record yet");
        return {eRBBetRefusal::eNoOwnRecord, {}};
    }
    if (!CanBetCurrentChip(table)) return {eRBBetRefusal::eGold, CompositeFormat(Localization::GetStr("GV_35"), {})};
    // Comes after the gold check, so a bet refused for gold leaves the side open, and before
    // CanRaiseGold, which needs the side. With blue fixed by an earlier bet, a touch on red
    // changes nothing here and is refused on the next line.
    SetRaiseType(table, area);
    if (!CanRaiseGold(table, area)) return {eRBBetRefusal::eSide, Localization::GetStr("TIPS_BET_REDANDBLUE_1")};
    return {};
}

void RedBlackBetRules::ChipNumberOnClick(int32_t chip) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, ChipNumberOnClick, chip);
    RedBlackFightData* table = RedBlackFightDataUtil::mData();
    if (!table) return;
    if (chip < 0 || chip >= kRBChipCount) {
        CustomDebug::LogError("failed to select chip " + std::to_string(chip) + ": the table has five");
        return;
    }
    table->SetCurrentSelectChip(chip, true);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, eRedBlackFightUI::eFreshSelChip);
}

bool RedBlackBetRules::AreaOnClick(int32_t area) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, AreaOnClick, area);
    // Held as a shared pointer because the messages below run other handlers, and the table must
    // outlive them.
    std::shared_ptr<RedBlackFightData> table = RedBlackFightDataUtil::Shared();
    if (!table) return false;
    const RBBetCheck check = Check(*table, area);
    if (check.refusal != eRBBetRefusal::eNone) {
        if (!check.toast.empty()) TipsMessage::Open(check.toast, kToastSeconds);
        return false;
    }
    const int32_t chip = table->mCurrentSelChip;
    if (const OwnThrow& own = Own()) own(area, chip);
    RBPlayerFreshData fresh;
    fresh.mFreshAll = false;
    fresh.mFreshId = table->mSelfId;
    fresh.mFreshType = RBPlayerFreshData::eThrowGold;
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer, fresh);
    game::onceRaise bet;
    bet.set_type(static_cast<game::onceRaise::RaiseType>(area));
    bet.set_index(static_cast<game::onceRaise::BetIndex>(chip));
    if (table->mWeb) table->mWeb->SendNetMsg(eMsgId::CMD_C2S_GAME_BLACKRED_BET, &bet);
    return true;
}

void RedBlackBetRules::SetOwnThrow(OwnThrow own) {
    ENGINE_SLOT_STATIC(RedBlackBetRules, SetOwnThrow, own);
    Own() = std::move(own);
}

}  // namespace poke
