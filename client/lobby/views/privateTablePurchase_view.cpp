/*
 * Offers private-room time by filling one row per pack from the Lua tables, marking the pack with
 * the lowest diamond/time ratio, and turning a press on a row into a confirmation box whose
 * callback sends the request. OnShow rebuilds the rows before it paints their pending look,
 * because the painting walks the list that the rebuild fills. PrivateRoomOrder holds the shared
 * "purchase unanswered" state: the confirm callback sets it through Sent(), presses are refused
 * while it holds, and Update polls it to gray or restore the rows. Packs are not cached between
 * showing and buying; a press reads its pack again.
 */
#include "client/lobby/views/privateTablePurchase_view.h"

#include <limits>
#include <optional>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int kGemPage = 1;

// A missing row, child or Text component is skipped silently, so a changed layout loses a label
// rather than crashing.
void SetText(engine::GameObject* row, const std::string& path, const std::string& text) {
    engine::GameObject* node = row ? row->Find(path) : nullptr;
    if (auto* t = node ? node->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

// Passed as a callback to the box shown when gems run short. It captures nothing from the view, so
// it does not depend on the view still being open.
void OpenStoreGems() {
    auto opened = UIManager::Instance().OpenView("store_view", false, {std::any(kGemPage)});
    if (!opened) CustomDebug::LogWarning("failed to open store_view: " + opened.error().message);
}

}  // namespace

void privateTablePurchase_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(privateTablePurchase_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    pri_words1_tr = ViewParts::Node(root, "ConstNode/pri_words1_tr");
    pri_words2_tr = ViewParts::Node(root, "ConstNode/pri_words2_tr");
    btnClose_tr = ViewParts::Node(root, "btnClose_tr");
    ContentNode = ViewParts::Node(root, "ContentNode");
    if (btnClose_tr) EventListener::OnClick(btnClose_tr, [this] { OnClickClosePage(); });
}

void privateTablePurchase_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(privateTablePurchase_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    InitData();
    InitPri_words();
    // The paint must come after InitData, which fills goodsItemList. With a purchase pending,
    // mShownPending becomes false here and ShowPending(true) then sets it to true, so the field
    // ends up equal to the state painted.
    mShownPending = !PrivateRoomOrder::Pending();
    ShowPending(!mShownPending);
}

void privateTablePurchase_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(privateTablePurchase_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    // The rows belong to the scene and are only borrowed here. Clearing the list leaves
    // ShowPending nothing to touch until OnShow collects them again.
    goodsItemList.clear();
}

void privateTablePurchase_view::Update() {
    ENGINE_SLOT_OVERRIDE(privateTablePurchase_view, engine::Component, Update);
    const bool pending = PrivateRoomOrder::Pending();
    // Repaints only when the state flips, so the component lookups and graying don't run every
    // frame.
    if (pending != mShownPending) ShowPending(pending);
}

void privateTablePurchase_view::ShowPending(bool pending) {
    ENGINE_SLOT(privateTablePurchase_view, ShowPending, pending);
    mShownPending = pending;
    for (engine::GameObject* row : goodsItemList) {
        if (!row) continue;
        auto* group = row->GetComponent<engine::CanvasGroup>();
        // The group is added on first use, so a row needs no CanvasGroup of its own to be dimmed
        // as a whole.
        if (!group) group = row->AddComponent<engine::CanvasGroup>();
        group->alpha = pending ? 0.5f : 1.f;
        ButtonWarp::GrayAll(row, pending);
    }
}

std::optional<privateTablePurchase_view::Pack> privateTablePurchase_view::ReadPack(int key) {
    ENGINE_SLOT_STATIC(privateTablePurchase_view, ReadPack, key);
    std::optional<Pack> pack;
    GuardedCall(CaughtAs::Error, "read the private-room packs", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto packs = XLuaMgr::Instance().buyPrivateChat();
        auto items = XLuaMgr::Instance().item();
        if (!packs || !items || !packs->ContainKey_int(key)) return;
        Pack p;
        p.price = packs->GetInt(key, "diamond_demand");
        p.diamond = packs->GetInt(key, "diamond");
        p.time = packs->GetInt(key, "time");
        p.titleKey = packs->GetStr(key, "language_id");
        const int item = packs->GetInt(key, "item_id");
        // Whole days, rounded down: 604800 seconds give 7, 90000 give 1, and anything under a day
        // gives 0. An item row that is absent also gives 0 days, and the pack still counts as
        // read.
        p.days = items->ContainKey_int(item) ? int64_t{items->GetInt(item, "time")} / kSecondsPerDay : 0;
        // Assigned last, so a read that breaks off partway leaves the result empty instead of half
        // filled.
        pack = p;
    });
    return pack;
}

int privateTablePurchase_view::BestValue(const std::vector<Pack>& packs) {
    ENGINE_SLOT_STATIC(privateTablePurchase_view, BestValue, packs);
    float best = std::numeric_limits<float>::max();
    int position = 0;
    for (size_t p = 0; p < packs.size(); ++p) {
        // Ratios of 300/30, 500/60 and 900/90 are 10, 8.33 and 10, so position 1 wins. A time of 0
        // gives infinity for a positive diamond and NaN for a zero one; neither compares below
        // best, so an unread pack cannot take the mark from a real one.
        const float ratio = static_cast<float>(packs[p].diamond) / static_cast<float>(packs[p].time);
        if (ratio < best) {
            best = ratio;
            position = static_cast<int>(p);
        }
    }
    return position;
}

int privateTablePurchase_view::RowIndex(const std::string& name) {
    ENGINE_SLOT_STATIC(privateTablePurchase_view, RowIndex, name);
    // "row_2" gives 2, while "row_" and "row" give -1. One character is read, so "row_12" gives 1.
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || cut + 1 >= name.size()) return -1;
    const char c = name[cut + 1];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

void privateTablePurchase_view::InitData() {
    ENGINE_SLOT(privateTablePurchase_view, InitData);
    goodsItemList.clear();
    std::vector<Pack> packs;
    // A row shows the pack of its child position, but a press buys the pack of the digit in its
    // name. The children of ContentNode must therefore be named in order, _0 to _3, or a row would
    // sell something other than it shows.
    for (int p = 0; p < kPacks; ++p) {
        engine::GameObject* row = nullptr;
        if (ContentNode && static_cast<size_t>(p) < ContentNode->children().size())
            row = ContentNode->children()[p];
        if (!row) {
            CustomDebug::LogError("failed to find pack row " + std::to_string(p) + " of " + kName);
            continue;
        }
        EventListener::OnClick(row, [this, row] { OnClickPurchase(row); });
        // An unreadable pack is shown with zeros. Its row can still be pressed, but
        // OnClickPurchase reads the pack again and stops when there is none.
        const Pack pack = ReadPack(kFirstKey + p).value_or(Pack{});
        SetText(row, "btnItem/labelBg/valueLabel",
                NumberShow::GetShowNumber(int64_t{pack.price}, true, false));
        SetText(row, "btnItem/titleLabel",
                CompositeFormat(Localization::GetStr(pack.titleKey), {std::to_string(pack.days)}));
        // Both lists grow together, also when a missing row was skipped, so the position BestValue
        // returns is valid for goodsItemList.
        packs.push_back(pack);
        goodsItemList.push_back(row);
    }
    const int best = BestValue(packs);
    for (size_t p = 0; p < goodsItemList.size(); ++p) {
        if (engine::GameObject* mark = goodsItemList[p]->Find("exclusive"))
            mark->SetActive(static_cast<int>(p) == best);
    }
}

void privateTablePurchase_view::InitPri_words() {
    ENGINE_SLOT(privateTablePurchase_view, InitPri_words);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    // Ten wins still show the second text and eleven show the first. Without player data the
    // second is shown.
    const bool veteran = player && player->win() > 10;
    if (pri_words1_tr) pri_words1_tr->SetActive(veteran);
    if (pri_words2_tr) pri_words2_tr->SetActive(!veteran);
}

void privateTablePurchase_view::OnClickPurchase(engine::GameObject* clicked) {
    ENGINE_SLOT(privateTablePurchase_view, OnClickPurchase, clicked);
    if (!clicked || PrivateRoomOrder::Pending()) return;
    const int d = RowIndex(clicked->name());
    if (d < 0 || d >= kPacks) {
        CustomDebug::LogError("failed to buy room time: the row " + clicked->name() + " names no pack");
        return;
    }
    const std::optional<Pack> pack = ReadPack(kFirstKey + d);
    const common::PlayerInfo* player = GameLobby::Instance().Player();
    if (!pack || !player) return;
    // Gems are held in thousandths; the price is in whole gems.
    if (player->gem() < int64_t{pack->price} * 1000) {
        // With a price of 30 the player needs 30 * 1000 = 30000, so 29999 lands here. The product
        // is taken in 64 bits because an int32 price above 2147483 would overflow.
        UIManager::Instance().OpenMessageBox(Localization::GetStr("TIPS_LACK_GOLD_1"),
                                             Localization::GetStr("GV_35"), OpenStoreGems,
                                             Localization::GetStr("SHARED_16"), nullptr, "", nullptr);
        return;
    }
    // The server's pack ids start at 1 while the Lua keys start at kFirstKey: the row ending in _2
    // reads key 12 and sends id 3.
    const int32_t number = d + 1;
    const std::string roleId = player->roleid();
    // Captures copies, not the view or the player pointer, because the box may be confirmed after
    // either has gone.
    auto buy = [number, roleId] {
        // A second box confirmed while the first purchase is unanswered sends nothing.
        if (PrivateRoomOrder::Pending()) return;
        role::BuyPrivateRoomTime ask;
        ask.set_role_id(roleId);
        ask.set_id(number);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME, &ask);
        // Records the request, which is what the Pending() checks in the callback, the press
        // handler and Update rely on.
        PrivateRoomOrder::Sent();
    };
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("SHARED_22"),
        CompositeFormat(Localization::GetStr("TIPS_BUY_PRITAB"),
                        {NumberShow::GetShowNumber(int64_t{pack->price}, true, false),
                         NumberShow::GetShowNumber(pack->days, true, false)}),
        buy, Localization::GetStr("SHARED_9"), nullptr, "", nullptr);
}

void privateTablePurchase_view::OnClickClosePage() {
    ENGINE_SLOT(privateTablePurchase_view, OnClickClosePage);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName);
}

}  // namespace poke
