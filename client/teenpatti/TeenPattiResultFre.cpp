/*
 * Presents the end of a hand: the winner's hand type with its sounds, the banner of a forced
 * result and the delayed rank pop-up. Each refresher reads the shared table data anew in Fresh,
 * while the label and banner nodes are looked up once, in the constructors. The banner also takes
 * the settlement's queued event and runs it when its sequence ends, which is how a forced
 * settlement goes on. ForceFresh cuts the banner or the waiting pop-up short.
 */
#include "client/teenpatti/TeenPattiResultFre.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/SeasonManager.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiFreshHooks.h"
#include "client/ui/UIManager.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// True from 0 up to the number of Set. VoiceOf adds that number to a sound base, so a value
// outside the range has to be refused first.
bool IsRanked(eCardsGroupType type) {
    const auto t = static_cast<int32_t>(type);
    return t >= 0 && t <= static_cast<int32_t>(eCardsGroupType::Set);
}

// A missing node or component gives an empty handle, which the users test before touching the
// widget.
template <class T>
engine::Handle<T> PartOf(const char* path) {
    engine::GameObject* node = TeenPattiViewNodes::Node(path);
    return engine::Handle<T>(node ? node->GetComponent<T>() : nullptr);
}

}  // namespace

// High card and pair have a label but no jingle. An unlisted type gives an empty key and no
// jingle, so Fresh clears the text and skips that sound.
TeenPattiCardsTypeFre::Label TeenPattiCardsTypeFre::Translate(eCardsGroupType type) {
    ENGINE_SLOT_STATIC(TeenPattiCardsTypeFre, Translate, type);
    switch (type) {
        case eCardsGroupType::HighCard: return {"GV_25", std::nullopt};
        case eCardsGroupType::Pair: return {"GV_24", std::nullopt};
        case eCardsGroupType::Color: return {"GV_23", 59};
        case eCardsGroupType::Sequence: return {"GV_19", 60};
        case eCardsGroupType::PureSequence: return {"GV_22", 58};
        case eCardsGroupType::Set: return {"TUT_RUL_13C_11", 61};
        default: return {};
    }
}

// Gender 0 counts from sound 110 and other values from 214. A set is number 5, so it gives 115 or
// 219.
std::optional<int32_t> TeenPattiCardsTypeFre::VoiceOf(eCardsGroupType type, int32_t gender) {
    ENGINE_SLOT_STATIC(TeenPattiCardsTypeFre, VoiceOf, type, gender);
    if (!IsRanked(type)) return std::nullopt;
    return (gender == 0 ? 110 : 214) + static_cast<int32_t>(type);
}

// The seat nodes are looked up once, so the view has to exist before this object is built. A seat
// without its node keeps an empty reference.
TeenPattiCardsTypeFre::TeenPattiCardsTypeFre() {
    ENGINE_SLOT_CTOR(TeenPattiCardsTypeFre);
    for (int32_t seat = 0; seat < kTeenPattiSeats; ++seat)
        mResultList[static_cast<size_t>(seat)] =
            engine::ObjectRef(TeenPattiViewNodes::Node(TeenPattiViewNodes::SeatGroup(seat, "resultTypeNode")));
}

void TeenPattiCardsTypeFre::Fresh() {
    ENGINE_SLOT(TeenPattiCardsTypeFre, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    auto winner = data ? data->mPlayers.GetPlayerById(data->mWinnerId) : nullptr;
    // Without a winner on record, or with no hand type for him, neither label nor sound comes.
    if (!winner || winner->mGrpEnum == eCardsGroupType::Null) return;
    const int32_t seat = winner->mPos;
    engine::GameObject* node =
        seat >= 0 && seat < kTeenPattiSeats ? mResultList[static_cast<size_t>(seat)].Get() : nullptr;
    const Label label = Translate(winner->mGrpEnum);
    engine::GameObject* result = node ? node->Find("result") : nullptr;
    if (auto* text = result ? result->GetComponent<engine::Text>() : nullptr)
        text->SetText(label.key.empty() ? std::string() : Localization::GetStr(label.key));
    // The sounds do not depend on the node: a winner whose seat has no label node is still heard.
    if (label.jingle) TeenPattiFreshHooks::PlaySound(*label.jingle);
    PlaySoundEffect(winner->mGrpEnum);
    // Switched on last, so the label appears with the new text already in it.
    if (node) node->SetActive(true);
}

// The voice is for the players concerned: it plays when the own role is the recorded winner or
// loser, and for a bystander when mIsEndShowCard is set. The gender is the winner's, or 0 when his
// record is gone.
void TeenPattiCardsTypeFre::PlaySoundEffect(eCardsGroupType type) {
    ENGINE_SLOT(TeenPattiCardsTypeFre, PlaySoundEffect, type);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    const bool involved = data->mSelfId == data->mWinnerId || data->mSelfId == data->mLoseId;
    if (!involved && !data->mIsEndShowCard) return;
    auto winner = data->mPlayers.GetPlayerById(data->mWinnerId);
    const int32_t gender = winner ? TeenPattiFreshHooks::Gender(winner->mPlayer.info().area()) : 0;
    if (auto voice = VoiceOf(type, gender)) TeenPattiFreshHooks::PlaySound(*voice);
}

// Fresh starts no tween, so there is nothing to cut short and the label stays as it is.
void TeenPattiCardsTypeFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiCardsTypeFre, ForceFresh);
}

void TeenPattiCardsTypeFre::Dispose() {
    ENGINE_SLOT(TeenPattiCardsTypeFre, Dispose);
}

TeenPattiForceResultFre::TeenPattiForceResultFre() {
    ENGINE_SLOT_CTOR(TeenPattiForceResultFre);
    mTop = PartOf<engine::Image>(TeenPattiViewNodes::kForceTop);
    mDown = PartOf<engine::Image>(TeenPattiViewNodes::kForceDown);
    mLabel = PartOf<engine::Text>(TeenPattiViewNodes::kForceText);
    // Both images start empty, the value the fill begins from.
    if (mTop) mTop->SetFillAmount(0.f);
    if (mDown) mDown->SetFillAmount(0.f);
}

void TeenPattiForceResultFre::ShowAll(bool shown) {
    ENGINE_SLOT(TeenPattiForceResultFre, ShowAll, shown);
    if (mTop) mTop->gameObject()->SetActive(shown);
    if (mDown) mDown->gameObject()->SetActive(shown);
    if (mLabel) mLabel->gameObject()->SetActive(shown);
}

void TeenPattiForceResultFre::Fresh() {
    ENGINE_SLOT(TeenPattiForceResultFre, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    // A banner still running is stopped first, so two sequences never drive the same images.
    mTween.Kill();
    ShowAll(true);
    // The last callback holds this pointer too, so the event lives as long as the sequence needs
    // it.
    const std::shared_ptr<SettleEvent> event = data->mUiData.GetSetteEventData();
    // The callbacks capture copies of the handles instead of this, and test each one when they
    // run, since a widget may be gone by then.
    auto top = mTop;
    auto down = mDown;
    auto label = mLabel;
    auto fill = engine::Tweens::To([top] { return top ? top->fillAmount() : 0.f; },
                                   [top, down](float v) {
                                       if (top) top->SetFillAmount(v);
                                       if (down) down->SetFillAmount(v);
                                   },
                                   1.f, kFillTime)
                    .From(0.f)
                    .SetEase(engine::Ease::Linear);
    // The fill takes 0.5 s and the hold 2 s, so the banner goes and the event runs 2.5 s after the
    // start.
    mTween = engine::Tweens::NewSequence();
    mTween.Append(fill)
        .AppendCallback([label] {
            if (label) label->gameObject()->SetActive(true);
        })
        .AppendInterval(kHoldTime)
        .AppendCallback([top, down, label, event] {
            // Hidden before the event runs, so the settlement's next step does not start under the
            // banner.
            if (top) top->gameObject()->SetActive(false);
            if (down) down->gameObject()->SetActive(false);
            if (label) label->gameObject()->SetActive(false);
            if (event && event->_callback) event->_callback();
        });
    // Dies with the banner: a view released mid-way runs nothing.
    if (mTop) mTween.SetLink(mTop->gameObject());
    if (data->mIsReBuild) ForceFresh();
}

void TeenPattiForceResultFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiForceResultFre, ForceFresh);
    mTween.Kill(false);
    ShowAll(false);
}

void TeenPattiForceResultFre::Dispose() {
    ENGINE_SLOT(TeenPattiForceResultFre, Dispose);
    mTween.Kill(false);
}

void TeenPattiRankInfoUpdateFre::Fresh() {
    ENGINE_SLOT(TeenPattiRankInfoUpdateFre, Fresh);
    const TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!data) return;
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    // A pop-up still waiting is cancelled before a new one is scheduled, so repeated calls leave
    // at most one.
    ForceFresh();
    if (!SeasonManager::Instance().RankChangePending()) return;
    _tween = engine::Tweens::DelayedCall(
        kDelay,
        [] {
            // A view that cannot be opened is logged and not tried again.
            auto opened = UIManager::Instance().OpenView(kViewName);
            if (!opened) CustomDebug::LogError(std::string("failed to open ") + kViewName + ": not in this client");
        },
        false, engine::ObjectRef(TeenPattiViewNodes::Root()));
}

// Zero stands for no scheduled call, so calling this with nothing waiting kills nothing.
void TeenPattiRankInfoUpdateFre::ForceFresh() {
    ENGINE_SLOT(TeenPattiRankInfoUpdateFre, ForceFresh);
    if (_tween) engine::Tweens::Kill(_tween);
    _tween = 0;
}

void TeenPattiRankInfoUpdateFre::Dispose() {
    ENGINE_SLOT(TeenPattiRankInfoUpdateFre, Dispose);
}

}  // namespace poke
