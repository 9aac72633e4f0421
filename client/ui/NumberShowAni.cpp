/*
 * Plays an amount change on a text widget from two stored values, the one shown and the target.
 * Setting a target draws nothing; ShowAni compares the two, builds the floating label from their
 * difference and then starts the roll. StartRoll copies the target into the shown value before the
 * first frame of the roll, so whatever needs the old difference has to run before it. The delayed
 * call and the roll share the number's single-animation holder and replace each other there, while
 * each label runs on the holder of its own copy.
 */
#include "client/ui/NumberShowAni.h"

#include <algorithm>
#include <cmath>

#include "client/core/CustomDebug.h"
#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/TemplateComponents.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The fraction is cut before formatting, so 1234.9 reads "1,234" and -0.5 reads as 0.
std::string WholeText(Decimal v) {
    return NumberShow::GetShowNumber(v.TruncateToInt(), true, false);
}

std::string MoneyText(Decimal v) {
    return NumberShow::GetShowNumber(v, true, false, false);
}

// The label is a copy of the number as it looks: its rectangle and its text
// settings; what it says and its colour are the label's own.
engine::Text* CopyOf(engine::GameObject& own, const engine::Text& number) {
    // The copy gets the same parent as the number, so the anchors copied below resolve against the
    // same parent rectangle and put it exactly over the number.
    auto* copy = engine::World::Instance().CreateObject(own.name(), own.parent());
    auto* rt = copy->AddComponent<engine::RectTransform>();
    if (const auto* from = engine::RectTransform::Of(&own)) {
        rt->anchorMin = from->anchorMin;
        rt->anchorMax = from->anchorMax;
        rt->pivot = from->pivot;
        rt->anchoredPosition = from->anchoredPosition;
        rt->sizeDelta = from->sizeDelta;
        rt->localZ = from->localZ;
        rt->localScale = from->localScale;
        rt->localRotation = from->localRotation;
    }
    auto* text = copy->AddComponent<engine::Text>();
    text->fontName = number.fontName;
    text->SetFontSize(number.fontSize());
    text->SetAlignment(number.alignment());
    text->SetSupportRichText(number.supportRichText());
    text->SetLineSpacing(number.lineSpacing());
    text->SetHorizontalOverflow(number.horizontalOverflow());
    text->SetTint(number.tint());
    text->raycastTarget = number.raycastTarget;
    if (number.hasCustomMaterial()) text->SetMaterial(number.material());
    return text;
}

}  // namespace

// A component already being destroyed is passed over and a new one added, so the caller does not
// get one that is about to vanish.
NumberShowAni* NumberShowAni::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(NumberShowAni, Get, ob);
    if (!ob) {
        CustomDebug::LogError("failed to get a rolling number: no object");
        return nullptr;
    }
    for (auto* c : ob->GetComponents<NumberShowAni>())
        if (!c->IsDestroying()) return c;
    return ob->AddComponent<NumberShowAni>();
}

void NumberShowAni::RegisterTemplateType() {
    ENGINE_SLOT_STATIC(NumberShowAni, RegisterTemplateType);
    engine::TemplateComponents::RegisterType(
        engine::TemplateComponentType<NumberShowAni>("NumberShowAni")
            .Property<engine::Color>("mPositiveCol_",
                                     [](NumberShowAni& n, engine::Color c) { n.mPositiveCol_ = c; })
            .Property<engine::Color>("mNegativeCol_",
                                     [](NumberShowAni& n, engine::Color c) { n.mNegativeCol_ = c; })
            .Build());
}

// Fills the cached text early; NowText looks again later if the text was not there yet.
void NumberShowAni::Awake() {
    ENGINE_SLOT_OVERRIDE(NumberShowAni, engine::Component, Awake);
    NowText();
}

engine::Text* NumberShowAni::NowText() {
    ENGINE_SLOT(NumberShowAni, NowText);
    if (!mNowText_ && gameObject()) mNowText_ = gameObject()->GetComponent<engine::Text>();
    return mNowText_.Get();
}

// Without a text widget the write is dropped, but the stored values have still changed.
void NumberShowAni::Write(const std::string& text) {
    ENGINE_SLOT(NumberShowAni, Write, text);
    if (auto* t = NowText()) t->SetText(text);
}

void NumberShowAni::InitFromNum(int32_t num) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, InitFromNum, "(int32_t)", num);
    mFromNum_ = mToNum_ = Decimal::FromInt(num);
    Write(NumberShow::GetShowNumber(int64_t{num}, true, false));
}

void NumberShowAni::InitFromNum(Decimal num) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, InitFromNum, "(Decimal)", num);
    mFromNum_ = mToNum_ = num;
    Write(MoneyText(num));
}

// Changes the target alone: the screen keeps the old text until one of the show calls runs.
void NumberShowAni::SetToNum(int32_t num) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, SetToNum, "(int32_t)", num);
    mToNum_ = Decimal::FromInt(num);
}

void NumberShowAni::SetToNum(Decimal num) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, SetToNum, "(Decimal)", num);
    mToNum_ = num;
}

void NumberShowAni::SetCurrentAddNum(int32_t subNum) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, SetCurrentAddNum, "(int32_t)", subNum);
    SetCurrentAddNum(Decimal::FromInt(subNum));
}

// Adds to the shown value, not to a pending target: with 100 shown, adding 5 and then 3 before a
// show call leaves the target at 103. Once a roll has started the shown value is already its
// target, so later additions build on that. A shown 10 with -25 gives 0.
void NumberShowAni::SetCurrentAddNum(Decimal subNum) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, SetCurrentAddNum, "(Decimal)", subNum);
    mToNum_ = std::max(Decimal(), mFromNum_ + subNum);
}

// 1.239 becomes 123.9, then 123, then 1.23; -1.239 gives -1.23.
float NumberShowAni::Keep2(float value) {
    ENGINE_SLOT_STATIC(NumberShowAni, Keep2, value);
    // std::trunc stays in float: no integer conversion to overflow.
    return std::trunc(value * 100.f) / 100.f;
}

float NumberShowAni::ShowAni(bool isFloat) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, ShowAni, "(bool)", isFloat);
    NowText();
    if (mFromNum_ == mToNum_) return 0.f;
    // Must precede StartRoll, which makes both values equal and would leave the label with a
    // difference of zero.
    ShowLabel();
    StartRoll(isFloat, kRollWait);
    return 0.f;
}

void NumberShowAni::ShowAni(float time, bool isFloat) {
    ENGINE_SLOT_OVERLOAD(NumberShowAni, ShowAni, "(float,bool)", time, isFloat);
    if (!gameObject()) return;
    engine::Handle<NumberShowAni> self(this);
    auto seq = engine::Tweens::NewSequence();
    // A negative delay counts as none. The callback goes through a handle because the component
    // may be gone by the time it fires.
    seq.AppendInterval(std::max(0.f, time)).AppendCallback([self, isFloat] {
        if (auto* me = self.Get()) me->ShowAni(isFloat);
    });
    seq.SetLink(gameObject());
    // Takes the holder at once, not when the delay ends, so a roll in progress stops at its last
    // text and a later show call cancels this pending one.
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

void NumberShowAni::ShowAniOnlyNumber(bool isFloat) {
    ENGINE_SLOT(NumberShowAni, ShowAniOnlyNumber, isFloat);
    NowText();
    if (mFromNum_ == mToNum_) return;
    StartRoll(isFloat, 0);
}

void NumberShowAni::ShowLabel() {
    ENGINE_SLOT(NumberShowAni, ShowLabel);
    engine::Text* number = NowText();
    engine::GameObject* own = gameObject();
    // Without a text there is nothing to copy; the roll still consumes the target.
    if (!number || !own) return;
    // The callers have ruled out equal values, so a difference that is not above zero is a loss.
    const Decimal d = mToNum_ - mFromNum_;
    const bool up = d > Decimal();
    engine::Text* label = CopyOf(*own, *number);
    mCopyText_ = label;
    label->SetColor(up ? mPositiveCol_ : mNegativeCol_);
    label->SetText(NumberShow::GetShowDiff(mFromNum_, mToNum_));

    auto* rt = label->rectTransform();
    const auto* from = engine::RectTransform::Of(own);
    const float anchoredY = from ? from->anchoredPosition.y : 0.f;
    // A gain rises from below onto the number, a loss from the number upwards.
    if (up && from) rt->SetLocalPosition(from->localPosition() - glm::vec3(0.f, kLabelRise, 0.f));
    // With the number at height 100, a gain travels from 70 to 100 and a loss from 100 to 130.
    const float endY = up ? anchoredY : anchoredY + kLabelRise;

    engine::GameObject* copy = label->gameObject();
    // Handles, not raw pointers, because the copy can be destroyed while the tween still holds
    // these lambdas.
    engine::Handle<engine::RectTransform> h(rt);
    engine::Handle<engine::GameObject> copyHandle(copy);
    auto seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                                  [h](float y) {
                                      if (auto* t = h.Get()) t->anchoredPosition.y = y;
                                  },
                                  endY, kLabelMoveTime));
    seq.AppendCallback([copyHandle] {
        if (auto* c = copyHandle.Get()) engine::World::Instance().Destroy(c);
    });
    seq.SetLink(copy);
    // The label sits on the copy's own holder, so the roll that starts next on the number does not
    // cut it short, and labels of quick successive changes can float together.
    SingleAnimation::Get(copy).ShowAni(engine::Tween(seq.id()), false);
}

void NumberShowAni::StartRoll(bool isFloat, double wait) {
    ENGINE_SLOT(NumberShowAni, StartRoll, isFloat, wait);
    const Decimal from = mFromNum_;
    const Decimal to = mToNum_;
    // Done before the tween exists and even when there is no object. A second show call during the
    // roll finds equal values and does nothing, and the roll itself works on the captured `from`
    // and `to`.
    mFromNum_ = mToNum_;
    engine::GameObject* own = gameObject();
    if (!own) return;
    engine::Handle<NumberShowAni> self(this);
    auto seq = engine::Tweens::NewSequence();
    // With the 0.6 second wait the roll starts as the label ends its 0.6 second move, and the
    // number settles after about 0.9 seconds.
    if (wait > 0) seq.AppendInterval(wait);
    seq.Append(engine::Tweens::Value<float>(0.f, 1.f, kRollTime, [self, from, to, isFloat](float v) {
        if (auto* me = self.Get()) me->WriteRolled(from, to, v, isFloat);
    }));
    seq.AppendCallback([self, isFloat] {
        if (auto* me = self.Get()) me->WriteFinal(isFloat);
    });
    seq.SetLink(own);
    // Kills what still runs on the number without completing it: the text
    // stays at its last rolled value until this roll writes over it.
    SingleAnimation::Get(own).ShowAni(engine::Tween(seq.id()), false);
}

// From 100 to 250 at v = 0.5 the difference is 150000 thousandths, of which 75000 are added, so
// 175 is shown. Truncating toward zero keeps a step with v between 0 and 1 from passing the target
// in either direction.
void NumberShowAni::WriteRolled(Decimal from, Decimal to, float v, bool isFloat) {
    ENGINE_SLOT(NumberShowAni, WriteRolled, from, to, v, isFloat);
    // Exact on thousandths: only the step scales the difference, so amounts
    // beyond what a float holds roll through correct digits and money beyond
    // the 32-bit range of thousandths does not wrap.
    const long double part = std::trunc(static_cast<long double>((to - from).Thousandths()) * v);
    const Decimal x = from + Decimal::FromThousandths(static_cast<int64_t>(part));
    Write(isFloat ? MoneyText(x) : WholeText(x));
}

// Reads the stored value instead of the roll's captured target, so an InitFromNum made during the
// roll decides the text it ends on.
void NumberShowAni::WriteFinal(bool isFloat) {
    ENGINE_SLOT(NumberShowAni, WriteFinal, isFloat);
    Write(isFloat ? MoneyText(mFromNum_) : WholeText(mFromNum_));
}

}  // namespace poke
