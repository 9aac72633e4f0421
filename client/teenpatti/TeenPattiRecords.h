#pragma once

#include <functional>
#include <string>

namespace poke {

// The records of the refresh queues: plain holders made whole by their
// constructors; the queues own them until a refresher takes them.

// A chip flight to the desk; `mEvent` (may be empty) runs when it lands.
class AddBetsData {
public:
    AddBetsData(std::string roleId, int32_t bets, std::function<void()> event);

    std::string mRoleId;
    int32_t mBets = 0;
    std::function<void()> mEvent;
};

// A seat's cards turned face up, and with `mBack` down again afterwards.
class HandCardsAniData {
public:
    HandCardsAniData(std::string id, std::function<void()> event, bool back);

    std::string mId;
    std::function<void()> mEvent;
    bool mBack = false;
};

// A seat's hand state to redraw (blind, seen, packed, shown).
class HandCardsStateData {
public:
    HandCardsStateData(std::string id, std::function<void()> event);

    std::string mId;
    std::function<void()> mEvent;
};

// What runs once the forced-result banner has been shown.
class SettleEvent {
public:
    explicit SettleEvent(std::function<void()> callback);

    std::function<void()> _callback;
};

// A seat whose card views go (a player left the table).
class SingleCardsGrpData {
public:
    SingleCardsGrpData(std::string roleId, bool isRemove);

    std::string roleId;
    bool isRemove = false;
};

// A side-show request: who asks and who is asked.
class ThanCardBrandData {
public:
    ThanCardBrandData(std::string launchRoleId, std::string passivityRoleid);

    std::string mLaunchRoleId;
    std::string mPassivityRoleid;
};

}  // namespace poke
