/*
 * Fills the store's three kinds of row from their tables, animates them in and turns taps into
 * server requests. InitData is the entry to each row: it finds the child nodes, places the row
 * under its list, stores the key, fills the display and starts the entrance. Gold and gem rows
 * slide their body in and share one purchase handler; the exchange row fades in and sends its own
 * request. Gold and gem prices start from the purchase manager's defaults and can be replaced
 * through SetPrice.
 */
#include "client/store/views/StoreItems.h"

#include <memory>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/LobbyHosts.h"
#include "client/store/PurchaseMgr.h"
#include "client/store/views/StoreTables.h"
#include "client/store/views/store_view.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/Shadow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// This and the gem path are stems: a number and ".asset" are appended, so picture 3 gives
// sign_gold3.asset. The sprite paths below them are complete.
constexpr const char* kGoldIcon = "Assets/client_res/ui_atlas/sevensign/sign_gold";
constexpr const char* kGemIcon = "Assets/client_res/ui_atlas/store/gems";
constexpr const char* kOfferBadge = "Assets/client_res/ui_atlas/store/buy_yellow.asset";
constexpr const char* kOfferBody = "Assets/client_res/ui_atlas/store/buy_bar_purple.asset";
constexpr const char* kNormalBody = "Assets/client_res/ui_atlas/mail/mail_bar_yellow.asset";
constexpr const char* kPlainBadge = "Assets/client_res/ui_atlas/store/buy_red.asset";
constexpr const char* kKeyBadge = "Assets/client_res/ui_atlas/store/buy_blue.asset";
// A table cell holding this word counts as having no text, the same as an empty one.
constexpr const char* kNoText = "nil";

// Accepts null, so a row that lacks an optional node can still be filled.
void Show(engine::GameObject* node, bool on) {
    if (node) node->SetActive(on);
}

void Write(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

std::string Number(int64_t n) { return NumberShow::GetShowNumber(n, true, false); }

// Puts a row under its list with no offset, scale 1 and no rotation.
void PlaceUnder(engine::GameObject* row, engine::GameObject* parent, bool atOrigin) {
    if (!row) return;
    if (parent) row->SetParent(parent);
    if (auto* rt = engine::RectTransform::Of(row)) {
        // The exchange row passes false, so its position is left as it stands after SetParent;
        // only scale and rotation are reset for it.
        if (atOrigin) {
            rt->anchoredPosition = {0.f, 0.f};
            rt->localZ = 0.f;
        }
        rt->localScale = {1.f, 1.f, 1.f};
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

// The body's slide to x 0; `arrived` runs when it gets there.
void SlideIn(engine::GameObject* body, int index, double seconds, double stagger, std::function<void()> arrived) {
    auto* rt = body ? engine::RectTransform::Of(body) : nullptr;
    if (!rt) return;
    // The tween's callbacks run on later frames, when the body may already be gone. The handle
    // then yields null and the step does nothing, where a raw pointer would dangle.
    engine::Handle<engine::RectTransform> ref(rt);
    engine::Tween move = engine::Tweens::To([ref] { return ref ? ref.Get()->anchoredPosition.x : 0.f; },
                                            [ref](float x) {
                                                if (auto* r = ref.Get()) r->anchoredPosition.x = x;
                                            },
                                            0.f, seconds);
    // The delay grows with the index, so rows arrive one after another: index 0 starts at once and
    // index 3 waits three staggers. OutBack carries the body slightly past 0 before it settles
    // there.
    move.SetEase(engine::Ease::OutBack).SetDelay(static_cast<double>(index) * stagger).SetLink(body);
    if (arrived) move.OnComplete(std::move(arrived));
    // The slide is registered with the body's SingleAnimation, which is how ResetBody and
    // ReleaseData reach it later to stop it.
    SingleAnimation::Get(body).ShowAni(move, false);
}

// The running slide is cleared before x is written; in the other order its next step could
// overwrite the start position.
void ResetBody(engine::GameObject* body, float x) {
    if (!body) return;
    SingleAnimation::Get(body).ClearAni(false);
    if (auto* rt = engine::RectTransform::Of(body)) {
        rt->anchoredPosition.x = x;
        rt->localZ = 0.f;
    }
}

// A purchase request for product `key` of `table`, or the guest's box.
// Taps within the gap of the last one taken are dropped.
std::function<void()> PurchaseHandler(const char* table, int key, const char* logText) {
    // The time starts at the moment of binding, so a tap within the gap after the row is filled is
    // dropped too. It is shared by pointer because std::function copies its closure: all copies of
    // one handler then see the same last tap. Each handler has its own time, so a tap on one row
    // does not hold back another.
    auto last = std::make_shared<double>(engine::Time::realtimeSinceStartup());
    return [table, key, logText, last] {
        // The guest test comes before the gap test and leaves the time alone, so the box opens on
        // a guest's tap however quickly it follows another.
        if (StoreTables::IsGuest()) {
            UIManager::Instance().OpenMessageBox(
                Localization::GetStr("BUY_L_14"), Localization::GetStr("BUY_L_15"),
                [] {
                    // The login host is looked up when the box's button is pressed, not when the
                    // box opens, and may be absent by then.
                    if (ILobbyLogin* login = LobbyHosts::Login()) login->Logout();
                },
                Localization::GetStr("NET_4"), nullptr, "", nullptr);
            return;
        }
        const double now = engine::Time::realtimeSinceStartup();
        // A tap exactly at the gap is still dropped. Only an accepted tap moves the time, so
        // dropped ones do not lengthen the wait: if the gap were 1 second, after a tap at 10.0 one
        // at 10.6 is dropped and one at 11.2 goes through.
        if (now - *last <= storeBuyGoldsItem::kClickGap) return;
        *last = now;
        CustomDebug::Log(logText);
        role::QuestBuy ask;
        // The product is looked up from the table name and key at the tap, so the closure holds no
        // product id of its own.
        ask.set_produceid(StoreTables::ProductId(StoreTables::Table(table), key));
        if (GameLobby::HasInstance()) GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_QUEST_BUY, &ask);
    };
}

// The handler must not be empty: it is called without a test, and calling an empty std::function
// throws.
void BindClick(engine::GameObject* button, int sound, std::function<void()> click) {
    if (!button) return;
    ButtonWarp::Get(button, sound)->SetClickFunc(
        [click = std::move(click)](engine::PointerEventData&, engine::GameObject*) { click(); });
}

// Gives an empty string when the product has no default price, which leaves the button's label
// blank until SetPrice is called.
std::string DefaultPrice(const char* table, int key) {
    const std::string id = StoreTables::ProductId(StoreTables::Table(table), key);
    const StorePrices& prices = PurchaseMgr::Instance().mDefaultPrice();
    const auto it = prices.find(id);
    return it == prices.end() ? std::string() : it->second;
}

}  // namespace

// The rate is in hundredths of a percent and the division drops the remainder: 2000 gives 20, 1250
// gives 12 and 99 gives 0.
int StoreBonusPercent(int extraGainRate) {
    ENGINE_SLOT_STATIC(poke, StoreBonusPercent, extraGainRate);
    return extraGainRate / 100;
}

// ---- the gold row ----

void storeBuyGoldsItem::FindParts() {
    ENGINE_SLOT(storeBuyGoldsItem, FindParts);
    // The paths start at the row's root and must match the node names letter for letter, including
    // spellings such as twoline_disount and activiIcon_tr. They have to be changed together with
    // the row's layout.
    engine::GameObject* root = gameObject();
    titleIcon = ViewParts::Find<engine::Image>(root, "contentNode/titleIcon_img");
    discountBg = ViewParts::Find<engine::Image>(root, "contentNode/discountNode_tr");
    oneLine = ViewParts::Node(root, "contentNode/discountNode_tr/oneLine_tr");
    oneline_txt = ViewParts::Find<engine::Text>(root, "contentNode/discountNode_tr/oneLine_tr/oneline_txt");
    twoLine = ViewParts::Node(root, "contentNode/discountNode_tr/twoLine_tr");
    twoline_text = ViewParts::Find<engine::Text>(root, "contentNode/discountNode_tr/twoLine_tr/twoline_text");
    twoline_discount = ViewParts::Find<engine::Text>(root, "contentNode/discountNode_tr/twoLine_tr/twoline_disount");
    discountPriceNode = ViewParts::Node(root, "contentNode/discountPriceNode_tr");
    oldPriceTxt = ViewParts::Find<engine::Text>(root, "contentNode/discountPriceNode_tr/oldPrice");
    newPriceTxt = ViewParts::Find<engine::Text>(root, "contentNode/discountPriceNode_tr/nowPrice");
    normalPriceNode = ViewParts::Node(root, "contentNode/normalPriceNode_tr");
    nowPriceTxt = ViewParts::Find<engine::Text>(root, "contentNode/normalPriceNode_tr/price_txt");
    btnPurchase = ViewParts::Node(root, "contentNode/btnPurchase_tr");
    payTxt = ViewParts::Find<engine::Text>(root, "contentNode/btnPurchase_tr/pay_txt");
    activeIcon = ViewParts::Node(root, "contentNode/activiIcon_tr");
    contentNode = ViewParts::Node(root, "contentNode");
    frame_tr = ViewParts::Node(root, "contentNode/frame_tr");
    fingerImage = ViewParts::Node(root, "contentNode/firstIcon");
}

// The order matters. FindParts fills the pointers that the later steps write through, mId must be
// set before InitItem because the purchase handler copies it, and ResetPos must come before
// ShowAnimation because the slide starts from the body's current x.
void storeBuyGoldsItem::InitData(engine::GameObject* parent, int key, int index, bool isfirst) {
    ENGINE_SLOT(storeBuyGoldsItem, InitData, parent, key, index, isfirst);
    FindParts();
    PlaceUnder(gameObject(), parent, true);
    mId = key;
    InitItem(key, isfirst);
    ResetPos();
    ShowAnimation(index);
}

// Chooses between two looks: the offer, when the table's recovery is 1 and the caller passes
// isfirst, and otherwise the normal one through ResetItemShow. For an unknown key it returns
// early, before the price, the look or the click is set.
void storeBuyGoldsItem::InitItem(int key, bool isfirst) {
    ENGINE_SLOT(storeBuyGoldsItem, InitItem, key, isfirst);
    const auto table = StoreTables::Gold();
    if (!table || !table->ContainKey_int(key)) {
        CustomDebug::LogError("failed to show gold row " + std::to_string(key) + ": no such row");
        return;
    }
    StoreTables::SetIcon(titleIcon, kGoldIcon + std::to_string(table->GetInt(key, "picture_id")) + ".asset");
    SetPrice(DefaultPrice(StoreTables::kGold, key));
    if (table->GetInt(key, "recovery") == 1 && isfirst) {
        // Only marks that the finger is wanted. It stays hidden while the body slides, and the
        // arrival callback in ShowAnimation shows it.
        isShowFinger = true;
        Show(fingerImage, false);
        if (discountBg) discountBg->SetSprite(TableSprites::Load(kOfferBadge));
        if (auto* body = contentNode ? contentNode->GetComponent<engine::Image>() : nullptr)
            body->SetSprite(TableSprites::Load(kOfferBody));
        Show(frame_tr, true);
        Show(activeIcon, true);
        Show(discountPriceNode, false);
        Show(normalPriceNode, true);
        // The discount is a multiplier in ten-thousandths: 15000 gives 1.5, so a base amount of
        // 1999 becomes 2998. The badge text below uses integer division instead and gets 1 from
        // the same 15000.
        const int discount = table->GetInt(key, "discount");
        if (nowPriceTxt) {
            nowPriceTxt->SetColor(firstLabelColor);
            auto* shadow = nowPriceTxt->gameObject()->GetComponent<Shadow>();
            // An existing shadow is reused, so filling the row again does not stack a second one
            // on the label.
            if (!shadow) shadow = nowPriceTxt->gameObject()->AddComponent<Shadow>();
            shadow->effectColor = {0.f, 0.f, 0.f, 1.f};
            // Single precision, truncated, as the offer has always been reckoned.
            const float times = static_cast<float>(discount) / 10000.f;
            const auto amount =
                static_cast<int64_t>(times * static_cast<float>(table->GetInt(key, "original_price_obtained")));
            nowPriceTxt->SetText(Number(amount));
        }
        Show(oneLine, true);
        Show(twoLine, false);
        Write(oneline_txt, CompositeFormat(Localization::GetStr(table->GetStr(key, "localization_id_2")),
                                           {std::to_string(discount / 10000)}));
    } else {
        ResetItemShow(key);
    }
    // Both looks share this binding. The handler takes the key from mId, not from this method's
    // parameter, so the two must agree when InitItem is called.
    BindClick(btnPurchase, kClickSound, OnClickPurchase());
}

// Turns off what the offer look turned on and restores the normal body sprite and label colour,
// then leaves amounts and badge to SetDisplay. This lets a row that showed the offer be filled
// again as a normal one.
void storeBuyGoldsItem::ResetItemShow(int key) {
    ENGINE_SLOT(storeBuyGoldsItem, ResetItemShow, key);
    isShowFinger = false;
    Show(frame_tr, false);
    Show(activeIcon, false);
    Show(fingerImage, false);
    if (auto* body = contentNode ? contentNode->GetComponent<engine::Image>() : nullptr)
        body->SetSprite(TableSprites::Load(kNormalBody));
    if (nowPriceTxt) nowPriceTxt->SetColor(normalLabelColor);
    SetDisplay(key);
}

void storeBuyGoldsItem::SetDisplay(int key) {
    ENGINE_SLOT(storeBuyGoldsItem, SetDisplay, key);
    const auto table = StoreTables::Gold();
    if (!table || !table->ContainKey_int(key)) return;
    const int rate = table->GetInt(key, "extra_gain_rate");
    const int64_t plain = table->GetInt(key, "original_price_obtained");
    // With a bonus the row shows the old and the new amount side by side; with rate 0 it shows the
    // plain amount alone. Each branch also hides the other's node, since the row may have been
    // filled before.
    if (rate != 0) {
        Show(discountPriceNode, true);
        Write(oldPriceTxt, Number(plain));
        Write(newPriceTxt, Number(table->GetInt(key, "actual_acquisition")));
        Show(normalPriceNode, false);
    } else {
        Show(discountPriceNode, false);
        Show(normalPriceNode, true);
        Write(nowPriceTxt, Number(plain));
    }
    const std::string textKey = table->GetStr(key, "localization_id");
    const std::string bonus =
        CompositeFormat(Localization::GetStr("BUY_L_13"), {std::to_string(StoreBonusPercent(rate))});
    const bool keyed = !textKey.empty() && textKey != kNoText;
    if (discountBg) discountBg->SetSprite(TableSprites::Load(keyed ? kKeyBadge : kPlainBadge));
    // Two lines are needed only when there is both a text and a bonus. With a text and rate 1000
    // the badge shows the text above a bonus of 10; with a text and rate 0 it shows the text
    // alone; without a text it shows the bonus on the single line.
    const bool twoLines = keyed && rate != 0;
    Show(oneLine, !twoLines);
    Show(twoLine, twoLines);
    if (!keyed) {
        Write(oneline_txt, bonus);
    } else if (rate == 0) {
        Write(oneline_txt, Localization::GetStr(textKey));
    } else {
        Write(twoline_text, Localization::GetStr(textKey));
        Write(twoline_discount, bonus);
    }
}

void storeBuyGoldsItem::SetPrice(const std::string& price) {
    ENGINE_SLOT(storeBuyGoldsItem, SetPrice, price);
    Write(payTxt, price);
}

int storeBuyGoldsItem::GetId() const {
    ENGINE_SLOT(storeBuyGoldsItem, GetId);
    return mId;
}

int storeBuyGoldsItem::GetKey() const {
    ENGINE_SLOT(storeBuyGoldsItem, GetKey);
    return mId;
}

void storeBuyGoldsItem::ShowAnimation(int index) {
    ENGINE_SLOT(storeBuyGoldsItem, ShowAnimation, index);
    // The row may be destroyed before the slide ends, so the callback holds a handle. It reads
    // isShowFinger on arrival, which means a ResetItemShow during the slide still keeps the finger
    // hidden.
    engine::Handle<storeBuyGoldsItem> self(this);
    SlideIn(contentNode, index, kSlideSeconds, kSlideStagger, [self] {
        storeBuyGoldsItem* row = self.Get();
        if (row && row->isShowFinger) Show(row->fingerImage, true);
    });
}

void storeBuyGoldsItem::ResetPos() {
    ENGINE_SLOT(storeBuyGoldsItem, ResetPos);
    ResetBody(contentNode, orgPos_x);
}

void storeBuyGoldsItem::ReleaseData() {
    ENGINE_SLOT(storeBuyGoldsItem, ReleaseData);
    // The slide is stopped while the body still exists; the row must not be used after the Destroy
    // that follows.
    if (contentNode) SingleAnimation::Get(contentNode).ClearAni(false);
    gameObject()->Destroy();
}

std::function<void()> storeBuyGoldsItem::OnClickPurchase() {
    ENGINE_SLOT(storeBuyGoldsItem, OnClickPurchase);
    // The key is copied into the handler here, so a later change of mId does not reach a handler
    // already bound.
    return PurchaseHandler(StoreTables::kGold, mId, "购买");
}

void storeBuyGoldsItem::OnDisable() {
    ENGINE_SLOT_OVERRIDE(storeBuyGoldsItem, engine::Component, OnDisable);
    // Enabling the row again does not bring the finger back by itself; it returns when a slide
    // started by ShowAnimation arrives.
    Show(fingerImage, false);
}

// ---- the gem row ----

void storeBuyGemsItem::FindParts() {
    ENGINE_SLOT(storeBuyGemsItem, FindParts);
    // As in the gold row, these paths are tied to the layout's node names, but the names differ
    // between the two rows, so the lookups cannot be shared.
    engine::GameObject* root = gameObject();
    goldFrame = ViewParts::Node(root, "contentNode/buy_yellowborder");
    saveNode = ViewParts::Node(root, "contentNode/saveNode");
    save_txt = ViewParts::Find<engine::Text>(root, "contentNode/saveNode/save_txt");
    btnPay = ViewParts::Node(root, "contentNode/btnPay");
    pay_txt = ViewParts::Find<engine::Text>(root, "contentNode/btnPay/pay_txt");
    normalPriceNode = ViewParts::Node(root, "contentNode/normalPriceNode");
    normalPrice_txt = ViewParts::Find<engine::Text>(root, "contentNode/normalPriceNode/normalPrice_txt");
    discountPriceNode = ViewParts::Node(root, "contentNode/discountPriceNode");
    oldPrice_txt = ViewParts::Find<engine::Text>(root, "contentNode/discountPriceNode/oldPrice_txt");
    nowPrice_txt = ViewParts::Find<engine::Text>(root, "contentNode/discountPriceNode/nowPrice_txt");
    showImage = ViewParts::Find<engine::Image>(root, "contentNode/displayNode/gems_img");
    contentNode = ViewParts::Node(root, "contentNode");
}

void storeBuyGemsItem::InitData(engine::GameObject* parent, int key, int index, int mustkey, store_view* mView) {
    ENGINE_SLOT(storeBuyGemsItem, InitData, parent, key, index, mustkey, mView);
    FindParts();
    PlaceUnder(gameObject(), parent, true);
    mId = key;
    mStoreView = mView;
    // The slide's arrival callback goes through this handle and not through mStoreView, because
    // the view may be gone by the time the slide ends.
    mViewRef = engine::Handle<store_view>(mView);
    SetDisplay(key, mustkey);
    ResetPos();
    ShowAnimation(index);
}

// Fills the whole row and also binds the pay button, so mId must be set before the call. An
// unknown key is logged and leaves both the display and the button as they were.
void storeBuyGemsItem::SetDisplay(int key, int mustkey) {
    ENGINE_SLOT(storeBuyGemsItem, SetDisplay, key, mustkey);
    const auto table = StoreTables::Gems();
    if (!table || !table->ContainKey_int(key)) {
        CustomDebug::LogError("failed to show gem row " + std::to_string(key) + ": no such row");
        return;
    }
    const int rate = table->GetInt(key, "extra_gain_rate");
    const int plain = table->GetInt(key, "original_price_obtained");
    const std::string& gemsFormat = Localization::GetStr("BUY_L_12");
    // A nonzero rate shows the saving badge with the old and new amounts: a rate of 1500 puts 15
    // into the badge text. Rate 0 hides both and shows the single amount.
    if (rate != 0) {
        Show(saveNode, true);
        Write(save_txt, CompositeFormat(Localization::GetStr("BUY_L_10"), {std::to_string(StoreBonusPercent(rate))}));
        Show(discountPriceNode, true);
        Write(oldPrice_txt, CompositeFormat(gemsFormat, {Number(plain)}));
        Write(nowPrice_txt, CompositeFormat(gemsFormat, {Number(table->GetInt(key, "actual_acquisition"))}));
        Show(normalPriceNode, false);
    } else {
        Show(saveNode, false);
        Show(discountPriceNode, false);
        Show(normalPriceNode, true);
        Write(normalPrice_txt, CompositeFormat(gemsFormat, {std::to_string(plain)}));
    }
    StoreTables::SetIcon(showImage, kGemIcon + std::to_string(table->GetInt(key, "picture_id")) + ".asset");
    // Frames the row whose key equals mustkey; the other rows hide the frame explicitly, so one
    // filled again with a different key loses it.
    Show(goldFrame, key == mustkey);
    SetPrice(DefaultPrice(StoreTables::kGems, key));
    BindClick(btnPay, storeBuyGoldsItem::kClickSound, OnClickPurchase());
}

void storeBuyGemsItem::SetPrice(const std::string& price) {
    ENGINE_SLOT(storeBuyGemsItem, SetPrice, price);
    Write(pay_txt, price);
}

int storeBuyGemsItem::GetId() const {
    ENGINE_SLOT(storeBuyGemsItem, GetId);
    return mId;
}

int storeBuyGemsItem::GetKey() const {
    ENGINE_SLOT(storeBuyGemsItem, GetKey);
    return mId;
}

void storeBuyGemsItem::ShowAnimation(int index) {
    ENGINE_SLOT(storeBuyGemsItem, ShowAnimation, index);
    std::function<void()> arrived;
    // Only the row at this index reports to the view, so a list filled once gives one notice and
    // not one per row. For the other rows the callback stays empty and SlideIn attaches nothing.
    if (index == kMaskRow) {
        engine::Handle<storeBuyGemsItem> self(this);
        arrived = [self] {
            storeBuyGemsItem* row = self.Get();
            // Both the row and the view are checked on arrival, since either can be destroyed
            // while the slide runs.
            if (store_view* view = row ? row->mViewRef.Get() : nullptr) view->GemItemAniationFinish(true);
        };
    }
    SlideIn(contentNode, index, storeBuyGoldsItem::kSlideSeconds, storeBuyGoldsItem::kSlideStagger, std::move(arrived));
}

void storeBuyGemsItem::ResetPos() {
    ENGINE_SLOT(storeBuyGemsItem, ResetPos);
    // Puts the body back at its start x, from where ShowAnimation slides it to 0.
    ResetBody(contentNode, orgPos_x);
}

void storeBuyGemsItem::ReleaseData() {
    ENGINE_SLOT(storeBuyGemsItem, ReleaseData);
    // Stops the slide before the row goes, so that no arrival notice is sent for a released row.
    if (contentNode) SingleAnimation::Get(contentNode).ClearAni(false);
    gameObject()->Destroy();
}

std::function<void()> storeBuyGemsItem::OnClickPurchase() {
    ENGINE_SLOT(storeBuyGemsItem, OnClickPurchase);
    return PurchaseHandler(StoreTables::kGems, mId, "购买钻石");
}

// ---- the gem-to-gold row ----

void storeBuyGemToGoldItem::FindParts() {
    ENGINE_SLOT(storeBuyGemToGoldItem, FindParts);
    engine::GameObject* root = gameObject();
    mIcon = ViewParts::Find<engine::Image>(root, "icon");
    goldsNum = ViewParts::Find<engine::Text>(root, "golds");
    discountNode = ViewParts::Node(root, "discountNode_tr");
    // The label is taken as the badge's first child and not by name, so the order of the children
    // matters. It is cleared first so that a repeated lookup without children leaves no old
    // pointer behind.
    discountLabel = nullptr;
    if (discountNode && !discountNode->children().empty())
        discountLabel = discountNode->children().front()->GetComponent<engine::Text>();
    btnPay = ViewParts::Node(root, "btnBuy");
    payLabel = ViewParts::Find<engine::Text>(root, "btnBuy/num");
}

void storeBuyGemToGoldItem::InitData(engine::GameObject* parent, int key) {
    ENGINE_SLOT(storeBuyGemToGoldItem, InitData, parent, key);
    FindParts();
    PlaceUnder(gameObject(), parent, false);
    mId = key;
    SetDisplay(key);
    // An existing group is reused, so a row filled twice keeps a single one. Its alpha must be 0
    // before ShowAnimation, because the fade starts from the current value.
    _canAlpha = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!_canAlpha) _canAlpha = gameObject()->AddComponent<engine::CanvasGroup>();
    _canAlpha->alpha = 0.f;
    if (btnPay) ButtonWarp::BindClick(btnPay, kClickSound, this, &storeBuyGemToGoldItem::OnClickPurchase);
    // The key doubles as the place in the stagger, so the row with key 3 waits three steps before
    // it fades in.
    ShowAnimation(key);
}

void storeBuyGemToGoldItem::SetDisplay(int key) {
    ENGINE_SLOT(storeBuyGemToGoldItem, SetDisplay, key);
    const auto table = StoreTables::Exchange();
    if (!table || !table->ContainKey_int(key)) {
        CustomDebug::LogError("failed to show exchange row " + std::to_string(key) + ": no such row");
        return;
    }
    // The icon's number is the key itself, unlike the gold and gem rows, which read picture_id
    // from their tables.
    StoreTables::SetIcon(mIcon, kGoldIcon + std::to_string(key) + ".asset");
    // This value is already a whole percentage and is not divided: 5 shows as 5%. Below 1 the
    // badge is hidden and its label is left unwritten.
    const int extra = table->GetInt(key, "extra_gold");
    Show(discountNode, extra >= 1);
    if (extra >= 1) Write(discountLabel, Number(extra) + "%");
    Write(goldsNum, Number(table->GetInt(key, "show_gold")));
    Write(payLabel, Number(table->GetInt(key, "expend_gem")));
}

void storeBuyGemToGoldItem::ShowAnimation(int index) {
    ENGINE_SLOT(storeBuyGemToGoldItem, ShowAnimation, index);
    // An earlier fade is stopped first; two running at once would both write the same alpha.
    _tween.Kill(false);
    if (!_canAlpha) return;
    engine::Handle<engine::CanvasGroup> group(_canAlpha);
    // The tween is kept in _tween so that a replay, a reset, a release or the row's destruction
    // can stop it. The group is reached through a handle, as a step may run after it is gone.
    _tween = engine::Tweens::To([group] { return group ? group.Get()->alpha : 0.f; },
                                [group](float a) {
                                    if (auto* g = group.Get()) g->alpha = a;
                                },
                                1.f, kFadeSeconds)
                 .SetDelay(static_cast<double>(index) * kFadeStagger)
                 .SetLink(gameObject());
}

// Makes the row invisible again, ready for another ShowAnimation. The fade is stopped before alpha
// is cleared, or its next step would raise it again.
void storeBuyGemToGoldItem::ResetOrgState() {
    ENGINE_SLOT(storeBuyGemToGoldItem, ResetOrgState);
    _tween.Kill(false);
    if (_canAlpha) _canAlpha->alpha = 0.f;
}

void storeBuyGemToGoldItem::ReleaseData() {
    ENGINE_SLOT(storeBuyGemToGoldItem, ReleaseData);
    _tween.Kill(false);
    gameObject()->Destroy();
}

void storeBuyGemToGoldItem::OnClickPurchase() {
    ENGINE_SLOT(storeBuyGemToGoldItem, OnClickPurchase);
    role::Exchange ask;
    // The request names the row by its table key, where the purchase rows send a product id.
    ask.set_index(mId);
    if (GameLobby::HasInstance()) GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_GEM_TO_GOLD, &ask);
}

void storeBuyGemToGoldItem::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(storeBuyGemToGoldItem, engine::Component, OnDestroy);
    // Covers a row destroyed without ReleaseData, for example together with its list.
    _tween.Kill(false);
}

}  // namespace poke
