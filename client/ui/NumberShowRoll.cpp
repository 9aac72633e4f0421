/*
 * Runs the number's roll and its difference labels on a clock that moves only when Step is called.
 * ShowAni adds a label and hands the roll to one holder, which a delayed call also uses, so the
 * newest of them replaces whatever was there. Step ages the labels, then takes the holder through
 * its wait, the roll and the final text. Texts go through Write, which stores them and passes them
 * to the writer if one is set.
 */
#include "client/ui/NumberShowRoll.h"

#include <algorithm>
#include <cmath>

#include "engine/patch/PatchSlot.h"
#include "engine/tween/Ease.h"

namespace poke {

namespace {

// A duration of zero or less counts as finished, which also avoids the division, and time past the
// end stays at 1.
float Eased(double elapsed, double duration) {
    const float t = duration <= 0 ? 1.0f : static_cast<float>(std::min(1.0, elapsed / duration));
    return engine::EvaluateEase(engine::kDefaultEase, t);
}

std::string WholeText(Decimal v) {
    return NumberShow::GetShowNumber(v.TruncateToInt(), true, false);
}
std::string MoneyText(Decimal v) {
    return NumberShow::GetShowNumber(v, true, false, false);
}

}  // namespace

// When the eased progress is 0.5, a gain running from -30 to 0 stands at -15 and a loss running
// from 0 to 30 at 15.
float NumberShowRoll::Label::OffsetY() const {
    ENGINE_SLOT(NumberShowRoll::Label, OffsetY);
    return startY + (endY - startY) * Eased(elapsed, kLabelMoveTime);
}

void NumberShowRoll::InitFromNum(int64_t num) {
    ENGINE_SLOT_OVERLOAD(NumberShowRoll, InitFromNum, "(int64_t)", num);
    mFromNum_ = mToNum_ = Decimal::FromInt(num);
    Write(NumberShow::GetShowNumber(num, true, false));
}

void NumberShowRoll::InitFromNum(Decimal num) {
    ENGINE_SLOT_OVERLOAD(NumberShowRoll, InitFromNum, "(Decimal)", num);
    mFromNum_ = mToNum_ = num;
    Write(MoneyText(num));
}

void NumberShowRoll::SetCurrentAddNum(Decimal subNum) {
    ENGINE_SLOT_OVERLOAD(NumberShowRoll, SetCurrentAddNum, "(Decimal)", subNum);
    mToNum_ = std::max(Decimal(), mFromNum_ + subNum);
}

float NumberShowRoll::ShowAni(bool isFloat) {
    ENGINE_SLOT_OVERLOAD(NumberShowRoll, ShowAni, "(bool)", isFloat);
    if (mFromNum_ == mToNum_) return 0;
    const bool up = mToNum_ > mFromNum_;
    // Built before StartRoll, which overwrites the shown value that the text, colour and direction
    // depend on.
    Label label{NumberShow::GetShowDiff(mFromNum_, mToNum_), up ? mPositiveCol_ : mNegativeCol_,
                up ? -kLabelRise : 0.0f, up ? 0.0f : kLabelRise};
    mLabels.push_back(std::move(label));
    StartRoll(isFloat, kRollWait);
    return 0;
}

void NumberShowRoll::ShowAni(double time, bool isFloat) {
    ENGINE_SLOT_OVERLOAD(NumberShowRoll, ShowAni, "(double,bool)", time, isFloat);
    // `from` and `to` stay unset because the values are read when the call comes due. A time of
    // zero or less fires on the next Step, not here.
    Holder call;
    call.delayedCall = true;
    call.isFloat = isFloat;
    call.wait = time;
    mHolder = call;
}

void NumberShowRoll::ShowAniOnlyNumber(bool isFloat) {
    ENGINE_SLOT(NumberShowRoll, ShowAniOnlyNumber, isFloat);
    if (mFromNum_ == mToNum_) return;
    StartRoll(isFloat, 0);
}

void NumberShowRoll::StartRoll(bool isFloat, double wait) {
    ENGINE_SLOT(NumberShowRoll, StartRoll, isFloat, wait);
    Holder roll;
    roll.isFloat = isFloat;
    roll.wait = wait;
    roll.from = mFromNum_;
    roll.to = mToNum_;
    mHolder = roll;  // the roll still running stops where it stands
    mFromNum_ = mToNum_;
}

void NumberShowRoll::Step(double dt) {
    ENGINE_SLOT(NumberShowRoll, Step, dt);
    // Labels age before the holder is handled, so a label created by a delayed call in this same
    // Step starts at 0 and does not receive `dt`.
    for (Label& l : mLabels) l.elapsed += dt;
    std::erase_if(mLabels, [](const Label& l) { return l.elapsed >= kLabelMoveTime; });

    if (!mHolder) return;
    Holder& h = *mHolder;
    h.elapsed += dt;
    if (h.delayedCall) {
        if (h.elapsed < h.wait) return;
        // Copied out because `h` refers into the holder, which is emptied before ShowAni:
        // resetting it afterwards would erase the roll ShowAni has just started.
        const bool isFloat = h.isFloat;
        mHolder.reset();
        ShowAni(isFloat);
        return;
    }
    if (h.elapsed < h.wait) return;
    // With a wait of 0.6, an elapsed 0.75 means 0.15 seconds into the roll, half of its 0.3.
    const double rolled = h.elapsed - h.wait;
    if (rolled < kRollTime) {
        WriteRolled(h, Eased(rolled, kRollTime));
        return;
    }
    const bool isFloat = h.isFloat;
    // Emptied before the last write, so a writer that asks IsAnimating gets false and a roll it
    // starts is kept.
    mHolder.reset();
    WriteFinal(isFloat);
}

void NumberShowRoll::WriteRolled(const Holder& h, float v) {
    ENGINE_SLOT(NumberShowRoll, WriteRolled, h, v);
    // Exact on thousandths: the step only scales the difference.
    const Decimal diff = h.to - h.from;
    const long double part = std::trunc(static_cast<long double>(diff.Thousandths()) * v);
    const Decimal x = h.from + Decimal::FromThousandths(static_cast<int64_t>(part));
    Write(h.isFloat ? MoneyText(x) : WholeText(x));
}

void NumberShowRoll::WriteFinal(bool isFloat) {
    ENGINE_SLOT(NumberShowRoll, WriteFinal, isFloat);
    Write(isFloat ? MoneyText(mFromNum_) : WholeText(mFromNum_));
}

void NumberShowRoll::Write(std::string text) {
    ENGINE_SLOT(NumberShowRoll, Write, text);
    // Stored before the writer runs, so Text() called from inside it already returns the new text.
    mText = std::move(text);
    if (mWriter) mWriter(mText);
}

}  // namespace poke
