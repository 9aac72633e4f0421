#pragma once

namespace poke {

// The red/black table's sample screens: a round played from scripted server
// frames up to the moment each one shows.
enum class RedBlackSample {
    Betting,  // mid-way through the betting time
    Begin,    // the vs opening
    Settle,   // both hands open, the frames lit
    Payout,   // chips flying to the winners' heads
    List,     // the other-players list
};

class RedBlackScenes {
public:
    static void Show(RedBlackSample kind);
    // The live table against the in-process demo server, for looking at.
    static void ShowDemo();
    // The scene still feeds frames or waits for its moment.
    static bool Busy();
};

}  // namespace poke
