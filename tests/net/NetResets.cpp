#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "client/net/WebSocketFactory.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

// Besides the core, the network code keeps its wiring and transport factory.
const bool kNetResets = test::AlsoResetBetweenTests([] {
    NetMgr::ResetStaticsForTests();
    NetUi::ResetForTests();
    WebSocketFactory::ResetForTests();
});

}  // namespace
}  // namespace poke
