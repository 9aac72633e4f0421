#pragma once

namespace poke {

// Key type of the table's pool of left-side pop bubbles.
class LeftCommPop {};

}  // namespace poke
