#include "client/store/views/InnerStoreItems.h"

#include <algorithm>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/store/views/StoreItems.h"
#include "client/store/views/StoreTables.h"
#include "client/ui/NumberShow.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr const char* kGoldIcon = "Assets/client_res/ui_atlas/sevensign/sign_gold";
constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/store/gems";
constexpr const char* kWaitingPrice = "...";

std::string Number(int64_t n) { return NumberShow::GetShowNumber(n, true, false); }

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Under the list at its origin, scale 1, no rotation, named for its key.
void Place(engine::GameObject* row, engine::GameObject* parent, int key) {
    if (parent) row->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->anchoredPosition = {0.f, 0.f};
        rt->localZ = 0.f;
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    row->SetName(buyGoldsItem::kNamePrefix + std::to_string(key));
}

void Badge(engine::GameObject* node, engine::Text* label, int percent) {
    if (node) node->SetActive(percent != 0);
    if (percent != 0) Write(label, std::to_string(percent) + "%");
}

}  // namespace

// ---- gold ----

void buyGoldsItem::InitData(engine::GameObject* parent, int key) {
    ENGINE_SLOT(buyGoldsItem, InitData, parent, key);
    engine::GameObject* root = gameObject();
    icon = ViewParts::Find<engine::Image>(root, "icon");
    rewardLabel = ViewParts::Find<engine::Text>(root, "rewardsLabel");
    payLabel = ViewParts::Find<engine::Text>(root, "payLabel");
    discountNode = ViewParts::Node(root, "dicountNode_tr");
    discountLabel = ViewParts::Find<engine::Text>(root, "dicountNode_tr/discountLabel");
    Place(root, parent, key);
    mId = key;
    InitDisplay(key);
}

void buyGoldsItem::InitDisplay(int key) {
    ENGINE_SLOT(buyGoldsItem, InitDisplay, key);
    const auto table = StoreTables::Gold();
    if (!table || !table->ContainKey_int(key)) {
        CustomDebug::LogError("failed to show in-game gold row " + std::to_string(key) + ": no such row");
        return;
    }
    StoreTables::SetIcon(icon, kGoldIcon + std::to_string(table->GetInt(key, "picture_id")) + ".asset");
    SetPrice(kWaitingPrice);
    Badge(discountNode, discountLabel, StoreBonusPercent(table->GetInt(key, "extra_gain_rate")));
    const int actual = table->GetInt(key, "actual_acquisition");
    Write(rewardLabel, Number(actual == -1 ? table->GetInt(key, "original_price_obtained") : actual));
}

int buyGoldsItem::GetId() const {
    ENGINE_SLOT(buyGoldsItem, GetId);
    return mId;
}

void buyGoldsItem::SetPrice(const std::string& price) {
    ENGINE_SLOT(buyGoldsItem, SetPrice, price);
    Write(payLabel, price);
}

void buyGoldsItem::ReleaseData() {
    ENGINE_SLOT(buyGoldsItem, ReleaseData);
    gameObject()->Destroy();
}

// ---- gems ----

void buyGemsItem::InitData(engine::GameObject* parent, int key, int index) {
    ENGINE_SLOT(buyGemsItem, InitData, parent, key, index);
    engine::GameObject* root = gameObject();
    icon = ViewParts::Find<engine::Image>(root, "icon");
    discountNode = ViewParts::Node(root, "discountNode_tr");
    discountLabel = ViewParts::Find<engine::Text>(root, "discountNode_tr/discountLabel");
    rewardLabel = ViewParts::Find<engine::Text>(root, "rewardsLabel");
    payLabel = ViewParts::Find<engine::Text>(root, "payLabel");
    Place(root, parent, key);
    mId = key;
    InitDisplay(key, index);
}

void buyGemsItem::InitDisplay(int key, int index) {
    ENGINE_SLOT(buyGemsItem, InitDisplay, key, index);
    const auto table = StoreTables::Gems();
    if (!table || !table->ContainKey_int(key)) {
        CustomDebug::LogError("failed to show in-game gem row " + std::to_string(key) + ": no such row");
        return;
    }
    StoreTables::SetIcon(icon, kGemIcon + std::to_string(table->GetInt(key, "picture_id")) + ".asset");
    if (auto* rt = icon ? engine::RectTransform::Of(icon->gameObject()) : nullptr) {
        // There are four places; a fifth and later pack stands at the fourth.
        const int place = std::clamp(index, 0, kIconPlaces - 1);
        rt->localScale = {kIconScale, kIconScale, 1.f};
        rt->anchoredPosition = {itemPosList[place][0], itemPosList[place][1]};
    }
    SetPrice(kWaitingPrice);
    Badge(discountNode, discountLabel, StoreBonusPercent(table->GetInt(key, "extra_gain_rate")));
    Write(rewardLabel,
          CompositeFormat(Localization::GetStr("BUY_L_12"), {std::to_string(table->GetInt(key, "actual_acquisition"))}));
}

int buyGemsItem::GetId() const {
    ENGINE_SLOT(buyGemsItem, GetId);
    return mId;
}

void buyGemsItem::SetPrice(const std::string& price) {
    ENGINE_SLOT(buyGemsItem, SetPrice, price);
    Write(payLabel, price);
}

void buyGemsItem::ReleaseData() {
    ENGINE_SLOT(buyGemsItem, ReleaseData);
    gameObject()->Destroy();
}

// ---- exchange ----

void buyExchaneGoldItem::InitData(engine::GameObject* parent, int key, int index) {
    ENGINE_SLOT(buyExchaneGoldItem, InitData, parent, key, index);
    engine::GameObject* root = gameObject();
    icon = ViewParts::Find<engine::Image>(root, "icon");
    discountNode = ViewParts::Node(root, "discountNode_tr");
    discountLabel = ViewParts::Find<engine::Text>(root, "discountNode_tr/discountLabel");
    rewardLabel = ViewParts::Find<engine::Text>(root, "rewardsLabel");
    payLabel = ViewParts::Find<engine::Text>(root, "payIcon/payLabel");
    Place(root, parent, key);
    mId = key;
    InitDisplay(key, index);
}

void buyExchaneGoldItem::InitDisplay(int key, int index) {
    ENGINE_SLOT(buyExchaneGoldItem, InitDisplay, key, index);
    // The row numbered by its place in the list (with keys 1, 2, 3 its own key).
    const int row = index + 1;
    const auto table = StoreTables::Exchange();
    if (!table || !table->ContainKey_int(row)) {
        CustomDebug::LogError("failed to show in-game exchange row " + std::to_string(row) + ": no such row");
        return;
    }
    StoreTables::SetIcon(icon, kGoldIcon + std::to_string(row) + ".asset");
    Write(rewardLabel, Number(table->GetInt(row, "show_gold")));
    const int price = table->GetInt(row, "expend_gem");
    Write(payLabel, Number(price));
    if (payLabel) {
        const bool short_ = StoreTables::GemBalance() < int64_t{price} * StoreTables::kGemUnit;
        payLabel->SetColor(short_ ? engine::Color{1.f, 0.f, 0.f, 1.f} : engine::Color::White());
    }
    const int extra = table->GetInt(row, "extra_gold");
    if (discountNode) discountNode->SetActive(extra >= 1);
    if (extra >= 1) Write(discountLabel, Number(extra) + "%");
}

int buyExchaneGoldItem::GetId() const {
    ENGINE_SLOT(buyExchaneGoldItem, GetId);
    return mId;
}

void buyExchaneGoldItem::ReleaseData() {
    ENGINE_SLOT(buyExchaneGoldItem, ReleaseData);
    gameObject()->Destroy();
}

}  // namespace poke
