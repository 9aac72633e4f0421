/*
 * Offers the timers to Lua scripts by wrapping a script function as a C++ action and passing ids
 * as signed integers. Errors in a script's action are turned into exceptions, so TimerNew::Fire
 * handles them in its guarded loop.
 */
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "client/core/TimerNew.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaResult.h"
#include "engine/lua/LuaState.h"

namespace poke {

void TimerNew::OpenLuaLibrary(engine::LuaState& state) {
    engine::LuaRef lib = state.Library("TimerNew");
    state.SetFunction(lib, "AddTimer",
                      [](float mDelay, engine::LuaRef ac, std::optional<int32_t> repeat) -> engine::LuaResult<int64_t> {
                          // Without a function the action stays empty; such a timer is still
                          // stored and gets an id, and Fire drops it without a call when it is
                          // due.
                          if (ac.IsValid() && !ac.IsFunction())
                              return engine::LuaError{"AddTimer: a function or nil expected", {}};
                          std::function<void()> action;
                          if (ac.IsFunction()) {
                              // Copies of the action, such as the one Fire makes, share this one
                              // reference to the Lua function.
                              auto fn = std::make_shared<engine::LuaRef>(std::move(ac));
                              // A failing script ends the frame's firing like any action that throws.
                              action = [fn] {
                                  auto done = fn->CallAt<void>("TimerNew action");
                                  // The call reports failure as a value, which Fire would not
                                  // notice, so it is rethrown here.
                                  if (!done) throw std::runtime_error(done.error().message);
                              };
                          }
                          return static_cast<int64_t>(AddTimer(mDelay, std::move(action), repeat.value_or(0)));
                      });
    // Lua has no reference arguments: the caller's variable takes the result.
    state.SetFunction(lib, "RemoveTimer", [](int64_t id) {
        // The id -1 converts to kNoTimer, so RemoveTimer returns at once. The id 7 cancels timer
        // 7, and the result is -1 in both cases.
        auto held = static_cast<uint64_t>(id);
        RemoveTimer(held);
        return static_cast<int64_t>(held);
    });
    state.SetFunction(lib, "ClearAll", [] { ClearAll(); });
}

}  // namespace poke
