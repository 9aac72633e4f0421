#pragma once

namespace poke {

// Names the pool of face-down pile cards the rival-pick flight takes.
class PileCard {};

}  // namespace poke
