/*
 * Listens for the hand analysis of the 13-card game and plays a cheer when the groups show a pure
 * run or two runs. HandleMsg reads the groups from the live controller instead of from the
 * message, and two flags on the component keep a cheer from repeating. CreateSound puts this
 * component between the gin and the deadwood sounds in one handler for the table view.
 */
#include "client/gin13/Gin13PureSequenceSounds.h"

#include <memory>
#include <vector>

#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/table/GinGenSounds.h"
#include "client/table/GinPointSounds.h"
#include "client/table/TableCues.h"

namespace poke {

bool Gin13PureSequenceSounds::CanPlaySound() {
    ENGINE_SLOT(Gin13PureSequenceSounds, CanPlaySound);
    return false;
}

int Gin13PureSequenceSounds::GetSoundsKey() {
    ENGINE_SLOT(Gin13PureSequenceSounds, GetSoundsKey);
    return 0;
}

bool Gin13PureSequenceSounds::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13PureSequenceSounds, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eCalcedGin13Groups || !Gin13Rummy::HasInstance()) return false;
    const GinPokeGroups* groups = Gin13Rummy::Instance().mGroups.get();
    if (!groups) return false;
    const bool pure = groups->HasPure();
    // If one analysis shows both at once, sound 50 plays and both flags are set. If the pure run
    // comes first and the second run in a later analysis, sound 47 plays once for each.
    const bool twoRuns = groups->Has2Runs();
    // A flag is set even when a busy source skipped the sound: each cheer is offered once.
    if (!mPlayedPureSound && !mPlayedHas2Seq && pure && twoRuns) {
        ICardSoundComp::PlayOnceUnlessPlaying(extra, kBothSound);
        mPlayedPureSound = mPlayedHas2Seq = true;
    } else if (!mPlayedPureSound && pure) {
        ICardSoundComp::PlayOnceUnlessPlaying(extra, kSequenceSound);
        mPlayedPureSound = true;
    } else if (!mPlayedHas2Seq && twoRuns) {
        ICardSoundComp::PlayOnceUnlessPlaying(extra, kSequenceSound);
        mPlayedHas2Seq = true;
    }
    return false;
}

void Gin13PureSequenceSounds::Init(game_view* view) {
    ENGINE_SLOT(Gin13PureSequenceSounds, Init, view);
}

void Gin13PureSequenceSounds::Close() {
    ENGINE_SLOT(Gin13PureSequenceSounds, Close);
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateSound() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateSound);
    // Both lambdas look the controller up at each call, because it can be released and its groups
    // can be null; they then answer false and 0.
    auto isGin = [] {
        return Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mGroups && Gin13Rummy::Instance().mGroups->mCanGin;
    };
    auto deadwood = [] {
        return Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mGroups ? Gin13Rummy::Instance().mGroups->mInvalidNum
                                                                            : 0;
    };
    std::vector<std::shared_ptr<ICardSoundComp>> parts = {std::make_shared<GinGenSounds>(isGin),
                                                          std::make_shared<Gin13PureSequenceSounds>(),
                                                          std::make_shared<GinPointSounds>(deadwood, kDropTwentySound)};
    return HandleCardSound::CreateHandleCard(std::move(parts));
}

}  // namespace poke
