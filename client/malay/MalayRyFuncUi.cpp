/*
 * Fills the lookup of refreshers while the object is constructed, handing SetUi one newly made
 * refresher for each of nine eMalayRyUI keys. Nothing is drawn at this point and the refreshers
 * get no arguments; the group-flag one, for example, looks up the round's data each time it runs.
 */
#include "client/malay/MalayRyFuncUi.h"

#include <memory>

#include "client/malay/MalayRyDealingCardFre.h"
#include "client/malay/MalayRyGroupFlagFre.h"
#include "client/malay/MalayRySelJokerPage.h"
#include "client/malay/MalayRyRankInfoUpdateFre.h"
#include "client/malay/MalayRySettleResultPopFre.h"
#include "client/malay/MalayRyTableBoomFre.h"
#include "client/malay/MalayRyTableFormatFre.h"
#include "client/malay/MalayRyTableGroupFre.h"
#include "client/malay/MalayRyUi.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Entered in the order 0, 1, 2, 4, 5, 3, 6, 7, 8; keys whose refresher is
// not built into this client stay empty and their requests are ignored.
MalayRyFuncUi::MalayRyFuncUi() {
    ENGINE_SLOT_CTOR(MalayRyFuncUi);
    // The unique_ptr passes ownership along with the call, and the enum key is cast to a plain
    // int. A further key needs its own call in this list, and kKeys has to grow with it.
    SetUi(static_cast<int>(eMalayRyUI::eDealingCard), std::make_unique<MalayRyDealingCardFre>());
    SetUi(static_cast<int>(eMalayRyUI::eTableFormat), std::make_unique<MalayRyTableFormatFre>());
    SetUi(static_cast<int>(eMalayRyUI::eTableGroup), std::make_unique<MalayRyTableGroupFre>());
    SetUi(static_cast<int>(eMalayRyUI::eTableBoom), std::make_unique<MalayRyTableBoomFre>());
    SetUi(static_cast<int>(eMalayRyUI::eGroupFlag), std::make_unique<MalayRyGroupFlagFre>());
    SetUi(static_cast<int>(eMalayRyUI::eTableGroupTip), std::make_unique<MalayRyTableGroupTipFre>());
    SetUi(static_cast<int>(eMalayRyUI::eJokerSelect), std::make_unique<MalayRyeJokerSelectFre>());
    SetUi(static_cast<int>(eMalayRyUI::eSettleResultPop), std::make_unique<MalayRySettleResultPopFre>());
    SetUi(static_cast<int>(eMalayRyUI::eRankInfoUpdate), std::make_unique<MalayRyRankInfoUpdateFre>());
}

}  // namespace poke
