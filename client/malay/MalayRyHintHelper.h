#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/malay/MalayRyResults.h"
#include "client/malay/MalayRyTableItem.h"
#include "game.pb.h"

namespace poke {

// Candidates in order of first appearance, by unique key.
using MalayRyKeyedItems = std::vector<std::pair<std::string, MalayRyItemPtr>>;

// What the hints reach of the parts beside them: the own play (the table
// data's StickCards) and the point tipper of the heads. Set by the table's
// entry; unset, nothing is played or tipped.
struct MalayRyHintHooks {
    std::function<void(const MalayRyItemPtr&)> stickCards;
    std::function<void(const MalayRyKeyedItems&)> freshHandCardsTips;
};

// The hint state of one search: the candidates grouped into hints (each hint
// puts the same hand cards down at different places), stepped through by the
// hint button.
class MalayRyHintHelper {
public:
    using Hint = std::vector<MalayRyItemPtr>;

    virtual ~MalayRyHintHelper() = default;

    static void SetHooks(MalayRyHintHooks hooks);
    static const MalayRyHintHooks& Hooks();

    // Runs the play search over the shown hand; true when a hint exists.
    bool InitData(bool isMyFirstTurn);
    // Builds the hints from a search result (what InitData runs on).
    bool InitFromResults(const MalayRyResults& results);
    void DoPossible();
    // The hinted play at `groupIndex` with every joker arrangement found;
    // none without a shown hint or a candidate there.
    const std::vector<MalayRyItemPtr>* GetJokerSelPossibles(int32_t groupIndex) const;
    // Play key -> candidates, in order of first appearance.
    std::vector<std::pair<std::string, Hint>> ScreenPossibleResult(const MalayRyKeyedItems& unique) const;
    virtual void Fresh(const Hint& hint);

    std::vector<Hint> _possibles;
    std::map<std::string, std::vector<MalayRyItemPtr>> _uniqDic;
    int32_t _curIndex = -1;
    Hint _curTabItems;
};

// The own turn: a hint selects its hand cards and marks its target groups.
class SelfTurnHintHelper : public MalayRyHintHelper {
public:
    void Fresh(const Hint& hint) override;
};

// Another player's turn: a hint only selects hand cards.
class NoSelfTurnHintHelper : public MalayRyHintHelper {
public:
    void Fresh(const Hint& hint) override;
};

// What a click on a marked table group does.
class ICalcPossible {
public:
    virtual ~ICalcPossible() = default;
    virtual void Calc(int32_t groupIndex) = 0;
};

// Plays the selected cards there (the play checker's candidates).
class MalayRyClickCalcMidder : public ICalcPossible {
public:
    void Calc(int32_t groupIndex) override;
};

// Plays the hint shown there.
class MalayRyHintCalcMidder : public ICalcPossible {
public:
    void Calc(int32_t groupIndex) override;
};

// Tells when a new lap of turns begins (the first player in seat order still
// in the round has played) and when the marks of who added what may show.
class MalayRyRoundEndMidder {
public:
    explicit MalayRyRoundEndMidder(std::vector<std::string> roleIds);

    // Out and Fold leave the lap; Faild changes nothing.
    void Fresh(const std::string& roleId, game::S2CFold_FoldStatus status);
    bool Check(const std::string& roleId) const;
    void NewCardsAniBegin();
    void NewCardsAniEnd();
    bool CanShow() const;

    std::vector<std::string> _roleLst;
    bool _finish = true;
};

}  // namespace poke
