/*
 * Static helpers for a table's controller: they react to a lost or late connection, fill the enter
 * request, replay a game, turn the scene root to the lobby, swap the music and keep the seat set.
 * They hold no state of their own and work on their arguments and the app's singletons. Missing
 * callbacks are skipped. The seat lookups treat the role id as a seat's identity.
 */
#include "client/table/GinControllerUtil.h"

#include <glm/gtc/quaternion.hpp>

#include <any>
#include <vector>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/table/ReBuildCardSequence.h"
#include "client/table/ReBuildGameUtil.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/ui/UIManager.h"
#include "common.pb.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr float kMusicFade = 2.f;

void OneButtonBox(const char* title, const char* text, const char* button) {
    UIManager::Instance().OpenMessageBox(Localization::GetStr(title), Localization::GetStr(text), nullptr,
                                         Localization::GetStr(button), nullptr, "", nullptr);
}

bool InTutorial(const GinControllerUtil::LinkCalls& calls) { return calls.isInTutorial && calls.isInTutorial(); }

}  // namespace

// True means the reconnect branch was taken, even if no reconnect callback is set. In the tutorial
// there is no reconnect: it is ended, a box tells the player, and the result is false.
bool GinControllerUtil::LinkDropped(const LinkCalls& calls) {
    ENGINE_SLOT_STATIC(GinControllerUtil, LinkDropped, calls);
    if (!InTutorial(calls)) {
        if (calls.reconnect) calls.reconnect();
        return true;
    }
    if (calls.endTutorial) calls.endTutorial();
    OneButtonBox("NET_6", "TUT_TIT_07", "SHARED_1");
    return false;
}

void GinControllerUtil::LinkTimedOut(const LinkCalls& calls) {
    ENGINE_SLOT_STATIC(GinControllerUtil, LinkTimedOut, calls);
    // Unlike a dropped link, a time-out shows its box in both cases, after the tutorial has ended
    // or the quit callback has run.
    if (InTutorial(calls)) {
        if (calls.endTutorial) calls.endTutorial();
    } else if (calls.quit) {
        calls.quit();
    }
    OneButtonBox("NET_6", "NET_8", "TUT_MSG_BUTTON_2");
}

void GinControllerUtil::FillEnter(game::EnterGame& enter, const common::PlayerInfo* player) {
    ENGINE_SLOT_STATIC(GinControllerUtil, FillEnter, enter, player);
    RoleInfo& role = RoleInfo::Instance();
    // The token is set before the player is tested, so a request without a player record still
    // carries it. Without an account reply the token is empty.
    enter.set_token(role.mAccountRsp ? role.mAccountRsp->token() : std::string());
    if (!player) return;
    const common::PlayerHeadInfo& head = player->headinfo();
    enter.set_name(head.name());
    enter.set_avator(head.avator());
    enter.set_icon(head.icon());
    enter.set_gold(player->gold());
}

void GinControllerUtil::ReplayGame(const S2CMsgData& data, bool& stopSend, bool& isRebuild, const std::string& name,
                                   const IRebuildFilter& filter, std::function<ICardOperator*()> hand,
                                   const std::string& what) {
    ENGINE_SLOT_STATIC(GinControllerUtil, ReplayGame, data, stopSend, isRebuild, name, filter, hand, what);
    ReBuildCardSequence& sequence = ReBuildCardSequence::Instance();
    // `hand` is called at each update, not now, so the cards go to the fan that exists at that
    // moment. If there is none, the update is dropped.
    sequence.SetUpdateSequenceAction([hand = std::move(hand)](const std::any& extra) {
        ICardOperator* fan = hand ? hand() : nullptr;
        if (!fan) return;
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // payload must be exactly a vector of GinPokeData; anything else is logged and leaves the
        // fan's cards alone.
        const auto* cards = std::any_cast<std::vector<GinPokeData>>(&extra);
        if (!cards) {
            CustomDebug::LogError("cards is null");
            return;
        }
        fan->SetCards(*cards);
    });
    const std::vector<IRebuildFunction*> modules{&sequence};
    GuardedCall(CaughtAs::Error, what, [&] { ReBuildGameUtil::ReBuildGame(data, stopSend, isRebuild, name, filter, modules); });
}

void GinControllerUtil::RotateToLobby() {
    ENGINE_SLOT_STATIC(GinControllerUtil, RotateToLobby);
    // The scene is built by the table's start-up; without it there is nothing to turn.
    if (!SceneUIInfoMgr::HasInstance()) return;
    SceneUIInfoMgr& scene = SceneUIInfoMgr::Instance();
    engine::RectTransform* root = engine::RectTransform::Of(scene.mRoot());
    if (!root) return;
    const SceneInfo info = scene.mSceneInfo();
    root->SetPosition(info.mCamLobbyPos);
    // A zero vector cannot be normalised, as dividing by its length would put NaN into the
    // rotation. In that case the root moves but keeps its old rotation.
    if (glm::length(info.mCamLobbyForward) > 0.f)
        root->SetRotation(glm::quatLookAtLH(glm::normalize(info.mCamLobbyForward), glm::vec3(0.f, 1.f, 0.f)));
}

void GinControllerUtil::SwapMusic(int32_t music) {
    ENGINE_SLOT_STATIC(GinControllerUtil, SwapMusic, music);
    // The start-up makes the audio manager; a table without it plays nothing.
    if (AudioMgr::isRelaseIns()) return;
    AudioMgr::Instance().FadeHideBackGroundSoundPlayOther(kMusicFade, music);
}

std::shared_ptr<WarpPlayer> GinControllerUtil::SeatOf(IndexedSet<std::shared_ptr<WarpPlayer>>& seats,
                                                      const std::string& id) {
    ENGINE_SLOT_STATIC(GinControllerUtil, SeatOf, seats, id);
    for (int i = 0; i < seats.Count(); ++i) {
        const std::shared_ptr<WarpPlayer>& seat = seats[i];
        // A seat without a player record is passed over, so it cannot match any id. The seat
        // pointer itself is used untested: the set must hold no null entries, which AddOrFreshSeat
        // keeps to by refusing them.
        if (seat->mGamePlayer && seat->mGamePlayer->info().roleid() == id) return seat;
    }
    return nullptr;
}

void GinControllerUtil::AddOrFreshSeat(IndexedSet<std::shared_ptr<WarpPlayer>>& seats,
                                       const std::shared_ptr<WarpPlayer>& seat) {
    ENGINE_SLOT_STATIC(GinControllerUtil, AddOrFreshSeat, seats, seat);
    if (!seat || !seat->mGamePlayer) return;
    const std::string& id = seat->mGamePlayer->info().roleid();
    for (int i = 0; i < seats.Count(); ++i) {
        const std::shared_ptr<WarpPlayer>& old = seats[i];
        if (old->mGamePlayer && old->mGamePlayer->info().roleid() == id) {
            // Replacing in place keeps the seat's index and the count. With ids A, B, C, a new
            // record for B lands at index 1 and the set still holds three; an unknown D is
            // appended below.
            seats.setItem(i, seat);
            return;
        }
    }
    seats.AddUnique(seat);
}

int32_t GinControllerUtil::SeatedCount(IndexedSet<std::shared_ptr<WarpPlayer>>& seats) {
    ENGINE_SLOT_STATIC(GinControllerUtil, SeatedCount, seats);
    int32_t count = 0;
    // Players who have left may still be in the set and are merely not counted: four entries with
    // one at eLeaveTable give 3.
    for (int i = 0; i < seats.Count(); ++i)
        if (seats[i]->mActionState() != ePlayerActionState::eLeaveTable) ++count;
    return count;
}

}  // namespace poke
