#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace poke {

class malayRy_view;

// The online-reward window of the Malay table (Ol_rewards_win_tr): shown, it
// writes the progress into the view's reward label and lets the reward box
// pulse when a reward can be claimed. The figures come from the button
// hosts; this client has no reward reply to wait for.
class OnlineRewardMalayRy : public engine::Component {
public:
    void Init(malayRy_view* view);
    void Show();
    void Hide();

    engine::Handle<malayRy_view> mView;
};

}  // namespace poke
