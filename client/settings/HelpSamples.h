#pragma once

namespace poke {

// Sample openings of the help, rating and notice screens for the screenshot
// scenes (after a sample role login); a failure is logged.

// The help window on its rules page, as the lobby's help button opens it.
void ShowHelpSample();
// The rating pop-up with three stars chosen.
void ShowFeedbackSample();
// The maintenance notice of a refused login, its announcement cached.
void ShowNotifySample();
// The lobby notice with its address and hash tag.
void ShowLobbyNoticeSample();

}  // namespace poke
