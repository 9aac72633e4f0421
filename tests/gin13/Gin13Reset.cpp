// What the 13-card code keeps beside its singletons, reset around every test.
#include "client/cards/GinPokeData.h"
#include "client/gin13/Gin13Entry.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameEntryBase.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/net/NetMgr.h"
#include "client/net/NetUi.h"
#include "tests/support/reset/ResetBetweenTests.h"

namespace poke {
namespace {

const bool kReset = test::AlsoResetBetweenTests([] {
    Gin13Rummy::SetHooks({});
    Gin13Rummy::mIsInGame = false;
    Gin13EntryBase::ResetForTests();
    enter::GameEntries::ResetForTests();
    GinEntryUtil::ResetForTests();
    GinPokeData::SetDefalutJokerV(-1);
    NetMgr::ResetStaticsForTests();
    NetUi::ResetForTests();
});

}  // namespace
}  // namespace poke
