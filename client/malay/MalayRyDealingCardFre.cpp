/*
 * Runs the deal of the own hand from start to finish. Fresh gathers a card object and a target
 * place for each hand value, starts the effect and sets a timer for the length the effect reports.
 * The timer or ForceFresh then leads to InitHandCardDatas, which settles the cards, sorts and lays
 * out the hand and announces the end. Stop is the silent way out, shared by a restart, Dispose and
 * the destructor.
 */
#include "client/malay/MalayRyDealingCardFre.h"

#include <utility>
#include <vector>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/malayRy_view.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

// The timer's callback holds a bare this, so it must be killed before the object goes.
MalayRyDealingCardFre::~MalayRyDealingCardFre() { Stop(); }

bool MalayRyDealingCardFre::IsDealing() const {
    ENGINE_SLOT(MalayRyDealingCardFre, IsDealing);
    return _tween != 0 && engine::Tweens::IsActive(_tween);
}

void MalayRyDealingCardFre::Fresh() {
    ENGINE_SLOT(MalayRyDealingCardFre, Fresh);
    // A new deal replaces one still running; only the new one ends with eDealingEnd.
    Stop();
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) {
        CustomDebug::LogError("failed to deal the Malay hand: no table data");
        return;
    }
    engine::RectTransform* root = data->mView ? data->mView->handCardsArea_tr : nullptr;
    std::vector<dealingItemData> cards;
    if (root) {
        const std::vector<int32_t>& values = data->mHandCard.mClientCards;
        const auto n = static_cast<int32_t>(values.size());
        const float width = root->rect().width;
        for (int32_t i = 0; i < n; ++i) {
            engine::GameObject* ob = MalayRyTableCardSingleGet::Instance().GetSingleCard(values[static_cast<size_t>(i)],
                                                                                       nullptr);
            engine::RectTransform* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
            if (!rt) {
                CustomDebug::LogError("failed to deal card " + std::to_string(values[static_cast<size_t>(i)]) +
                                      ": no card object");
                continue;
            }
            // The place comes from the card's index in the hand, not in this list, so a card
            // without an object leaves a gap and the others keep their places.
            cards.emplace_back(engine::Handle<engine::RectTransform>(rt),
                               MalayRyHandCardsManager::Instance().GetCardPos(i, n, width));
        }
    } else {
        // The deal still ends, so play can begin; there is only nothing to show.
        CustomDebug::LogError("failed to show the Malay deal: no hand row");
    }
    _ani = std::make_unique<MalayRyDealingEffect>(std::move(cards), root);
    // With no cards the effect still reports 1.5 s (0 x 0.05 + 0.5 + 1.0), so eDealingEnd comes
    // after that pause.
    const float t = _ani->BeginAni({});
    _tween = engine::Tweens::DelayedCall(t, [this] { InitHandCardDatas(); });
}

void MalayRyDealingCardFre::ForceFresh() {
    ENGINE_SLOT(MalayRyDealingCardFre, ForceFresh);
    if (IsDealing()) InitHandCardDatas();
}

void MalayRyDealingCardFre::InitHandCardDatas() {
    ENGINE_SLOT(MalayRyDealingCardFre, InitHandCardDatas);
    // The flights end before the hand is laid out, or they would go on moving cards that
    // RefreshCardList has placed.
    if (_ani) _ani->EndAni();
    if (_tween != 0) engine::Tweens::Kill(_tween);
    _tween = 0;
    _ani.reset();
    MalayRyHandCardsManager& hand = MalayRyHandCardsManager::Instance();
    hand.Sort();
    hand.RefreshCardList();
    // Sent last, with the timer and effect already cleared, so a handler that starts a new deal
    // does not have it undone here.
    MsgMgr::Instance().SendMsg(0, eMsg::eDealingEnd);
}

void MalayRyDealingCardFre::Dispose() {
    ENGINE_SLOT(MalayRyDealingCardFre, Dispose);
    Stop();
}

void MalayRyDealingCardFre::Stop() {
    ENGINE_SLOT(MalayRyDealingCardFre, Stop);
    if (_ani) _ani->EndAni();
    _ani.reset();
    if (_tween != 0) engine::Tweens::Kill(_tween);
    _tween = 0;
}

}  // namespace poke
