#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/core/IMsg.h"
#include "client/login/views/WebViewFunction.h"
#include "client/ui/UIBase.h"
#include "engine/patch/PatchSlot.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace poke {

// The in-client web page: the payment page of a deposit, or an outside page such as the IFSC lookup.
// Whoever opens it sets the page first. It closes on its back button, when a deposit is credited, when the
// page fails or asks to close, and when a page starts on an address that is not https.
class doky_view : public UIBase, public IMsg {
public:
    static constexpr const char* kName = "doky_view";
    static constexpr const char* kDefaultTitleKey = "EMOJI_popup_1";
    static constexpr double kShowDelay = 0.05;
    static constexpr int kButtonSound = 2;

    // Unset shows the default title; an empty text shows none.
    static std::optional<std::string> title;
    static std::string url;
    // The back button walks back through the pages instead of closing.
    static bool IsRunBack;

    ~doky_view() override;

    void OnCreate() override;
    void OnRelease() override;
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;

    // The close action of the page: closes the view by name, once.
    void ClosePage();
    // A page that starts on an address other than https (a link followed inside) ends the view.
    void PageStarted(const std::string& address);

    std::unique_ptr<WebViewFunction> mWeb_;
    engine::Sequence mTween_;
    engine::GameObject* Back_tr = nullptr;
    engine::RectTransform* Size_tr = nullptr;
    engine::GameObject* mWebTemplate = nullptr;
    engine::Text* title_txt = nullptr;

private:
    bool mSubscribed = false;
    bool mClosing = false;
};

}  // namespace poke
