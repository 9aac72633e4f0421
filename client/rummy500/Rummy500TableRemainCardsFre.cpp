/*
 * Writes the number of cards left in the stock into the table view's text on a refresh.
 */
#include "client/rummy500/Rummy500TableRemainCardsFre.h"

#include <string>

#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void Rummy500TableRemainCardsFre::Fresh() {
    ENGINE_SLOT(Rummy500TableRemainCardsFre, Fresh);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    rummy500_view* view = Rummy500FreshUtil::View("show the stock count");
    // Without data, view or text node the old text stays; otherwise the count is printed as it
    // stands, zero included.
    if (data == nullptr || view == nullptr || view->remaincard_txt == nullptr) return;
    view->remaincard_txt->SetText(std::to_string(data->mTableRemainCardsNum));
}

void Rummy500TableRemainCardsFre::ForceFresh() {
    ENGINE_SLOT(Rummy500TableRemainCardsFre, ForceFresh);
}

void Rummy500TableRemainCardsFre::Dispose() {
    ENGINE_SLOT(Rummy500TableRemainCardsFre, Dispose);
}

}  // namespace poke
