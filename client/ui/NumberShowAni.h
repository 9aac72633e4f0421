#pragma once

#include <cstdint>
#include <string>

#include "client/ui/NumberShow.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UITypes.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// Sits on a text widget and animates a change of the amount it shows: a
// copy of the widget floats the signed difference upwards in green or red,
// and the number rolls from the shown value to the target. Both values are
// exact amounts; the `isFloat` of each call picks the money display over the
// whole-number one. The animations run on the single-animation holders of
// the number and of the copy. Main thread only.
class NumberShowAni : public engine::Component {
public:
    static constexpr float kLabelRise = 30.f;
    static constexpr double kLabelMoveTime = 0.6;
    static constexpr double kRollWait = 0.6;
    static constexpr double kRollTime = 0.3;

    // The object's component, added when it has none; nullptr (logged) for
    // no object.
    static NumberShowAni* Get(engine::GameObject* ob);
    // Lets screen templates set the label colours ("mPositiveCol_",
    // "mNegativeCol_") of a "NumberShowAni" component.
    static void RegisterTemplateType();

    // Shown value and target at once: whole numbers with "M"/"B" and no "K",
    // money without the currency sign.
    void InitFromNum(int32_t num);
    void InitFromNum(Decimal num);
    void SetToNum(int32_t num);
    void SetToNum(Decimal num);
    // The target becomes the shown value plus `subNum`, never below 0.
    void SetCurrentAddNum(int32_t subNum);
    void SetCurrentAddNum(Decimal subNum);
    Decimal GetToNum() const {
        ENGINE_SLOT(NumberShowAni, GetToNum);
        return mToNum_;
    }
    Decimal GetFromNum() const {
        ENGINE_SLOT(NumberShowAni, GetFromNum);
        return mFromNum_;
    }

    // The difference label, then after a wait the roll; the target becomes
    // the shown value at once. Nothing when they are equal. Always 0.
    float ShowAni(bool isFloat);
    // ShowAni(isFloat) after `time` seconds, with the values held then.
    void ShowAni(float time, bool isFloat);
    // The roll alone, at once.
    void ShowAniOnlyNumber(bool isFloat);

    // Truncated toward zero to two decimals.
    static float Keep2(float value);

    // The label copy of the last ShowAni, null once it is gone.
    engine::Text* CopyText() const {
        ENGINE_SLOT(NumberShowAni, CopyText);
        return mCopyText_.Get();
    }

    engine::Color mPositiveCol_{0.f, 1.f, 0.f, 1.f};
    engine::Color mNegativeCol_{1.f, 0.f, 0.f, 1.f};

    void Awake() override;

private:
    engine::Text* NowText();
    void ShowLabel();
    void StartRoll(bool isFloat, double wait);
    void WriteRolled(Decimal from, Decimal to, float v, bool isFloat);
    void WriteFinal(bool isFloat);
    void Write(const std::string& text);

    engine::Handle<engine::Text> mCopyText_;
    Decimal mFromNum_;
    Decimal mToNum_;
    engine::Handle<engine::Text> mNowText_;
};

}  // namespace poke
