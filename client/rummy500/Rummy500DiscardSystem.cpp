/*
 * Carries out the player's own discard and keeps the pile tint, the discard highlight and the card
 * tip in step with the turn. HandleMsgSub is the entry: a turn refresh may start a hint
 * calculation and updates the tips, and the end of the calculation lights the usable pile cards. A
 * discard request moves the one selected card from hand to pile in the local data and then sends
 * it. The selection and the redraw of the hand come from callbacks set through SetHandFan.
 * IsDiscard blocks a second discard until the next turn refresh.
 */
#include "client/rummy500/Rummy500DiscardSystem.h"


#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/RummyThrowCardData.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/patch/PatchSlot.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/RichText.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr eMsg kMsgs[] = {eMsg::eR500MakeDiscard,
                          eMsg::eDiscardTip,
                          eMsg::eFreshTurn,
                          eMsg::eThrowHintCalcEnd,
                          eMsg::eRummy500DealingCardsFinish,
                          eMsg::eSelfPickCard,
                          eMsg::eR500GainDiscardReset};

// A local static is built on first use and shared by all instances, so SetHandFan works before any
// system exists and the callbacks outlast each one.
Rummy500DiscardSystem::HandFan& Fan() {
    static Rummy500DiscardSystem::HandFan fan;
    return fan;
}

rummy500_view* View() {
    Rummy500Data* data = Rummy500DataUtil::mData();
    return data ? data->mView : nullptr;
}

std::string PileJson(const std::vector<int32_t>& pile) {
    std::string out = "[";
    for (size_t i = 0; i < pile.size(); ++i) {
        if (i != 0) out += ',';
        out += std::to_string(pile[i]);
    }
    return out + "]";
}

}  // namespace

void Rummy500DiscardSystem::SetHandFan(HandFan fan) {
    ENGINE_SLOT_STATIC(Rummy500DiscardSystem, SetHandFan, fan);
    Fan() = std::move(fan);
}

Rummy500DiscardSystem::Rummy500DiscardSystem() {
    ENGINE_SLOT_CTOR(Rummy500DiscardSystem);
    mSelCard.reserve(1);
}

Rummy500DiscardSystem::~Rummy500DiscardSystem() {
    // The highlight tween loops without end and its id is lost with the system, so this is the
    // last chance to stop it.
    if (_mTipTween != 0) engine::Tweens::Kill(_mTipTween);
    if (MsgMgr::HasInstance()) UnRegistMsg();
}

void Rummy500DiscardSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().Regist(ms, this);
}

void Rummy500DiscardSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : kMsgs) MsgMgr::Instance().UnRegist(ms, this);
}

void Rummy500DiscardSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardSystem, poke::SystemBase, EndGame);
    UnRegistMsg();
    if (_mTipTween != 0) engine::Tweens::Kill(_mTipTween);
    // Id and flag are reset together: a flag left true would make ShowDiscardTip skip starting a
    // new tween next time.
    _mTipTween = 0;
    mIsTips = false;
}

bool Rummy500DiscardSystem::HandleMsgSub(int32_t p0_, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500DiscardSystem, HandleMsgSub, p0_, ms, extra);
    switch (ms) {
        case eMsg::eR500MakeDiscard:
            DiscardDetection();
            // The reset runs even when DiscardDetection refuses, so the pile is lit and the card
            // tip hidden either way.
            ResetPileAndTips();
            break;
        case eMsg::eDiscardTip:
            RefDiscardTip();
            // Has to follow RefDiscardTip, which can end in HideCardTips through HideDiscardTip
            // and would wipe out a tip shown before it.
            RefCardTips();
            break;
        case eMsg::eFreshTurn:
            SetHintTips();
            RefDiscardTip();
            RefCardTips();
            // Cleared last, so RefDiscardTip above still sees a discard made in the turn before
            // and keeps the highlight hidden.
            IsDiscard = false;
            break;
        case eMsg::eThrowHintCalcEnd:
            DiscardHintDetection();
            break;
        case eMsg::eRummy500DealingCardsFinish:
            FirstDiscard();
            break;
        case eMsg::eSelfPickCard:
        case eMsg::eR500GainDiscardReset:
            ResetPileAndTips();
            break;
        default:
            break;
    }
    return false;
}

std::vector<int32_t> Rummy500DiscardSystem::Selected() const {
    ENGINE_SLOT(Rummy500DiscardSystem, Selected);
    return Fan().selected ? Fan().selected() : std::vector<int32_t>{};
}

// Changes the local hand and pile first and sends afterwards, so the table shows the move without
// waiting for an answer. Each refused case logs its reason and leaves the data unchanged.
void Rummy500DiscardSystem::DiscardDetection() {
    ENGINE_SLOT(Rummy500DiscardSystem, DiscardDetection);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to discard: no table");
        return;
    }
    if (!data->mTurn.mIsMyTurn || IsDiscard) {
        CustomDebug::LogError(CompositeFormatArgs("failed to discard: own turn {0}, discarded already {1}",
                                                  data->mTurn.mIsMyTurn, IsDiscard));
        return;
    }
    const std::vector<int32_t> selected = Selected();
    if (selected.size() != 1) {
        CustomDebug::LogError(CompositeFormatArgs("failed to discard: {0} cards selected, not one", selected.size()));
        return;
    }
    mSelCard.assign(selected.begin(), selected.end());
    data->mHandCardsData.RemoveLocalCards(&mSelCard);
    if (Fan().refresh) Fan().refresh();
    data->mDisCardsData.AddLocalCards(mSelCard);
    const std::vector<int32_t> none;
    // The message carries the address of none, an empty list that lives only until this method
    // returns; a receiver must copy it to keep it.
    MsgMgr::Instance().SendMsg(0, eMsg::eTableHintBlink, &none);
    MsgMgr::Instance().SendMsg(0, eMsg::eR500SendDiscard, mSelCard.front());
    HideDiscardTip();
    IsDiscard = true;
}

void Rummy500DiscardSystem::SetHintTips() {
    ENGINE_SLOT(Rummy500DiscardSystem, SetHintTips);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    const std::vector<int32_t> pile = data->mDisCardsData.mClientCards;
    if (data->mTurn.mIsMyTurn && !data->mExData.mHintActiveData()._isPickCard) {
        // Hands over the pile before announcing the calculation. The cards are shaded here, and
        // DiscardHintDetection later lights those found usable.
        RummyThrowCardData::Instance().SetThrowCards(pile);
        MsgMgr::Instance().SendMsg(0, eMsg::eThrowHintCalcBegin);
        SetPileColor(kShaded);
    } else {
        SetPileColor(kLit);
    }
}

void Rummy500DiscardSystem::DiscardHintDetection() {
    ENGINE_SLOT(Rummy500DiscardSystem, DiscardHintDetection);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr || !data->IsCanBePack()) return;
    const engine::Color lit = GetColorBy16(kLit);
    const RummyThrowCardData& hints = RummyThrowCardData::Instance();
    for (int32_t v : data->mDisCardsData.mClientCards) {
        if (!hints.ContainCard(v)) continue;
        if (engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(v, nullptr))
            if (engine::GameObject* face = card->Find("Card"))
                if (auto* image = face->GetComponent<engine::Image>()) image->SetColor(lit);
    }
}

void Rummy500DiscardSystem::RefDiscardTip() {
    ENGINE_SLOT(Rummy500DiscardSystem, RefDiscardTip);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data != nullptr && data->mTurn.mIsMyTurn && data->mExData.mHintActiveData()._isPickCard && !IsDiscard &&
        Selected().size() == 1) {
        ShowDiscardTip();
    } else {
        HideDiscardTip();
    }
}

void Rummy500DiscardSystem::ShowDiscardTip() {
    ENGINE_SLOT(Rummy500DiscardSystem, ShowDiscardTip);
    rummy500_view* view = View();
    engine::Image* image = view ? view->discardHigh_img : nullptr;
    if (image == nullptr) return;
    // Repeated calls while the highlight is up must not start a second tween, whose id would
    // overwrite the first and leave that one looping with no way to kill it.
    if (!mIsTips) {
        mIsTips = true;
        image->SetColor(engine::Color::White());
        engine::Handle<engine::Image> target(image);
        // Alpha goes from 0.3 to 1.0 in 0.7 seconds and back, 1.4 seconds per pulse. The handle
        // lets a step pass quietly when the image has been destroyed.
        _mTipTween = engine::Tweens::Value(0.3f, 1.0f, 0.7,
                                           [target](float alpha) {
                                               if (engine::Image* img = target.Get()) {
                                                   engine::Color c = img->color();
                                                   c.a = alpha;
                                                   img->SetColor(c);
                                               }
                                           })
                         .SetEase(engine::Ease::InCubic)
                         .SetLoops(-1, engine::LoopType::Yoyo)
                         .id();
    }
    image->gameObject()->SetActive(true);
}

void Rummy500DiscardSystem::HideDiscardTip() {
    ENGINE_SLOT(Rummy500DiscardSystem, HideDiscardTip);
    // Killed before the alpha is set to 0, or the next tween step would write its own value over
    // it.
    if (_mTipTween != 0) engine::Tweens::Kill(_mTipTween);
    _mTipTween = 0;
    mIsTips = false;
    rummy500_view* view = View();
    if (view != nullptr && view->discardHigh_img != nullptr) {
        view->discardHigh_img->SetColor({1.f, 1.f, 1.f, 0.f});
        view->discardHigh_img->gameObject()->SetActive(false);
    }
    HideCardTips();
}

void Rummy500DiscardSystem::RefCardTips() {
    ENGINE_SLOT(Rummy500DiscardSystem, RefCardTips);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    // The stored first-game flag is read last, and only when a tip would
    // show: reading it is a query of the settings store, and this runs on
    // most of the table's posts.
    if (data != nullptr && data->mTurn.mIsMyTurn) {
        const bool picked = data->mExData.mHintActiveData()._isPickCard;
        // With no card picked yet the selection does not matter and GV_40 is shown at the pick
        // tag; after picking, exactly one selected card shows GV_41 at the discard tag, and zero
        // or two cards show nothing.
        const bool oneSelected = picked && Selected().size() == 1;
        if ((!picked || oneSelected) && !engine::Settings::HasKey(kFirstGameKey)) {
            ShowTip(picked ? "GV_41" : "GV_40", !picked);
            return;
        }
    }
    HideCardTips();
}

void Rummy500DiscardSystem::ShowTip(const std::string& key, bool atPick) {
    ENGINE_SLOT(Rummy500DiscardSystem, ShowTip, key, atPick);
    rummy500_view* view = View();
    if (view == nullptr || view->card_tips_tr == nullptr) return;
    engine::RectTransform* tag = atPick ? view->pick_tip_tag_tr : view->dis_tip_tag_tr;
    if (view->card_tips_txt != nullptr) view->card_tips_txt->SetText(Localization::GetStr(key));
    engine::RectTransform* tips = view->card_tips_tr;
    // Moved under the tag first, so that local position 0 then means the tag's own place. Without
    // a tag the tip stays under its present parent.
    if (tag != nullptr) tips->gameObject()->SetParent(tag->gameObject());
    tips->SetLocalPosition({0.f, 0.f, 0.f});
    tips->gameObject()->SetActive(true);
    // Set to 0 at once, since the tween's first step may come a frame later and the tip would
    // flash at its old size until then.
    tips->localScale = {0.f, 0.f, 0.f};
    engine::Handle<engine::RectTransform> target(tips);
    engine::Tweens::Value(0.0f, 1.0f, 0.25, [target](float s) {
        if (engine::RectTransform* rt = target.Get()) rt->localScale = {s, s, s};
    }).SetTarget(engine::Tweens::TargetOf(tips));
}

void Rummy500DiscardSystem::HideCardTips() {
    ENGINE_SLOT(Rummy500DiscardSystem, HideCardTips);
    rummy500_view* view = View();
    if (view != nullptr && view->card_tips_tr != nullptr) view->card_tips_tr->gameObject()->SetActive(false);
}

void Rummy500DiscardSystem::FirstDiscard() {
    ENGINE_SLOT(Rummy500DiscardSystem, FirstDiscard);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) {
        CustomDebug::LogError("failed to lay the first pile card: no table");
        return;
    }
    CustomDebug::Log("pile before the first card: " + PileJson(data->mDisCardsData.mClientCards));
    // The reset comes before the add so that the first card starts a new pile; the log above keeps
    // the old content for comparison.
    data->mDisCardsData.RstData();
    const int32_t first = data->mGameBeginData.firstcardid();
    CustomDebug::Log(CompositeFormatArgs("first pile card: {0}", first));
    // The role "-1" is the one Rummy500DiscardFre treats as the stock, so a record with it flies
    // from the stock pile position and not from a player.
    data->mDisCardsData.AddOrFreshServerCardsSingle({first}, "-1");
}

engine::Color Rummy500DiscardSystem::GetColorBy16(const std::string& html) {
    ENGINE_SLOT_STATIC(Rummy500DiscardSystem, GetColorBy16, html);
    // Text that does not parse falls back to white, the same fallback as the pile window's own
    // parser.
    return engine::RichText::ParseColor(html).value_or(engine::Color::White());
}

// Paints the whole client pile in one colour; a card without an object, a "Card" child or an image
// is passed over.
void Rummy500DiscardSystem::SetPileColor(const std::string& html) {
    ENGINE_SLOT(Rummy500DiscardSystem, SetPileColor, html);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr) return;
    const engine::Color color = GetColorBy16(html);
    for (int32_t v : data->mDisCardsData.mClientCards) {
        if (engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(v, nullptr))
            if (engine::GameObject* face = card->Find("Card"))
                if (auto* image = face->GetComponent<engine::Image>()) image->SetColor(color);
    }
}

void Rummy500DiscardSystem::ResetPileAndTips() {
    ENGINE_SLOT(Rummy500DiscardSystem, ResetPileAndTips);
    SetPileColor(kLit);
    HideCardTips();
}

}  // namespace poke
