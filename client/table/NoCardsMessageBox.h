#pragma once

#include "client/ui/messagebox_model.h"
#include "engine/scene/Handle.h"

namespace engine {
class Text;
}

namespace poke {

// The "finish" box shown when the closed pile runs out: it says the deal ends
// without cards, counts down 3, 2, 1, 0 a second apart and closes itself; the
// player may close it earlier. It lies under the top view's other overlays.
// One at a time. Main thread.
class NoCardsMessageBox : public messagebox_model {
public:
    static constexpr const char* kRootName = "nocardms";
    static constexpr const char* kTimeTemplate = "timewithdes";
    static constexpr int kCloseSound = 40;
    static constexpr int kCountFrom = 3;

    // The open box, else a new one; nullptr without a top view or template.
    static NoCardsMessageBox* Instance();
    // The open box, without making one.
    static NoCardsMessageBox* Current();
    static NoCardsMessageBox* CreateInstance();

    void Awake() override;
    // Fills and pops the box in and (re)starts the countdown.
    void Show();
    void BeginTimeDown();
    // Fades out, then destroys the box with its root; no longer the
    // instance from this call on.
    void Close();

    engine::Text* mTimeTxt = nullptr;
    engine::Text* mDesTxt = nullptr;

private:
    bool mClosing_ = false;
    static inline engine::Handle<NoCardsMessageBox> mInstance_;
};

}  // namespace poke
