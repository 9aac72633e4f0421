// The joker choice page: one item per way the selected cards can be laid.
#include "client/malay/MalayRySelJokerPage.h"

#include <algorithm>
#include <string>

#include "client/cards/GinPokeData.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyCardValue.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHandCardsManager.h"
#include "client/malay/malayRy_view.h"
#include "client/table/MalayRyCardSingleGet.h"
#include "client/table/TableSprites.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

constexpr const char* kJokerFace = "Assets/client_res/ui_atlas/malay/joker1.asset";
constexpr const char* kJokerRankPrefix = "Assets/client_res/ui_atlas/malay/joker_";

// Passes a null object through as null, so the result of a Find can be handed in unchecked.
engine::Image* ImageOf(engine::GameObject* ob) { return ob ? ob->GetComponent<engine::Image>() : nullptr; }

}  // namespace

// ---- item ----

MalayRySelJokerItem* MalayRySelJokerItem::Get(engine::GameObject* ob) {
    // The component itself marks a node as bound: BindCom runs once, right after it is added, and
    // later calls return the same item.
    ENGINE_SLOT_STATIC(MalayRySelJokerItem, Get, ob);
    if (!ob) return nullptr;
    if (auto* item = ob->GetComponent<MalayRySelJokerItem>()) return item;
    auto* item = ob->AddComponent<MalayRySelJokerItem>();
    item->BindCom();
    return item;
}

// Must run before InitData, since GetPos works from the two widths set here. An item 430 wide with
// the offset of 5 on both sides leaves a _totalWidth of 420. The node ends hidden and stays so
// until it is given a candidate.
void MalayRySelJokerItem::BindCom() {
    ENGINE_SLOT(MalayRySelJokerItem, BindCom);
    _self = engine::RectTransform::Of(gameObject());
    _root = engine::RectTransform::Of(gameObject()->Find("cardsArea"));
    _frameImg = ImageOf(gameObject()->Find("frame"));
    if (!_root) CustomDebug::LogError("failed to bind a joker choice: " + gameObject()->name() + " has no cardsArea");
    _cardWidth = MalayRyHandCardsManager::Instance().mCardWidth;
    _totalWidth = (_self ? _self->sizeDelta.x : 0.f) - 2.f * _offest;
    gameObject()->SetActive(false);
}

void MalayRySelJokerItem::InitData(const MalayRyItemPtr& candidate, int32_t index) {
    ENGINE_SLOT(MalayRySelJokerItem, InitData, candidate, index);
    // This drops the handles without destroying the card objects, so Reset has to come before a
    // second InitData; the page's InitData calls it on its items first.
    _cardsList.clear();
    mTabItem = candidate;
    gameObject()->SetActive(true);
    // A null candidate gives an item that is shown but has no cards, and a tap on it closes the
    // page without playing.
    const std::vector<int32_t> cards = candidate ? candidate->Cards() : std::vector<int32_t>{};
    const auto n = static_cast<int32_t>(cards.size());
    for (int32_t idx = 0; idx < n; ++idx) {
        engine::GameObject* card = GetCard(cards[static_cast<size_t>(idx)]);
        // A card that could not be made leaves a gap: the others keep the places worked out for
        // the full count n.
        if (!card) continue;
        card->SetParent(_root ? _root->gameObject() : gameObject());
        // The place, scale and rotation are set after SetParent, so they are relative to the cards
        // area and do not depend on what the template carried.
        if (auto* rt = engine::RectTransform::Of(card)) {
            rt->SetLocalPosition(GetPos(idx, n));
            rt->localScale = glm::vec3(1.f);
            rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        }
        _cardsList.emplace_back(card);
    }
    // Assigning replaces the callback of an earlier candidate, so one tap gives one play. The
    // handle lets the callback do nothing once the item is gone, where a plain this would dangle.
    EventListener::get(gameObject())->onClick = [self = engine::Handle<MalayRySelJokerItem>(this)](
                                                    engine::PointerEventData& data, engine::GameObject* ob) {
        if (MalayRySelJokerItem* item = self.Get()) item->OnClick(data, ob);
    };
    (void)index;
}

// Makes a new object at each call and leaves it to the caller to place and destroy; InitData keeps
// it in _cardsList for Reset. Returns null only when the template cannot be instantiated.
engine::GameObject* MalayRySelJokerItem::GetCard(int32_t value) {
    ENGINE_SLOT(MalayRySelJokerItem, GetCard, value);
    engine::GameObject* card = engine::Template::Instantiate(MalayRyCardSingleGet::kTemplate, nullptr);
    if (!card) {
        CustomDebug::LogError(std::string("failed to show a joker choice card: no template ") +
                              MalayRyCardSingleGet::kTemplate);
        return nullptr;
    }
    engine::Image* face = ImageOf(card->Find("Card"));
    // The tap belongs to the item under the card.
    if (face) face->raycastTarget = false;
    const int32_t suit = MalayRyCardValue::Suit(value);
    const int32_t rank = MalayRyCardValue::RealRank(value);
    // Suit 0 is what marks a printed joker here; any other suit takes the ordinary face. A suited
    // card without a known path gets no sprite but is still returned, so it keeps its place in the
    // row.
    if (suit != 0) {
        auto path = GinPokeData::GetPokerPath(suit, rank);
        if (face) face->SetSprite(path ? TableSprites::Load(*path) : nullptr);
        return card;
    }
    // The rank picks the small picture: a joker standing for rank 7 loads the prefix followed by
    // "7.asset". A template without a "pre" node still shows the joker face.
    if (engine::GameObject* pre = card->Find("pre")) {
        pre->SetActive(true);
        if (engine::Image* mark = ImageOf(pre))
            mark->SetSprite(TableSprites::Load(kJokerRankPrefix + std::to_string(rank) + ".asset"));
    }
    if (face) face->SetSprite(TableSprites::Load(kJokerFace));
    return card;
}

glm::vec3 MalayRySelJokerItem::GetPos(int32_t index, int32_t count) const {
    ENGINE_SLOT(MalayRySelJokerItem, GetPos, index, count);
    // One card has no span to spread over: it stands in the middle.
    if (count <= 1) return glm::vec3(0.f);
    // The span between the first and last card centres is divided evenly, so the outer cards touch
    // the edges whatever the count. With a total of 420 and a card width of 105, four cards get a
    // step of 105 and stand at -157.5, -52.5, 52.5 and 157.5; seven get a step of 52.5 and overlap
    // by half.
    const float step = (_totalWidth - _cardWidth) / static_cast<float>(count - 1);
    return {_cardWidth / 2.f + static_cast<float>(index) * step - _totalWidth / 2.f, 0.f, 0.f};
}

// Ends the life of the cards made by InitData and forgets the candidate. It may be called on an
// item that holds nothing, as the page does for its unused ones.
void MalayRySelJokerItem::Reset() {
    ENGINE_SLOT(MalayRySelJokerItem, Reset);
    for (const auto& card : _cardsList)
        if (engine::GameObject* ob = card.Get()) {
            // Hidden first, so the card is out of sight however soon the world carries out the
            // destruction.
            ob->SetActive(false);
            engine::World::Instance().Destroy(ob);
        }
    _cardsList.clear();
    mTabItem.reset();
    gameObject()->SetActive(false);
}

void MalayRySelJokerItem::OnClick(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(MalayRySelJokerItem, OnClick, data, ob);
    // Kept: closing the page forgets the candidate.
    const MalayRyItemPtr chosen = mTabItem;
    // The page is looked for two levels up, above the container that holds the items. Its Reset
    // also resets this very item, destroying its cards and emptying mTabItem.
    if (engine::GameObject* parent = gameObject()->parent(); parent && parent->parent())
        if (auto* page = parent->parent()->GetComponent<MalayRySelJokerPage>()) page->Reset();
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!chosen || !table) return;
    // Played only after the page is closed, so a new choice that the play brings up is not closed
    // by this tap.
    table->StickCards(*chosen);
}

// ---- page ----

MalayRySelJokerPage* MalayRySelJokerPage::Get(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(MalayRySelJokerPage, Get, ob);
    if (!ob) return nullptr;
    if (auto* page = ob->GetComponent<MalayRySelJokerPage>()) return page;
    auto* page = ob->AddComponent<MalayRySelJokerPage>();
    page->BindCom();
    return page;
}

void MalayRySelJokerPage::ResetOnTable() {
    ENGINE_SLOT_STATIC(MalayRySelJokerPage, ResetOnTable);
    // Every missing link (no table, no view, no node) becomes a null node, for which Get returns
    // null. On a node never used before, Get adds and binds the page and Reset then hides it.
    MalayRyData* table = MalayRyDataUtil::mData();
    engine::RectTransform* node = table && table->mView ? table->mView->selPage_tr : nullptr;
    if (MalayRySelJokerPage* page = Get(node ? node->gameObject() : nullptr)) page->Reset();
}

void MalayRySelJokerPage::BindCom() {
    ENGINE_SLOT(MalayRySelJokerPage, BindCom);
    mRoot = engine::RectTransform::Of(gameObject()->Find("selCont_tr"));
    // The nodes are selItem_0 to selItem_8. A missing one is logged and leaves an empty handle,
    // which the loops over mItemLst skip, so the other choices keep working.
    for (int i = 0; i < kItemCount; ++i) {
        const std::string name = "selItem_" + std::to_string(i);
        engine::GameObject* node = mRoot ? mRoot->gameObject()->Find(name) : nullptr;
        if (!node) CustomDebug::LogError("failed to bind the joker choice: " + name + " is missing");
        mItemLst[static_cast<size_t>(i)] = engine::Handle<MalayRySelJokerItem>(MalayRySelJokerItem::Get(node));
    }
    engine::Handle<MalayRySelJokerPage> self(this);
    // The click area is the page's own node. The handle guards against a click that arrives after
    // the page is gone.
    ButtonWarp::Get(gameObject(), kClickSound)
        ->SetClickFunc([self](engine::PointerEventData& data, engine::GameObject* ob) {
            if (MalayRySelJokerPage* page = self.Get()) page->OnClickClose(data, ob);
        });
}

void MalayRySelJokerPage::InitData(const std::vector<MalayRyItemPtr>& candidates) {
    ENGINE_SLOT(MalayRySelJokerPage, InitData, candidates);
    // A page opened over an open one shows only the new choices, and no card
    // of the old ones stays behind.
    for (const auto& handle : mItemLst)
        if (MalayRySelJokerItem* item = handle.Get()) item->Reset();
    gameObject()->SetActive(true);
    // Twelve candidates show the first nine and log three as left out; with four, the other five
    // items stay hidden from the Reset above.
    const size_t shown = std::min(candidates.size(), static_cast<size_t>(kItemCount));
    if (candidates.size() > shown)
        CustomDebug::LogWarning(CompositeFormatArgs("the joker choice shows {0} of {1} ways: {2} left out", shown,
                                                    candidates.size(), candidates.size() - shown));
    for (size_t i = 0; i < shown; ++i)
        if (MalayRySelJokerItem* item = mItemLst[i].Get()) item->InitData(candidates[i], static_cast<int32_t>(i));
}

void MalayRySelJokerPage::Reset() {
    ENGINE_SLOT(MalayRySelJokerPage, Reset);
    // The items go first, so no card object outlives the page's closing. OnClickClose, an item's
    // tap and ResetOnTable all close the page through here.
    for (const auto& handle : mItemLst)
        if (MalayRySelJokerItem* item = handle.Get()) item->Reset();
    gameObject()->SetActive(false);
}

void MalayRySelJokerPage::OnClickClose(engine::PointerEventData& data, engine::GameObject* ob) {
    ENGINE_SLOT(MalayRySelJokerPage, OnClickClose, data, ob);
     Reset(); }

// ---- refresher ----

void MalayRyeJokerSelectFre::Fresh() {
    ENGINE_SLOT(MalayRyeJokerSelectFre, Fresh);
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!table) return;
    // Taken first: a tap may play before this returns, and the play may queue anew.
    const std::vector<MalayRyItemPtr> queue = table->mUiData.GetJokerSelTableDatas();
    table->mUiData.ClearJokerSelTableDatas();
    // With one candidate or none there is nothing to choose, so the page stays as it is.
    if (queue.size() < 2) return;
    engine::RectTransform* node = table->mView ? table->mView->selPage_tr : nullptr;
    MalayRySelJokerPage* page = MalayRySelJokerPage::Get(node ? node->gameObject() : nullptr);
    if (!page) {
        CustomDebug::LogError("failed to offer the joker choice: the table view has no selPage_tr");
        return;
    }
    page->InitData(queue);
}

void MalayRyeJokerSelectFre::ForceFresh() { ENGINE_SLOT(MalayRyeJokerSelectFre, ForceFresh); }

void MalayRyeJokerSelectFre::Dispose() { ENGINE_SLOT(MalayRyeJokerSelectFre, Dispose); }

}  // namespace poke
