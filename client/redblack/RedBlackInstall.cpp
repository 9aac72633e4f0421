#include "client/redblack/RedBlackInstall.h"

#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/redblack/RedBlackFightFreshCoins.h"
#include "client/redblack/RedBlackFightPlayerSystem.h"
#include "client/redblack/RedBlackFightShowCoinSystem.h"
#include "client/redblack/RedBlackFightStageMgrSystem.h"
#include "client/redblack/rbWeb.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

RedBlackSystemMakers RedBlackTableSystems() {
    ENGINE_SLOT_STATIC(poke, RedBlackTableSystems);
    RedBlackSystemMakers makers;
    makers.player = [] { return SystemBase::Create<RedBlackFightPlayerSystem>(); };
    makers.stageMgr = [] { return SystemBase::Create<RedBlackFightStageMgrSystem>(); };
    makers.freshCoins = [] { return SystemBase::Create<RedBlackFightFreshCoins>(); };
    makers.showCoin = [] { return SystemBase::Create<RedBlackFightShowCoinSystem>(); };
    makers.settlement = [] { return SystemBase::Create<RedBlackFightSettlementSystem>(); };
    return makers;
}

void InstallRedBlackTable() {
    ENGINE_SLOT_STATIC(poke, InstallRedBlackTable);
    enter::GameEntries::Install(
        enter::eGameEntry::RedBlack, [] { return std::make_unique<RedBlackEntry>(); },
        [] { return rbWeb::MakeHandle(); });
    RedBlackSystemMakers::Set(RedBlackTableSystems());
    RedBlackFightPlayer::SetThrowerSwitch(&RedBlackFightPlayerSystem::SwitchThrower);
    RedBlackHeadParts parts;
    parts.throwGold = [] { return std::make_unique<UIHeadThrowGold>(); };
    parts.selfThrowGold = [] { return std::make_unique<UIHeadSelfThrowGold>(); };
    parts.otherThrowGold = [] { return std::make_unique<UIHeadOtherThrowGold>(); };
    RedBlackHeadParts::Set(std::move(parts));
}

}  // namespace poke
