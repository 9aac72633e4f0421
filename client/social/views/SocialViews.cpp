#include "client/social/views/SocialViews.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
// friends includes
// end friends includes
// chat includes
// end chat includes
// mail includes
#include "client/social/views/mailDetail_view.h"
#include "client/social/views/mail_view.h"
#include "client/social/views/share_view.h"
// end mail includes

namespace poke {

void RegisterSocialViews() {
    ENGINE_SLOT_STATIC(poke, RegisterSocialViews);
    // friends
    // end friends
    // chat
    // end chat
    // mail
    UIManager::RegisterView<share_view>(share_view::kName);
    UIManager::RegisterView<mail_view>(mail_view::kName);
    UIManager::RegisterView<mailDetail_view>(mailDetail_view::kName);
    // end mail
}

}  // namespace poke
