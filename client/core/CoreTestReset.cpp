#include "client/core/CoreTestReset.h"

#include "client/core/GameCenter.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MonoSingletonBase.h"
#include "client/core/SingleBase.h"
#include "client/core/ThreadMgr.h"
#include "client/core/TimerNew.h"
#include "engine/time/Engine.h"

namespace poke {

void ResetCoreForTests() {
    // Entities first: their disposal cancels timers the engine reset would drop.
    GameCenter::Release();
    SingleBase::DropAll();
    MonoSingletonBase::DropAll();
    engine::Engine::ResetForTests();
    MainThreadActionHandle::ClearForTest();
    ThreadMgr::ResetIdsForTest();
    TimerNew::ResetIdsForTest();
}

}  // namespace poke
