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
    SingleBase::DropAll();
    MonoSingletonBase::DropAll();
    engine::Engine::ResetForTests();
    MainThreadActionHandle::ClearForTest();
    GameCenter::Instance().Clear();
    ThreadMgr::ResetIdsForTest();
    TimerNew::ResetIdsForTest();
}

}  // namespace poke
