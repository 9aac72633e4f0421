/*
 * Builds a red/black table and takes it down again. GetCreator parks the old table, registers the
 * new one, makes the systems in a fixed order and only then announces the first stage on the
 * message bus. The makers come from one process-wide set, which has to be installed before a table
 * is built. Leaving runs through an action stored in the table itself, which calls QuitTable.
 */
#include "client/redblack/RedBlackEntry.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/net/NetMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/RedBlackFightNetSystem.h"
#include "game.pb.h"

namespace poke {

namespace {

RedBlackSystemMakers& Makers() {
    static RedBlackSystemMakers makers;
    return makers;
}

// A maker may return null; the list then gets no entry, so it holds no null systems.
void Add(RedBlackFightData::SystemList& list, std::unique_ptr<ISystem> system) {
    if (system) list.push_back(std::shared_ptr<ISystem>(std::move(system)));
}

void Add(RedBlackFightData::SystemList& list, const RedBlackSystemMakers::Maker& maker) {
    if (maker) Add(list, maker());
}

}  // namespace

void RedBlackSystemMakers::Set(RedBlackSystemMakers makers) {
    ENGINE_SLOT_STATIC(RedBlackSystemMakers, Set, makers);
    Makers() = std::move(makers);
}

const RedBlackSystemMakers& RedBlackSystemMakers::Get() {
    ENGINE_SLOT_STATIC(RedBlackSystemMakers, Get);
    return Makers();
}

std::shared_ptr<IGameViewCreator> RedBlackEntry::GetCreator() {
    ENGINE_SLOT(RedBlackEntry, GetCreator);
    RedBlackFightDataUtil::ClearData();
    GlobalData& registry = GlobalData::Instance();
    // The table this one replaces may be on the stack (a next round is
    // entered from inside its protocol handler): freed at the frame's clean-up.
    RedBlackRoundPark::Park(registry.GetData(static_cast<int32_t>(eGlobalData::eRedBlackFight)));
    auto table = std::make_shared<RedBlackFightData>(RoleInfo::Instance().mSelfId());
    // The action lives inside the table, so a shared pointer in it would keep the table alive for
    // good. Through the weak one, QuitTable gets null once the table is gone and does nothing.
    std::weak_ptr<RedBlackFightData> weak = table;
    table->mSingleAction.AddAction(static_cast<int32_t>(RedFightActionName::eOther),
                                   static_cast<int32_t>(RedFightActionPos::eQuitFunc),
                                   [weak] { QuitTable(weak.lock()); });
    registry.SetData(table);

    // Each system subscribes as it is made: this is every shared message's delivery order.
    const RedBlackSystemMakers& makers = Makers();
    RedBlackFightData::SystemList systems;
    std::unique_ptr<RedBlackFightNetSystem> net = SystemBase::Create<RedBlackFightNetSystem>();
    // Taken before the move empties net. The list owns the system, so mWeb is a plain pointer that
    // is good only as long as the list keeps it.
    RedBlackFightNetSystem* web = net.get();
    Add(systems, std::move(net));
    Add(systems, makers.buttons);
    Add(systems, makers.player);
    Add(systems, makers.stageMgr);
    Add(systems, makers.uiFresh);
    Add(systems, makers.freshCoins);
    Add(systems, makers.showCoin);
    Add(systems, makers.settlement);
    Add(systems, makers.popShow);
    Add(systems, makers.emoji);
    Add(systems, makers.wifi);
    Add(systems, makers.mostWinBet);
    Add(systems, makers.chipTextState);
    table->mSystemList = std::move(systems);
    table->mWeb = web;
    // Sent last, so that handlers of this message find the system list and mWeb already filled in.
    MsgMgr::Instance().SendMsg(0, eMsg::ePlayStage, static_cast<int32_t>(eRedBlackStage::eEnterGame));
    return nullptr;
}

std::shared_ptr<IGameStageMgr> RedBlackEntry::GetState() {
    ENGINE_SLOT(RedBlackEntry, GetState);
    return nullptr;
}

int32_t RedBlackEntry::Enter() {
    ENGINE_SLOT(RedBlackEntry, Enter);
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, kTableMusic);
    return 0;
}

void RedBlackEntry::QuitTable(const std::shared_ptr<RedBlackFightData>& table) {
    ENGINE_SLOT_STATIC(RedBlackEntry, QuitTable, table);
    if (!table) return;
    if (const auto& unload = Makers().unloadUnused)
        unload();
    else
        CustomDebug::LogWarning("leaving the red/black table: the asset layer has no release of unused assets");
    game::Quit quit;
    // The quit message has to go out before CloseGameWeb below ends the connection that carries
    // it.
    if (table->mWeb) table->mWeb->SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    MsgMgr::Instance().SendMsg(0, eMsg::eGameOver);
    MsgMgr::Instance().SendMsg(0, eMsg::eQuitGame);
    // Instance is not called once the manager reports itself released, as can be the case while
    // the client shuts down.
    if (!NetMgr::isRelaseIns()) NetMgr::Instance().CloseGameWeb();
    // The game-over actions, such as the one that stops the selection ring, run before the quit
    // actions.
    RedFightHelper::DoAllAction(*table, RedFightActionName::eGameOver);
    RedFightHelper::DoAllAction(*table, RedFightActionName::eGameQuit);
}

}  // namespace poke
