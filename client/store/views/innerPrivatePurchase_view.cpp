/*
 * Runs a small panel that lives outside UIManager's views: Open builds it under the top view,
 * fills four rows from the pack table and slides it in. A row click checks the player's gold, then
 * opens either the purchase confirmation or the way to the store, and slides the panel out. When
 * that slide completes, Drop takes the instance out of _instance and destroys the panel. Callbacks
 * look the instance up through HasInstance first, so a late click does not build a new one.
 */
#include "client/store/views/innerPrivatePurchase_view.h"

#include <optional>
#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/PrivateTableHosts.h"
#include "client/lobby/views/privateTablePurchase_view.h"
#include "client/table/InnerStoreReach.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/top_view.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

using Pack = privateTablePurchase_view::Pack;

// Logs a missing part by its path but still returns null, so a changed template shows in the log
// and callers must check the result.
engine::GameObject* Part(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (!node) CustomDebug::LogError(std::string("failed to find ") + path + " in " + innerPrivatePurchase_view::kName);
    return node;
}

// Unlike Part it stays silent: a missing row, node or Text component leaves the text as it is.
void SetText(engine::GameObject* row, const std::string& path, const std::string& text) {
    engine::GameObject* node = row ? row->Find(path) : nullptr;
    if (auto* t = node ? node->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

innerPrivatePurchase_view& innerPrivatePurchase_view::Instance() {
    ENGINE_SLOT_STATIC(innerPrivatePurchase_view, Instance);
    if (!_instance) _instance = std::make_unique<innerPrivatePurchase_view>();
    return *_instance;
}

bool innerPrivatePurchase_view::HasInstance() {
    ENGINE_SLOT_STATIC(innerPrivatePurchase_view, HasInstance);
    return _instance != nullptr;
}

void innerPrivatePurchase_view::Open() {
    ENGINE_SLOT(innerPrivatePurchase_view, Open);
    // Shown or still sliding out: the same panel stays, its slide untouched.
    if (engine::GameObject* live = gameObject.Get(); live && !live->IsDestroying()) return;
    // The instance can outlive a panel that was destroyed along with its parent in the middle of a
    // slide out. Without this reset the flag would stay true and Close would refuse the new panel.
    mClosing = false;
    auto* top = dynamic_cast<top_view*>(UIManager::Instance().GetTopView());
    if (!top) {
        CustomDebug::LogError(std::string("failed to open ") + kName + ": no top view");
        return;
    }
    engine::GameObject* panel = UIManager::Instance().CreateUI(kName);
    if (!panel) {
        CustomDebug::LogError(std::string("failed to open ") + kName + ": no template");
        return;
    }
    engine::GameObject* parent = nullptr;
    // Reuses the child root made by an earlier opening, so repeated openings do not pile up roots
    // under the top view. A root already being destroyed is passed over, since the panel would go
    // with it.
    for (engine::GameObject* child : top->gameObject()->children())
        if (child->name() == kName && !child->IsDestroying()) parent = child;
    if (!parent) {
        engine::RectTransform* made = top->GetNewChildRoot(kName);
        parent = made ? made->gameObject() : nullptr;
    }
    // Must come before the three calls below: each of them reads the panel from gameObject.
    gameObject = engine::Handle<engine::GameObject>(panel);
    InitCom(parent);
    InitData();
    SlideTo(0.f, false);
}

void innerPrivatePurchase_view::InitCom(engine::GameObject* parent) {
    ENGINE_SLOT(innerPrivatePurchase_view, InitCom, parent);
    engine::GameObject* root = gameObject.Get();
    btnClose_tr = Part(root, "buygems_bluebar/constNode/btnClose_tr");
    contents_tr = Part(root, "buygems_bluebar/contentsNode");
    engine::GameObject* title = Part(root, "buygems_bluebar/constNode/title_tr");
    title_tr = title ? title->GetComponent<engine::Text>() : nullptr;
    mask_tr = Part(root, "mask_tr");
    // The instance may be building its second panel, and the old pointers belong to the first.
    mItemList.clear();
    if (contents_tr)
        for (engine::GameObject* row : contents_tr->children()) {
            // The first four children become the offers in child order, and InitData picks their
            // texts by that position. OnClickPurchase works from the row's name instead, so order
            // and names in the template have to agree.
            if (mItemList.size() == static_cast<size_t>(kOffers)) break;
            mItemList.push_back(row);
        }
    if (parent) root->SetParent(parent);
    auto* rt = engine::RectTransform::Of(root);
    if (!rt) rt = root->AddComponent<engine::RectTransform>();
    rt->localRotation = {1.f, 0.f, 0.f, 0.f};
    rt->localScale = {1.f, 1.f, 1.f};
    // Stretched over the whole parent, then shifted by orgPosY, so the panel starts 300 units up
    // and SlideTo(0) brings it into place.
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    rt->anchoredPosition = {0.f, orgPosY};
    root->SetActive(true);
    for (engine::GameObject* closer : {btnClose_tr, mask_tr})
        if (closer) EventListener::OnClick(closer, [] {
                if (HasInstance()) Instance().OnClickClose();
            });
}

void innerPrivatePurchase_view::InitData() {
    ENGINE_SLOT(innerPrivatePurchase_view, InitData);
    for (size_t r = 0; r < mItemList.size(); ++r) {
        engine::GameObject* row = mItemList[r];
        // Row 0 shows key 10 and row 3 shows key 13.
        const int key = kFirstKey + static_cast<int>(r);
        engine::Handle<engine::GameObject> ref(row);
        // Set before the pack is read, so a row without a pack is clickable too; OnClickPurchase
        // reads the pack again, logs the missing row and stops.
        ButtonWarp::Get(row, kClickSound)->SetClickFunc([ref](engine::PointerEventData&, engine::GameObject*) {
            if (HasInstance() && ref) Instance().OnClickPurchase(ref.Get());
        });
        const std::optional<Pack> pack = privateTablePurchase_view::ReadPack(key);
        if (!pack) {
            CustomDebug::LogError("failed to show room-time offer " + std::to_string(key) + ": no buy_private_chat row");
            // Emptied so that the row does not show whatever texts the template carries.
            SetText(row, "image/num", "");
            SetText(row, "title", "");
            continue;
        }
        SetText(row, "image/num", NumberShow::GetShowNumber(int64_t{pack->price}, true, false));
        SetText(row, "title", CompositeFormat(Localization::GetStr(pack->titleKey), {std::to_string(pack->days)}));
    }
    if (mItemList.size() < static_cast<size_t>(kOffers))
        CustomDebug::LogError(std::string("failed to find every offer row of ") + kName + ": " +
                              std::to_string(mItemList.size()) + " of 4");
}

// Moves the panel from where it stands now to y over animationTime, changing only the vertical
// position. With dropAtEnd the completion destroys panel and instance, so nothing may rely on
// either after the slide out. The getter and setter go through a Handle because the rect can
// vanish while the tween runs.
void innerPrivatePurchase_view::SlideTo(float y, bool dropAtEnd) {
    ENGINE_SLOT(innerPrivatePurchase_view, SlideTo, y, dropAtEnd);
    engine::GameObject* root = gameObject.Get();
    auto* rt = root ? engine::RectTransform::Of(root) : nullptr;
    if (!rt) return;
    engine::Handle<engine::RectTransform> handle(rt);
    engine::Tween slide = engine::Tweens::To(
        [handle] { return handle.Get() ? handle.Get()->anchoredPosition.y : 0.f; },
        [handle](float v) {
            if (auto* r = handle.Get()) r->anchoredPosition.y = v;
        },
        y, static_cast<double>(animationTime));
    // OutBack overshoots the target and settles back, which suits the arrival; the way out keeps
    // the default ease.
    if (!dropAtEnd) slide.SetEase(engine::Ease::OutBack);
    slide.SetLink(root);
    if (dropAtEnd) slide.OnComplete([] { Drop(); });
    SingleAnimation::Get(root).ShowAni(slide, false);
}

void innerPrivatePurchase_view::Close() {
    ENGINE_SLOT(innerPrivatePurchase_view, Close);
    engine::GameObject* live = gameObject.Get();
    // A second press during the slide out would otherwise replay the sound and start another
    // slide.
    if (!live || live->IsDestroying() || mClosing) return;
    mClosing = true;
    UiSound::Play(kCloseSound);
    SlideTo(orgPosY, true);
}

// Static, and given to the tween without captures, because it ends the very instance that started
// the slide. The local pointer keeps the object alive until the panel has been handed over for
// destruction.
void innerPrivatePurchase_view::Drop() {
    ENGINE_SLOT_STATIC(innerPrivatePurchase_view, Drop);
    if (!_instance) return;
    // Taken out first: the next Instance builds a new panel object.
    std::unique_ptr<innerPrivatePurchase_view> gone = std::move(_instance);
    if (engine::GameObject* go = gone->gameObject.Get(); go && !go->IsDestroying()) {
        go->SetActive(false);
        engine::World::Instance().Destroy(go);
    }
}

void innerPrivatePurchase_view::OnClickClose() {
    ENGINE_SLOT(innerPrivatePurchase_view, OnClickClose);
    Close();
}

void innerPrivatePurchase_view::OnClickPurchase(engine::GameObject* clicked) {
    ENGINE_SLOT(innerPrivatePurchase_view, OnClickPurchase, clicked);
    if (!clicked) return;
    // The index is zero-based. For index 2 the number sent to the server is 3 and the table key is
    // 3 + 10 - 1 = 12, the same key InitData used for the third row.
    const int d = privateTablePurchase_view::RowIndex(clicked->name());
    if (d < 0 || d >= kOffers) {
        CustomDebug::LogError("failed to buy room time: the row " + clicked->name() + " names no offer");
        return;
    }
    const int32_t number = d + 1;
    const int key = number + kFirstKey - 1;
    const std::optional<Pack> pack = privateTablePurchase_view::ReadPack(key);
    if (!pack) {
        CustomDebug::LogError("failed to buy room time: no buy_private_chat row " + std::to_string(key));
        return;
    }
    // Without a lobby there is no player record, and the purchase stops before any box opens. Like
    // the other early returns, this leaves the panel up.
    const common::PlayerInfo* player = GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr;
    if (!player) {
        CustomDebug::LogError("failed to buy room time: no player record");
        return;
    }
    UIManager& ui = UIManager::Instance();
    // The table's offer weighs the price against the gold, unlike the lobby's.
    if (player->gold() < int64_t{pack->price}) {
        ui.OpenMessageBox(Localization::GetStr("TIPS_LACK_GEM_1"), Localization::GetStr("TIPS_LACK_GOLD_4"),
                          [] { InnerStoreReach::Open(InnerStoreReach::kGoldPage); }, Localization::GetStr("SHARED_16"),
                          nullptr, "", nullptr);
    } else {
        const std::string roleId = player->roleid();
        // Captures copies and never this: the Close below ends the instance after its slide, while
        // the box may still wait for an answer.
        auto buy = [number, roleId] {
            // One purchase at a time, with the lobby's offer: a box confirmed meanwhile sends nothing.
            if (PrivateRoomOrder::Pending()) {
                CustomDebug::LogWarning("room time not bought: a purchase is still unanswered");
                return;
            }
            role::BuyPrivateRoomTime ask;
            ask.set_role_id(roleId);
            // The server gets the offer number, 1 to 4, not the table key, 10 to 13.
            ask.set_id(number);
            GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BUY_PRIVATE_ROOM_TIME, &ask);
            PrivateRoomOrder::Sent();
        };
        ui.OpenMessageBox(Localization::GetStr("SHARED_22"),
                          CompositeFormat(Localization::GetStr("TIPS_BUY_PRITAB"),
                                          {std::to_string(pack->price), std::to_string(pack->days)}),
                          buy, Localization::GetStr("SHARED_9"), nullptr, "", nullptr);
    }
    // Both boxes outlive the panel, which slides out as soon as either has been opened.
    Close();
}

// Skips the sound and the slide of Close, so no tween has to run before the next Instance is a new
// object.
void innerPrivatePurchase_view::ResetForTests() {
    if (!_instance) return;
    std::unique_ptr<innerPrivatePurchase_view> gone = std::move(_instance);
    if (engine::GameObject* go = gone->gameObject.Get(); go && !go->IsDestroying()) engine::World::Instance().Destroy(go);
}

}  // namespace poke
