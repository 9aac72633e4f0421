#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/ui/IUIFre.h"
#include "client/teenpatti/TeenPattiTypes.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace poke {

// The winner's hand type: its label under the winner's cards, its jingle and voice.
class TeenPattiCardsTypeFre : public IUIFre {
public:
    // The label key and jingle of a hand type; none for a type outside 0..5.
    struct Label {
        std::string key;
        std::optional<int32_t> jingle;
    };
    static Label Translate(eCardsGroupType type);
    // The voice of hand type `type` for `gender`; none outside 0..5.
    static std::optional<int32_t> VoiceOf(eCardsGroupType type, int32_t gender);

    TeenPattiCardsTypeFre();
    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    std::array<engine::ObjectRef, 5> mResultList;

private:
    void PlaySoundEffect(eCardsGroupType type);
};

// The banner of a hand ended by force; its end lets the settlement go on.
class TeenPattiForceResultFre : public IUIFre {
public:
    static constexpr double kFillTime = 0.5;
    static constexpr double kHoldTime = 2.0;

    TeenPattiForceResultFre();
    void Fresh() override;
    // Cuts the banner short: hidden, and the settlement's continuation skipped.
    void ForceFresh() override;
    void Dispose() override;

    engine::Handle<engine::Image> mTop;
    engine::Handle<engine::Image> mDown;
    engine::Handle<engine::Text> mLabel;
    engine::Sequence mTween;

private:
    void ShowAll(bool shown);
};

// The season rank pop-up, opened 3 s after a rank change.
class TeenPattiRankInfoUpdateFre : public IUIFre {
public:
    static constexpr double kDelay = 3.0;
    static constexpr const char* kViewName = "rankUpdate_view";

    void Fresh() override;
    void ForceFresh() override;
    void Dispose() override;

    uint64_t _tween = 0;
};

}  // namespace poke
