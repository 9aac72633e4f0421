/*
 * Builds a hold'em table out of a data object and a list of systems. GetCreator parks the old
 * table's data, registers new data, makes the protocol system and then the systems whose makers
 * were installed through TexasSystemMakers::Set, and finally asks for the first stage. The makers
 * live in one static set that outlasts the tables, so they must be installed before GetCreator
 * runs.
 */
#include "client/texas/TexasEntry.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/texas/TexasActions.h"
#include "client/texas/TexasData.h"
#include "client/texas/TexasNetSystem.h"
#include "client/texas/TexasTablePark.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

TexasSystemMakers& Makers() {
    static TexasSystemMakers makers;
    return makers;
}

void Add(std::vector<std::shared_ptr<ISystem>>& list, std::unique_ptr<ISystem> system) {
    if (system) list.push_back(std::shared_ptr<ISystem>(std::move(system)));
}

// Calling an empty std::function throws, so an unset maker is skipped here; a maker that returns
// null is skipped by the other overload.
void Add(std::vector<std::shared_ptr<ISystem>>& list, const TexasSystemMakers::Maker& maker) {
    if (maker) Add(list, maker());
}

}  // namespace

// Replaces the whole set: a maker left empty in the argument is unset afterwards, even if it was
// set before.
void TexasSystemMakers::Set(TexasSystemMakers makers) {
    ENGINE_SLOT_STATIC(TexasSystemMakers, Set, makers);
     Makers() = std::move(makers); }

const TexasSystemMakers& TexasSystemMakers::Get() {
    ENGINE_SLOT_STATIC(TexasSystemMakers, Get);
     return Makers(); }

std::shared_ptr<IGameViewCreator> TexasEntry::GetCreator() {
    ENGINE_SLOT(TexasEntry, GetCreator);
    TexasDataUtil::ClearData();
    GlobalData& registry = GlobalData::Instance();
    // The table this one replaces may be on the stack (its handler or its connection's callback).
    TexasTablePark::Park(registry.GetData(static_cast<int32_t>(eGlobalData::eTexas)));
    auto data = std::make_shared<TexasData>(RoleInfo::Instance().mSelfId());
    // Registered before the systems are made, because a system may take the shared data in its
    // constructor, as TexasEmojiShowSystem does.
    registry.SetData(data);

    // Each system subscribes and registers its reactions as it is made: this is their run order.
    const TexasSystemMakers& makers = Makers();
    std::vector<std::shared_ptr<ISystem>> systems;
    std::unique_ptr<TexasNetSystem> net = SystemBase::Create<TexasNetSystem>();
    // Taken before the move empties net. The object itself stays where it is, and the list stored
    // in mSystems keeps it alive for mWeb.
    TexasNetSystem* web = net.get();
    Add(systems, std::move(net));
    Add(systems, makers.buttons);
    Add(systems, makers.stages);
    Add(systems, makers.players);
    Add(systems, makers.betBar);
    Add(systems, makers.popShow);
    Add(systems, makers.emoji);
    Add(systems, makers.ratio);
    Add(systems, makers.selfType);
    Add(systems, makers.autoBuyIn);
    data->mWeb = web;
    data->mSystems = std::move(systems);
    // Sent last, so whatever reacts to the stage finds mWeb and mSystems already filled.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, eTexasStage::eEnterGame);
    return nullptr;
}

std::shared_ptr<IGameStageMgr> TexasEntry::GetState() {
    ENGINE_SLOT(TexasEntry, GetState);
     return nullptr; }

int32_t TexasEntry::Enter() {
    ENGINE_SLOT(TexasEntry, Enter);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kTableMusic);
    return 0;
}

}  // namespace poke
