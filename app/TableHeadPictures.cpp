/*
 * Connects the seat heads of two table kinds to the shared avatar loader by installing callbacks.
 * Each callback finds the head image for the engine image's object and hands it to AvatorSetUtil
 * with the icon and avatar.
 */
#include "app/TableHeadPictures.h"

#include "app/ContentSetup.h"
#include "client/content/assets/AvatorSetUtil.h"
#include "client/glue/toolbox/ToolboxHeadImage.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/tutorial/TutorialInstall.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

void InstallTableHeadPictures() {
    GameViewHeadInfo::Hooks heads;
    heads.loadSprite = &ContentSetup::LoadSprite;
    heads.isInTutorial = &IsTutorialRunning;
    heads.setHeadImage = [](engine::Image* image, int icon, const std::string& avator) {
        if (!image) return;
        // An object that yields no head image is skipped and keeps the picture it has.
        if (IHeadImage* head = ToolboxHeadImage::For(image->gameObject()))
            AvatorSetUtil::Instance().SetImage(head, icon, avator, true);
    };
    // The hooks go over as one set, so every field is filled before this move.
    GameViewHeadInfo::SetHooks(std::move(heads));
    // The Malay heads keep no downloaded picture on disk.
    MalayRyHeadUiItem::SetPictureHook([](engine::Image* image, int32_t icon, const std::string& avator) {
        if (!image) return;
        if (IHeadImage* head = ToolboxHeadImage::For(image->gameObject()))
            AvatorSetUtil::Instance().SetImage(head, icon, avator, false);
    });
}

}  // namespace poke
