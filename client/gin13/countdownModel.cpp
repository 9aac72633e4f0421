/*
 * Polls the tournament's end time ten times a second and writes the time left into the table
 * view's countdown text. Init starts a looping tween whose callback leads through BeginTimeDown to
 * ShowDailyPrixTime, which reads the lobby's tournament state afresh each time, so a changed end
 * time or state shows by itself. The tween captures this model, which is why the destructor must
 * kill it.
 */
#include "client/gin13/countdownModel.h"

#include <memory>

#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {
std::string Two(int64_t v, bool lead) { return (lead ? "0" : "") + std::to_string(v); }
}  // namespace

// The tick reaches this model; it goes with it.
countdownModel::~countdownModel() { mTick_.Kill(false); }

void countdownModel::Init(game_view* view) {
    ENGINE_SLOT(countdownModel, Init, view);
    mGameView = view;
    countdown_txt = view ? view->countdown_txt : nullptr;
    if (!countdown_txt) return;
    engine::Handle<engine::Text> text(countdown_txt);
    // The view owns this model for as long as the text lives; the tick checks the text.
    auto tick = engine::Tweens::NewSequence();
    tick.AppendInterval(kTick);
    tick.AppendCallback([this, text] {
        if (text.Get()) BeginTimeDown();
    });
    tick.SetLoops(-1);
    mTick_ = engine::Tween(tick.id());
    SingleAnimation::Get(countdown_txt->gameObject()).ShowAni(mTick_, false);
}

void countdownModel::Close() { ENGINE_SLOT(countdownModel, Close); }

void countdownModel::BeginTimeDown() {
    ENGINE_SLOT(countdownModel, BeginTimeDown);
    if (countdown_txt) ShowDailyPrixTime();
}

void countdownModel::ShowDailyPrixTime() {
    ENGINE_SLOT(countdownModel, ShowDailyPrixTime);
    if (!countdown_txt || !GameLobby::HasInstance()) return;
    const GameLobby& lobby = GameLobby::Instance();
    // No tournament state yet: nothing is known to count down.
    if (!lobby.PSinfo) return;
    const int64_t remaining = lobby.PSinfo->endsec() - static_cast<int64_t>(lobby.ServerTime());
    if (remaining < 1) {
        countdown_txt->SetText(TranslateTimeStr(0));
        return;
    }
    // The text shows at 180 seconds left and is hidden at 181. Past the end, the return above
    // leaves its visibility as it was.
    countdown_txt->gameObject()->SetActive(remaining < kShowBelow);
    const bool running = lobby.PSinfo->state() == 2;
    // Outside state 2 the clock reads zero even with time left.
    countdown_txt->SetText(TranslateTimeStr(running ? static_cast<int32_t>(remaining) : 0));
}

std::string countdownModel::TranslateTimeStr(int32_t t) {
    ENGINE_SLOT_STATIC(countdownModel, TranslateTimeStr, t);
    if (t < 0) t = 0;
    // For 3725 seconds: 1 hour, 125 seconds into the hour, so 2 minutes and 5 seconds, giving
    // 01:02:05. The bounds 35999, 599 and 9 are the last values with a one-digit hour, minute or
    // second.
    const int32_t inHour = t % 3600;
    return Localization::GetStr("PRIX_OTHER_3") + "<color=#F2201BFF>" + Two(t / 3600, t <= 35999) + ":" +
           Two(inHour / 60, inHour <= 599) + ":" + Two(t % 60, t % 60 <= 9) + "</color>";
}

}  // namespace poke
