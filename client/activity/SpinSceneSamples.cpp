#include "client/activity/SpinSceneSamples.h"

#include <vector>

#include "client/activity/dial_view.h"
#include "client/activity/innerDial_view.h"
#include "client/activity/luckSpin_view.h"
#include "client/core/CustomDebug.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int32_t kSampleExp = 940;   // level 18
constexpr int32_t kSampleTime = 3725;  // 01:02:05 left

// A player who can spin: every task done, the day's spin not yet had, the activity open.
GameLobby* SampleSpinner(bool fresh) {
    if (!GameLobby::HasInstance() || !GameLobby::Instance().Player()) {
        CustomDebug::LogError("the lucky-spin samples need a role login");
        return nullptr;
    }
    GameLobby& lobby = GameLobby::Instance();
    common::PlayerInfo* player = lobby.Player();
    if (player->exp() < kSampleExp) player->set_exp(kSampleExp);
    player->mutable_annexs()->set_reward(fresh ? 4 : 0);
    lobby.spinTaskStateList = {5, 3, 1, 10, 2, 50000};
    lobby.spinFinish = false;
    role::ActiveType& spin = lobby.openActivityItemDic[dial_view::kLuckSpin];
    spin.set_type(dial_view::kLuckSpin);
    spin.set_time(kSampleTime);
    return &lobby;
}

dial_view* OpenDial() {
    auto opened = UIManager::Instance().OpenView(dial_view::kName);
    if (!opened) {
        CustomDebug::LogError(opened.error().message);
        return nullptr;
    }
    return dynamic_cast<dial_view*>(*opened);
}

// Ends every move of `node` and its parts as they stand once played out.
void Finish(engine::GameObject* node) {
    if (!node) return;
    SingleAnimation::Get(node).ClearAni(true);
    for (engine::GameObject* child : node->children()) Finish(child);
}

}  // namespace

void SpinSceneSamples::ShowDial() {
    ENGINE_SLOT_STATIC(SpinSceneSamples, ShowDial);
    if (!SampleSpinner(true)) return;
    dial_view* view = OpenDial();
    if (!view) return;
    // The opening's chain, stepped to its end: each completion starts the next move.
    for (int step = 0; step < 8; ++step) {
        Finish(view->gameObject());
        engine::Tweens::CompleteAll(view->gameObject());
    }
    view->PlayHeadTutorial({204.f, 100.f, 0.f});
    if (view->surplusTimeLabel_txt) view->surplusTimeLabel_txt->SetText(dial_view::TranslateTimeStr(kSampleTime));
}

void SpinSceneSamples::ShowDialResult() {
    ENGINE_SLOT_STATIC(SpinSceneSamples, ShowDialResult);
    GameLobby* lobby = SampleSpinner(false);
    if (!lobby) return;
    // A spin not yet collected: 1,500 on the outer ring, a private table on the inner.
    lobby->lastRewardIndexList = {3, 16};
    dial_view* view = OpenDial();
    if (!view) return;
    // The cards' arrival played out: each ends at its place and the view evaluates them.
    for (const auto& [key, item] : view->dialResultDic) {
        diaRewardItem* card = item.Get();
        if (!card) continue;
        engine::Tweens::KillAll(card->gameObject());
        if (auto* rt = engine::RectTransform::Of(card->gameObject())) {
            rt->anchoredPosition = {card->itemInitPos.x, card->itemInitPos.y};
            rt->localScale = {card->itemTargetSize.x, card->itemTargetSize.y, 1.f};
        }
        card->isCurAniFinish = true;
    }
    view->CheckResultItemState();
}

void SpinSceneSamples::ShowLuckSpin() {
    ENGINE_SLOT_STATIC(SpinSceneSamples, ShowLuckSpin);
    if (!GameLobby::HasInstance()) return;
    role::S2CLuckySpinData spin;
    common::LuckySpinData* data = spin.mutable_spindata();
    data->set_outerdiskid(50);
    data->set_outerdiskhitpos(7);
    data->set_innerdiskid(60);
    data->set_innerdiskhitpos(3);
    GameLobby::Instance()._curLuckSpinData = spin;
    auto opened = UIManager::Instance().OpenView(luckSpin_view::kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void SpinSceneSamples::ShowTaskDial() {
    ENGINE_SLOT_STATIC(SpinSceneSamples, ShowTaskDial);
    if (GameLobby::HasInstance()) GameLobby::Instance().spinTaskStateList = {5, 1, 0, 10, 2, 12000};
    innerDial_view& page = innerDial_view::Instance();
    page.DisplayShow();
    if (engine::GameObject* shown = page.gameObject()) SingleAnimation::Get(shown).ClearAni(true);
}

}  // namespace poke
