#include "client/core/role/PlayerInfoUtil.h"

#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"

namespace poke {

namespace {

// Shifts in unsigned arithmetic: a gender of 2 or 3 reaches the sign bit of no
// value, but a negative packed value must keep its high bits as they are.
int32_t Replace(int32_t res, int32_t mask, uint32_t value) {
    return static_cast<int32_t>((static_cast<uint32_t>(res) & ~static_cast<uint32_t>(mask)) | value);
}

}  // namespace

void PlayerInfoUtil::encodeGender(int32_t& res, int32_t gender) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, encodeGender, res, gender);
    res = Replace(res, genderMask, static_cast<uint32_t>(gender) << genderMoveBit);
}

void PlayerInfoUtil::encodeArea(int32_t& res, int32_t area) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, encodeArea, res, area);
    res = Replace(res, areaMask, static_cast<uint32_t>(area) << areaMoveBit);
}

int32_t PlayerInfoUtil::getGender(int32_t res) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, getGender, res);
    return static_cast<int32_t>((static_cast<uint32_t>(res) >> genderMoveBit) & 3u);
}

int32_t PlayerInfoUtil::getArea(int32_t res) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, getArea, res);
    return res & areaMask;
}

void PlayerInfoUtil::SetAvataURL(const std::string& url) {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, SetAvataURL, url);
    engine::Settings::SetString(avataUrl, url);
}

std::string PlayerInfoUtil::GetAvataURL() {
    ENGINE_SLOT_STATIC(PlayerInfoUtil, GetAvataURL);
    return engine::Settings::GetString(avataUrl, "");
}

}  // namespace poke
