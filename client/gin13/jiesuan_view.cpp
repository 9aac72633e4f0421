/*
 * Shows the result of a points or pool deal and leads on to the next one. ShowNewRoundTitle starts
 * a countdown whose length comes from the host; when it runs out, EnterNewGame looks at the last
 * pool update and starts the next deal, turns to the pool result or does nothing. A static handle
 * holds the open board from OnCreate to OnRelease. The leave button and the back key both end in
 * SendQuitAndLeave.
 */
#include "client/gin13/jiesuan_view.h"

#include <cmath>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/gin13/PlayerItem.h"
#include "client/gin13/SettleHost.h"
#include "client/gin13/poolJiesuanResult_view.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
engine::Handle<jiesuan_view>& Current() {
    static engine::Handle<jiesuan_view> current;
    return current;
}
}  // namespace

jiesuan_view* jiesuan_view::mIns() {
    ENGINE_SLOT_STATIC(jiesuan_view, mIns);
    return Current().Get();
}

bool jiesuan_view::IsPoolTable() {
    ENGINE_SLOT_STATIC(jiesuan_view, IsPoolTable);
    const PlayMethodType type = GameLobby::Instance().mCurChooseGameType;
    return type == Play_Pool || type == Play_PoolGem;
}

void jiesuan_view::OpenView(JieSuanData data) {
    ENGINE_SLOT_STATIC(jiesuan_view, OpenView, data);
    // A pool table with fewer than two seats left gets no board. With no host installed the count
    // is 0, so no pool board opens then either.
    if (IsPoolTable() && SettleHost::Get().SeatsAtTable() < 2) return;
    auto opened = UIManager::Instance().OpenView(kName, false, {std::move(data)});
    if (!opened) CustomDebug::LogError("failed to open " + std::string(kName) + ": " + opened.error().message);
}

void jiesuan_view::CloseView() {
    ENGINE_SLOT_STATIC(jiesuan_view, CloseView);
    UIManager::Instance().CloseView(kName);
}

void jiesuan_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(jiesuan_view, poke::SettleBoardBase, OnCreate);
    SettleBoardBase::OnCreate();
    Current() = engine::Handle<jiesuan_view>(this);
}

void jiesuan_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(jiesuan_view, poke::SettleBoardBase, OnRelease);
    if (Current().Get() == this) Current() = {};
    SettleBoardBase::OnRelease();
}

void jiesuan_view::SetJieSuanMode() {
    ENGINE_SLOT(jiesuan_view, SetJieSuanMode);
    const bool privateTable = GameLobby::Instance().mPrivateGameState != ePrivateGameState::NoPrivate;
    // This only switches the node off; at other tables it keeps the state it has.
    if ((privateTable || IsPoolTable()) && levelParent_tr) levelParent_tr->SetActive(false);
}

PlayerItem* jiesuan_view::AddRowComponent(engine::GameObject* row) {
    ENGINE_SLOT(jiesuan_view, AddRowComponent, row);
    return row->AddComponent<PlayerItem>();
}

void jiesuan_view::ShowNewRoundTitle() {
    ENGINE_SLOT(jiesuan_view, ShowNewRoundTitle);
    for (engine::GameObject* node : {levelParent_tr, nowRound_tr})
        if (auto* rt = engine::RectTransform::Of(node)) rt->localScale = glm::vec3(1.f);
    if (!time_txt) return;
    time_txt->gameObject()->SetActive(true);
    const std::optional<int32_t> next = SettleHost::Get().NextRoundSeconds();
    const float length = next ? static_cast<float>(*next) : kDefaultCountdown;
    SingleAnimation::Get(time_txt->gameObject()).ShowAni(ShowNextGameTimeCor(length, time_txt), false);
}

engine::Routine jiesuan_view::ShowNextGameTimeCor(float time, engine::Text* tx) {
    ENGINE_SLOT_ROUTINE(jiesuan_view, ShowNextGameTimeCor, time, tx);
    // Written before the first wait, so a countdown of 0 reads 0, not the template's figure.
    tx->SetText(std::to_string(static_cast<int>(std::ceil(std::max(time, 0.f)))));
    // Rounding up keeps a second on show until it has fully passed: from 3, a frame of 0.4 leaves
    // 2.6, which still reads 3. On the last pass max holds the figure at 0, and the loop ends one
    // frame later.
    while (time > 0.f) {
        time -= static_cast<float>(engine::Time::deltaTime());
        tx->SetText(std::to_string(static_cast<int>(std::ceil(std::max(time, 0.f)))));
        co_await engine::NextFrame();
    }
    // In a tutorial the countdown runs out without moving on.
    if (!SettleHost::Get().IsInTutorial()) EnterNewGame();
}

void jiesuan_view::EnterNewGame() {
    ENGINE_SLOT(jiesuan_view, EnterNewGame);
    ISettleHost& host = SettleHost::Get();
    const game::PoolUpdate* pool = host.PoolUpdate();
    // The controller's record before any pool update has none of its required
    // fields: a points table, which the server's next-round message moves on.
    if (!pool || !pool->has_big_settle()) return;
    // With big_settle false the pool is not yet decided, so the host goes on to the next deal;
    // with true the result view takes over.
    if (!pool->big_settle()) {
        host.EnterNewGame();
        return;
    }
    // A set IsOpen keeps the result from being opened a second time; the flag ends false on both
    // paths.
    if (!poolJiesuanResult_view::IsOpen) OpenByName(poolJiesuanResult_view::kName);
    poolJiesuanResult_view::IsOpen = false;
}

void jiesuan_view::RegistEvent() {
    ENGINE_SLOT(jiesuan_view, RegistEvent);
    Bind(levelBtn_tr, [this] {
        // mControlData_ is read before the close and SendQuitAndLeave is static, so nothing here
        // needs the view after CloseView.
        if (mControlData_.mCloseDestory) CloseView();
        SendQuitAndLeave();
    });
    Bind(share_tr, [] {
        SettleHost::Get().ShareLink(Localization::GetStr("LINK_FACEBOOK"), "", Localization::GetStr("SHARE_FACEBOOK"),
                                    Localization::GetStr("LINK_FACEBOOK"));
    });
}

bool jiesuan_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(jiesuan_view, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eAndroidBack) SendQuitAndLeave();
    return true;
}

void jiesuan_view::BackBefore() {
    ENGINE_SLOT_OVERRIDE(jiesuan_view, poke::UIBase, BackBefore);
    const PlayMethodType type = GameLobby::Instance().mCurChooseGameType;
    // Only these two game types quit from this hook; on a pool table it sends nothing.
    if (type == Play_13 || type == Play_13Gem) SendQuitAndLeave();
}

}  // namespace poke
