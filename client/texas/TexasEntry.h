#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "client/lobby/GameEntryBase.h"
#include "client/table/SystemBase.h"

namespace poke {

// The makers of the hold'em systems that come with their own modules, in
// the order the table builds them after the protocol system. An unset maker
// makes nothing and the table runs without that system.
struct TexasSystemMakers {
    using Maker = std::function<std::unique_ptr<ISystem>()>;

    Maker buttons;    // table buttons
    Maker stages;     // stage system
    Maker players;    // heads
    Maker betBar;     // action bar
    Maker popShow;    // chat bubbles
    Maker emoji;      // emoji
    Maker ratio;      // odds display
    Maker selfType;   // own hand type
    Maker autoBuyIn;  // auto buy-in display

    static void Set(TexasSystemMakers makers);
    static const TexasSystemMakers& Get();
};

// The entry of a hold'em table: each hand, switch and reconnect enters a
// new one. GetCreator builds the hand's data under key 13 and its systems,
// then asks for stage 0; the table it replaces is freed at the frame's end.
// Main thread.
class TexasEntry : public enter::GameEntryBase {
public:
    static constexpr int32_t kTableMusic = 62;
    static constexpr float kMusicFade = 2.f;

    // Builds the table; no view creator.
    std::shared_ptr<IGameViewCreator> GetCreator() override;
    // None: the stage system presents the stages.
    std::shared_ptr<IGameStageMgr> GetState() override;
    // The table's music; 0.
    int32_t Enter() override;
};

}  // namespace poke
