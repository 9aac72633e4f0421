// The Teen Patti entries: the round's data under key 10, then its systems in
// the order their bus handlers must run, then stage 0.
#include "client/teenpatti/TeenPattiEntry.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiHooks.h"
#include "client/teenpatti/TeenPattiNetSystem.h"
#include "client/teenpatti/TeenPattiPlayerSystem.h"
#include "client/teenpatti/TeenPattiRoundPark.h"
#include "client/teenpatti/TeenPattiStageMgrSystem.h"
#include "client/teenpatti/TeenPattiTrunSystem.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

TeenPattiSystemMakers& Makers() {
    static TeenPattiSystemMakers makers;
    return makers;
}

void Add(TeenPattiData::SystemList& list, std::unique_ptr<ISystem> system) {
    if (system) list.push_back(std::shared_ptr<ISystem>(std::move(system)));
}

void Add(TeenPattiData::SystemList& list, const TeenPattiSystemMakers::Maker& maker) {
    if (maker) Add(list, maker());
}

}  // namespace

void TeenPattiSystemMakers::Set(TeenPattiSystemMakers makers) {
    ENGINE_SLOT_STATIC(TeenPattiSystemMakers, Set, makers);
    Makers() = std::move(makers);
}

const TeenPattiSystemMakers& TeenPattiSystemMakers::Get() {
    ENGINE_SLOT_STATIC(TeenPattiSystemMakers, Get);
    return Makers();
}

bool TeenPattiHeldSystem::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiHeldSystem, HandleMsg, sender, ms, extra);
    return false;
}

std::shared_ptr<IGameViewCreator> TeenPattiEntryBase::GetCreator() {
    ENGINE_SLOT(TeenPattiEntryBase, GetCreator);
    TeenPattiDataUtil::ClearData();
    // The round this one replaces may still be on the stack (a next round is
    // entered from inside its stage machine and its network handler): it is
    // freed at the frame's clean-up, not here.
    GlobalData& registry = GlobalData::Instance();
    TeenPattiRoundPark::Park(registry.GetData(static_cast<int32_t>(eGlobalData::eTeenPartty)));
    registry.SetData(std::make_shared<TeenPattiData>(RoleInfo::Instance().mSelfId(), mIsGem));

    // Each system subscribes as it is made, so this is every shared message's delivery order.
    const TeenPattiSystemMakers& makers = Makers();
    TeenPattiData::SystemList systems;
    Add(systems, SystemBase::Create<TeenPattiPlayerSystem>());
    Add(systems, makers.buttons);
    Add(systems, SystemBase::Create<TeenPattiStageMgrSystem>());
    Add(systems, makers.showPop);
    Add(systems, makers.emoji);
    Add(systems, SystemBase::Create<TeenPattiNetSystem>());
    Add(systems, SystemBase::Create<TeenPattiTrunSystem>());
    Add(systems, makers.panel);
    Add(systems, makers.uiFresh);
    Add(systems, makers.extension);
    Add(systems, makers.observer);
    if (const auto& wifi = TeenPattiHooks::Get().wifi) {
        // The icon sits on the table view's overlay root, found when the view is made.
        std::unique_ptr<IMsg> icon =
            wifi([] { return TeenPattiViewNodes::Find(TeenPattiViewNodes::kFirstView); }, kWifiX, kWifiY);
        if (icon) Add(systems, std::make_unique<TeenPattiHeldSystem>(std::move(icon)));
    } else {
        CustomDebug::LogWarning("Teen Patti table: no network-quality icon maker is installed; the table has no icon");
    }
    if (TeenPattiData* data = TeenPattiDataUtil::mData()) data->mSystemList = std::move(systems);
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, eTeenPattiStage::eEnterGame);
    return nullptr;
}

std::shared_ptr<IGameStageMgr> TeenPattiEntryBase::GetState() {
    ENGINE_SLOT(TeenPattiEntryBase, GetState);
    return nullptr;
}

int32_t TeenPattiEntryBase::Enter() {
    ENGINE_SLOT(TeenPattiEntryBase, Enter);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kTableMusic);
    return 0;
}

std::vector<engine::GameObject*> TeenPattiGameViewCreator::CreateHeadObjects(
    const std::vector<engine::RectTransform*>& rts, const std::string& oriPath) {
    ENGINE_SLOT_STATIC(TeenPattiGameViewCreator, CreateHeadObjects, rts, oriPath);
    std::vector<engine::GameObject*> heads(rts.size(), nullptr);
    for (size_t i = 0; i < rts.size(); ++i) {
        engine::GameObject* parent = rts[i] ? rts[i]->gameObject() : nullptr;
        if (!parent) {
            CustomDebug::LogError("failed to make a head of " + oriPath + ": its parent is missing");
            continue;
        }
        engine::GameObject* head = engine::Template::Instantiate(oriPath, parent);
        if (!head) {
            CustomDebug::LogError("failed to make a head of " + oriPath + ": no such template");
            continue;
        }
        if (auto* rt = engine::RectTransform::Of(head)) rt->anchoredPosition = {0.f, 0.f};
        heads[i] = head;
    }
    return heads;
}

}  // namespace poke
