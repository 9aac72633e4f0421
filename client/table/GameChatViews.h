#pragma once

namespace poke {

// The table's chat views by template name: "gamechat_view_v1",
// "gamechat_view" and "chat_warm_view".
void RegisterGameChatViews();

}  // namespace poke
