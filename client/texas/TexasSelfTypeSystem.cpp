/*
 * Names the own player's hand and lights the cards that form it. The start of a game and each
 * street end schedule ShowType after a delay, while a fold or the settlement hides the display.
 * The waiting tween is tied to a kill action under kGameOver, which a new schedule and the
 * settlement run first. ShowType reads the table when it fires, so it works with the cards and
 * state of that moment.
 */
#include "client/texas/TexasSelfTypeSystem.h"

#include <unordered_map>

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/texas/TexasCardTypeEncode.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasScoreHelper.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int32_t kGameOver = 1;
constexpr int32_t kBigTurnEnd = 4;
constexpr int32_t kGameSettle = 7;
constexpr int32_t kServerTurnBetDown = 8;
constexpr int32_t kGameBegin = 10;
// Used both for the event hooks in the static table and for the kill action in the Single() table.
constexpr int32_t kShowSelfCardsType = 21;

void SetScale(engine::GameObject* ob, float s) {
    if (auto* rt = ob ? ob->GetComponent<engine::RectTransform>() : nullptr) rt->localScale = glm::vec3(s);
}

}  // namespace

// Returns 0 both for rejected input and for a hand with nothing better than a high card; typeCards
// is then empty. An empty desk is accepted, so the hole cards can be named on their own. cards
// holds the hole cards first, then the desk, and stays filled even if the validity check fails.
int32_t TexasSelfTypeSystem::DecideType(std::span<const int32_t> hole, std::span<const int32_t> desk,
                                        std::vector<int32_t>& cards, std::vector<int32_t>& typeCards) {
    ENGINE_SLOT_STATIC(TexasSelfTypeSystem, DecideType, hole, desk, cards, typeCards);
    cards.clear();
    typeCards.clear();
    if (hole.size() != 2) {
        CustomDebug::LogError(fmt::format("failed to name the own hand: {} hole cards", hole.size()));
        return 0;
    }
    if (desk.size() > 5) {
        CustomDebug::LogError(fmt::format("failed to name the own hand: {} desk cards", desk.size()));
        return 0;
    }
    cards.insert(cards.end(), hole.begin(), hole.end());
    cards.insert(cards.end(), desk.begin(), desk.end());
    if (!TexasConstData::ValidCards(cards.data(), cards.size(), "name the own hand")) return 0;
    const uint64_t code = TexasCardTypeEncode::CalcTypes(cards);
    const int32_t type = TexasScoreHelper::GetCardsType(code);
    if (type <= eTexasType::HIGH_CARD) return 0;
    TexasCardTypeEncode::GetTexasTypeCards(cards, code, typeCards);
    return type;
}

// An all-in player still has a hand to name, so that state counts here, whereas the odds panel is
// limited to kPlay.
bool TexasSelfTypeSystem::ValidGameState(int32_t state) {
    ENGINE_SLOT_STATIC(TexasSelfTypeSystem, ValidGameState, state);
    return state == TexasHandTable::kPlay || state == TexasHandTable::kAllIn;
}

TexasSelfTypeSystem::TexasSelfTypeSystem() : mSelf_(std::make_shared<TexasSelfTypeSystem*>(this)) {
    mCards_.reserve(7);
    mHightLightCard_.reserve(5);
    if (SingleActionCalls* statics = TexasHandTable::Static()) {
        // The hooks reach the system through a weak pointer, so an event after its destruction
        // does nothing.
        std::weak_ptr<TexasSelfTypeSystem*> self = mSelf_;
        const auto on = [self](void (TexasSelfTypeSystem::*what)()) {
            return [self, what] {
                if (auto s = self.lock()) ((*s)->*what)();
            };
        };
        statics->AddAction(kBigTurnEnd, kShowSelfCardsType, on(&TexasSelfTypeSystem::BigTurnEnd));
        statics->AddAction(kServerTurnBetDown, kShowSelfCardsType, on(&TexasSelfTypeSystem::BetDown));
        statics->AddAction(kGameSettle, kShowSelfCardsType, on(&TexasSelfTypeSystem::Settle));
        statics->AddAction(kGameBegin, kShowSelfCardsType, on(&TexasSelfTypeSystem::GameBegin));
    }
    ENGINE_SLOT_CTOR_AFTER(TexasSelfTypeSystem);
}

TexasSelfTypeSystem::~TexasSelfTypeSystem() = default;

bool TexasSelfTypeSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasSelfTypeSystem, HandleMsgSub, sender, ms, extra);
    return false;
}

void TexasSelfTypeSystem::GameBegin() {
    ENGINE_SLOT(TexasSelfTypeSystem, GameBegin);
    // The player's state is not checked here; ShowType does that when the delay ends.
    ShowSelfCardsType(TexasHandTable::EffectFloat("texasBeginShowSelfCardTypeDelay"));
}

void TexasSelfTypeSystem::BigTurnEnd() {
    ENGINE_SLOT(TexasSelfTypeSystem, BigTurnEnd);
    // Checked now and again in ShowType, because the player can fold during the delay.
    if (ValidGameState(TexasHandTable::SelfState())) {
        ShowSelfCardsType(TexasHandTable::EffectFloat("texasTurnShowSelfCardTypeDelay"));
    }
}

void TexasSelfTypeSystem::BetDown() {
    ENGINE_SLOT(TexasSelfTypeSystem, BetDown);
    // Hides at once when the own bet was a fold. A tween still waiting is not killed here; the
    // state check in ShowType stops it.
    if (TexasHandTable::SelfTurn() && !ValidGameState(TexasHandTable::SelfState())) HideShowSelfCardsType();
}

void TexasSelfTypeSystem::Settle() {
    ENGINE_SLOT(TexasSelfTypeSystem, Settle);
    if (SingleActionCalls* single = TexasHandTable::Single()) {
        // The waiting tween goes first, since ShowType could otherwise put the display back up
        // after it was hidden.
        SingleActionCallUtil::DoAction(*single, kGameOver, kShowSelfCardsType);
    }
    HideShowSelfCardsType();
}

void TexasSelfTypeSystem::ShowSelfCardsType(float time) {
    ENGINE_SLOT(TexasSelfTypeSystem, ShowSelfCardsType, time);
    SingleActionCalls* single = TexasHandTable::Single();
    if (!single) return;
    // Kills the tween of an earlier call, so that only the latest schedule shows the type.
    SingleActionCallUtil::DoAction(*single, kGameOver, kShowSelfCardsType);
    std::weak_ptr<TexasSelfTypeSystem*> self = mSelf_;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(time);
    seq.AppendCallback([self] {
        if (auto s = self.lock()) (*s)->ShowType();
    });
    // This action only cancels: a game that ends during the delay shows nothing.
    single->AddAction(kGameOver, kShowSelfCardsType, [seq] { seq.Kill(); });
}

void TexasSelfTypeSystem::ShowType() {
    ENGINE_SLOT(TexasSelfTypeSystem, ShowType);
    if (!ValidGameState(TexasHandTable::SelfState())) return;
    const std::vector<int32_t> hole = TexasHandTable::SelfCards();
    const std::vector<int32_t> desk = TexasHandTable::Desk();
    std::vector<int32_t> typeCards;
    // mCards_ is refilled even when the result is 0; the fields for the shown type and lit cards
    // change only for a named hand.
    const int32_t type = DecideType(hole, desk, mCards_, typeCards);
    // A high card leaves a display already up as it is.
    if (type == 0) return;
    engine::GameObject* show = TexasHandTable::ViewNode(kTypeShow);
    if (auto* text = show ? show->GetComponentInChildren<engine::Text>(true) : nullptr) {
        // The type number completes the text key, so type 2 looks up TEXAS_CARD_TYPE_2.
        text->SetText(Localization::GetStr(fmt::format("TEXAS_CARD_TYPE_{}", type)));
    }
    SetScale(show, 1.0f);
    mHightLightCard_ = typeCards;
    std::unordered_map<int32_t, int32_t> lit;
    for (const int32_t v : mHightLightCard_) lit[v] = 1;
    TexasHandTable::LightCards(&lit);
    mShownType = type;
    // Set even if the label node is missing, because the cards have been lit and must be cleared
    // later.
    mIsShow = true;
}

void TexasSelfTypeSystem::HideShowSelfCardsType() {
    ENGINE_SLOT(TexasSelfTypeSystem, HideShowSelfCardsType);
    // With nothing on display the card lighting is left alone, so repeated hides have no effect.
    // mShownType and mHightLightCard_ keep their last values.
    if (mIsShow) {
        TexasHandTable::LightCards(nullptr);
        SetScale(TexasHandTable::ViewNode(kTypeShow), 0.0f);
    }
    mIsShow = false;
}

}  // namespace poke
