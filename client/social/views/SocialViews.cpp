#include "client/social/views/SocialViews.h"

#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
// friends includes
#include "client/social/views/friends_view.h"
// end friends includes
// chat includes
#include "client/social/views/globalChat_view.h"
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
    UIManager::RegisterView<friends_view>(friends_view::kName);
    // end friends
    // chat
    UIManager::RegisterView<globalChat_view>(globalChat_view::kName);
    // end chat
    // mail
    UIManager::RegisterView<share_view>(share_view::kName);
    UIManager::RegisterView<mail_view>(mail_view::kName);
    UIManager::RegisterView<mailDetail_view>(mailDetail_view::kName);
    // end mail
}

}  // namespace poke
