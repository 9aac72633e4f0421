/*
 * Small helpers for the friends screens that reach the avatar loader, the scene tree and the login
 * through one place; a missing image, row, parent or login host ends in no action or in 0, not in
 * a crash.
 */
#include "client/social/views/FriendsParts.h"

#include "client/content/assets/AvatorSetUtil.h"
#include "client/lobby/LobbyHosts.h"
#include "client/table/HeadPicture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

void FriendsParts::SetHead(engine::GameObject* image, int32_t icon, const std::string& avator, bool saveImg) {
    ENGINE_SLOT_STATIC(FriendsParts, SetHead, image, icon, avator, saveImg);
    if (IHeadImage* head = image ? HeadPicture::For(image) : nullptr)
        AvatorSetUtil::Instance().SetImage(head, icon, avator, saveImg);
}

void FriendsParts::PlaceUnder(engine::GameObject* row, engine::GameObject* parent) {
    ENGINE_SLOT_STATIC(FriendsParts, PlaceUnder, row, parent);
    if (!row || !parent) return;
    // The parent comes first because the local values below are relative to it. A row without a
    // RectTransform is only moved under its parent.
    row->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        rt->localScale = {1.f, 1.f, 1.f};
        rt->SetLocalPosition({0.f, 0.f, 0.f});
    }
}

int32_t FriendsParts::LoginType() {
    ENGINE_SLOT_STATIC(FriendsParts, LoginType);
    // The lobby's way to the login manager, so the rows of either list read the same route.
    ILobbyLogin* login = LobbyHosts::Login();
    return login ? login->LoginType() : 0;
}

}  // namespace poke
