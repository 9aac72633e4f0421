#pragma once

namespace poke {

// Bridges TweenEx to Lua as "poke.TweenEx", a component scripts add by that
// name; every builder and setting returns the component so calls chain.
// Once per process, before a script touches one.
void DeclareTweenExLua();

}  // namespace poke
