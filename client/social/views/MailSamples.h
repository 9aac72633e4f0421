#pragma once

namespace poke {

// The share window as the friends window's add button opens it (for the
// screenshot scenes, after a sample role login); a failure is logged.
void ShowShareSample();
// The mail box with six kinds of mail (a friend's gift, a level-up, an
// invitation, an operator's message, a tournament prize, a season reward),
// one of them just collected, and the badge.
void ShowMailSample();
// The details of a mail carrying gold and gems, over that mail box.
void ShowMailDetailSample();

}  // namespace poke
