#pragma once

namespace poke {

// The chat's screenshot scenes, each after a sample role login; failures
// are logged.

// The chat rules warning as a chat button shows it (the agreement forgotten).
void ShowChatWarmSample();
// The world chat in the lobby: twelve lines in three colours, one masked,
// one whose tags show as typed, and the colour choice open.
void ShowGlobalChatSample();
// The chat of a private table on its table tab.
void ShowGlobalChatTableSample();

}  // namespace poke
