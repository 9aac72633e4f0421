/*
 * Turns the play search's candidates into hints to step through, and carries out a click on a
 * table group. Candidates are folded twice: those sharing a unique key are arrangements of one
 * play, and plays that add the same cards to different groups form one hint. DoPossible moves to
 * the next hint and shows it through the virtual Fresh; until then the hint strategy finds nothing
 * to play. Both click strategies send a single arrangement to the stickCards hook and several to
 * the joker choice. A separate lap tracker keeps the round's remaining players in order.
 */
#include "client/malay/MalayRyHintHelper.h"

#include <algorithm>
#include <memory>
#include <set>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRummyCalcator.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/MalayRySupposeMachine.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

MalayRyHintHooks& HookStore() {
    static MalayRyHintHooks hooks;
    return hooks;
}

// Without a stickCards hook the play is silently dropped.
void Stick(const MalayRyItemPtr& item) {
    if (const auto& stick = HookStore().stickCards) stick(item);
}

// The key travels inside a std::any, so a receiver has to cast it back to exactly eMalayRyUI.
void PostUi(eMalayRyUI key) { MsgMgr::Instance().SendMsg(0, eMsg::eFreshUI, std::any(key)); }

// Several arrangements of one play: the joker choice lets the player pick.
void OfferJokerChoice(const std::vector<MalayRyItemPtr>& list, int32_t groupIndex) {
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table) return;
    for (const MalayRyItemPtr& item : list) {
        if (!item) continue;
        // The choice is for one group, so an arrangement meant for another place is logged and
        // left out while the rest are still offered.
        if (item->GetGroupIndex() != groupIndex) {
            CustomDebug::LogError("the _index not equals to group index");
            continue;
        }
        table->mUiData.AddJokerSelTableDatas(item);
    }
    PostUi(eMalayRyUI::eJokerSelect);
}

}  // namespace

void MalayRyHintHelper::SetHooks(MalayRyHintHooks hooks) {
    ENGINE_SLOT_STATIC(MalayRyHintHelper, SetHooks, hooks);
    HookStore() = std::move(hooks);
}

const MalayRyHintHooks& MalayRyHintHelper::Hooks() {
    ENGINE_SLOT_STATIC(MalayRyHintHelper, Hooks);
    return HookStore();
}

// The bool is the hint count being non-zero; nothing is shown yet, as that waits for DoPossible.
bool MalayRyHintHelper::InitData(bool isMyFirstTurn) {
    ENGINE_SLOT(MalayRyHintHelper, InitData, isMyFirstTurn);
    MalayRySupposeMachine& search = MalayRySupposeMachine::Instance();
    search.PossibleCalc(isMyFirstTurn);
    return InitFromResults(search.mSupposeResults());
}

bool MalayRyHintHelper::InitFromResults(const MalayRyResults& results) {
    ENGINE_SLOT(MalayRyHintHelper, InitFromResults, results);
    // Back to "no hint shown": -1 makes the next DoPossible land on index 0, and the empty
    // _curTabItems makes GetJokerSelPossibles return none. Pointers it handed out earlier die with
    // _uniqDic here.
    _curIndex = -1;
    _curTabItems.clear();
    _uniqDic.clear();
    _possibles.clear();
    MalayRyKeyedItems unique;
    for (const auto& [index, list] : results.Entries())
        for (const MalayRyItemPtr& item : list) {
            if (!item) continue;
            const std::string& key = item->GetUniqueKey();
            auto& same = _uniqDic[key];
            // An empty bucket means the key is new, so its first item stands for all arrangements.
            // The separate list is needed because the map sorts by key and would lose the order of
            // appearance.
            if (same.empty()) unique.emplace_back(key, item);
            same.push_back(item);
        }
    for (auto& [key, hint] : ScreenPossibleResult(unique)) _possibles.push_back(std::move(hint));
    // Called even when nothing was found, so the receiver has to cope with an empty list.
    if (const auto& tips = HookStore().freshHandCardsTips) tips(unique);
    return !_possibles.empty();
}

// Items must be non-null, which InitFromResults ensures. A candidate that extends an existing
// group is keyed by the cards it adds, another by its own key. Example: groups 3-4-5 and 6-6-6 on
// the table, candidates 3-4-5-6 and 6-6-6-6; both add one 6, so both get the key of a lone 6 and
// become one hint with two targets.
std::vector<std::pair<std::string, MalayRyHintHelper::Hint>> MalayRyHintHelper::ScreenPossibleResult(
    const MalayRyKeyedItems& unique) const {
    ENGINE_SLOT(MalayRyHintHelper, ScreenPossibleResult, unique);
    std::vector<std::pair<std::string, Hint>> out;
    MalayRyData* table = MalayRyDataUtil::mData();
    for (const auto& [key, item] : unique) {
        std::string playKey = key;
        const MalayRyItemPtr* group = nullptr;
        if (table) {
            const auto& groups = table->mTable.GetExistedGroups();
            if (auto it = groups.find(item->GetGroupIndex()); it != groups.end() && it->second) group = &it->second;
        }
        if (group) {
            // The cards the candidate adds to the group.
            std::multiset<int32_t> held;
            for (int32_t v : (*group)->Cards()) held.insert(MalayRyCardValue::Plain(v));
            std::vector<int32_t> added;
            // Each match uses up one held card, which is why held is a multiset: with one 6 in the
            // group and two in the candidate, the second 6 counts as added. The comparison is on
            // Plain values, but the added list keeps the raw ones.
            for (int32_t v : item->Cards()) {
                auto it = held.find(MalayRyCardValue::Plain(v));
                if (it != held.end())
                    held.erase(it);
                else
                    added.push_back(v);
            }
            // Index -1 and the empty string are the same for every group, so the key cannot differ
            // by where the cards go.
            playKey = MalayRyTableItem(added, -1, "").GetUniqueKey();
        }
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == playKey; });
        if (it == out.end())
            out.push_back({playKey, {item}});
        else
            it->second.push_back(item);
    }
    return out;
}

void MalayRyHintHelper::DoPossible() {
    ENGINE_SLOT(MalayRyHintHelper, DoPossible);
    if (_possibles.empty()) return;
    // Steps round in a circle: with three hints the index runs 0, 1, 2, 0.
    _curIndex = _curIndex + 1 >= static_cast<int32_t>(_possibles.size()) ? 0 : _curIndex + 1;
    // Set before Fresh, and kept afterwards, because a later click on a group is resolved against
    // this hint.
    _curTabItems = _possibles[static_cast<size_t>(_curIndex)];
    Fresh(_curTabItems);
    if (_curTabItems.empty() || !_curTabItems.front()) return;
    std::vector<int32_t> cards = _curTabItems.front()->GetDatas();
    MalayRyHandCardsManager::Instance().ResetHandCardsTipPointWithoutGroup(cards);
}

// The hint holds one item per unique key; its key leads to the full list in _uniqDic. The pointer
// stays good only until the next InitFromResults, so callers copy the list before playing.
const std::vector<MalayRyItemPtr>* MalayRyHintHelper::GetJokerSelPossibles(int32_t groupIndex) const {
    ENGINE_SLOT(MalayRyHintHelper, GetJokerSelPossibles, groupIndex);
    for (const MalayRyItemPtr& item : _curTabItems) {
        if (!item || item->GetGroupIndex() != groupIndex) continue;
        auto it = _uniqDic.find(item->GetUniqueKey());
        return it == _uniqDic.end() ? nullptr : &it->second;
    }
    return nullptr;
}

void MalayRyHintHelper::Fresh(const Hint& hint) { ENGINE_SLOT(MalayRyHintHelper, Fresh, hint); }

void SelfTurnHintHelper::Fresh(const Hint& hint) {
    ENGINE_SLOT_OVERRIDE(SelfTurnHintHelper, poke::MalayRyHintHelper, Fresh, hint);
    if (hint.empty() || !hint.front()) return;
    // The front item is enough for the hand, since the hint's items differ in target group and not
    // in the cards put down.
    MalayRyHandCardsManager::Instance().FreshHandCardsByTipsData(hint.front()->Cards());
    // The group marks are stored before the message goes out, so a listener that reads them finds
    // the new ones.
    if (MalayRyData* table = MalayRyDataUtil::mData())
        for (const MalayRyItemPtr& item : hint)
            if (item) table->mUiData.AddSupposeTableGroupTipsIndex(item->GetGroupIndex());
    PostUi(eMalayRyUI::eTableGroupTip);
}

void NoSelfTurnHintHelper::Fresh(const Hint& hint) {
    ENGINE_SLOT_OVERRIDE(NoSelfTurnHintHelper, poke::MalayRyHintHelper, Fresh, hint);
    if (hint.empty() || !hint.front()) return;
    MalayRyHandCardsManager::Instance().FreshHandCardsByTipsData(hint.front()->Cards());
}

void MalayRyClickCalcMidder::Calc(int32_t groupIndex) {
    ENGINE_SLOT(MalayRyClickCalcMidder, Calc, groupIndex);
    const std::vector<MalayRyItemPtr>* found = MalayRummyCalcator::Instance().mCalcResults().Find(groupIndex);
    if (!found || found->empty()) return;
    // A copy: the play replaces the checker's results.
    const std::vector<MalayRyItemPtr> list = *found;
    if (list.size() == 1) return Stick(list.front());
    OfferJokerChoice(list, groupIndex);
}

void MalayRyHintCalcMidder::Calc(int32_t groupIndex) {
    ENGINE_SLOT(MalayRyHintCalcMidder, Calc, groupIndex);
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table || !table->mHelper) return;
    // Held: the play clears the helper.
    const std::shared_ptr<MalayRyHintHelper> helper = table->mHelper;
    const std::vector<MalayRyItemPtr>* found = helper->GetJokerSelPossibles(groupIndex);
    if (!found || found->empty()) return;
    // Copied as well, since the list lives in the helper's _uniqDic and a new search on the same
    // helper would clear it.
    const std::vector<MalayRyItemPtr> list = *found;
    if (list.size() == 1) return Stick(list.front());
    OfferJokerChoice(list, groupIndex);
}

// The ids must come in seat order: Check looks only at the front.
MalayRyRoundEndMidder::MalayRyRoundEndMidder(std::vector<std::string> roleIds) : _roleLst(std::move(roleIds)) {
    ENGINE_SLOT_CTOR(MalayRyRoundEndMidder, roleIds);
}

// Removing the front player passes the lead on: with A, B, C, once A folds, Check is true for B.
// An unknown or already removed id changes nothing.
void MalayRyRoundEndMidder::Fresh(const std::string& roleId, game::S2CFold_FoldStatus status) {
    ENGINE_SLOT(MalayRyRoundEndMidder, Fresh, roleId, status);
    if (status != game::S2CFold_FoldStatus_Out && status != game::S2CFold_FoldStatus_Fold) return;
    auto it = std::find(_roleLst.begin(), _roleLst.end(), roleId);
    if (it != _roleLst.end()) _roleLst.erase(it);
}

bool MalayRyRoundEndMidder::Check(const std::string& roleId) const {
    ENGINE_SLOT(MalayRyRoundEndMidder, Check, roleId);
    return !roleId.empty() && !_roleLst.empty() && _roleLst.front() == roleId;
}

// Closes CanShow until NewCardsAniEnd. The flag starts true, so before the first pass CanShow
// already answers yes.
void MalayRyRoundEndMidder::NewCardsAniBegin() {
    ENGINE_SLOT(MalayRyRoundEndMidder, NewCardsAniBegin);
    _finish = false;
}

void MalayRyRoundEndMidder::NewCardsAniEnd() {
    ENGINE_SLOT(MalayRyRoundEndMidder, NewCardsAniEnd);
    _finish = true;
}

bool MalayRyRoundEndMidder::CanShow() const {
    ENGINE_SLOT(MalayRyRoundEndMidder, CanShow);
    return _finish;
}

}  // namespace poke
