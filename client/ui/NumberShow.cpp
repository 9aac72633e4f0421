/*
 * Turns amounts into display text with integer arithmetic only, so no digits are lost to floating
 * point. Decimal counts thousandths in an int64 and stops at the type's limits instead of
 * wrapping. The formatters split off the sign, work on the unsigned magnitude and cut digits
 * rather than round them; GetShowDiff builds on them for signed changes.
 */
#include "client/ui/NumberShow.h"

#include <fmt/format.h>

#include <limits>

#include "client/core/Localization.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// Negates in unsigned arithmetic because the lowest int64 has no positive counterpart; it gives
// 2^63 here.
uint64_t Magnitude(int64_t v) {
    return v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// "1,002,003": inner groups keep their zeros.
std::string Grouped(uint64_t m) {
    std::string digits = std::to_string(m);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group has one to three digits, never zero, so no comma leads: 7 digits start with
    // 1, 6 digits with 3.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) {
        out.push_back(',');
        out.append(digits, i, 3);
    }
    return out;
}

}  // namespace

Decimal Decimal::FromInt(int64_t whole) {
    ENGINE_SLOT_STATIC(Decimal, FromInt, whole);
    // Tested by division before multiplying, so the product below cannot overflow.
    if (whole > kMax / kScale) return Decimal(kMax);
    if (whole < kMin / kScale) return Decimal(kMin);
    return Decimal(whole * kScale);
}

Decimal Decimal::operator+(Decimal other) const {
    int64_t r = 0;
    // A sum overflows only when both sides have the same sign, so the sign of `other` tells which
    // limit was passed.
    if (__builtin_add_overflow(mThousandths, other.mThousandths, &r))
        return Decimal(other.mThousandths > 0 ? kMax : kMin);
    return Decimal(r);
}

Decimal Decimal::operator-(Decimal other) const {
    int64_t r = 0;
    // Here the direction is reversed: taking away a negative amount can only overflow upwards.
    if (__builtin_sub_overflow(mThousandths, other.mThousandths, &r))
        return Decimal(other.mThousandths < 0 ? kMax : kMin);
    return Decimal(r);
}

// The sign comes from the stored value, so -500 thousandths keeps it and gives "-0.5". For -1050
// the fraction 50 is padded to "050" and trimmed to "05", giving "-1.05". The trimming stops
// because a nonzero fraction has a nonzero digit.
std::string Decimal::ToString() const {
    ENGINE_SLOT(Decimal, ToString);
    const uint64_t m = Magnitude(mThousandths);
    std::string text = (mThousandths < 0 ? "-" : "") + std::to_string(m / kScale);
    uint64_t frac = m % kScale;
    if (frac != 0) {
        std::string digits = fmt::format("{:03}", frac);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::string NumberShow::GetShowNumber(int64_t num, bool showBM, bool showK) {
    ENGINE_SLOT_STATIC_OVERLOAD(NumberShow, GetShowNumber, "(int64_t,bool,bool)", num, showBM, showK);
    if (num == 0) return "0";
    const std::string sign = num < 0 ? "-" : "";
    uint64_t m = Magnitude(num);
    std::string tail;
    if (showBM) {
        // Each division leaves the amount in tenths of its unit. 1,259,000 becomes 12, hence tail
        // ".2M" and whole part 1: "1.2M". Cutting keeps 999,999 at "999.9K" when showK is set.
        const char* suffix = nullptr;
        if (m >= 1'000'000'000) {
            suffix = "B";
            m /= 100'000'000;
        } else if (m >= 1'000'000) {
            suffix = "M";
            m /= 100'000;
        } else if (m >= 1'000 && showK) {
            suffix = "K";
            m /= 100;
        }
        if (suffix) {
            // One decimal digit left, truncated; a zero one is not written.
            tail = m % 10 != 0 ? "." + std::to_string(m % 10) + suffix : suffix;
            m /= 10;
        }
    }
    return sign + Grouped(m) + tail;
}

std::string NumberShow::GetShowNumber(Decimal num, bool p1_, bool p2_, bool _showFlag) {
    ENGINE_SLOT_STATIC_OVERLOAD(NumberShow, GetShowNumber, "(Decimal,bool,bool,bool)", num, p1_, p2_, _showFlag);
    const int64_t t = num.Thousandths();
    const uint64_t m = Magnitude(t);
    // From a million upwards, in either direction, the fraction is dropped and the short B/M form
    // is used.
    if (m >= 1'000'000ull * Decimal::kScale) return GetShowNumber(num.TruncateToInt(), true, false);
    const uint64_t whole = m / Decimal::kScale;
    // Drops the last thousandth digit without rounding: 1234.567 gives "1,234.56".
    const uint64_t hundredths = (m % Decimal::kScale) / 10;
    std::string text = t < 0 ? "-" : "";
    if (_showFlag) text += Localization::GetStr("REAL_WALLET_WITHDRAW_37");
    text += whole >= 1000 ? Grouped(whole) : std::to_string(whole);
    text += fmt::format(".{:02}", hundredths);
    return text;
}

Decimal NumberShow::NudgeKeep2(Decimal diff) {
    ENGINE_SLOT_STATIC(NumberShow, NudgeKeep2, diff);
    // Exact form of "nudge by 0.001 away from zero, then cut to two decimals":
    // work on thousandths so no amount loses digits to single precision.
    const int64_t t = diff.Thousandths();
    if (t == 0) return diff;
    const uint64_t nudged = Magnitude(t) + 1;  // at most 2^63 + 1: no wrap in uint64
    // 1.239 goes 1239, 1240 and shows 1.24, while 1.23 goes 1230, 1231, 1230 and is unchanged.
    // Amounts from 0.001 to 0.008 end as zero.
    const uint64_t cut = nudged / 10 * 10;
    const uint64_t limit = t > 0 ? static_cast<uint64_t>(kMax) : Magnitude(kMin);
    const uint64_t clamped = cut > limit ? limit / 10 * 10 : cut;
    if (t > 0) return Decimal::FromThousandths(static_cast<int64_t>(clamped));
    // -(clamped) without overflow when clamped is 2^63.
    return Decimal::FromThousandths(clamped == 0 ? 0 : -static_cast<int64_t>(clamped - 1) - 1);
}

// The form follows `to`, not the difference. From 1 to 3.25 it gives "+2.25", and from 5 to 3 it
// gives "-2". Only the plus is added here, as GetShowNumber writes the minus itself.
std::string NumberShow::GetShowDiff(Decimal from, Decimal to) {
    ENGINE_SLOT_STATIC(NumberShow, GetShowDiff, from, to);
    const Decimal d = to - from;
    const std::string plus = d > Decimal() ? "+" : "";
    if (to.HasFraction()) return plus + GetShowNumber(NudgeKeep2(d), true, false, false);
    return plus + GetShowNumber(d.TruncateToInt(), true, false);
}

}  // namespace poke
