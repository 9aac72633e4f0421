/*
 * Plays the level-up celebration as a chain in which the end of one animation starts the next
 * step: OnShow pops the panel, ShowRewards fades in the rewards and the close button, StartClose
 * waits and fades the panel out, and FlyRewards sends the rewards to the lobby's inbox position
 * and closes the view. InitData has to run first, since it fills showRewardNodes, which
 * ShowRewards reads. canBeClose, mTapClosed and mClosed are reset on each showing; they hold taps
 * back until the fades are done and keep the final close to one.
 */
#include "client/activity/lvup_view.h"

#include <algorithm>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "client/activity/SpinMotion.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/lobby/views/lobby_view_v2.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Used both for a level that no opener has set and for a reward column that grants nothing.
constexpr int kNone = -1;

// Adds a CanvasGroup when the node has none, so a caller that has a node can use the result
// directly, as StartClose does.
engine::CanvasGroup* Group(engine::GameObject* node) {
    if (!node) return nullptr;
    auto* g = node->GetComponent<engine::CanvasGroup>();
    return g ? g : node->AddComponent<engine::CanvasGroup>();
}

void Transparent(engine::GameObject* node) {
    if (engine::CanvasGroup* g = Group(node)) g->alpha = 0.f;
}

// A row's column, none when the row or the table is missing or cannot be read.
std::optional<int> Column(const std::shared_ptr<lua_table_interface>& table, const char* what, int row,
                          const char* column) {
    std::optional<int> value;
    if (!table) return value;
    // A read that fails inside the guard leaves the value empty, so callers see the same result as
    // for a missing row.
    GuardedCall(CaughtAs::Error, std::string("read ") + what, [&] {
        if (table->ContainKey_int(row)) value = table->GetInt(row, column);
    });
    return value;
}

// Takes two steps: the item's row gives a language key, and Localization turns the key into the
// shown text. Without the manager, the table or the row the result is empty, and InitData then
// leaves the reward out.
std::optional<std::string> ItemName(int id) {
    std::shared_ptr<lua_table_interface> items = XLuaMgr::HasInstance() ? XLuaMgr::Instance().item() : nullptr;
    std::optional<std::string> key;
    if (!items) return key;
    GuardedCall(CaughtAs::Error, "read item", [&] {
        if (items->ContainKey_int(id)) key = items->GetStr(id, "language_id");
    });
    if (!key) return key;
    return Localization::GetStr(*key);
}

}  // namespace

void lvup_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(lvup_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    maskUI_tr = ViewParts::Node(root, "maskUI_tr");
    viewNode_tr = ViewParts::Node(root, "viewNode_tr");
    effectBg_tr = ViewParts::Node(root, "viewNode_tr/effectBg_tr");
    startsEffect_tr = ViewParts::Node(root, "viewNode_tr/startsEffect_tr");
    stars_tr = ViewParts::Node(root, "viewNode_tr/stars_tr");
    level_txt = ViewParts::Find<engine::Text>(root, "viewNode_tr/level_txt");
    lvUpWord_tr = ViewParts::Node(root, "viewNode_tr/lvUpWord_tr");
    rewardNode_tr = ViewParts::Node(root, "rewardNode_tr");
    coinNode_tr = ViewParts::Node(root, "rewardNode_tr/coinNode_tr");
    coin_txt = ViewParts::Find<engine::Text>(root, "rewardNode_tr/coinNode_tr/coin_txt");
    chatNode_tr = ViewParts::Node(root, "rewardNode_tr/chatNode_tr");
    chat_txt = ViewParts::Find<engine::Text>(root, "rewardNode_tr/chatNode_tr/chat_txt");
    privateNode_tr = ViewParts::Node(root, "rewardNode_tr/privateNode_tr");
    private_txt = ViewParts::Find<engine::Text>(root, "rewardNode_tr/privateNode_tr/private_txt");
    btnClose_tr = ViewParts::Node(root, "btnClose_tr");
    // The button and the mask share one handler, so the checks in OnClickClose cover taps on both.
    engine::Handle<lvup_view> self(this);
    for (engine::GameObject* node : {btnClose_tr, maskUI_tr})
        if (node) EventListener::OnClick(node, [self] {
                if (lvup_view* view = self.Get()) view->OnClickClose();
            });
}

void lvup_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(lvup_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow({});
    canBeClose = false;
    mTapClosed = false;
    mClosed = false;
    // Comes before the pop because ShowRewards reads the list filled here, and without a panel
    // ShowRewards runs within this very call.
    InitData();
    for (engine::GameObject* node : {coinNode_tr, privateNode_tr, chatNode_tr, btnClose_tr})
        if (node) node->SetActive(false);
    if (effectBg_tr) {
        // One full turn in 3 s, repeated without end. The linear ease keeps the speed even where
        // one turn meets the next.
        engine::Tween turn = SpinMotion::Tilt(effectBg_tr, 0.f, 360.f, 3.0);
        turn.SetEase(engine::Ease::Linear).SetLoops(-1);
        SpinMotion::Run(effectBg_tr, turn);
    }
    if (startsEffect_tr) startsEffect_tr->SetActive(false);
    if (viewNode_tr) {
        engine::Handle<engine::RectTransform> r(engine::RectTransform::Of(viewNode_tr));
        // Set to zero at once, so the panel is not seen at its old size before the tween's first
        // step. OutBack overshoots the final 1.2 a little before it settles.
        r.Get()->localScale = glm::vec3(0.f);
        engine::Handle<lvup_view> self(this);
        engine::Tween pop = engine::Tweens::To([r] { return r ? r.Get()->localScale : glm::vec3(0.f); },
                                               [r](glm::vec3 v) {
                                                   if (auto* t = r.Get()) t->localScale = v;
                                               },
                                               glm::vec3(1.2f, 1.2f, 0.f), 0.5);
        pop.SetEase(engine::Ease::OutBack).SetLink(viewNode_tr).OnComplete([self] {
            if (lvup_view* view = self.Get()) view->ShowRewards();
        });
        SpinMotion::Run(viewNode_tr, pop);
    } else {
        ShowRewards();
    }
    UiSound::Play(kShowSound);
}

void lvup_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(lvup_view, poke::UIBase, OnRelease);
    UIBase::OnRelease();
}

void lvup_view::InitData() {
    ENGINE_SLOT(lvup_view, InitData);
    // Cleared before any early return, so a showing without a level or without a row cannot
    // display the rewards of an earlier one.
    showRewardNodes.clear();
    if (level == kNone) return;
    if (level_txt) level_txt->SetText(std::to_string(level));
    std::shared_ptr<lua_table_interface> rows = XLuaMgr::HasInstance() ? XLuaMgr::Instance().lvup_reward() : nullptr;
    // The gold column also serves as the test for the row: if it cannot be read, no reward is
    // listed, not even a private or chat item.
    const std::optional<int> gold = Column(rows, "level", level, "gold_arg");
    if (!gold) {
        CustomDebug::LogWarning("lvup_view shows no rewards: the table level has no row " + std::to_string(level));
        return;
    }
    if (coin_txt) coin_txt->SetText(NumberShow::GetShowNumber(*gold, true, false));
    if (coinNode_tr) showRewardNodes.push_back(coinNode_tr);
    struct Item {
        const char* column;
        engine::GameObject* node;
        engine::Text* text;
    };
    // The list order is the order from left to right, the same as the fade order in ShowRewards.
    // With coins and a chat item but no private one, the coins stand at x -150 and the chat item
    // at 150.
    for (const Item& item : {Item{"private", privateNode_tr, private_txt}, Item{"chat", chatNode_tr, chat_txt}}) {
        const int id = Column(rows, "level", level, item.column).value_or(kNone);
        // A column that is -1 or cannot be read means the level does not grant this item, so it is
        // skipped without a log; an id without an item row is logged below.
        if (id == kNone) continue;
        const std::optional<std::string> name = ItemName(id);
        if (!name) {
            CustomDebug::LogWarning("lvup_view leaves out the " + std::string(item.column) +
                                    " reward: the table item has no row " + std::to_string(id));
            continue;
        }
        if (item.text) item.text->SetText(*name);
        if (item.node) showRewardNodes.push_back(item.node);
    }
    PlaceRewards();
}

bool lvup_view::PlaceRewards() {
    ENGINE_SLOT(lvup_view, PlaceRewards);
    static const std::vector<std::vector<float>> kXs = {{0.f}, {-150.f, 150.f}, {-285.f, 0.f, 285.f}};
    const size_t n = showRewardNodes.size();
    // The zero test also protects the index n - 1: n is unsigned, so for 0 it would wrap round to
    // a huge value. For any refused count the nodes keep their places.
    if (n < 1 || n > kXs.size()) {
        CustomDebug::LogError("out of rang to design");
        return false;
    }
    for (size_t i = 0; i < n; ++i)
        if (auto* r = engine::RectTransform::Of(showRewardNodes[i])) {
            r->anchoredPosition = {kXs[n - 1][i], kRewardY};
            r->localZ = 0.f;
        }
    return true;
}

void lvup_view::ShowRewards() {
    ENGINE_SLOT(lvup_view, ShowRewards);
    if (startsEffect_tr) {
        startsEffect_tr->SetActive(true);
        engine::Tween blink = SpinMotion::Fade(startsEffect_tr, 0.f, 1.f, 1.0);
        blink.SetLoops(-1);
        SpinMotion::Run(startsEffect_tr, blink);
    }
    for (engine::GameObject* node : {coinNode_tr, privateNode_tr, chatNode_tr}) {
        if (!node) continue;
        const bool listed = std::find(showRewardNodes.begin(), showRewardNodes.end(), node) != showRewardNodes.end();
        // Made transparent before it is activated, so a reward does not flash at full strength
        // ahead of its fade.
        Transparent(node);
        node->SetActive(listed);
    }
    if (btnClose_tr) {
        Transparent(btnClose_tr);
        btnClose_tr->SetActive(true);
    }
    // Four slots of 0.5 s, an unlisted node keeping its slot: always 2 s.
    engine::Sequence in = engine::Tweens::NewSequence();
    // With coins and a chat item listed, the coins fade in from 0 to 0.5 s, the private slot
    // passes empty, the chat item follows from 1 to 1.5 s and the button from 1.5 to 2 s.
    for (engine::GameObject* node : {coinNode_tr, privateNode_tr, chatNode_tr, btnClose_tr}) {
        // The button is not in showRewardNodes, so it counts as listed whenever it exists; if it
        // is missing, its slot becomes a pause.
        const bool listed = node == btnClose_tr ? node != nullptr
                                                : std::find(showRewardNodes.begin(), showRewardNodes.end(), node) !=
                                                      showRewardNodes.end();
        if (listed) in.Append(SpinMotion::Fade(node, 0.f, 1.f, 0.5));
        else in.AppendInterval(0.5);
    }
    engine::Handle<lvup_view> self(this);
    // Taps are ignored until this point. From here the automatic close is pending, and a tap can
    // bring it forward.
    in.OnComplete([self] {
        if (lvup_view* view = self.Get()) {
            view->canBeClose = true;
            view->StartClose(kAutoCloseSeconds);
        }
    });
    if (rewardNode_tr) {
        in.SetLink(rewardNode_tr);
        SpinMotion::Run(rewardNode_tr, engine::Tween(in.id()));
    } else {
        in.SetLink(gameObject());
    }
}

void lvup_view::StartClose(double delay) {
    ENGINE_SLOT(lvup_view, StartClose, delay);
    engine::Handle<lvup_view> self(this);
    // Each fade is its object's single animation: a tap's close replaces the pending automatic one.
    if (viewNode_tr) {
        engine::GameObject* body = viewNode_tr;
        engine::Sequence out = engine::Tweens::NewSequence();
        out.AppendInterval(delay).Append(SpinMotion::Fade(body, 1.f, 0.f, 0.5)).SetLink(body);
        // The fade starts from what is shown, not from the transparent start the fader is made with.
        Group(body)->alpha = 1.f;
        SpinMotion::Run(body, engine::Tween(out.id()));
    }
    auto fly = [self] {
        if (lvup_view* view = self.Get()) view->FlyRewards();
    };
    // Without the button there is no fade to hang the flight on, so a delayed call waits for the
    // same time, delay + 0.5.
    if (!btnClose_tr) {
        engine::Tweens::DelayedCall(delay + 0.5, fly);
        return;
    }
    engine::Sequence out = engine::Tweens::NewSequence();
    // The flight hangs on the button's own sequence, so a tap that replaces this sequence also
    // drops the pending automatic flight.
    out.AppendInterval(delay).Append(SpinMotion::Fade(btnClose_tr, 1.f, 0.f, 0.5)).OnComplete(fly).SetLink(btnClose_tr);
    Group(btnClose_tr)->alpha = 1.f;
    SpinMotion::Run(btnClose_tr, engine::Tween(out.id()));
}

void lvup_view::FlyRewards() {
    ENGINE_SLOT(lvup_view, FlyRewards);
    glm::vec2 to(0.f);
    if (auto* container = rewardNode_tr ? engine::RectTransform::Of(rewardNode_tr) : nullptr) {
        const engine::Camera* camera = UIManager::Instance().UiCamera();
        // The inbox's world position is turned into a screen point and then into rewardNode_tr's
        // local space, the space in which the rewards are placed. If the container is missing or
        // either conversion fails, the target stays at (0, 0).
        if (auto screen = engine::RectTransformUtility::WorldToScreenPoint(camera, lobby_view_v2::inboxPosition))
            if (auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, *screen, camera))
                to = *local;
    }
    UiSound::Play(kFlySound);
    engine::Handle<lvup_view> self(this);
    // One node carries the closing callback, chosen by whether it exists and not by whether its
    // reward is listed. All flights last 0.5 s, so it does not matter which one it is.
    engine::GameObject* last = privateNode_tr ? privateNode_tr : (chatNode_tr ? chatNode_tr : coinNode_tr);
    for (engine::GameObject* node : {coinNode_tr, privateNode_tr, chatNode_tr}) {
        if (!node) continue;
        SpinMotion::MoveTo(node, to, 0.5);
        engine::Tween shrink = SpinMotion::ScaleTo(node, 0.f, 0.5);
        if (node == last) shrink.OnComplete([self] {
                // Checking and setting mClosed here closes the view once per showing, even if a
                // second flight completes.
                if (lvup_view* view = self.Get(); view && !view->mClosed) {
                    view->mClosed = true;
                    UIManager::Instance().CloseView(kName);
                }
            });
    }
    // Without any reward node no tween will complete, so the view is closed directly.
    if (!last) UIManager::Instance().CloseView(kName);
}

// A second tap must not call StartClose again, because that would set the faders back to full
// alpha and restart the fade.
void lvup_view::OnClickClose() {
    ENGINE_SLOT(lvup_view, OnClickClose);
    if (!canBeClose || mTapClosed) return;
    mTapClosed = true;
    UiSound::Play(kCloseSound);
    StartClose(0.0);
}

}  // namespace poke
