/*
 * Registers the two settlement views and fills their heads and pictures. ShowPlayer looks a role
 * up among the current round's players, then hands the picture to the installed hook, or to
 * ShowSprite when the role is unknown. The hook is the only state kept here and is shared by both
 * views.
 */
#include "client/malay/MalayRySettleViews.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/malayRyJiesuanResult_view.h"
#include "client/malay/malayRyJiesuan_view.h"
#include "client/table/TableSprites.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void MalayRySettleViews::Register() {
    ENGINE_SLOT_STATIC(MalayRySettleViews, Register);
    UIManager::RegisterView<malayRyJiesuanResult_view>(malayRyJiesuanResult_view::kViewName);
    UIManager::RegisterView<malayRyJiesuan_view>(malayRyJiesuan_view::kViewName);
}

void MalayRySettleViews::SetPictureHook(PictureHook hook) {
    ENGINE_SLOT_STATIC(MalayRySettleViews, SetPictureHook, hook);
    // Replaces the earlier hook; an empty one turns head pictures off.
    sPicture_ = std::move(hook);
}

// Either target may be null and is then skipped. Without round data every role counts as unknown.
void MalayRySettleViews::ShowPlayer(const std::string& role, engine::Image* picture, engine::Text* name) {
    ENGINE_SLOT_STATIC(MalayRySettleViews, ShowPlayer, role, picture, name);
    MalayRyData* data = MalayRyDataUtil::mData();
    MalayRyPlayer::Record player = data ? data->mPlayer.GetPlayerByID(role) : nullptr;
    if (name) {
        // Shown as typed: no mark-up from a player's name.
        name->SetSupportRichText(false);
        name->SetText(player ? player->mPlayer.info().headinfo().name() : std::string());
    }
    if (!picture) return;
    if (!player) {
        ShowSprite(picture, kNoUserSprite, false);
        return;
    }
    const auto& head = player->mPlayer.info().headinfo();
    // Without a hook the image keeps what it showed before.
    if (sPicture_) sPicture_(picture, head.icon(), head.avator());
}

void MalayRySettleViews::ShowSprite(engine::Image* image, const std::string& key, bool nativeSize) {
    ENGINE_SLOT_STATIC(MalayRySettleViews, ShowSprite, image, key, nativeSize);
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite = TableSprites::Load(key);
    if (!sprite) CustomDebug::LogError("failed to show " + key + ": no such sprite");
    // A missing sprite clears the image, so no picture of an earlier use remains. The native size
    // is taken after the new sprite is set, and only when there is one.
    image->SetSprite(sprite);
    if (sprite && nativeSize) image->SetNativeSize();
}

bool MalayRySettleViews::IsInTutorial() {
    ENGINE_SLOT_STATIC(MalayRySettleViews, IsInTutorial);
    const auto& hooks = MalayRyHandCardsManager::TutorialHooks();
    // An uninstalled hook is tested first, because calling an empty std::function throws.
    return hooks.isInTutorial && hooks.isInTutorial();
}

}  // namespace poke
