#include "app/TutorialWalk.h"

#include <algorithm>
#include <vector>

#include "app/Driver.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/lobbyItem_1.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/rummy500/CardController.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinBtnsListenerBase.h"
#include "client/table/GinPokeMono.h"
#include "client/tutorial/GuideLocalData.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/firstGuide_view.h"
#include "client/tutorial/tutorialItem.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/UIBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Where the table takes a thrown card.
constexpr const char* kDiscardPile = "secondView_tr/Table_tr/throwTouch_tr";
constexpr const char* kOfferStart = "ViewNode_tr/bg/btn_tr";

// What the walks of the games differ in: the main lobby's tile, the
// real-money lobby's button (none for the games that lobby does not offer)
// and the table's view, gone once the tutorial has left it.
struct GameEntry {
    PlayMethodType play;
    const char* realLobbyTile;
    const char* name;
    const char* tableView;
};

const GameEntry& EntryOf(TutorialWalk::Game game) {
    static const GameEntry kRummy13{Play_13, "AlphaEvent_tr/ItemsContainer_tr/_13card_tr", "13-card", "game_view"};
    static const GameEntry kGin10{Play_Gin, nullptr, "gin", "game_view"};
    static const GameEntry kRummy500{Play_Rummy500, nullptr, "Rummy 500", "rummy500_view"};
    switch (game) {
        case TutorialWalk::Game::Gin10: return kGin10;
        case TutorialWalk::Game::Rummy500: return kRummy500;
        case TutorialWalk::Game::Rummy13: break;
    }
    return kRummy13;
}
// A drag moves in this many steps, so the hand's drag handlers see it begin and go on.
constexpr int kDragMoves = 8;
// A press whose step is still up this long after (real seconds, the clock the
// table's pile debounce reads) was dropped: it goes again, as a person taps
// again. Longer than the debounce, which each dropped press restarts.
constexpr double kPressAgainAfter = GinBtnsListenerBase::kPickClickWindow + 0.2;

bool Active(engine::GameObject* ob) { return ob && ob->activeInHierarchy(); }

UIBase* OpenView(const std::string& name) {
    for (engine::GameObject* root : engine::World::Instance().roots())
        for (UIBase* view : root->GetComponentsInChildren<UIBase>(false))
            if (view->enabled() && view->ViewName() == name) return view;
    return nullptr;
}

bool IsOpen(const std::string& name) {
    const std::vector<std::string> open = Driver::OpenViews();
    return std::find(open.begin(), open.end(), name) != open.end();
}

tutorialManager* Manager() { return tutorialManager::HasInstance() ? &tutorialManager::Instance() : nullptr; }

// The overlay's button that ends a tip step: the guide's next-step button, else the plain tip's confirm.
engine::GameObject* TipButton() {
    tutorialManager* m = Manager();
    ITutorialOverlay* overlay = m ? m->mTutorialView() : nullptr;
    if (!overlay) return nullptr;
    if (engine::GameObject* next = overlay->GetNextStepBtn(); Active(next)) return next;
    engine::GameObject* sure = overlay->GetTipsSureBtn();
    return Active(sure) ? sure : nullptr;
}

engine::GameObject* HandCard(const std::string& text) {
    tutorialManager* m = Manager();
    GinPokeMono* card = m ? m->FindHandCard(text) : nullptr;
    return card && Active(card->gameObject()) ? card->gameObject() : nullptr;
}

// A card of the tables that look their cards up by value (Rummy 500: the
// fan's card, or for the pile step the open pile window's).
engine::GameObject* TableCard(const std::string& text, guideType kind) {
    tutorialManager* m = Manager();
    engine::RectTransform* card = m ? m->FindCard(text, kind) : nullptr;
    return card && Active(card->gameObject()) ? card->gameObject() : nullptr;
}

bool IsGroupKind(guideType kind) { return kind == guideType::GroupCards || kind == guideType::GroupCards_Ry500; }

// A tap on a Rummy 500 card is looked at this long after (real seconds)
// before it goes again: the fan takes it on the event system's next frame.
constexpr double kGroupTapGap = 0.2;

// Whether every card of `cards` has landed in the Rummy 500 fan: a card
// still flying in (the stock's draw) re-lays the fan when it lands, which
// drops the choice made so far.
bool GroupInFan(const std::vector<std::string>& cards) {
    if (!CardsControlManager::HasInstance()) return false;
    const CardsControlManager& fan = CardsControlManager::Instance();
    return std::all_of(cards.begin(), cards.end(), [&](const std::string& text) {
        auto value = GuideLocalDataReader::CardValue(text);
        return value && fan.GetCard(*value) != nullptr;
    });
}

// The first card of `cards` the Rummy 500 fan's group guide has not taken
// yet; none once the guide is done (it clears itself) or not armed.
std::optional<std::string> NextGroupCard(const std::vector<std::string>& cards) {
    if (!CardsControlManager::HasInstance()) return std::nullopt;
    CardsControlManager& fan = CardsControlManager::Instance();
    if (!fan.GetTutorialGroupCardsList()) return std::nullopt;
    const auto& taken = fan.GetTutorialGroupCardsListForCompare();
    for (const std::string& text : cards) {
        auto value = GuideLocalDataReader::CardValue(text);
        if (!value) return std::nullopt;
        const bool in = std::any_of(taken.begin(), taken.end(), [&](const auto& h) {
            const CardController* c = h.Get();
            return c && c->cardValue() == *value;
        });
        if (!in) return text;
    }
    return std::nullopt;
}

// The card's place in the hand fan, left to right; -1 when not in it.
int FanIndex(engine::GameObject* card) {
    if (!card || !CardOperatorManager::HasInstance()) return -1;
    const auto cards = CardOperatorManager::Instance().CardObjects();
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] && cards[i]->gameObject() == card) return static_cast<int>(i);
    return -1;
}

}  // namespace

TutorialWalk::TutorialWalk(std::optional<int32_t> holdAtKind, Game game) : mHoldAtKind(holdAtKind), mGame(game) {}

TutorialWalk::~TutorialWalk() {
    if (mHook) engine::Engine::Instance().RemoveHook(*mHook);
}

void TutorialWalk::RunOnFrames() {
    if (mHook) return;
    mHook = engine::Engine::Instance().AddHook(engine::FramePhase::Update, [this] { Tick(); }, -100);
}

bool TutorialWalk::Press(engine::GameObject* target) {
    auto* events = engine::EventSystem::current();
    auto at = Active(target) && events ? Driver::ReachablePointOf(target) : std::nullopt;
    if (!at) return false;
    events->InjectClick(*at);
    return true;
}

bool TutorialWalk::Swipe(engine::GameObject* area, float fromX, float toX) {
    auto* events = engine::EventSystem::current();
    auto a = Active(area) && events ? Driver::ScreenPointOf(area, fromX, 0.5f) : std::nullopt;
    auto b = a ? Driver::ScreenPointOf(area, toX, 0.5f) : std::nullopt;
    if (!a || !b) return false;
    events->InjectPointerDown(*a);
    for (int i = 1; i <= kDragMoves; ++i)
        events->InjectPointerMove(*a + (*b - *a) * (static_cast<float>(i) / kDragMoves));
    events->InjectPointerUp(*b);
    return true;
}

bool TutorialWalk::Drag(engine::GameObject* card, engine::GameObject* onto, float fx, float fy) {
    auto* events = engine::EventSystem::current();
    auto a = Active(card) && events ? Driver::ReachablePointOf(card) : std::nullopt;
    auto b = Active(onto) ? Driver::ScreenPointOf(onto, fx, fy) : std::nullopt;
    if (!a || !b) return false;
    events->InjectPointerDown(*a);
    for (int i = 1; i <= kDragMoves; ++i)
        events->InjectPointerMove(*a + (*b - *a) * (static_cast<float>(i) / kDragMoves));
    events->InjectPointerUp(*b);
    return true;
}

bool TutorialWalk::PressGameTile(Game game) {
    const GameEntry& entry = EntryOf(game);
    if (UIBase* lobby = OpenView(lobby_view_v2::kName)) {
        for (lobbyItem_1* tile : lobby->gameObject()->GetComponentsInChildren<lobbyItem_1>(false)) {
            if (tile->mPlayType != entry.play || !Active(tile->gameObject())) continue;
            if (Press(tile->gameObject())) return true;
            // Scrolled out of sight: a swipe along the tiles brings it nearer.
            auto* v2 = dynamic_cast<lobby_view_v2*>(lobby);
            auto at = Driver::ScreenPointOf(tile->gameObject());
            auto mid = v2 ? Driver::ScreenPointOf(v2->lobbyItemScrollRect_tr) : std::nullopt;
            if (at && mid) Swipe(v2->lobbyItemScrollRect_tr, at->x > mid->x ? 0.8f : 0.2f, at->x > mid->x ? 0.2f : 0.8f);
            return false;
        }
        return false;
    }
    UIBase* lobby = entry.realLobbyTile ? OpenView(GameLobby::kLobbyView) : nullptr;
    return lobby && Press(lobby->gameObject()->Find(entry.realLobbyTile));
}

bool TutorialWalk::Tick() {
    switch (mPhase) {
        case Phase::Lobby:
            if (IsOpen(firstGuide_view::kViewName)) {
                mPhase = Phase::Offer;
                return Tick();
            }
            mWaiting = std::string("the main lobby's ") + EntryOf(mGame).name + " tile to take the pointer";
            if (mTilePressed) {
                mWaiting = std::string("the first-game offer after the ") + EntryOf(mGame).name + " tile's press";
                return false;
            }
            return mTilePressed = PressGameTile(mGame);
        case Phase::Offer: {
            tutorialManager* m = Manager();
            if (m && m->IsInTutorial()) {
                mPhase = Phase::Steps;
                return Tick();
            }
            mWaiting = "the offer's start button to take the pointer";
            if (mStartPressed) {
                mWaiting = "the tutorial to begin after the offer's start";
                return false;
            }
            UIBase* offer = OpenView(firstGuide_view::kViewName);
            engine::GameObject* start = offer ? offer->gameObject()->Find(kOfferStart) : nullptr;
            return mStartPressed = Press(start);
        }
        case Phase::Steps: return TickSteps();
        case Phase::Leaving:
            mWaiting = "the lobby after the tutorial's table";
            if (IsOpen(EntryOf(mGame).tableView) || !(IsOpen(lobby_view_v2::kName) || IsOpen(GameLobby::kLobbyView)))
                return false;
            mPhase = Phase::Done;
            mWaiting.clear();
            return false;
        case Phase::Done: return false;
    }
    return false;
}

bool TutorialWalk::TickSteps() {
    tutorialManager* m = Manager();
    if (!m || !m->IsInTutorial()) {
        mPhase = Phase::Leaving;
        return Tick();
    }
    tutorialItem* item = m->mCurTutorialItem();
    const int32_t index = m->mCurTutorialIndex();
    if (!item || !item->IsShown() || item->IsEnd()) {
        mWaiting = "step " + std::to_string(index + 1) + " to show";
        return false;
    }
    const GuideLocalData& step = item->Record();
    const std::string named = "step " + std::to_string(index + 1) + " (" + step.content_str + ")";
    if ((mHoldAtKind && step.guide_type == *mHoldAtKind) || (mHoldAt && mHoldAt(step))) {
        mHolding = true;
        mWaiting = "nothing: held at " + named;
        return false;
    }
    if (index != mActedIndex) mPressedCards = 0;
    if (index == mActedIndex && mPressedCards == SIZE_MAX) {
        // A group's cards are not pressed again: a second press takes a card out of the selection.
        const bool again = !IsGroupKind(static_cast<guideType>(step.guide_type)) &&
                           engine::Time::realtimeSinceStartup() - mActedAt > kPressAgainAfter;
        if (!again) {
            mWaiting = named + " to end after what it asked for was done";
            return false;
        }
        mPressedCards = 0;
    }
    bool acted = false;
    bool finished = true;
    std::string target;
    switch (static_cast<guideType>(step.guide_type)) {
        case guideType::NoOperator:
            target = "the tip's button";
            acted = Press(TipButton());
            break;
        case guideType::ButtonClick:
        case guideType::PickCard_NormalPile: {
            auto click = GuideLocalDataReader::ParseNormalClick(step.itemData);
            target = click ? click->btnAbsPath : "a readable button path";
            acted = click && Press(m->FindObject(click->btnAbsPath));
            break;
        }
        case guideType::PickCard_DiscardPile:
            // The up card is tapped where it lies, through the pile's touch area over it.
            target = kDiscardPile;
            acted = Press(m->FindObject(kDiscardPile));
            break;
        case guideType::PickCard_DiscardPile_Ry500: {
            auto pick = GuideLocalDataReader::ParsePokeCardDisArea(step.itemData);
            target = pick ? "the pile window's card " + pick->cardId : "a readable card";
            acted = pick && Press(TableCard(pick->cardId, guideType::PickCard_DiscardPile_Ry500));
            break;
        }
        case guideType::GroupCards: {
            auto group = GuideLocalDataReader::ParseGroupCards(step.itemData);
            if (!group || mPressedCards >= group->cardsList.size()) {
                target = "a readable card list";
                break;
            }
            target = "the card " + group->cardsList[mPressedCards];
            acted = Press(HandCard(group->cardsList[mPressedCards]));
            finished = acted && mPressedCards + 1 == group->cardsList.size();
            if (acted && !finished) ++mPressedCards;
            break;
        }
        case guideType::GroupCards_Ry500: {
            // The fan takes a card's tap only once it lets it (a card taken from
            // the pile first, the others after it): the guide's own list of
            // the cards it took says which comes next, and a tap it did not
            // take goes again.
            auto group = GuideLocalDataReader::ParseGroupCards(step.itemData);
            const std::optional<std::string> next = group ? NextGroupCard(group->cardsList) : std::nullopt;
            if (!next) {
                target = group ? "the fan's group guide" : "a readable card list";
                break;
            }
            target = "the card " + *next;
            if (!GroupInFan(group->cardsList)) {
                mWaiting = named + ": the cards to land in the hand";
                return false;
            }
            if (index == mActedIndex && engine::Time::realtimeSinceStartup() - mActedAt < kGroupTapGap) {
                mWaiting = named + ": " + target + " to be taken by the fan";
                return false;
            }
            acted = Press(TableCard(*next, guideType::GroupCards_Ry500));
            finished = false;
            if (acted) mActedAt = engine::Time::realtimeSinceStartup();
            break;
        }
        case guideType::PokeCard: {
            auto poke = GuideLocalDataReader::ParsePokeCard(step.itemData);
            target = poke ? "the card " + poke->cardId + " dragged onto the discard pile" : "a readable card";
            acted = poke && Drag(HandCard(poke->cardId), m->FindObject(kDiscardPile));
            break;
        }
        case guideType::MoveCard: {
            auto move = GuideLocalDataReader::ParseMoveCard(step.itemData);
            target = move ? "the card " + move->cardId + " dragged onto " + move->_desCardId : "a readable card";
            if (!move) break;
            // Let go on the far side of the card it goes to, so it lands past it.
            engine::GameObject* card = HandCard(move->cardId);
            engine::GameObject* onto = HandCard(move->_desCardId);
            const float side = FanIndex(card) < FanIndex(onto) ? 0.85f : 0.15f;
            acted = Drag(card, onto, side, 0.6f);
            break;
        }
        default: target = "a step kind of the 13-card, gin and Rummy 500 tutorials"; break;
    }
    mActedIndex = index;
    if (!acted) {
        mWaiting = named + ": " + target + " to take the pointer";
        return false;
    }
    if (finished) {
        mPressedCards = SIZE_MAX;
        mActedAt = engine::Time::realtimeSinceStartup();
    }
    return true;
}

}  // namespace poke
