#pragma once

#include "client/content/assets/PublishType.h"
#include "client/content/lua/LuaAssets.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CoreTestReset.h"
#include "client/net/NetUi.h"
#include "client/ui/MsgHideView.h"
#include "client/ui/TipsMessage.h"
#include "engine/lua/PatchSlots.h"

namespace poke::test {

// What an in-process boot of the client leaves behind: the core's
// singletons, the wait mask, the network prompts, the tips, the content
// loader, installed patches and Lua libraries, and the publish kind.
inline void ResetAppForTests() {
    ResetCoreForTests();
    MsgHideView::ResetForTests();
    NetUi::ResetForTests();
    TipsMessage::Instance().ClearTips();
    LuaAssets::SetLoader(nullptr);
    engine::PatchSlots::Instance().RemoveAll();
    XLuaMgr::ClearLibraryOpeners();
    PublishTypeHolder::Set(PublishType::MobileAssetBundle);
}

}  // namespace poke::test
