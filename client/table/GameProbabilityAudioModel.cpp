/*
 * Plays table card sounds by looking up a text key in the script side's effect view and handing
 * the resulting id to the UI sound player. The model keeps no state, so Init and Close have
 * nothing to set up or release.
 */
#include "client/table/GameProbabilityAudioModel.h"

#include <string>

#include "client/content/lua/XLuaMgr.h"
#include "client/content/lua/view_effect.h"
#include "client/ui/UiSound.h"

namespace poke {

namespace {

void PlayKey(const std::string& key) {
    if (!XLuaMgr::HasInstance()) return;
    auto effects = XLuaMgr::Instance().mViewEffect();
    // Without the script manager or its effect view the sound is skipped silently.
    if (!effects) return;
    const int id = effects->GetAudioInt(key);
    if (id != -1) UiSound::Play(id);
}

}  // namespace

void GameProbabilityAudioModel::Init(game_view* view) {
    ENGINE_SLOT(GameProbabilityAudioModel, Init, view);
}

void GameProbabilityAudioModel::Close() {
    ENGINE_SLOT(GameProbabilityAudioModel, Close);
}

void GameProbabilityAudioModel::PlayDisCard() {
    ENGINE_SLOT(GameProbabilityAudioModel, PlayDisCard);
    PlayKey("discard");
}

void GameProbabilityAudioModel::PlayPicCard() {
    ENGINE_SLOT(GameProbabilityAudioModel, PlayPicCard);
    PlayKey("pick");
}

// Plays nothing and answers 0 whatever the state.
int GameProbabilityAudioModel::DiscardAudio() {
    ENGINE_SLOT(GameProbabilityAudioModel, DiscardAudio);
    return 0;
}

}  // namespace poke
