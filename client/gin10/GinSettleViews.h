#pragma once

namespace poke {

// Registers the gin game result view by its name; the round settlement view
// is added by the end-effect stage through ginJiesuanView::Open.
void RegisterGinSettleViews();

}  // namespace poke
