/*
 * Counts the discarded cards by suit and rank and draws them as a four-row table with one text
 * column per rank. A refresh message makes the model rebuild its counts from the controller's
 * list, work out one column count for the whole table, and hand each suit's counts to that suit's
 * row component. The row sorts them and fills its texts, then the model resizes the table to
 * match. Init must run first, since it attaches the rows and registers for the message; Close
 * undoes the registration.
 */
#include "client/gin13/DropCardStaticsTableModel.h"

#include <algorithm>

#include "client/cards/GinPokeData.h"
#include "client/content/lua/view_effect.h"
#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/game_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The ace sorts above the king.
int32_t Weight(int32_t rank) { return rank == 1 ? 14 : rank; }

}  // namespace

void DropCardTableItem::Awake() {
    ENGINE_SLOT_OVERRIDE(DropCardTableItem, engine::Component, Awake);
    mTran = engine::Color{1.f, 1.f, 1.f, 0.f};
    mStatistic.reserve(kMaxEntries);
    if (engine::GameObject* info = gameObject()->Find("CardsInfo")) {
        for (engine::GameObject* column : info->children()) {
            mCards.emplace_back(column->GetComponent<engine::Text>());
            // A column without a child still adds an empty handle, so mLines[i] stays the
            // separator of mCards[i].
            engine::GameObject* line = column->childCount() > 0 ? column->GetChild(0) : nullptr;
            mLines.emplace_back(line ? line->GetComponent<engine::Image>() : nullptr);
        }
    }
    engine::GameObject* none = gameObject()->Find("NoCard");
    mNoCard = engine::Handle<engine::Text>(none ? none->GetComponent<engine::Text>() : nullptr);
}

std::string DropCardTableItem::GetDes(const CardStaticInfo& info) {
    ENGINE_SLOT_STATIC(DropCardTableItem, GetDes, info);
    // The rank indexes mRankStrs directly, so anything outside 1 to 13 gives an empty string
    // instead.
    if (info.rank < 1 || info.rank > 13) return {};
    const std::string rank = GinPokeData::mRankStrs[static_cast<size_t>(info.rank)];
    std::string out;
    // A count of 3 gives the rank text three times with two line breaks between; a count of 0
    // gives an empty string.
    for (int32_t i = 0; i < info.num; ++i) {
        if (i > 0) out += '\n';
        out += rank;
    }
    return out;
}

void DropCardTableItem::FreshInfo(const std::map<int32_t, int32_t>& cards, int32_t length) {
    ENGINE_SLOT(DropCardTableItem, FreshInfo, cards, length);
    mStatistic.clear();
    for (const auto& [rank, num] : cards) mStatistic.push_back({rank, num});
    // The map arrives in rank order, with the ace first as 1. Ranks 1, 5 and 13 weigh 14, 5 and
    // 13, so the row reads ace, king, 5.
    std::stable_sort(mStatistic.begin(), mStatistic.end(),
                     [](const CardStaticInfo& a, const CardStaticInfo& b) { return Weight(a.rank) > Weight(b.rank); });
    const size_t entries = mStatistic.size();
    for (size_t i = 0; i < mCards.size(); ++i) {
        engine::Text* text = mCards[i].Get();
        if (!text) continue;
        // The model passes the same length to all rows, so a suit with fewer ranks keeps empty
        // columns active and the rows stay equally wide.
        text->gameObject()->SetActive(static_cast<int32_t>(i) < length);
        text->SetText(std::string());
        if (engine::Image* line = i < mLines.size() ? mLines[i].Get() : nullptr)
            line->SetColor(i + 1 < entries ? engine::Color{1.f, 1.f, 1.f, 1.f} : mTran);
    }
    // A row holds as many entries as its template has columns; the rest are not shown.
    for (size_t k = 0; k < entries && k < mCards.size(); ++k)
        if (engine::Text* text = mCards[k].Get()) text->SetText(GetDes(mStatistic[k]));
    if (engine::Text* none = mNoCard.Get()) none->SetText(entries == 0 ? "NoCard" : "");
}

void DropCardStaticsTableModel::Init(game_view* view) {
    ENGINE_SLOT(DropCardStaticsTableModel, Init, view);
    mView = view;
    mDropCardStatistic.clear();
    mItems.clear();
    for (int32_t suit = 1; suit <= 4; ++suit) mDropCardStatistic[suit];
    if (view) {
        engine::RectTransform* rows[] = {view->Item1_tr, view->Item2_tr, view->Item3_tr, view->Item4_tr};
        for (int32_t suit = 1; suit <= 4; ++suit)
            if (engine::RectTransform* row = rows[suit - 1])
                mItems[suit] = engine::Handle<DropCardTableItem>(row->gameObject()->AddComponent<DropCardTableItem>());
    }
    for (eMsg ms : mMsgEvents) MsgMgr::Instance().Regist(ms, this);
}

void DropCardStaticsTableModel::Close() {
    ENGINE_SLOT(DropCardStaticsTableModel, Close);
    if (MsgMgr::HasInstance())
        for (eMsg ms : mMsgEvents) MsgMgr::Instance().UnRegist(ms, this);
}

bool DropCardStaticsTableModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(DropCardStaticsTableModel, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshAllDropCard) InitViewInfo(true);
    return false;
}

void DropCardStaticsTableModel::ClearData() {
    ENGINE_SLOT(DropCardStaticsTableModel, ClearData);
    // Only the inner maps are emptied. The suit keys made in Init stay, so later loops still meet
    // all four suits.
    for (auto& [suit, ranks] : mDropCardStatistic) ranks.clear();
}

void DropCardStaticsTableModel::InitViewInfo(bool showNot) {
    ENGINE_SLOT(DropCardStaticsTableModel, InitViewInfo, showNot);
    ClearData();
    if (Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mAllDropCard) {
        for (int32_t value : Gin13Rummy::Instance().mAllDropCard->dropcard().cards()) {
            if (value < 0) continue;
            const GinPokeData card(value, -1);
            // Printed jokers are not counted, and a suit without a row (no valid
            // card has one) is skipped rather than given a row of its own.
            if (card.mSuit < 1 || card.mSuit > 4 || card.mRank < 1 || card.mRank > 13) continue;
            ++mDropCardStatistic[card.mSuit][card.mRank];
        }
    }
    int32_t columns = kMinColumns;
    // The suit with the most different ranks decides: 2, 6, 3 and 0 ranks give 6 columns, while 1,
    // 2, 0 and 3 stay at kMinColumns, 4.
    for (const auto& [suit, ranks] : mDropCardStatistic) columns = std::max(columns, static_cast<int32_t>(ranks.size()));
    for (auto& [suit, item] : mItems)
        if (DropCardTableItem* row = item.Get()) row->FreshInfo(mDropCardStatistic[suit], columns);
    engine::RectTransform* table = mView ? mView->TableInfo_tr : nullptr;
    if (!table) return;
    const std::shared_ptr<view_effect>& effects = mView->Parts().effects;
    const float extraWidth = effects ? effects->GetFloat("tableWidth") : 0.f;
    const float height = effects ? effects->GetFloat("tableHeight") : table->sizeDelta.y;
    // With no extra width, 6 columns need 6 * 23 = 138 and are raised to 193, while 10 columns
    // take 230.
    table->sizeDelta = {std::max(static_cast<float>(columns) * kColumnWidth + extraWidth, kMinWidth), height};
}

void DropCardStaticsTableModel::ShowNoCardData() {
    ENGINE_SLOT(DropCardStaticsTableModel, ShowNoCardData);
    ClearData();
    // Length 0 switches off every column, and the empty map leaves just the NoCard text.
    for (auto& [suit, item] : mItems)
        if (DropCardTableItem* row = item.Get()) row->FreshInfo({}, 0);
}

}  // namespace poke
