// The Malay entries: the round's data under its registry key, then its
// systems in the order their bus handlers must run.
#include "client/malay/MalayRyEntry.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MainThreadActionHandle.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyEmojiSystem.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRyNetSystem.h"
#include "client/malay/MalayRyPlayerSystem.h"
#include "client/malay/MalayRyPopShowSystem.h"
#include "client/malay/MalayRyStageMgrSystem.h"
#include "client/malay/MalayRyUIFreshSystem.h"

namespace poke {

namespace {

constexpr int kTableMusic = 62;
constexpr float kMusicFade = 2.f;

MalayRyEntryBase::SystemMaker& Buttons() {
    static MalayRyEntryBase::SystemMaker maker;
    return maker;
}

// The systems of one round. They stay alive through the delivery of
// eGameOver, which each of them receives before this holder (it subscribes
// last), and are freed after it from the main-thread queue: a system is never
// destroyed inside its own handler, nor inside the handler that ended its round.
class RoundSystems : public IMsg {
public:
    void Hold(const char* name, std::unique_ptr<IMsg> system) {
        if (!system) return;
        mSystems.push_back(std::move(system));
        mNames.emplace_back(name);
    }
    void Watch() {
        MsgMgr::Instance().Regist(eMsg::eGameOver, this);
        mWatching = true;
    }
    ~RoundSystems() override {
        Unwatch();
        Retire();
    }
    bool HandleMsg(int32_t, eMsg ms, const std::any&) override {
        if (ms != eMsg::eGameOver) return false;
        Unwatch();
        Retire();
        return false;
    }
    const std::vector<std::string>& Names() const { return mNames; }

private:
    void Retire() {
        if (mSystems.empty()) return;
        auto systems = std::make_shared<std::vector<std::unique_ptr<IMsg>>>(std::move(mSystems));
        mSystems.clear();
        mNames.clear();
        MainThreadActionHandle::AddAction([systems] { systems->clear(); });
    }
    void Unwatch() {
        if (!mWatching || !MsgMgr::HasInstance()) return;
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        mWatching = false;
    }
    std::vector<std::unique_ptr<IMsg>> mSystems;
    std::vector<std::string> mNames;
    bool mWatching = false;
};

std::unique_ptr<RoundSystems>& Current() {
    static std::unique_ptr<RoundSystems> current;
    return current;
}

}  // namespace

std::shared_ptr<IGameViewCreator> MalayRyEntryBase::GetCreator() {
    ENGINE_SLOT(MalayRyEntryBase, GetCreator);
    MalayRyDataUtil::ClearData();
    auto data = std::make_shared<MalayRyData>(RoleInfo::Instance().mSelfId());
    data->mIsFourTable = mFour;
    // Each round's table asks the card objects whether a card still flies, so
    // its own flag and boom wait for the landing.
    data->mTable.mIsCardMoving = [](int32_t plain) { return MalayRyTableCardSingleGet::IsCardMoving(plain); };
    GlobalData::Instance().SetData(data);
    auto held = std::make_unique<RoundSystems>();
    held->Hold("MalayRyNetSystem", SystemBase::Create<MalayRyNetSystem>());
    held->Hold("MalayRyStageMgrSystem", SystemBase::Create<MalayRyStageMgrSystem>());
    held->Hold("MalayRyUIFreshSystem", SystemBase::Create<MalayRyUIFreshSystem>());
    held->Hold("MalayRyPopShowSystem", SystemBase::Create<MalayRyPopShowSystem>());
    if (Buttons()) {
        held->Hold("MalayRyBtnListenerSystem", Buttons()());
    } else {
        CustomDebug::LogWarning("Malay table: no button system is installed; the table has no buttons");
    }
    held->Hold("MalayRyPlayerSystem", SystemBase::Create<MalayRyPlayerSystem>());
    held->Hold("MalayRyEmojiSystem", SystemBase::Create<MalayRyEmojiSystem>());
    held->Watch();
    // An earlier round still held (a table entered over a running one) goes first.
    Current() = std::move(held);
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, static_cast<int32_t>(eMalayRyStage::eEnterGame));
    return nullptr;
}

std::shared_ptr<IGameStageMgr> MalayRyEntryBase::GetState() {
    ENGINE_SLOT(MalayRyEntryBase, GetState);
    return nullptr;
}

int32_t MalayRyEntryBase::Enter() {
    ENGINE_SLOT(MalayRyEntryBase, Enter);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kTableMusic);
    return 0;
}

std::unique_ptr<MalayRyEntryBase> MalayRyEntryBase::Make(bool four) {
    ENGINE_SLOT_STATIC(MalayRyEntryBase, Make, four);
    if (four) return std::make_unique<MalayRyEntry_4>();
    return std::make_unique<MalayRyEntry_3>();
}

void MalayRyEntryBase::SetButtonSystemMaker(SystemMaker maker) {
    ENGINE_SLOT_STATIC(MalayRyEntryBase, SetButtonSystemMaker, maker);
    Buttons() = std::move(maker);
}

std::vector<std::string> MalayRyEntryBase::HeldSystems() {
    ENGINE_SLOT_STATIC(MalayRyEntryBase, HeldSystems);
    return Current() ? Current()->Names() : std::vector<std::string>{};
}

void MalayRyEntryBase::ResetForTests() {
    Current().reset();
    Buttons() = nullptr;
}

}  // namespace poke
