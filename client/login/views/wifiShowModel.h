#pragma once

#include <any>
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

#include "client/core/IMsg.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace poke {

// The table's signal icon: one image per quality level (good 0, normal 1,
// bad 2, lost 3), the current one shown, the lost one blinking. It follows
// the quality messages of the bus from `Build` to `End`.
class wifiShowModel : public IMsg {
public:
    static constexpr int kLevels = 4;
    static constexpr const char* kTemplate = "wifi";
    static constexpr float kScale = 0.7f;
    static constexpr double kBlinkSeconds = 0.2;

    ~wifiShowModel() override;

    void Build(engine::GameObject* parent, glm::vec2 position);
    void CreateWifiOb(engine::GameObject* parent, glm::vec2 position);
    bool HandleMsg(int32_t sender, eMsg ms, const std::any& extra) override;
    // Hides every level's image; false when the icon is gone.
    bool HideAll();
    void End();

    // Level `i`'s image, or none.
    engine::Image* Quality(int i) const;
    engine::GameObject* Root() const;

private:
    std::array<engine::Handle<engine::Image>, kLevels> mQuality;
    engine::Handle<engine::GameObject> mRoot;
    bool mListening = false;
};

}  // namespace poke
