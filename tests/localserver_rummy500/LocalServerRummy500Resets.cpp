/*
 * Hooks the clearing of the network statics and the rummy 500 data into the reset between tests.
 */
#include "client/net/NetMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// The bool exists only so that its initializer registers the hook at program start.
const bool kTestTableResets = test::AlsoResetBetweenTests([] {
    NetMgr::ResetStaticsForTests();
    Rummy500DataUtil::ClearData();
});

}  // namespace
}  // namespace poke
