#include "client/store/views/doky_view.h"

namespace poke {

std::optional<std::string> doky_view::title;
std::string doky_view::url;
bool doky_view::IsRunBack = false;

}  // namespace poke
