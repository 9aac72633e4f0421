/*
 * Offers one emoji, or with the switch on every emoji the player lacks, and sends the purchase to
 * the server. OpenWith stores the chosen id in shared static state and opens the view; creation
 * then binds the buttons, subscribes to changes of the owned list, computes the total price and
 * starts the entrance, whose end starts the emoji preview. Confirming compares the gem balance
 * with the price, then sends a request or opens the in-game store, and closes the view in either
 * case.
 */
#include "client/store/views/buyemoji_view.h"

#include <algorithm>
#include <vector>

#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/MsgMgr.h"
#include "client/lobby/GameLobby.h"
#include "client/table/InnerStoreReach.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/effects/FrameAnimation.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "common.pb.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

namespace {

// Returns a copy, so the caller's list does not change under it. Without a lobby it is empty, and
// every emoji then counts as not owned.
std::vector<int32_t> Owned() {
    return GameLobby::HasInstance() ? GameLobby::Instance().mBuyedEmojis : std::vector<int32_t>{};
}

const common::PlayerInfo* Own() { return GameLobby::HasInstance() ? GameLobby::Instance().Player() : nullptr; }

}  // namespace

void buyemoji_view::OpenWith(int32_t id) {
    ENGINE_SLOT_STATIC(buyemoji_view, OpenWith, id);
    // Must be set before OpenView: OnCreate reads it for the price label. It is shared by the
    // class, so a later call also changes what an already open view would buy.
    mSelectEmoji = id;
    auto opened = UIManager::Instance().OpenView(kName);
    if (!opened) CustomDebug::LogWarning(std::string("failed to open ") + kName + ": " + opened.error().message);
}

// Gives the emoji's frame range, picture format, duration and price, or none when the
// configuration, the table or the row is missing.
std::optional<buyemoji_view::EmojiRow> buyemoji_view::ReadRow(int32_t id) {
    ENGINE_SLOT_STATIC(buyemoji_view, ReadRow, id);
    std::optional<EmojiRow> row;
    GuardedCall(CaughtAs::Error, "read animation_emoji", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto table = XLuaMgr::Instance().animation_emoji();
        if (!table || !table->ContainKey_int(id)) return;
        EmojiRow r;
        r.begin = table->GetInt(id, "begin");
        r.end = table->GetInt(id, "end");
        r.formation = table->GetStr(id, "formation");
        r.playTime = table->GetFloat(id, "play_time");
        r.gem = table->GetInt(id, "gem");
        // Assigned last, so a read that breaks off halfway yields no row instead of a half-filled
        // one.
        row = r;
    });
    return row;
}

void buyemoji_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(buyemoji_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    Root_tr = ViewParts::Node(root, "Root_tr");
    btnClose_tr = ViewParts::Node(root, "Root_tr/btnClose_tr");
    emoji_tr = ViewParts::Node(root, "Root_tr/emoji_tr");
    close_img = ViewParts::Node(root, "Root_tr/close_img");
    ok_img = ViewParts::Node(root, "Root_tr/ok_img");
    number_txt = ViewParts::Find<engine::Text>(root, "Root_tr/ok_img/number_txt");
    number_img = ViewParts::Node(root, "Root_tr/ok_img/number_img");
    toggle_img = ViewParts::Node(root, "Root_tr/toggle_img");
    toggleicon_img = ViewParts::Node(root, "Root_tr/toggleicon_img");
    // The click handlers hold a handle and not a bare pointer, so a click that arrives after the
    // view is gone does nothing.
    engine::Handle<buyemoji_view> self(this);
    // Wraps a member function without parameters as a click handler, dropping the event data that
    // none of the three buttons needs.
    const auto hook = [self](void (buyemoji_view::*step)()) {
        return [self, step](engine::PointerEventData&, engine::GameObject*) {
            if (auto* me = self.Get()) (me->*step)();
        };
    };
    if (toggle_img) ButtonWarp::Get(toggle_img, kClickSound)->SetClickFunc(hook(&buyemoji_view::ToggleBtnClick));
    for (engine::GameObject* close : {close_img, btnClose_tr})
        if (close) ButtonWarp::Get(close, kClickSound)->SetClickFunc(hook(&buyemoji_view::CloseBtnClick));
    if (ok_img) ButtonWarp::Get(ok_img, kClickSound)->SetClickFunc(hook(&buyemoji_view::OkBtnClick));
    MsgMgr::Instance().Regist(eMsg::eGetBuyedEmojiInfo, this);
    // Remembers that the registration happened, so OnRelease undoes it once and does not undo one
    // that was never made.
    mSubscribed = true;
    // The total comes first, because InitToggleInfo prints it when the switch is on.
    GetAllNumber();
    InitToggleInfo();
    Show();
}

void buyemoji_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(buyemoji_view, poke::UIBase, OnRelease);
    // The message manager may already be gone when the view is released, hence the HasInstance
    // check before Instance is used.
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGetBuyedEmojiInfo, this);
    mSubscribed = false;
    UIBase::OnRelease();
}

bool buyemoji_view::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(buyemoji_view, HandleMsg, sender, ms, extra);
    // The label keeps its number until the switch is pressed; the next confirm uses the new total.
    if (ms == eMsg::eGetBuyedEmojiInfo) GetAllNumber();
    return false;
}

// Adds up the prices of the rows whose id is not in the owned list. With rows priced 10, 20 and 30
// and the second one owned, the total is 40, in the table's units and not in those of the balance.
void buyemoji_view::GetAllNumber() {
    ENGINE_SLOT(buyemoji_view, GetAllNumber);
    const std::vector<int32_t> owned = Owned();
    int64_t total = 0;
    GuardedCall(CaughtAs::Error, "sum animation_emoji", [&] {
        if (!XLuaMgr::HasInstance()) return;
        auto table = XLuaMgr::Instance().animation_emoji();
        if (!table) return;
        for (const int id : table->GetKeys())
            if (std::find(owned.begin(), owned.end(), id) == owned.end()) total += table->GetInt(id, "gem");
    });
    // Replaces the old total instead of adding to it, so repeated messages do not inflate it.
    mAllNumber_ = total;
}

void buyemoji_view::InitToggleInfo() {
    ENGINE_SLOT(buyemoji_view, InitToggleInfo);
    // The tick is shown and hidden by scale, 1 or 0; its node stays active either way.
    if (auto* rt = toggleicon_img ? engine::RectTransform::Of(toggleicon_img) : nullptr) {
        const float s = mToggleSelect_ ? 1.f : 0.f;
        rt->localScale = {s, s, s};
    }
    if (!number_txt) return;
    if (mToggleSelect_) {
        number_txt->SetText(NumberShow::GetShowNumber(mAllNumber_, true, false));
        return;
    }
    // With the switch off the label shows the chosen emoji's own price, or nothing when its row
    // cannot be read.
    const std::optional<EmojiRow> row = ReadRow(mSelectEmoji);
    number_txt->SetText(row ? NumberShow::GetShowNumber(row->gem, true, false) : std::string());
}

void buyemoji_view::Show() {
    ENGINE_SLOT(buyemoji_view, Show);
    auto* rt = Root_tr ? engine::RectTransform::Of(Root_tr) : nullptr;
    if (!rt) {
        // With no root there is nothing to grow, so the preview starts at once instead of waiting
        // for a callback that would not come.
        InitEmoji();
        return;
    }
    engine::Handle<engine::RectTransform> handle(rt);
    engine::Tween grow = engine::Tweens::To(
        [handle] { return handle.Get() ? handle.Get()->localScale : glm::vec3(1.f); },
        [handle](glm::vec3 v) {
            if (auto* r = handle.Get()) r->localScale = v;
        },
        glm::vec3(1.f), kGrowTime);
    grow.SetEase(engine::Ease::OutBack);
    engine::Handle<buyemoji_view> self(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Runs strictly in order: the wait, the growth, then the preview, so the emoji does not play
    // while the panel is still changing size.
    seq.AppendInterval(kShowWait).Append(grow).AppendCallback([self] {
        if (auto* me = self.Get()) me->InitEmoji();
    });
    seq.SetLink(gameObject());
    // The sequence is handed to SingleAnimation as a tween made from its id.
    SingleAnimation::Get(gameObject()).ShowAni(engine::Tween(seq.id()), false);
}

// Returns the preview's player, creating it on first use. A later call finds the existing
// component, so no second one is stacked on the node.
FrameAnimation* buyemoji_view::Animation() {
    ENGINE_SLOT(buyemoji_view, Animation);
    if (!emoji_tr) return nullptr;
    if (auto* ani = emoji_tr->GetComponent<FrameAnimation>()) return ani;
    // An Image is added only where the node has none, and it ignores raycasts so that the preview
    // does not take taps meant for what lies beneath.
    if (!emoji_tr->GetComponent<engine::Image>()) emoji_tr->AddComponent<engine::Image>()->raycastTarget = false;
    return emoji_tr->AddComponent<FrameAnimation>();
}

void buyemoji_view::InitEmoji() {
    ENGINE_SLOT(buyemoji_view, InitEmoji);
    const std::optional<EmojiRow> row = ReadRow(mSelectEmoji);
    if (!row) {
        // The view stays open without a preview; only the log tells why.
        CustomDebug::LogError("failed to show emoji " + std::to_string(mSelectEmoji) + ": no animation_emoji row");
        return;
    }
    FrameAnimation* ani = Animation();
    if (!ani) return;
    // The range, format and duration are all set before Play, so the playback starts with this
    // emoji's values.
    ani->mClampIndex = {row->begin, row->end};
    ani->mFormatStr = row->formation;
    ani->mTotalTime = row->playTime;
    ani->Play();
}

void buyemoji_view::ToggleBtnClick() {
    ENGINE_SLOT(buyemoji_view, ToggleBtnClick);
    mToggleSelect_ = !mToggleSelect_;
    InitToggleInfo();
}

// Takes one path out of several: no player, the whole set, a missing row, too few gems, or a
// single purchase. The prices are read again here and not taken from the label, which may show an
// older total.
void buyemoji_view::OkBtnClick() {
    ENGINE_SLOT(buyemoji_view, OkBtnClick);
    const common::PlayerInfo* player = Own();
    // Falls back to 0 so that the null record is not read before the check below logs it.
    const int64_t gems = player ? player->gem() : 0;
    if (!player) {
        CustomDebug::LogError("failed to buy an emoji: no player record");
    } else if (mToggleSelect_) {
        // The balance is held in finer units than the table's prices, so the price is scaled up
        // before the comparison. The test is strict: a balance exactly equal to the price is
        // enough to buy.
        if (gems < mAllNumber_ * kGemScale) {
            InnerStoreReach::Open(InnerStoreReach::kGoldPage);
        } else {
            common::EmptyMessage all;
            GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BUY_ALL_EMOJI, &all);
        }
    } else if (const std::optional<EmojiRow> row = ReadRow(mSelectEmoji); !row) {
        CustomDebug::LogError("failed to buy emoji " + std::to_string(mSelectEmoji) + ": no animation_emoji row");
    } else if (gems < row->gem * kGemScale) {
        InnerStoreReach::Open(InnerStoreReach::kDiamondPage);
    } else {
        // Sends the emoji's id alone; the price checked above is not part of the request.
        role::BuyOneEmoji one;
        one.set_num(mSelectEmoji);
        GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_BUY_ONE_EMOJI, &one);
    }
    // Reached on every path, including the failed ones, and without waiting for the server's
    // answer.
    CloseBtnClick();
}

void buyemoji_view::CloseBtnClick() {
    ENGINE_SLOT(buyemoji_view, CloseBtnClick);
    UIManager::Instance().CloseView(kName, this);
}

}  // namespace poke
