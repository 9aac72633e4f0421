#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The timeline of a rolling number, without the scene: the value shown, the
// next target, the roll from one to the other and the floating difference
// labels, advanced by Step once a frame. The widget component draws Text()
// and Labels(). Main thread only.
class NumberShowRoll {
public:
    struct Color {
        float r, g, b, a;
        bool operator==(const Color&) const = default;
    };
    // One difference label: a copy of the number floating upwards, then gone.
    struct Label {
        std::string text;
        Color color;
        float startY;  // offset from the number's anchored height
        float endY;
        double elapsed = 0;
        // Current offset from the number's anchored height.
        float OffsetY() const;
    };

    static constexpr double kLabelMoveTime = 0.6;
    static constexpr double kRollWait = 0.6;
    static constexpr double kRollTime = 0.3;
    static constexpr float kLabelRise = 30.0f;

    // Whole numbers written with "M"/"B" and no "K"; money without sign.
    void InitFromNum(int64_t num);
    void InitFromNum(Decimal num);
    void SetToNum(int64_t num) {
        ENGINE_SLOT_OVERLOAD(NumberShowRoll, SetToNum, "(int64_t)", num);
        mToNum_ = Decimal::FromInt(num);
    }
    void SetToNum(Decimal num) {
        ENGINE_SLOT_OVERLOAD(NumberShowRoll, SetToNum, "(Decimal)", num);
        mToNum_ = num;
    }
    // The target becomes the shown value plus `subNum`, never below 0.
    void SetCurrentAddNum(int64_t subNum) {
        ENGINE_SLOT_OVERLOAD(NumberShowRoll, SetCurrentAddNum, "(int64_t)", subNum);
        SetCurrentAddNum(Decimal::FromInt(subNum));
    }
    void SetCurrentAddNum(Decimal subNum);
    Decimal GetToNum() const {
        ENGINE_SLOT(NumberShowRoll, GetToNum);
        return mToNum_;
    }
    Decimal GetFromNum() const {
        ENGINE_SLOT(NumberShowRoll, GetFromNum);
        return mFromNum_;
    }

    // The difference label and, after a wait, the roll; nothing when shown
    // value and target are equal. Always 0.
    float ShowAni(bool isFloat);
    // ShowAni(isFloat) after `time` seconds, with the values held then.
    void ShowAni(double time, bool isFloat);
    // The roll alone, at once.
    void ShowAniOnlyNumber(bool isFloat);

    // Advances every timeline by `dt` seconds.
    void Step(double dt);

    const std::string& Text() const {
        ENGINE_SLOT(NumberShowRoll, Text);
        return mText;
    }
    const std::vector<Label>& Labels() const {
        ENGINE_SLOT(NumberShowRoll, Labels);
        return mLabels;
    }
    // Whether the number's own timeline (a wait, a delayed call or a roll) runs.
    bool IsAnimating() const {
        ENGINE_SLOT(NumberShowRoll, IsAnimating);
        return mHolder.has_value();
    }
    // Called with every text written, for the widget that shows it.
    void SetWriter(std::function<void(const std::string&)> writer) {
        ENGINE_SLOT(NumberShowRoll, SetWriter, writer);
        mWriter = std::move(writer);
    }

    Color mPositiveCol_{0, 1, 0, 1};
    Color mNegativeCol_{1, 0, 0, 1};

private:
    // What runs on the number's single holder; a new one replaces the old
    // without completing it.
    struct Holder {
        bool delayedCall = false;  // a pending ShowAni(isFloat)
        bool isFloat = false;
        double wait = 0;  // seconds before the roll or the call
        double elapsed = 0;
        Decimal from, to;
    };

    void StartRoll(bool isFloat, double wait);
    void WriteRolled(const Holder& h, float v);
    void WriteFinal(bool isFloat);
    void Write(std::string text);

    Decimal mFromNum_;
    Decimal mToNum_;
    std::string mText;
    std::vector<Label> mLabels;
    std::optional<Holder> mHolder;
    std::function<void(const std::string&)> mWriter;
};

}  // namespace poke
