#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/content/update/ILoadingScreen.h"
#include "client/content/update/StaticErrorType.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// The prompt of the start-up update: network error, store update or damaged
// download, each with a quit button and an action button. Lives for the run,
// hidden until shown.
class globalTipsNode : public engine::Component {
public:
    static globalTipsNode& Create(std::unique_ptr<ITipsPrompt> prompt);
    static globalTipsNode* Instance();

    explicit globalTipsNode(std::unique_ptr<ITipsPrompt> prompt);

    // Shows the download-error prompt when the bundle manager finds a
    // bundle file that gives no bundle.
    static void ListenBundleLoads();

    void ShowNetErrorTips();
    void ShowBigVerTips();
    void ShowDownloadResErrorTips();
    void SetTipData(StaticErrorType _netError);

    void OnClickQuit();
    void OnClickReconnect();
    void OnClickUpdate();
    void OnClickRepair();

    // The buttons. Each display replaces the handlers, and a press while the
    // prompt is hidden does nothing, so one press runs its action once.
    void PressQuit();
    void PressAction();

    bool IsShown() const {
        ENGINE_SLOT(globalTipsNode, IsShown);
        return mShown;
    }
    std::optional<StaticErrorType> ShownKind() const {
        ENGINE_SLOT(globalTipsNode, ShownKind);
        return mShown ? std::optional(mKind) : std::nullopt;
    }

    // The store page of the application; the store's host is the setting
    // "content.storeHost".
    static std::string StoreUrl();

    void Awake() override;

private:
    void SetShown(bool shown);

    std::unique_ptr<ITipsPrompt> mPrompt;
    std::function<void()> mQuitHandler;
    std::function<void()> mActionHandler;
    StaticErrorType mKind = StaticErrorType::NetError;
    bool mShown = false;

    static inline engine::Handle<globalTipsNode> sInstance;
};

}  // namespace poke
