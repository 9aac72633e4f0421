/*
 * Turns bus events into cues for the player: markers on the piles, a blinking card, and a sound
 * after a discard. Each model fills its event list when it is built, subscribes to that list in
 * Init and unsubscribes from the same list in Close, so the two stay matched. The handlers return
 * false and leave the events to other subscribers. The list of blinking cards is shared by the
 * whole class; the other state belongs to each instance.
 */
#include "client/table/TableCues.h"

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/table/GinPokeMono.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace poke {

// Room for three handles is reserved up front; it is not a limit.
std::vector<engine::Handle<GinPokeMono>> GinThrowCardBlink::mBlinkCards_ = [] {
    std::vector<engine::Handle<GinPokeMono>> v;
    v.reserve(3);
    return v;
}();

GinShowPickWarn::GinShowPickWarn(TableViewParts parts, ShowDiscard showDiscard)
    : mParts_(std::move(parts)), mShowDiscard_(std::move(showDiscard)) {
    ENGINE_SLOT_CTOR(GinShowPickWarn, parts, showDiscard);
    // Filled in so that Show can call the predicate without testing it.
    if (!mShowDiscard_) mShowDiscard_ = [] { return true; };
    mMs_ = {eMsg::eFreshTurn, eMsg::ePickCard, eMsg::eGameDeclarCallBack, eMsg::eGameOverCallback};
}

void GinShowPickWarn::Init(game_view* view) {
    ENGINE_SLOT(GinShowPickWarn, Init, view);
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    for (auto& marker : mCards_)
        marker = std::make_unique<NotifyPickCard>(mParts_.warnPick_tr.Get(), mParts_.mainCamera.Get());
    // The markers differ only in the transform they refer to: index 0 is the closed pile, index 1
    // the open one.
    mCards_[0]->mRefTr = mParts_.pileCard_tr;
    mCards_[1]->mRefTr = mParts_.Table_tr;
}

void GinShowPickWarn::Close() {
    ENGINE_SLOT(GinShowPickWarn, Close);
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

bool GinShowPickWarn::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinShowPickWarn, HandleMsg, sender, ms, extra);
    // A rival's turn, missing game data and the other three events all end in Hide, so only the
    // start of the own turn shows markers.
    if (ms == eMsg::eFreshTurn && mParts_.gameData && mParts_.gameData->mIsMyTurn()) {
        Show();
    } else {
        Hide();
    }
    return false;
}

void GinShowPickWarn::Show() {
    ENGINE_SLOT(GinShowPickWarn, Show);
    // Init makes both markers together, so testing the first covers the second. Before Init there
    // is nothing to show.
    if (!mCards_[0]) return;
    mCards_[0]->ShowEffect(true);
    mCards_[1]->ShowEffect(mShowDiscard_());
}

void GinShowPickWarn::Hide() {
    ENGINE_SLOT(GinShowPickWarn, Hide);
    for (auto& marker : mCards_)
        if (marker) marker->ShowEffect(false);
}

GinThrowCardBlink::GinThrowCardBlink(NeedBlink needShowBlinkNum, BlinkCard getBlinkCard)
    : mNeedShowBlinkNum_(std::move(needShowBlinkNum)), mGetBlinkCard_(std::move(getBlinkCard)) {
    ENGINE_SLOT_CTOR(GinThrowCardBlink, needShowBlinkNum, getBlinkCard);
    mMs_ = {eMsg::eCalcedGin13Groups, eMsg::eCalcedGin10Groups, eMsg::eFreshTurn, eMsg::eTurnTimeWarn};
}

void GinThrowCardBlink::Init(game_view* view) {
    ENGINE_SLOT(GinThrowCardBlink, Init, view);
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
}

void GinThrowCardBlink::Close() {
    ENGINE_SLOT(GinThrowCardBlink, Close);
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    DisableBlinkCard();
}

bool GinThrowCardBlink::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GinThrowCardBlink, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eCalcedGin13Groups:
        case eMsg::eCalcedGin10Groups:
            // Regrouping can change which card to throw, so the choice is made again. Before the
            // time warning mBeginBlink_ is false and this does nothing.
            ShowBlink();
            break;
        case eMsg::eTurnTimeWarn:
            // Set before the call, because ShowBlink returns at once without it.
            mBeginBlink_ = true;
            ShowBlink();
            break;
        case eMsg::eFreshTurn:
            DisableBlinkCard();
            mBeginBlink_ = false;
            break;
        default:
            break;
    }
    return false;
}

void GinThrowCardBlink::ShowBlink() {
    ENGINE_SLOT(GinThrowCardBlink, ShowBlink);
    if (!mBeginBlink_ || !mNeedShowBlinkNum_ || !mNeedShowBlinkNum_()) return;
    // A missing source counts as -1, the same as a game that cannot tell.
    const int32_t v = mGetBlinkCard_ ? mGetBlinkCard_() : -1;
    if (v == -1) {
        CustomDebug::LogError("find discard card wrong!");
        return;
    }
    // Stops the earlier blink first: if the choice moves from card 12 to card 25, 12 goes still
    // before 25 starts.
    DisableBlinkCard();
    if (GinPokeMono* card = GinPokeMono::GetSingleCard(GinPokeData(v, -1), nullptr)) {
        card->ShowBlink(true);
        mBlinkCards_.emplace_back(card);
    }
}

void GinThrowCardBlink::DisableBlinkCard() {
    ENGINE_SLOT_STATIC(GinThrowCardBlink, DisableBlinkCard);
    // A card may be destroyed, or on its way out, while its handle is still listed; such cards are
    // skipped and the list is emptied regardless.
    for (auto& h : mBlinkCards_)
        if (GinPokeMono* card = h.Get(); card && !card->gameObject()->IsDestroying()) card->ShowBlink(false);
    mBlinkCards_.clear();
}

size_t GinThrowCardBlink::BlinkingCountForTests() {
    return mBlinkCards_.size();
}

std::unique_ptr<HandleCardSound> HandleCardSound::CreateHandleCard(std::vector<std::shared_ptr<ISoundComp>> components) {
    ENGINE_SLOT_STATIC(HandleCardSound, CreateHandleCard, components);
    auto model = std::make_unique<HandleCardSound>();
    model->mCamp_.reserve(4);
    // Missing components are dropped here, so the later loops call each one without a test.
    for (auto& c : components)
        if (c) model->mCamp_.push_back(std::move(c));
    model->mMs_ = {eMsg::eCalcedGin10Groups, eMsg::eCalcedGin13Groups, eMsg::eDiscardCardFreshEnd};
    return model;
}

void HandleCardSound::SetVoice(Voice voice) {
    ENGINE_SLOT(HandleCardSound, SetVoice, voice);
    mVoice_ = std::move(voice);
}

void HandleCardSound::Init(game_view* view) {
    ENGINE_SLOT(HandleCardSound, Init, view);
    mGameView_ = view;
    // A voice given through SetVoice before Init is kept, and no audio source is made.
    if (!mVoice_.playOnce) {
        engine::AudioSource* source = AudioMgr::Instance().CreateAudioSource(kSourceName, true);
        mAudio_ = engine::Handle<engine::AudioSource>(source);
        mOwnVoice_ = true;
        // The lambdas hold the handle, not the model: once the source is gone, isPlaying answers
        // false and playOnce does nothing.
        engine::Handle<engine::AudioSource> h = mAudio_;
        mVoice_.isPlaying = [h] { return h && h.Get()->isPlaying(); };
        mVoice_.playOnce = [h](int32_t id) {
            if (h) AudioMgr::Instance().PlayOneShot(h.Get(), id);
        };
    }
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    for (auto& c : mCamp_) c->Init(view);
}

void HandleCardSound::Close() {
    ENGINE_SLOT(HandleCardSound, Close);
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    // Only a voice made by Init is cleared, so the next Init makes a new source; one from SetVoice
    // survives Close.
    if (mOwnVoice_) {
        if (engine::AudioSource* source = mAudio_.Get()) AudioMgr::Instance().ReleaseAudioSource(source);
        mAudio_.Reset();
        mVoice_ = {};
        mOwnVoice_ = false;
    }
    for (auto& c : mCamp_) c->Close();
}

bool HandleCardSound::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(HandleCardSound, HandleMsg, sender, ms, extra);
    // The any holds a `Voice*`, so a component must cast to exactly that type. It points at this
    // model's member and must not outlive it.
    const std::any voice(&mVoice_);
    for (auto& c : mCamp_)
        if (c->HandleMsg(sender, ms, voice)) break;
    // Runs after the components have handled the event, even if one of them consumed it, so
    // CanPlaySound is asked when they are up to date.
    if (ms == eMsg::eDiscardCardFreshEnd) PlayRemark();
    return false;
}

void HandleCardSound::PlayRemark() {
    ENGINE_SLOT(HandleCardSound, PlayRemark);
    // List order is priority: the first component able to play decides. If the voice is busy its
    // remark is dropped, not queued, and no later component is tried.
    for (auto& c : mCamp_) {
        if (!c->CanPlaySound()) continue;
        if (mVoice_.isPlaying && mVoice_.isPlaying()) return;
        if (mVoice_.playOnce) mVoice_.playOnce(c->GetSoundsKey());
        return;
    }
}

}  // namespace poke
