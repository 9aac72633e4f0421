#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/Result.h"

namespace engine {
class GameObject;
class Renderer;
}  // namespace engine

namespace poke {

// `cardroom --drive FILE`: a line-based script that steps the running client,
// one step at most per frame, and ends the run with a status. Waits count
// frames, never the wall clock. A step that fails prints which step, what it
// waited for and what the screen held (open views, visible texts) and the run
// exits with 1. The script language is in README.md.
class Driver {
public:
    enum class Kind {
        WaitView, WaitClosed, WaitLog, WaitFrames, WaitHand, WaitTurn, WaitBetting, WaitMusic, Open, Press, Drag, Type, Hold, Drop, CheckText, Screenshot, Mark, ReportCounts, ReportMemory, FixedClock, Quit
    };
    struct Step {
        int line = 0;
        std::string text;               // the line as written, for reports
        Kind kind = Kind::Quit;
        std::vector<std::string> args;  // names, paths, texts, the file, the status
        long frames = 0;                // the time-out (or the count of `wait frames`)
    };

    // Frames a waiting step allows unless it says "within N".
    static constexpr long kDefaultWithin = 300;

    static engine::Result<std::vector<Step>> Parse(const std::string& text);
    static engine::Result<std::unique_ptr<Driver>> Load(const std::string& path);

    explicit Driver(std::vector<Step> steps);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the script from the next frame on; quits the engine at its end.
    void Start(engine::Renderer& renderer);
    // 0 after `quit` or the last step, the status `quit` names, 1 after a failure.
    int ExitCode() const;
    bool Finished() const;

    // What the screen holds now: the open views, and each visible text with
    // the path of its object (a private text as its length, never itself).
    static std::vector<std::string> OpenViews();
    static std::vector<std::pair<std::string, std::string>> VisibleTexts();
    // Where a person's tap reaches `go` (its centre, else the first uncovered
    // point of a grid over it), and a point of its rectangle ((fx, fy) from
    // its lower-left (0, 0) to its upper-right (1, 1)), in screen pixels.
    static std::optional<glm::vec2> ReachablePointOf(engine::GameObject* go);
    static std::optional<glm::vec2> ScreenPointOf(engine::GameObject* go, float fx = 0.5f, float fy = 0.5f);

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace poke
