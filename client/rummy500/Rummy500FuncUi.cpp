/*
 * Fills the table that leads from an eRummy500UI key to the refresher that redraws that part of
 * the Rummy 500 screen. The work is done in the constructor, which makes ten refreshers and hands
 * each one over to SetUi.
 */
#include "client/rummy500/Rummy500FuncUi.h"

#include <memory>

#include "client/rummy500/Rummy500DeskCardsGroupsFre.h"
#include "client/rummy500/Rummy500DiscardAreaFre.h"
#include "client/rummy500/Rummy500DiscardFre.h"
#include "client/rummy500/Rummy500HandCardsAddFre.h"
#include "client/rummy500/Rummy500RankInfoUpdateFre.h"
#include "client/rummy500/Rummy500RstStateFre.h"
#include "client/rummy500/Rummy500TableRemainCardsFre.h"
#include "client/rummy500/Rummy500TipGroupResultFre.h"
#include "client/rummy500/Rummy500TipPickCardFre.h"
#include "client/rummy500/Rummy500TipsCardsGroupsFre.h"
#include "client/rummy500/Rummy500Ui.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The refreshers are made together with this object, not on first use. A new key needs its own
// SetUi line here.
Rummy500FuncUi::Rummy500FuncUi() {
    ENGINE_SLOT_CTOR(Rummy500FuncUi);
    // SetUi takes a plain int, so the enum is cast; the unique_ptr passes ownership along with the
    // refresher.
    SetUi(static_cast<int>(eRummy500UI::eDiscardArea), std::make_unique<Rummy500DiscardAreaFre>());
    SetUi(static_cast<int>(eRummy500UI::eTipsCardsGroups), std::make_unique<Rummy500TipsCardsGroupsFre>());
    // Key and class names do not match throughout: eFreshCardsGroups leads to the desk groups, and
    // eDiscardAdd below to Rummy500DiscardFre.
    SetUi(static_cast<int>(eRummy500UI::eFreshCardsGroups), std::make_unique<Rummy500DeskCardsGroupsFre>());
    SetUi(static_cast<int>(eRummy500UI::eHandCardsAdd), std::make_unique<Rummy500HandCardsAddFre>());
    SetUi(static_cast<int>(eRummy500UI::eDiscardAdd), std::make_unique<Rummy500DiscardFre>());
    SetUi(static_cast<int>(eRummy500UI::eTableRemainCards), std::make_unique<Rummy500TableRemainCardsFre>());
    SetUi(static_cast<int>(eRummy500UI::eRstState), std::make_unique<Rummy500RstStateFre>());
    SetUi(static_cast<int>(eRummy500UI::eTipPickCard), std::make_unique<Rummy500TipPickCardFre>());
    SetUi(static_cast<int>(eRummy500UI::eTipGroupResult), std::make_unique<Rummy500TipGroupResultFre>());
    SetUi(static_cast<int>(eRummy500UI::eRankInfoUpdate), std::make_unique<Rummy500RankInfoUpdateFre>());
}

}  // namespace poke
