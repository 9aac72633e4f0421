#pragma once

#include <string>

#include "client/content/update/ResUpdateStage.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// What the loading screen's widgets show; the view authored with the UI
// implements it, tests record it.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    // Bar value 0 to 1 and the percentage label.
    virtual void ShowProgress(float barValue, const std::string& label) = 0;
    virtual void ShowStage(ResUpdateStage stage) = 0;
    virtual void ShowTips(const std::string& text) = 0;
    // The effect animation's next sprite; frames are counted by the view.
    virtual int EffectFrameCount() const = 0;
    virtual void ShowEffectFrame(int index) = 0;
    // The card pictures' pulsing scale.
    virtual int CardCount() const = 0;
    virtual void SetCardScale(int index, float scale) = 0;
    // Takes the screen's widgets away for good (the login screen replaces it).
    virtual void Remove() {
        ENGINE_SLOT(ILoadingScreen, Remove);
    }
};

// What the update prompt's widgets show. Its quit and action buttons call
// globalTipsNode::PressQuit and globalTipsNode::PressAction.
class ITipsPrompt {
public:
    virtual ~ITipsPrompt() = default;
    virtual void ShowTexts(const std::string& title, const std::string& content, const std::string& actionLabel) = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace poke
