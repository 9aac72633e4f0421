/*
 * Runs the discard pile window from table messages. An open message leads InitView to fill the row
 * with grey cards, fit its width and light the usable ones; the end of a hint calculation lights
 * usable cards again from the new results. A tap reaches Take, which closes the window, moves the
 * card and those after it from the pile to the hand in the local data, and announces the choice.
 * Closing and the end of the game both release the cards and click handlers through RemoveCard.
 */
#include "client/rummy500/Rummy500DiscardPileViewSystem.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/cards/GinPokeData.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/DiscardPileSingleGet.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "client/rummy500/RummyThrowCardData.h"

namespace poke {

namespace {

rummy500_view* View() {
    Rummy500Data* table = Rummy500DataUtil::mData();
    return table ? table->mView : nullptr;
}

bool Usable(int32_t v) {
    return RummyThrowCardData::Instance().ContainCard(v);
}

void NoteTaken(int32_t v) {
    RummyThrowCardData::Instance().SetSelelctCard(v);
}

// The picture is on a child named "Card"; an object without that child or without an image is left
// as it is.
void Tint(engine::GameObject* ob, const engine::Color& color) {
    if (engine::GameObject* face = ob ? ob->Find("Card") : nullptr)
        if (auto* image = face->GetComponent<engine::Image>()) image->SetColor(color);
}

}  // namespace

// RegistMsg and UnRegistMsg both walk mMs_, so a message added here is also unregistered; it needs
// its own case in HandleMsgSub too.
Rummy500DiscardPileViewSystem::Rummy500DiscardPileViewSystem()
    : mMs_{eMsg::eR500OpenDiscardPileView, eMsg::eR500CloseDiscardPileView, eMsg::eThrowHintCalcEnd,
           eMsg::eFreshTurn} {
    ENGINE_SLOT_CTOR(Rummy500DiscardPileViewSystem);
    buttonWarps.reserve(8);
}

Rummy500DiscardPileViewSystem::~Rummy500DiscardPileViewSystem() {
    if (MsgMgr::HasInstance()) UnRegistMsg();
    // The take handlers point at this system.
    for (auto& h : buttonWarps)
        if (EventListener* relay = h.Get()) relay->onClick = nullptr;
}

bool Rummy500DiscardPileViewSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshTurn:
        case eMsg::eR500CloseDiscardPileView: CloseView(); break;
        case eMsg::eR500OpenDiscardPileView: InitView(); break;
        case eMsg::eThrowHintCalcEnd: DeckDetection(); break;
        default: break;
    }
    return false;
}

void Rummy500DiscardPileViewSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardPileViewSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
}

void Rummy500DiscardPileViewSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardPileViewSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void Rummy500DiscardPileViewSystem::EndGame() {
    ENGINE_SLOT_OVERRIDE(Rummy500DiscardPileViewSystem, poke::SystemBase, EndGame);
    RemoveCard();
    UnRegistMsg();
}

void Rummy500DiscardPileViewSystem::InitView() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, InitView);
    Rummy500Data* table = Rummy500DataUtil::mData();
    rummy500_view* view = View();
    if (!table || !view) {
        CustomDebug::LogWarning("failed to open the discard pile: no table view");
        return;
    }
    const size_t n = table->mDisCardsData.mClientCards.size();
    const bool myTurn = table->mTurn.mIsMyTurn;
    const bool picked = table->mExData.mHintActiveData()._isPickCard;
    // The window opens only for a pile with cards, on the own turn, before a card is picked; the
    // same three values go into the warning below when it does not.
    if (n > 0 && myTurn && !picked) {
        if (view->discardPile_tr) view->discardPile_tr->gameObject()->SetActive(true);
        // The order counts: InitAllCard paints each card grey, so DeckDetection has to come after
        // it or the lit cards would turn grey again.
        InitAllCard();
        InitWinWidth();
        DeckDetection();
        return;
    }
    if (!myTurn) TipsMessage::Open(Localization::GetStr("TIPS_PJ_001"), 3.f);
    CustomDebug::LogWarning(fmt::format("当前弃牌堆无牌或不在轮次亦或已摸牌Count:{}?mIsMyTurn:{}?_cardPicked:{}", n,
                                        myTurn, picked));
}

void Rummy500DiscardPileViewSystem::InitAllCard() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, InitAllCard);
    Rummy500Data* table = Rummy500DataUtil::mData();
    rummy500_view* view = View();
    if (!table || !view) return;
    const std::vector<int32_t>& pile = table->mDisCardsData.mClientCards;
    CustomDebug::LogWarning(fmt::format("当前弃牌堆[{}]", fmt::join(pile, ",")));
    const engine::Color grey = GetColorBy16(kGreyCard);
    for (int32_t v : pile) {
        engine::GameObject* ob = DiscardPileSingleGet::Instance().GetSingleCard(v, nullptr);
        if (!ob) continue;
        Tint(ob, grey);
        if (view->discardbg_tr) ob->SetParent(view->discardbg_tr->gameObject());
        if (auto* rt = engine::RectTransform::Of(ob)) {
            rt->sizeDelta = {0.f, 152.f};
            rt->localScale = {0.65f, 0.65f, 1.f};
            rt->localRotation = {1.f, 0.f, 0.f, 0.f};
            rt->SetLocalPosition({0.f, 0.f, 0.f});
        }
    }
}

void Rummy500DiscardPileViewSystem::InitWinWidth() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, InitWinWidth);
    Rummy500Data* table = Rummy500DataUtil::mData();
    rummy500_view* view = View();
    if (!table || !view) return;
    const auto n = static_cast<int32_t>(table->mDisCardsData.mClientCards.size());
    // Up to 26 cards the spacing is left alone (26 * 40 = 1040, within 1065). With 27 the product
    // is 1080, so the spacing becomes floor(1065 / 28) = 38.
    if (static_cast<float>(n) * kCardStep > kRowWidth)
        if (engine::HorizontalLayoutGroup* group = LayoutGroup())
            group->spacing = std::floor(kRowWidth / static_cast<float>(n + 1));
    if (n >= kWideFrom && view->discardUp_tr) view->discardUp_tr->sizeDelta = {kWideWidth, kWideHeight};
}

void Rummy500DiscardPileViewSystem::DeckDetection() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, DeckDetection);
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (!table) return;
    const engine::Color lit = GetColorBy16(kLitCard);
    // Only lights cards: one that is not usable is skipped and keeps the colour it has.
    for (int32_t v : table->mDisCardsData.mClientCards) {
        if (!Usable(v)) continue;
        engine::GameObject* ob = DiscardPileSingleGet::Instance().GetSingleCard(v, nullptr);
        if (!ob) continue;
        Tint(ob, lit);
        EventListener* relay = EventListener::get(ob);
        // Assigned, not added, so another run after a hint calculation replaces the handler
        // instead of making one tap take twice.
        relay->onClick = [this, v](engine::PointerEventData&, engine::GameObject*) { Take(v); };
        // Each relay is listed once however often this runs, so TakeHandlerCount counts cards with
        // a handler and not runs.
        if (std::none_of(buttonWarps.begin(), buttonWarps.end(), [relay](const auto& h) { return h.Get() == relay; }))
            buttonWarps.emplace_back(relay);
    }
}

// v is a copy, so it stays valid after CloseView drops the handler that captured it.
void Rummy500DiscardPileViewSystem::Take(int32_t v) {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, Take, v);
    Rummy500Data* table = Rummy500DataUtil::mData();
    const std::vector<int32_t>* pile = table ? &table->mDisCardsData.mClientCards : nullptr;
    // The pile may have been rewritten while the window stayed open: take nothing then.
    if (!pile || std::find(pile->begin(), pile->end(), v) == pile->end()) {
        CustomDebug::LogWarning(fmt::format("failed to take pile card {}: it is no longer on the pile", v));
        CloseView();
        return;
    }
    // Only the log text uses the low nine bits of v, so 513 would pass 1 to GinPokeData; the data
    // and messages below keep the full number.
    CustomDebug::LogWarning(fmt::format("摸的牌{}值{}", GinPokeData(v & 511, -1).ToString(), v));
    CloseView();
    // Rummy500DiscardSystem answers this reset by lighting the table's pile and hiding the card
    // tip. It is sent before the local move, while the pile still lists the cards about to be
    // taken.
    MsgMgr::Instance().SendMsg(0, eMsg::eR500GainDiscardReset);
    NoteTaken(v);
    LocalGainDiscard(v);
    // Sent last, so a receiver finds the hand and pile already changed.
    MsgMgr::Instance().SendMsg(0, eMsg::eR500GainDiscardSel, std::any(v));
}

void Rummy500DiscardPileViewSystem::LocalGainDiscard(int32_t card) {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, LocalGainDiscard, card);
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (!table) return;
    const std::vector<int32_t>& pile = table->mDisCardsData.mClientCards;
    auto it = std::find(pile.begin(), pile.end(), card);
    if (it == pile.end()) return;
    // A copy, because removing the cards changes the very list the iterator points into. With the
    // pile [5, 9, 12, 7] and card 9, taken is [9, 12, 7] and [5] stays.
    const std::vector<int32_t> taken(it, pile.end());
    CustomDebug::LogWarning(fmt::format("获取的牌[{}]", fmt::join(taken, ",")));
    table->mDisCardsData.RemoveLocalCards(taken);
    table->mHandCardsData.AddLocalCards(taken, CardStartPos::Dis);
}

// Also runs on a turn refresh with the window already closed, and without a view it still releases
// the cards.
void Rummy500DiscardPileViewSystem::CloseView() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, CloseView);
    if (rummy500_view* view = View(); view && view->discardPile_tr)
        view->discardPile_tr->gameObject()->SetActive(false);
    RemoveCard();
}

void Rummy500DiscardPileViewSystem::RemoveCard() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, RemoveCard);
    // Every object the window holds, also of cards the pile no longer has
    // (rewritten while the window stayed open): none may show at the next opening.
    if (DiscardPileSingleGet::HasInstance()) DiscardPileSingleGet::Instance().ReleaseAllCard();
    for (auto& h : buttonWarps)
        if (EventListener* relay = h.Get()) relay->onClick = nullptr;
    buttonWarps.clear();
}

// Looks the group up once and keeps it in a handle; when the handle is empty, as after the group
// was destroyed, it searches again.
engine::HorizontalLayoutGroup* Rummy500DiscardPileViewSystem::LayoutGroup() {
    ENGINE_SLOT(Rummy500DiscardPileViewSystem, LayoutGroup);
    if (engine::HorizontalLayoutGroup* group = discard_LayoutGroup.Get()) return group;
    rummy500_view* view = View();
    if (!view || !view->discardbg_tr) return nullptr;
    auto* group = view->discardbg_tr->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    discard_LayoutGroup = engine::Handle<engine::HorizontalLayoutGroup>(group);
    return group;
}

engine::Color Rummy500DiscardPileViewSystem::GetColorBy16(const std::string& text) {
    ENGINE_SLOT_STATIC(Rummy500DiscardPileViewSystem, GetColorBy16, text);
    // The length check also bounds the loop: 9 characters give four pairs, 7 give three and leave
    // alpha at 1.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return engine::Color::White();
    float channels[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            const char ch = text[k];
            int digit;
            if (ch >= '0' && ch <= '9')
                digit = ch - '0';
            else if (ch >= 'a' && ch <= 'f')
                digit = ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F')
                digit = ch - 'A' + 10;
            else
                return engine::Color::White();
            // AB gives 10 * 16 + 11 = 171, and 171 / 255 is about 0.67.
            value = value * 16 + digit;
        }
        channels[c] = static_cast<float>(value) / 255.f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace poke
