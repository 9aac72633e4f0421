#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace poke {

// An exact money amount in whole currency units, held as thousandths (the
// client's money unit). Arithmetic saturates at the int64 range instead of
// wrapping.
class Decimal {
public:
    static constexpr int64_t kScale = 1000;

    constexpr Decimal() = default;
    static constexpr Decimal FromThousandths(int64_t thousandths) { return Decimal(thousandths); }
    // Whole units; saturates beyond about 9.2e15 units.
    static Decimal FromInt(int64_t whole);

    constexpr int64_t Thousandths() const { return mThousandths; }
    // The whole part, truncated toward zero.
    constexpr int64_t TruncateToInt() const { return mThousandths / kScale; }
    constexpr bool HasFraction() const { return mThousandths % kScale != 0; }

    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    constexpr auto operator<=>(const Decimal&) const = default;

    // Plain text with "." and no trailing zeros: "12.345", "12.5", "-7".
    std::string ToString() const;

private:
    constexpr explicit Decimal(int64_t thousandths) : mThousandths(thousandths) {}
    int64_t mThousandths = 0;
};

// The display texts of amounts: "," between groups of three digits, "." as
// the decimal point whatever the device's language; decimals are truncated,
// never rounded. Stateless.
class NumberShow {
public:
    // Whole numbers. With `showBM`, "B" from 1,000,000,000 and "M" from
    // 1,000,000, and with `showK` too "K" from 1,000, each with one decimal
    // that is left out when it is 0.
    static std::string GetShowNumber(int64_t num, bool showBM, bool showK);
    // Money: two decimals and, with `_showFlag`, the currency sign; from a
    // million units on the whole-number text with "M" or "B" and no sign.
    // `showBM` and `showK` are not consulted.
    static std::string GetShowNumber(Decimal num, bool showBM, bool showK, bool _showFlag);

    // The signed change label of a rolling number, from `from` to `to`.
    // With a fractional target: the difference nudged 0.001 away from zero,
    // truncated to hundredths, as money; otherwise the whole part of the
    // difference as a whole number with "M"/"B".
    static std::string GetShowDiff(Decimal from, Decimal to);
    // The difference as that label shows it with a fractional target.
    static Decimal NudgeKeep2(Decimal diff);
};

}  // namespace poke
