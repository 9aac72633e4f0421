// The own play: shown on the client hand and table at once, then sent.
#include <algorithm>
#include <memory>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/net/GlobalGameUtil.h"
#include "client/net/protocol/NetMsg.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void MalayRyData::StickCards(const MalayRyTableItem& group) {
    ENGINE_SLOT(MalayRyData, StickCards, group);
    const int32_t slot = group.GetGroupIndex();
    const std::vector<int32_t>& cards = group.Cards();
    std::vector<int32_t> added;
    bool before = false;
    // The existing group is read before AddFreshClientGroup below hands the table the new cards
    // for the same slot, since the request carries only the difference.
    if (MalayRyItemPtr existing = mTable.GetClientTableItem(slot)) {
        const std::vector<int32_t>& old = existing->Cards();
        for (int32_t v : cards)
            if (std::find(old.begin(), old.end(), v) == old.end()) added.push_back(v);
        // True when the group's first card changed, as when cards went in at the front. Old
        // {5,6,7} and new {4,5,6,7} give added {4} and before true; new {5,6,7,8} gives added {8}
        // and before false. A new or empty group leaves it false.
        before = !old.empty() && !cards.empty() && old.front() != cards.front();
    } else {
        added = cards;
    }
    // Cards that came from the table are not in the hand and are simply not found.
    std::vector<int32_t> plain;
    plain.reserve(cards.size());
    // The hand gets the values after Plain, while the table and the request keep them as the group
    // holds them.
    for (int32_t v : cards) plain.push_back(MalayRyCardValue::Plain(v));
    if (const auto& remove = MalayRyNetSystem::GetHooks().removeHandCards) remove(plain);
    mTable.AddFreshClientGroup(slot, cards);
    mHelper = nullptr;

    auto stick = std::make_shared<game::C2SStickCard>();
    stick->set_index(slot);
    stick->set_leftorright(before);
    for (int32_t v : added) stick->add_pickcards(v);
    stick->set_role(mSelfId);
#ifndef NDEBUG
    // The full message text is built and logged in debug builds only.
    CustomDebug::LogWarning("CMD_C2S_GAME_STICK " + GlobalGameUtil::GetJsonStr(*stick));
#else
    CustomDebug::LogWarning("CMD_C2S_GAME_STICK");
#endif
    MsgMgr::Instance().SendMsg(0, eMsg::eGameNetMsgSend, NetMsg(eMsgId::CMD_C2S_GAME_STICK, stick));
}

}  // namespace poke
