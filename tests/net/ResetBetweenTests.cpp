#include <gtest/gtest.h>

#include "client/core/CoreTestReset.h"
#include "client/net/NetMgr.h"
#include "client/net/NetReconnectControl.h"
#include "client/net/NetUi.h"
#include "client/net/WebSocketFactory.h"

namespace {

// Every test starts on a fresh engine with a stepped clock and no wiring.
class ResetNet : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { Reset(); }
    static void Reset() {
        poke::ResetCoreForTests();
        poke::NetMgr::ResetStaticsForTests();
        poke::NetUi::ResetForTests();
        poke::WebSocketFactory::ResetForTests();
    }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetNet);
    return true;
}();

}  // namespace
