#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/patch/PatchSlot.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// The head of a lobby screen: money, level, name and picture.
struct LobbyHeadParts {
    engine::Text* coin = nullptr;
    engine::Text* gem = nullptr;
    engine::Text* level = nullptr;
    engine::Text* name = nullptr;  // optional
    engine::GameObject* head = nullptr;
};

// What both lobby screens do alike. Main thread.
class LobbyViewCommon {
public:
    enum class GemForm { Money, Plain };
    static constexpr int kButtonSound = 2;

    // The head from the session's role login reply; unchanged without one.
    static void ShowHeadInfo(const LobbyHeadParts& parts, GemForm gemForm);
    // An amount in thousandths as "12.345": three fraction digits, always.
    static std::string ThreeDecimals(int64_t thousandths);
    // The mails that light the mail red point: every mail except a gift
    // from a sender who is no longer a friend.
    static int32_t GetMailRedPointNum();
    static bool IsRedPoint_RankAdvanceReward();
    // The player's own profile, when the profile view may be asked.
    static void OpenOwnProfile();
    // Seconds as h:mm:ss with at least two digits a part ("01:02:05", "100:00:00").
    static std::string Clock(int64_t seconds);
    // Fades the group to `alpha` over `seconds`, killing `running` first.
    static engine::TweenBase Fade(engine::CanvasGroup* group, engine::TweenBase running, float alpha, double seconds);
    // A button wrapper on `node` with the lobby's click sound, running `click`.
    static std::shared_ptr<class ButtonWarp> Bind(engine::GameObject* node, std::function<void()> click);
    // The group of `node`, added when it has none.
    static engine::CanvasGroup* GroupOf(engine::GameObject* node);
};

}  // namespace poke
