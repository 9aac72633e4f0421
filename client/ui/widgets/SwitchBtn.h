#pragma once

#include <cstdint>
#include <functional>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

// The animated on/off switch of the in-game settings menus; each use is
// reported to the lobby server.
class SwitchBtn : public engine::Component {
public:
    // Sends the click-log point (HallOnclick on the lobby connection); set by
    // the lobby, which sits above this layer. Without one nothing is reported.
    using Reporter = std::function<void(int32_t onclickType)>;
    static void SetReporter(Reporter reporter) {
        ENGINE_SLOT_STATIC(SwitchBtn, SetReporter, reporter);
        sReporter = std::move(reporter);
    }

    engine::Handle<engine::RectTransform> mRoot;
    engine::Handle<engine::Image> mTopImg;
    static constexpr float mXLeft_ = -25.f;
    static constexpr float mXRight_ = 24.f;

    void Init(std::function<bool()> get, std::function<void(bool)> set, int32_t type, int touchSound);
    void FindChild();

    void OnDestroy() override;

private:
    void Use();
    void Slide(float x);

    std::function<bool()> mGet_;
    std::function<void(bool)> mSet_;
    int32_t mType_ = 0;
    uint64_t mSlide_ = 0;
    static inline Reporter sReporter;
};

}  // namespace poke
