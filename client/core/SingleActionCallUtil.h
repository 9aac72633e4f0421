/*
 * Registers actions under a name and a position so that a group of them runs once between them.
 * Each action is wrapped in a closure that tests a shared TranseData flag before running and sets
 * it afterwards. DoAction looks an entry up and calls it; a spent wrapper stays in the registry
 * and does nothing. One class serves integer positions, the other string positions.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/SingleActionCalls.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Shared by run-once wrappers: whichever fires first runs the action, all
// later firings do nothing.
struct TranseData {
    // Nothing here sets it back, so a new round needs a new TranseData.
    bool isDown = false;
};

namespace detail {

// The closure shares ownership of data, so the flag lives as long as a wrapper does. Data must not
// be null, because firing reads it unchecked.
template <typename Pos>
std::function<void()> RunOnce(const std::shared_ptr<TranseData>& data, std::function<void()> action) {
    return [data, action = std::move(action)] {
        if (data->isDown) return;
        // An empty action still uses up the flag, and so disables the other wrappers that share
        // it.
        if (action) action();
        // Set only after the action returns: one that throws leaves it clear.
        data->isDown = true;
    };
}

}  // namespace detail

class SingleActionCallUtil {
public:
    using TranseData = poke::TranseData;

    // Runs the action of (name, pos) when there is one; the entry stays.
    static void DoAction(SingleActionCalls& ac, int32_t name, int32_t pos) {
        ENGINE_SLOT_STATIC(SingleActionCallUtil, DoAction, ac, name, pos);
        // The local copy keeps the callable independent of the registry entry while it runs.
        auto action = ac.GetAction(name, pos);
        if (action) action();
    }

    static void AddSingleDownAction(SingleActionCalls& ac, const std::vector<int32_t>& names, int32_t pos,
                                    const std::shared_ptr<TranseData>& data, std::function<void()> action) {
        ENGINE_SLOT_STATIC_OVERLOAD(SingleActionCallUtil, AddSingleDownAction, "(SingleActionCalls,vector<int32_t>,int32_t,shared_ptr<TranseData>,function<void()>)", ac, names, pos, data, action);
        // One wrapper goes under each name. With names {1, 2, 3}, once the action has run through
        // 2, firing 1 or 3 does nothing. An empty list registers nothing.
        auto wrapper = detail::RunOnce<int32_t>(data, std::move(action));
        for (int32_t name : names) ac.AddAction(name, pos, wrapper);
    }

    static void AddSingleDownAction(SingleActionCalls& ac, int32_t name, int32_t pos,
                                    const std::shared_ptr<TranseData>& data, std::function<void()> action) {
        ENGINE_SLOT_STATIC_OVERLOAD(SingleActionCallUtil, AddSingleDownAction, "(SingleActionCalls,int32_t,int32_t,shared_ptr<TranseData>,function<void()>)", ac, name, pos, data, action);
        // Calls that pass the same data form one group even with different actions: if X under
        // name 1 and Y under name 2 share it and X has run, Y will not.
        ac.AddAction(name, pos, detail::RunOnce<int32_t>(data, std::move(action)));
    }
};

// The counterpart for registries whose position is a string; the flag works the same way.
class SingleActionCallsKeyStrUtil {
public:
    using TranseData = poke::TranseData;

    static void DoAction(SingleActionCallsKeyStr& ac, int32_t name, const std::string& pos) {
        ENGINE_SLOT_STATIC(SingleActionCallsKeyStrUtil, DoAction, ac, name, pos);
        auto action = ac.GetAction(name, pos);
        if (action) action();
    }

    static void AddSingleDownAction(SingleActionCallsKeyStr& ac, const std::vector<int32_t>& names,
                                    const std::string& pos, const std::shared_ptr<TranseData>& data,
                                    std::function<void()> action) {
        ENGINE_SLOT_STATIC_OVERLOAD(SingleActionCallsKeyStrUtil, AddSingleDownAction, "(SingleActionCallsKeyStr,vector<int32_t>,string,shared_ptr<TranseData>,function<void()>)", ac, names, pos, data, action);
        auto wrapper = detail::RunOnce<std::string>(data, std::move(action));
        for (int32_t name : names) ac.AddAction(name, pos, wrapper);
    }

    // The one-occasion form registers into an integer-slot registry.
    static void AddSingleDownAction(SingleActionCalls& ac, int32_t name, int32_t pos,
                                    const std::shared_ptr<TranseData>& data, std::function<void()> action) {
        ENGINE_SLOT_STATIC_OVERLOAD(SingleActionCallsKeyStrUtil, AddSingleDownAction, "(SingleActionCalls,int32_t,int32_t,shared_ptr<TranseData>,function<void()>)", ac, name, pos, data, action);
        // This entry lands in the integer registry, so it is fired through
        // SingleActionCallUtil::DoAction.
        ac.AddAction(name, pos, detail::RunOnce<int32_t>(data, std::move(action)));
    }
};

}  // namespace poke
