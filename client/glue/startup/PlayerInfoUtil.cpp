/*
 * Stores the avatar address and unpacks area and gender from one integer by shift and mask.
 */
#include "client/glue/startup/PlayerInfoUtil.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"

namespace poke {

void PlayerInfoUtil::SetAvataURL(const std::string& url) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, SetAvataURL, url);
    engine::Settings::SetString(kAvatarKey, url);
}

int32_t PlayerInfoUtil::getArea(int32_t area) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, getArea, area);
    return area & 0x3F;
}

int32_t PlayerInfoUtil::getGender(int32_t area) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, getGender, area);
    // For 133 (binary 10000101) the gender is 2 and getArea gives 5.
    return (area >> 6) & 0x3;
}

}  // namespace poke
