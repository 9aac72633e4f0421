// The Rummy 500 entries: the table's data under its registry key, then its
// systems in the order their bus handlers must run.
#include "client/rummy500/Rummy500Entry.h"

#include <string>
#include <utility>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/NewTypePool.h"
#include "client/rummy500/Rummy500BtnListenerSystem.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500DiscardPileViewSystem.h"
#include "client/rummy500/Rummy500DiscardSystem.h"
#include "client/rummy500/Rummy500EmojiSystem.h"
#include "client/rummy500/Rummy500ExtensionSystem.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "client/rummy500/Rummy500ObserverSystem.h"
#include "client/rummy500/Rummy500PlayerSystem.h"
#include "client/rummy500/Rummy500PopShowSystem.h"
#include "client/rummy500/Rummy500RemoteCalc.h"
#include "client/rummy500/Rummy500StageMgrSystem.h"
#include "client/rummy500/Rummy500TrunSystem.h"
#include "client/rummy500/Rummy500UIFreshSystem.h"
#include "client/rummy500/RummyThrowHintSystem.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// The music at a Rummy 500 table.
constexpr int kTableMusic = 62;

Rummy500EntryBase::WifiMaker& Wifi() {
    static Rummy500EntryBase::WifiMaker maker;
    return maker;
}

// The systems of the entered table. They stay alive through the delivery of
// eGameOver, which every one of them receives, and are freed after it from
// the main-thread queue: a system is never destroyed inside its own handler.
class TableSystems : public IMsg {
public:
    using Pooled = NewTypePool<RummyThrowHintSystem>::Handle;

    // Takes ownership and notes the name. A null system leaves both lists untouched, so a name
    // added here stands for a system that was really made.
    template <class T>
    void Hold(const char* name, std::unique_ptr<T> system) {
        if (!system) return;
        mSystems.push_back(std::move(system));
        mNames.emplace_back(name);
    }
    // The pooled system is kept apart because its handle gives it back to the pool instead of
    // deleting it; its name still joins the same list.
    void HoldPooled(Pooled system) {
        mPooled = std::move(system);
        mNames.emplace_back("RummyThrowHintSystem");
    }
    void Watch() {
        MsgMgr::Instance().Regist(eMsg::eGameOver, this);
        mWatching = true;
    }
    // Covers a holder replaced before its game ended. After eGameOver mWatching is already false
    // and this does nothing.
    ~TableSystems() override { Unwatch(); }

    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms != eMsg::eGameOver) return false;
        Unwatch();
        // The systems move into shared holders because a lambda that captured a unique_ptr could
        // not be copied. The action does not capture this, so it stays valid even if the holder is
        // replaced before the queue runs.
        auto systems = std::make_shared<std::vector<std::unique_ptr<IMsg>>>(std::move(mSystems));
        auto pooled = std::make_shared<Pooled>(std::move(mPooled));
        mSystems.clear();
        // From here HeldSystems reports an empty list, though the systems live on until the queued
        // action runs.
        mNames.clear();
        MainThreadActionHandle::AddAction([systems, pooled] {
            systems->clear();
            // The pile search goes back to its pool.
            pooled->reset();
        });
        return false;
    }
    const std::vector<std::string>& Names() const { return mNames; }

private:
    void Unwatch() {
        // The holder is a static and may be destroyed at exit after the bus, so MsgMgr is asked
        // for only while it exists.
        if (!mWatching || !MsgMgr::HasInstance()) return;
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        mWatching = false;
    }
    std::vector<std::unique_ptr<IMsg>> mSystems;
    std::vector<std::string> mNames;
    Pooled mPooled;
    bool mWatching = false;
};

// One holder for the whole process. After eGameOver it stays here, empty, until the next
// GetCreator replaces it.
std::unique_ptr<TableSystems>& Current() {
    static std::unique_ptr<TableSystems> current;
    return current;
}

}  // namespace

std::shared_ptr<IGameViewCreator> Rummy500EntryBase::GetCreator() {
    ENGINE_SLOT(Rummy500EntryBase, GetCreator);
    // The old data goes and the new data is registered before any system is made, so that what the
    // systems look up through Rummy500DataUtil belongs to this table and not to the last one.
    Rummy500DataUtil::ClearData();
    GlobalData::Instance().SetData(std::make_shared<Rummy500Data>());
    // The order of the Hold calls fixes both the order of creation and the order of the names, so
    // a line cannot be moved freely.
    auto held = std::make_unique<TableSystems>();
    held->Hold("Rummy500ExtensionSystem", SystemBase::Create<Rummy500ExtensionSystem>());
    held->Hold("Rummy500BtnListenerSystem", SystemBase::Create<Rummy500BtnListenerSystem>());
    held->Hold("Rummy500PlayerSystem", SystemBase::Create<Rummy500PlayerSystem>());
    held->Hold("Rummy500NetSystem", SystemBase::Create<Rummy500NetSystem>());
    held->Hold("Rummy500RemoteCalc", SystemBase::Create<Rummy500RemoteCalc>());
    held->Hold("Rummy500PopShowSystem", SystemBase::Create<Rummy500PopShowSystem>());
    held->Hold("Rummy500EmojiSystem", SystemBase::Create<Rummy500EmojiSystem>());
    held->Hold("Rummy500StageMgrSystem", SystemBase::Create<Rummy500StageMgrSystem>());
    held->Hold("Rummy500TrunSystem", SystemBase::Create<Rummy500TrunSystem>());
    held->Hold("Rummy500UIFreshSystem", SystemBase::Create<Rummy500UIFreshSystem>());
    held->Hold("Rummy500DiscardPileViewSystem", SystemBase::Create<Rummy500DiscardPileViewSystem>());
    held->Hold("Rummy500DiscardSystem", SystemBase::Create<Rummy500DiscardSystem>());
    // A maker that returns null is tolerated: Hold drops the result and the table has no icon and
    // no WifiSystem name.
    if (Wifi()) {
        // The icon sits on the table view's top canvas.
        held->Hold("WifiSystem", Wifi()([]() -> engine::GameObject* {
            // The view is looked up when the getter is called, not when it is made; a missing view
            // or canvas gives null.
            rummy500_view* view = rummy500_view::mIns();
            return view && view->topCanvas_tr ? view->topCanvas_tr->gameObject() : nullptr;
        }, -40.f, -150.f));
    } else {
        CustomDebug::LogWarning("Rummy 500 table: no network-quality icon maker is installed; the table has no icon");
    }
    // If each Create yields a system, a table with watchers and an icon maker lists 12 fixed
    // systems, the icon, the observer and the throw hint, 15 names; a two-player table without the
    // maker lists 13.
    if (mWatchers) held->Hold("Rummy500ObserverSystem", SystemBase::Create<Rummy500ObserverSystem>());
    held->HoldPooled(NewTypePool<RummyThrowHintSystem>::Get());
    held->Watch();
    // The assignment destroys an earlier holder once the new systems exist. If that holder never
    // got eGameOver, its systems are freed right here and not from the queue.
    Current() = std::move(held);
    return nullptr;
}

std::shared_ptr<IGameStageMgr> Rummy500EntryBase::GetState() {
    ENGINE_SLOT(Rummy500EntryBase, GetState);
    return nullptr;
}

int32_t Rummy500EntryBase::Enter() {
    ENGINE_SLOT(Rummy500EntryBase, Enter);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(2.f, kTableMusic);
    return 0;
}

// The maker is read only while GetCreator runs, so a new one affects tables entered later; an
// empty one means no icon.
void Rummy500EntryBase::SetWifiMaker(WifiMaker maker) {
    ENGINE_SLOT_STATIC(Rummy500EntryBase, SetWifiMaker, maker);
    Wifi() = std::move(maker);
}

std::vector<std::string> Rummy500EntryBase::HeldSystems() {
    ENGINE_SLOT_STATIC(Rummy500EntryBase, HeldSystems);
    return Current() ? Current()->Names() : std::vector<std::string>{};
}

}  // namespace poke
