/*
 * Splits the player's hand into an ordered list of bars and edits, sorts and exports that list.
 * Read from the first bar to the last, the bars' cards give the hand order, which Grouping and
 * both sorts pass back to the game through SetCards. AddCard and RemoveCard change one bar, post
 * eFreshGroupResult and then run RefreshGroupList, which drops empty bars and settles the place of
 * the rest. New bars go under the parent last given to InitGroupData, which also starts the tick
 * that steps the bars with the dragged card until ReleaseIns stops it.
 */
#include "client/table/CardGroupManager.h"

#include <algorithm>

#include "client/cards/GinJokerInfinite.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/table/CardOperator.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/TableInterfaces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The bar: an image on a root pivoted on its left edge, the label on the
// child "TextContent" (no template ships one, so it is built here).
engine::GameObject* MakeBarObject() {
    // The width starts at 0 and only the height is fixed here. With the pivot at x 0 a width set
    // later grows to the right, so placing a bar means placing its left edge.
    auto& world = engine::World::Instance();
    engine::GameObject* bar = world.CreateObject("cardgroup_bar");
    auto* rt = bar->AddComponent<engine::RectTransform>();
    rt->pivot = {0.f, 0.5f};
    rt->sizeDelta = {0.f, CardGroupBar::kBarHeight};
    bar->AddComponent<engine::Image>();
    engine::GameObject* label = world.CreateObject("TextContent", bar);
    auto* lrt = label->AddComponent<engine::RectTransform>();
    lrt->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(26);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return bar;
}

// Null when there is no fan manager or it has no game attached, so each caller tests the result
// before using it.
ICardOperator* Center() {
    return CardOperatorManager::HasInstance() ? CardOperatorManager::Instance().mOperCenter() : nullptr;
}

}  // namespace

CardGroupManager::~CardGroupManager() = default;

void CardGroupManager::ReleaseIns() {
    ENGINE_SLOT_OVERRIDE(CardGroupManager, poke::Singleton<poke::CardGroupManager>, ReleaseIns);
    // The tick captures a bare `this`, so it has to stop before the base class lets the instance
    // go.
    barTimer.Stop();
    Singleton<CardGroupManager>::ReleaseIns();
}

void CardGroupManager::SetRules(std::shared_ptr<GinPokeRuleBase> rules) {
    ENGINE_SLOT(CardGroupManager, SetRules, rules);
    // Null is accepted: the next Rules() call then builds the default again.
    mRules_ = std::move(rules);
}

GinPokeRuleBase& CardGroupManager::Rules() {
    ENGINE_SLOT(CardGroupManager, Rules);
    // Built on first use and kept until SetRules replaces it, so callers should ask again rather
    // than store the reference.
    if (!mRules_) mRules_ = std::make_shared<GinJokerInfinite>();
    return *mRules_;
}

// Only neighbours are compared, so a suit that comes back after another one gets a second bar; the
// caller's card order decides how many bars result. Six cards of suits 1 1 2 3 3 3 with
// `firstTaken` false give cards 0-1 as First, card 2 as Mid and cards 3-5 as Last. An empty list
// adds nothing.
void CardGroupManager::AppendSuitRuns(const std::vector<GinPokeData>& cards, bool firstTaken, std::vector<Bar>& out) {
    ENGINE_SLOT(CardGroupManager, AppendSuitRuns, cards, firstTaken, out);
    size_t start = 0;
    while (start < cards.size()) {
        size_t end = start + 1;
        while (end < cards.size() && cards[end].mSuit == cards[start].mSuit) ++end;
        auto run = std::make_shared<std::vector<GinPokeData>>(cards.begin() + static_cast<std::ptrdiff_t>(start),
                                                              cards.begin() + static_cast<std::ptrdiff_t>(end));
        // The end test comes first, so one run covering all the cards is Last although it starts
        // at index 0.
        const GroupPosType type = end == cards.size()           ? GroupPosType::Last
                                  : start == 0 && !firstTaken ? GroupPosType::First
                                                                : GroupPosType::Mid;
        out.push_back(CreateGroupBar(std::move(run), type));
        start = end;
    }
}

// The new bars are added behind those already listed, so a rebuild from scratch needs DestroyAll
// first.
void CardGroupManager::InitGroupData(const std::vector<GinPokeData>& cardsPokeDataList,
                                     engine::RectTransform* barParent) {
    ENGINE_SLOT(CardGroupManager, InitGroupData, cardsPokeDataList, barParent);
    cardsDataList = std::make_shared<std::vector<GinPokeData>>(cardsPokeDataList);
    // None keeps the container of the last build (the fan's own rebuilds).
    if (barParent) parentRoot = engine::Handle<engine::RectTransform>(barParent);
    // A hand of no cards or one card gets no bar, but the tick and the message below still follow.
    if (cardsPokeDataList.size() >= 2) AppendSuitRuns(cardsPokeDataList, false, cardGroupsList);
    // The timer outlives single builds; the test keeps a rebuild from starting it again.
    if (!barTimer.IsRunning()) barTimer.Start(CardOperator::kTickInterval, [this] { RegistrBarUpdateTimer(); });
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
}

// The type given here is provisional in the paths that end in RefreshGroupList, because
// RefreshGroupType sets it again from the bar's index.
CardGroupManager::Bar CardGroupManager::CreateGroupBar(std::shared_ptr<std::vector<GinPokeData>> cardDataList,
                                                       GroupPosType groupPosType) {
    ENGINE_SLOT(CardGroupManager, CreateGroupBar, cardDataList, groupPosType);
    auto bar = std::make_shared<CardGroupBar>();
    bar->Init(std::move(cardDataList), MakeBarObject(), parentRoot.Get(), groupPosType);
    return bar;
}

void CardGroupManager::RegistrBarUpdateTimer() {
    ENGINE_SLOT(CardGroupManager, RegistrBarUpdateTimer);
    // Held for the whole tick, so the dragged operator stays alive even if a handler clears the
    // choice meanwhile. It is null when no card is being dragged, and the steps run all the same.
    CardOperatorManager::CardOp chosen =
        CardOperatorManager::HasInstance() ? CardOperatorManager::Instance().GetChooseCard() : nullptr;
    // Copied: a step may post a message whose handler changes the groups.
    const std::vector<Bar> groups = cardGroupsList;
    // Two passes on purpose: all the leave steps finish before the first join step, so the joins
    // see the result of the leaves whatever the order of the bars.
    for (const Bar& bar : groups) bar->LeaveStep(chosen.get());
    for (const Bar& bar : groups) bar->JoinAndPlaceStep(chosen.get());
}

// Returns the first bar holding an equal card, or -1 when no bar does. With two equal cards in
// different bars the one further along is not reported.
int32_t CardGroupManager::GetCardGroupIndex(const GinPokeData& card) const {
    ENGINE_SLOT(CardGroupManager, GetCardGroupIndex, card);
    for (size_t i = 0; i < cardGroupsList.size(); ++i) {
        const auto& cards = cardGroupsList[i]->GetCardsDataList();
        if (std::find(cards.begin(), cards.end(), card) != cards.end()) return static_cast<int32_t>(i);
    }
    return -1;
}

// A last bar that passes IsOk is complete and is left alone, so the card opens a new bar behind
// it; otherwise the card joins the last bar. The former last bar still has the type Last at that
// point, and RefreshGroupList turns it into First or Mid.
void CardGroupManager::AddCard(const GinPokeData& card) {
    ENGINE_SLOT(CardGroupManager, AddCard, card);
    if (cardGroupsList.empty() || cardGroupsList.back()->IsOk())
        cardGroupsList.push_back(
            CreateGroupBar(std::make_shared<std::vector<GinPokeData>>(1, card), GroupPosType::Last));
    else
        cardGroupsList.back()->AddMember(card);
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
    RefreshGroupList();
}

// A card found in no bar posts no message, but the list is refreshed either way. When the bar
// loses its last card it is still listed, empty, while the message is handled; RefreshGroupList
// drops it afterwards.
void CardGroupManager::RemoveCard(const GinPokeData& card) {
    ENGINE_SLOT(CardGroupManager, RemoveCard, card);
    const int32_t index = GetCardGroupIndex(card);
    if (index >= 0) {
        cardGroupsList[static_cast<size_t>(index)]->RemoveMember(card);
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
    }
    RefreshGroupList();
}

// Common end of both sorts: makes the bar order the hand order, then clears what was scaled or
// selected under the old order.
void CardGroupManager::FinishReorder(const char* what) {
    ENGINE_SLOT(CardGroupManager, FinishReorder, what);
    std::vector<GinPokeData> cards = GetGroupsListSortedData();
    // A count other than 13 or 14 is logged together with the cards of each bar, which shows where
    // a card was lost or doubled. The reorder still goes on.
    if (cards.size() != 13 && cards.size() != 14) {
        CustomDebug::LogError(std::string(what) + std::to_string(cards.size()));
        for (const Bar& bar : cardGroupsList) {
            std::string line;
            for (const GinPokeData& card : bar->GetCardsDataList()) line += "  " + card.ToString();
            CustomDebug::LogError(line);
        }
    }
    if (ICardOperator* center = Center()) center->SetCards(cards);
    CardOperatorManager::Instance().ResetCardScale();
    CardOperatorManager::Instance().ClearSelectedList();
}

// Moves the selected cards into one new bar at the front. With bars {A, B, C} and {D, E} and the
// selection B, D the result is {B, D}, {A, C}, {E}, and the hand order becomes B D A C E.
void CardGroupManager::Grouping() {
    ENGINE_SLOT(CardGroupManager, Grouping);
    const std::vector<GinPokeData> recs = CardOperatorManager::Instance().GetSelectedCardDataList();
    if (recs.empty()) return;
    // A selection can span several bars, so each selected card is offered to each bar for removal.
    for (const Bar& bar : cardGroupsList)
        for (const GinPokeData& rec : recs) bar->RemoveMember(rec);
    // Bars emptied by the removal go before the new one is inserted, so the message below is not
    // sent with empty bars in the list.
    RefreshGroupList();
    cardGroupsList.insert(cardGroupsList.begin(),
                          CreateGroupBar(std::make_shared<std::vector<GinPokeData>>(recs), GroupPosType::First));
    MsgMgr::Instance().SendMsg(0, eMsg::eFreshGroupResult);
    // The insertion shifts the other bars, so types and angles are computed again. A new bar that
    // is the only one changes from First to Last here.
    RefreshGroupList();
    const std::vector<GinPokeData> cards = GetGroupsListSortedData();
    if (cards.size() != 13 && cards.size() != 14)
        CustomDebug::LogError("error appear grouping function， count : " + std::to_string(cards.size()));
    if (ICardOperator* center = Center()) center->SetCards(cards);
    CardOperatorManager::Instance().ResetCardScale();
    CardOperatorManager::Instance().ClearSelectedList();
}

// Keeps the bars that pass IsOk, in their order, and deals the remaining cards into suit runs
// behind them. When no bar fails, nothing is touched, not even the selection.
void CardGroupManager::GroupsSort() {
    ENGINE_SLOT(CardGroupManager, GroupsSort);
    std::vector<Bar> valid, invalid;
    for (const Bar& bar : cardGroupsList) (bar->IsOk() ? valid : invalid).push_back(bar);
    if (invalid.empty()) return;
    for (const Bar& bar : invalid) bar->Destory();
    ICardOperator* center = Center();
    // Starts from the game's own card values and not from the failing bars, so a hand card that
    // sits in no bar is picked up too.
    std::vector<int32_t> rest = center ? center->OriCards() : std::vector<int32_t>{};
    // One kept card strikes out one value. If a value occurs twice in the hand and once in a kept
    // bar, the second copy stays in the rest.
    for (const Bar& bar : valid)
        for (const GinPokeData& card : bar->GetCardsDataList())
            if (auto it = std::find(rest.begin(), rest.end(), card.mValue); it != rest.end()) rest.erase(it);
    // Compares the low seven bits only, so 130 (130 & 127 = 2) sorts as 2 and comes before 3.
    // Values equal in those bits end up in no guaranteed order.
    std::sort(rest.begin(), rest.end(), [](int32_t a, int32_t b) { return (a & 127) < (b & 127); });
    std::vector<GinPokeData> cards;
    cards.reserve(rest.size());
    for (int32_t v : rest) cards.emplace_back(v, -1);
    std::vector<Bar> fresh = valid;
    if (cards.size() == 1)
        fresh.push_back(CreateGroupBar(std::make_shared<std::vector<GinPokeData>>(cards), GroupPosType::Last));
    else
        AppendSuitRuns(cards, !valid.empty(), fresh);
    cardGroupsList = std::move(fresh);
    FinishReorder("error appear sort function， count : ");
}

// Rebuilds the whole list from the rule engine, unlike GroupsSort, which spares the bars that
// pass. The previous groups go in as a second argument beside the hand.
void CardGroupManager::GroupsSort_NewVer() {
    ENGINE_SLOT(CardGroupManager, GroupsSort_NewVer);
    std::vector<GinPokeList> pre;
    pre.reserve(cardGroupsList.size());
    // The card lists are copied out before the bars are destroyed, since the rules still need them
    // afterwards.
    for (const Bar& bar : cardGroupsList) pre.push_back(bar->GetCardsDataList());
    for (const Bar& bar : cardGroupsList) bar->Destory();
    cardGroupsList.clear();
    ICardOperator* center = Center();
    CustomDebug::LogError("传入数据：" + std::to_string(center ? center->OriCards().size() : 0));
    const GinPokeList hand = center ? center->mCards() : GinPokeList{};
    const std::optional<std::vector<GinPokeList>> groups = Rules().NewRuleCombine(hand, pre);
    size_t count = 0;
    if (groups)
        for (const auto& g : *groups) count += g.size();
    CustomDebug::Log("传出数据：" + std::to_string(count));
    if (groups) {
        for (size_t i = 0; i < groups->size(); ++i) {
            // Last wins over First, as in RefreshGroupType, so a single group is Last and three
            // groups become First, Mid, Last.
            const GroupPosType type = groups->size() == 1 || i + 1 == groups->size() ? GroupPosType::Last
                                      : i == 0                                      ? GroupPosType::First
                                                                                    : GroupPosType::Mid;
            cardGroupsList.push_back(CreateGroupBar(std::make_shared<std::vector<GinPokeData>>((*groups)[i]), type));
        }
    }
    FinishReorder("error appear sort function， count : ");
}

// The order matters: types depend on a bar's index and on the list's length, and angles on the
// counts before it, so the empty bars must be gone first.
void CardGroupManager::RefreshGroupList() {
    ENGINE_SLOT(CardGroupManager, RefreshGroupList);
    RemoveInvailGroups();
    RefreshGroupType();
    RefreshGroupRangeRadians();
}

void CardGroupManager::RemoveInvailGroups() {
    ENGINE_SLOT(CardGroupManager, RemoveInvailGroups);
    // "Invail" here means holding no cards; a bar that merely fails IsOk stays. Destory is called
    // explicitly because the copied lists of a running tick may still share the bar.
    std::erase_if(cardGroupsList, [](const Bar& bar) {
        if (bar->GetGroupDataListCount() > 0) return false;
        bar->Destory();
        return true;
    });
}

void CardGroupManager::RefreshGroupType() {
    ENGINE_SLOT(CardGroupManager, RefreshGroupType);
    for (size_t i = 0; i < cardGroupsList.size(); ++i)
        cardGroupsList[i]->ResetGroupType(i + 1 == cardGroupsList.size() ? GroupPosType::Last
                                          : i == 0                       ? GroupPosType::First
                                                                         : GroupPosType::Mid);
}

// Start angles fall along the list by one interval per card. Bars of 3, 4 and 6 cards start at a,
// a - 3i and a - 7i, where i is the interval, so both fan values must be in the same unit.
void CardGroupManager::RefreshGroupRangeRadians() {
    ENGINE_SLOT(CardGroupManager, RefreshGroupRangeRadians);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    float a = fan.CardOrgRadian();
    for (const Bar& bar : cardGroupsList) {
        bar->ResetRangeRadians(a);
        a -= static_cast<float>(bar->GetGroupDataListCount()) * fan.CardIntervalDegree();
    }
}

// The same walk along a straight row, beginning at the left edge of the first card. With a first
// centre at x 100, a width of 80 and an interval of 50, a first bar of 3 cards starts at 60 and
// the next at 210.
void CardGroupManager::RefreshGroupRange() {
    ENGINE_SLOT(CardGroupManager, RefreshGroupRange);
    CardOperatorManager& fan = CardOperatorManager::Instance();
    float x = fan.OrgFirstPos().x - fan.OrgWidth() / 2.f;
    for (const Bar& bar : cardGroupsList) {
        bar->ResetRange(x);
        x += static_cast<float>(bar->GetGroupDataListCount()) * fan.IntervalDistance();
    }
}

// CardOperator::OnDrag calls this on each drag event before it reads the pointer, so the bars are
// up to date when the card moves.
void CardGroupManager::DragUpdate() {
    ENGINE_SLOT(CardGroupManager, DragUpdate);
    RefreshGroupList();
}

void CardGroupManager::DragEndUpdateWhenInvailArea(const CardOperator* cardOp) {
    ENGINE_SLOT(CardGroupManager, DragEndUpdateWhenInvailArea, cardOp);
    // Copied for the same reason as in the tick: the list may change while the bars run.
    const std::vector<Bar> groups = cardGroupsList;
    for (const Bar& bar : groups) bar->DragEndWhenInvailAera(cardOp);
}

bool CardGroupManager::IsChooseCardOutOfGroup() const {
    ENGINE_SLOT_OVERLOAD(CardGroupManager, IsChooseCardOutOfGroup, "()");
    return isChooseCardOutOfGroup;
}

// CardOperator sets this while a discardable card is dragged, by its distance from the fan, and
// clears it when the drag ends.
void CardGroupManager::IsChooseCardOutOfGroup(bool out) {
    ENGINE_SLOT_OVERLOAD(CardGroupManager, IsChooseCardOutOfGroup, "(bool)", out);
    isChooseCardOutOfGroup = out;
}

// The pointer leads to a member that is refilled on each successful call, so copy the result if it
// must outlast the next one. Null and an empty list differ: the latter means groups are wanted but
// there are no bars.
const std::vector<game::CardGroup>* CardGroupManager::GetCardGroupsOrgData() {
    ENGINE_SLOT(CardGroupManager, GetCardGroupsOrgData);
    ICardOperator* center = Center();
    if (!center || !center->mIsNeedGroup()) return nullptr;
    resultList.clear();
    for (const Bar& bar : cardGroupsList) {
        game::CardGroup group;
        for (const GinPokeData& card : bar->GetCardsDataList()) group.add_cards(card.mValue);
        resultList.push_back(std::move(group));
    }
    return &resultList;
}

// "Sorted" means bar by bar, not by value: bars {5, 6} and {2} give 5, 6, 2.
std::vector<GinPokeData> CardGroupManager::GetGroupsListSortedData() const {
    ENGINE_SLOT(CardGroupManager, GetGroupsListSortedData);
    std::vector<GinPokeData> out;
    for (const Bar& bar : cardGroupsList) {
        const auto& cards = bar->GetCardsDataList();
        out.insert(out.end(), cards.begin(), cards.end());
    }
    return out;
}

int32_t CardGroupManager::GetGroupsCount() const {
    ENGINE_SLOT(CardGroupManager, GetGroupsCount);
    return static_cast<int32_t>(cardGroupsList.size());
}

// This is the live list, so iterators into it break when a bar is added or removed; copy it before
// doing anything that can change the groups.
const std::vector<CardGroupManager::Bar>& CardGroupManager::CardGroupList() const {
    ENGINE_SLOT(CardGroupManager, CardGroupList);
    return cardGroupsList;
}

// The tick and the parent are left as they are, so a later InitGroupData without a parent can
// build into the same container.
void CardGroupManager::DestroyAll() {
    ENGINE_SLOT(CardGroupManager, DestroyAll);
    for (const Bar& bar : cardGroupsList) bar->Destory();
    cardGroupsList.clear();
    if (cardsDataList) cardsDataList->clear();
}

bool CardGroupManager::IsTickRunning() const {
    ENGINE_SLOT(CardGroupManager, IsTickRunning);
    return barTimer.IsRunning();
}

}  // namespace poke
