#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/table/SystemBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/ui/UITypes.h"

namespace poke {

// The discard: one selected card once per turn, the first pile card after
// the deal, the grey pile cards no meld can use before the draw, the
// discard button's pulse and the first-game guide texts.
class Rummy500DiscardSystem : public SystemBase {
public:
    // What the system reads of the hand fan; the fan installs it. Without it
    // nothing counts as selected and the fan is not laid out again.
    struct HandFan {
        std::function<std::vector<int32_t>()> selected;
        std::function<void()> refresh;
    };
    static void SetHandFan(HandFan fan);

    // The stored setting that ends the first-game guide texts.
    static constexpr const char* kFirstGameKey = "FirstGameTagRummy500";
    static constexpr const char* kShaded = "#ABABABFF";
    static constexpr const char* kLit = "#FFFFFFFF";

    ~Rummy500DiscardSystem() override;

    bool HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) override;
    void RegistMsg() override;
    void UnRegistMsg() override;
    void EndGame() override;

    void DiscardDetection();
    void SetHintTips();
    void DiscardHintDetection();
    void RefDiscardTip();
    void RefCardTips();
    void FirstDiscard();
    // An unparsable colour is white.
    static engine::Color GetColorBy16(const std::string& html);

    bool IsDiscard = false;
    std::vector<int32_t> mSelCard;
    bool mIsTips = false;
    uint64_t _mTipTween = 0;

protected:
    Rummy500DiscardSystem();
    friend class SystemBase;

private:
    std::vector<int32_t> Selected() const;
    void ShowDiscardTip();
    void HideDiscardTip();
    void ShowTip(const std::string& key, bool atPick);
    void HideCardTips();
    void SetPileColor(const std::string& html);
    void ResetPileAndTips();
};

}  // namespace poke
