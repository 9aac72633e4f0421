/*
 * Stands in for the iPhone calls: the actions do nothing and report nothing back, and the
 * clipboard and country lookups return an empty string.
 */
#include "client/bridge/IOSUtil.h"

#include "engine/patch/PatchSlot.h"

namespace poke {

void IOSUtil::OpenApp(const std::string& appUrl, const std::string& appId) {
    ENGINE_SLOT(IOSUtil, OpenApp, appUrl, appId);
}

void IOSUtil::CopyToClipboard(const std::string& text) {
    ENGINE_SLOT(IOSUtil, CopyToClipboard, text);
}

std::string IOSUtil::GetTextFromClipboard() {
    ENGINE_SLOT(IOSUtil, GetTextFromClipboard);
    return {};
}

std::string AppleUtil::IosGetCountry() {
    ENGINE_SLOT(AppleUtil, IosGetCountry);
    return {};
}

}  // namespace poke
