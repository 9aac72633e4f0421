#pragma once

namespace poke {

// The layer of a view; the value is also the base of the layer's sort orders.
enum class ViewType : int {
    Normal = 10,
    Pop = 10000,
    Notice = 15000,
    Top = 20000,
};

enum class eStackUIEvent : int {
    eHide = 0,
    eCreate = 1,
};

}  // namespace poke
