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
    // end mail
}

}  // namespace poke
