#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/Engine.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace poke {

struct GuideLocalData;

// Plays the 13-card, the gin or the Rummy 500 tutorial as a person would,
// from the main lobby's tile of that game back to the lobby: the tile, the
// offer's start button, then for each step the press or drag it asks for,
// through the event system's pointer input, each once its target takes the
// pointer. At most one press or drag a frame; a press or drag whose step
// stays up past the table's pile debounce goes again (a 13-card or gin
// group's card presses do not; a Rummy 500 group's card goes again when the
// fan's guide did not take it, and waits for a card still flying into the
// hand). The table, the tutorial server and the overlay do the rest on the
// engine's frames. Main thread.
class TutorialWalk {
public:
    enum class Phase { Lobby, Offer, Steps, Leaving, Done };
    // The tutorial's game: what differs between the walks is only how the
    // game is entered; the steps are driven alike.
    enum class Game { Rummy13, Gin10, Rummy500 };

    // `holdAtKind`: the walk holds, doing nothing more, once the first step
    // of that step kind shows (none: it plays to the end).
    explicit TutorialWalk(std::optional<int32_t> holdAtKind = std::nullopt, Game game = Game::Rummy13);
    ~TutorialWalk();
    TutorialWalk(const TutorialWalk&) = delete;
    TutorialWalk& operator=(const TutorialWalk&) = delete;

    // Holds also once a step this accepts shows (a step of a kind that comes
    // more than once, as the gin/knock button's click).
    void HoldAt(std::function<bool(const GuideLocalData&)> step) { mHoldAt = std::move(step); }

    // One frame's part; true when it pressed or dragged something.
    bool Tick();
    // Ticks from the engine's frames (before the UI's), until destroyed.
    void RunOnFrames();

    Phase phase() const { return mPhase; }
    bool Holding() const { return mHolding; }
    bool Done() const { return mPhase == Phase::Done; }
    // What the walk waits for now, to name where a walk got stuck.
    const std::string& Waiting() const { return mWaiting; }

    // Presses the game's entry of the open lobby (the main lobby's tile, else
    // for 13-card the real-money lobby's button); false when it takes no pointer.
    static bool PressGameTile(Game game = Game::Rummy13);
    // A press where a person's tap reaches `target`; false when nothing of it does.
    static bool Press(engine::GameObject* target);
    // A finger drawn across `area` at its middle height, from `fromX` to `toX`
    // of its width (0 to 1 from its left), as a person scrolls a list.
    static bool Swipe(engine::GameObject* area, float fromX, float toX);
    // Takes `card` where the pointer reaches it and lets it go over `onto`,
    // at the point (fx, fy) of its rectangle (0 to 1 from its lower-left).
    static bool Drag(engine::GameObject* card, engine::GameObject* onto, float fx = 0.5f, float fy = 0.5f);

private:
    bool TickSteps();

    std::optional<int32_t> mHoldAtKind;
    Game mGame;
    std::function<bool(const GuideLocalData&)> mHoldAt;
    Phase mPhase = Phase::Lobby;
    bool mHolding = false;
    bool mTilePressed = false;
    bool mStartPressed = false;
    // The step last acted on, and how many of its cards were pressed.
    int32_t mActedIndex = -1;
    size_t mPressedCards = 0;
    // When the step's last press or drag went (real seconds).
    double mActedAt = 0.0;
    std::string mWaiting;
    std::optional<engine::Engine::HookId> mHook;
};

}  // namespace poke
