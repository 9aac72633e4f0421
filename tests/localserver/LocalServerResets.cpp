#include "client/content/lua/LuaAssets.h"
#include "client/localserver/LocalServerUtil.h"
#include "client/net/NetMgr.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// The replay code reads scripts through the Lua side's asset loader and
// writes recordings below a development root; both are wiring of a test.
const bool kLocalServerResets = test::AlsoResetBetweenTests([] {
    LuaAssets::SetLoader(nullptr);
    LocalServerUtil::SetDevelopmentRootForTests({});
    NetMgr::ResetStaticsForTests();
});

}  // namespace
}  // namespace poke
