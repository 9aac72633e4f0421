/*
 * Runs the lucky spin page from its opening curtains to its close. OnShow either plays the
 * entrance or rebuilds the cards of a result not yet collected; a swipe then asks the server for
 * table rows, the wheel turns to them, and prize cards meet, merge or grant a second spin. Moves
 * are tweens whose completion starts the next step, and a few flags (isCanBeRotate, isRotateAgain,
 * the two isAsk flags, mClosing) decide which input counts at a given moment. _lastRewardList
 * holds one outer and one inner row per spin, so the second spin reads from index 2. Collecting
 * empties the cards into a settlement panel, which ends in the same closing path as the back
 * button.
 */
#include "client/activity/dial_view.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/activity/SpinMotion.h"
#include "client/activity/SpinRewards.h"
#include "client/activity/SpinTasks.h"
#include "client/content/lua/XLuaMgr.h"
#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/lua_table_interface.h"
#include "client/core/role/LevelFormula.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/net/NetMgr.h"
#include "client/net/protocol/MsgCodec.h"
#include "client/table/TableSprites.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "common.pb.h"
#include "role.pb.h"

namespace poke {

namespace {

// The handler names are half of the key that Subscribe hands to NetMgr, so registering and
// unregistering have to use the same constant.
constexpr const char* kIndexHandler = "ResponseRewardIndex";
constexpr const char* kGainHandler = "ResponseGainReward";
constexpr const char* kCollectFailed = "gain rewards failed !!!";
constexpr float kToastSeconds = 5.f;
constexpr float kUpright = 0.f;
// Where the hint hand begins each stroke; z goes to the transform's localZ, not to the anchored
// position.
const glm::vec3 kHintRest{204.f, 100.f, 0.f};
// The y at which a stroke ends: from 100 down to -170, a pull of 270 units.
constexpr float kHintLow = -170.f;

// A null root, an unknown path or a node without a Text is skipped silently, so a prefab lacking a
// label does not stop the rest of a panel from filling.
void SetText(engine::GameObject* root, const std::string& path, const std::string& text) {
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    if (auto* t = node ? node->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

void SetSprite(engine::GameObject* node, const std::string& path) {
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    image->SetSprite(TableSprites::Load(path));
    // Only a loaded sprite has a size to take over.
    if (image->sprite()) image->SetNativeSize();
}

// A null node yields an empty list, so the loops over tasks and sectors simply do nothing when the
// prefab lacks that ring.
std::vector<engine::GameObject*> Children(engine::GameObject* node) {
    return node ? node->children() : std::vector<engine::GameObject*>{};
}

// Tests for the instance before asking for it; callers get null when there is no lobby and have to
// handle it.
GameLobby* Lobby() { return GameLobby::HasInstance() ? &GameLobby::Instance() : nullptr; }

}  // namespace

// ---- creation, show, hide ----

void dial_view::OnCreate() {
    // FindChildren comes first because the four lists and the wheel are built from the nodes it
    // stores.
    ENGINE_SLOT_OVERRIDE(dial_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    FindChildren();
    outCircleTaskList = Children(outCircleTaskNode_tr);
    inCircleTaskList = Children(inCircleTaskNode_tr);
    outCircleItemList = Children(dialOutCircleNode_tr);
    inCircleItemList = Children(dialInCircleNode_tr);
    wheel.Bind(lightListNode_tr, dialOutCircle_tr, dialInCircle_tr, gameObject(), kName);
    // An empty ring is still passed to the wheel as one sector, so it never holds a count of zero.
    wheel.outCircleItemsNum = static_cast<int>(std::max<size_t>(outCircleItemList.size(), 1));
    wheel.inCircleItemsNum = static_cast<int>(std::max<size_t>(inCircleItemList.size(), 1));
    BindControls();
    SpinMotion::Show(btnPlayNow_tr, false);
}

void dial_view::FindChildren() {
    ENGINE_SLOT(dial_view, FindChildren);
    engine::GameObject* root = gameObject();
    auto node = [root](const std::string& path) { return ViewParts::Node(root, path); };
    const std::string dial = "spinNode_tr/dialContentNode/dialNode_tr";
    const std::string bottom = "spinNode_tr/dialContentNode/dialBottomNode0_tr";
    titlePanel_tr = node("constNode/titlePanel_tr");
    curtainLeft_tr = node("constNode/curtainLeft_tr");
    curtainRight_tr = node("constNode/curtainRight_tr");
    spinNode_tr = node("spinNode_tr");
    btnListNode_tr = node("spinNode_tr/btnListNode_tr");
    btnBack_tr = node("spinNode_tr/btnListNode_tr/btnBack_tr");
    btnPlayNow_tr = node("spinNode_tr/btnListNode_tr/btnPlayNow_tr");
    btnRules_tr = node("spinNode_tr/btnListNode_tr/btnRules_tr");
    outCircleTaskParentNode_tr = node("spinNode_tr/outCircleTaskParentNode_tr");
    outCircleTaskNode_tr = node("spinNode_tr/outCircleTaskParentNode_tr/outCircleBg/outCircleTaskNode_tr");
    outCircleDes_tr = node("spinNode_tr/outCircleTaskParentNode_tr/outCircleDes_tr");
    inCircleTaskParentNode_tr = node("spinNode_tr/inCircleTaskParentNode_tr");
    inCircleTaskNode_tr = node("spinNode_tr/inCircleTaskParentNode_tr/inCircleBg/inCircleTaskNode_tr");
    inCircleDes_tr = node("spinNode_tr/inCircleTaskParentNode_tr/inCircleDes_tr");
    dialWorkMask_tr = node("spinNode_tr/dialWorkMask_tr");
    bottomBg1_tr = node("spinNode_tr/bottomBg1_tr");
    dialNode_tr = node(dial);
    lightListNode_tr = node(dial + "/lightEffectNode/lightListNode_tr");
    dialOutCircle_tr = node(dial + "/outCircleNode/dialOutCircle_tr");
    dialOutCircleNode_tr = node(dial + "/outCircleNode/dialOutCircle_tr/dialOutCircleNode_tr");
    dialInCircle_tr = node(dial + "/inCircleNode/dialInCircle_tr");
    dialInCircleNode_tr = node(dial + "/inCircleNode/dialInCircle_tr/dialInCircleNode_tr");
    dialBottomNode0_tr = node(bottom);
    bottomBg0_tr = node(bottom + "/bottomBg0_tr");
    bottomBg2_tr = node(bottom + "/bottomBg2_tr");
    unlockLabel_txt = ViewParts::Find<engine::Text>(root, bottom + "/unlockLabel_txt");
    surplusTimeNode_tr = node(bottom + "/surplusTimeNode_tr");
    surplusTimeLabel_txt = ViewParts::Find<engine::Text>(root, bottom + "/surplusTimeNode_tr/bg/surplusTimeLabel_txt");
    unlock_img = node("spinNode_tr/dialContentNode/unlock_img");
    OpenRewardNode_tr = node("spinNode_tr/OpenRewardNode_tr");
    tutorialHandle_tr = node("spinNode_tr/OpenRewardNode_tr/tutorialHandle_tr");
    btnCollect_tr = node("spinNode_tr/OpenRewardNode_tr/btnCollect_tr");
    SettlementNode_tr = node("SettlementNode_tr");
    starsEffect_tr = node("SettlementNode_tr/effectNode/starsEffect_tr");
    lightEffect_tr = node("SettlementNode_tr/effectNode/lightEffect_tr");
    coinsLabel_txt = ViewParts::Find<engine::Text>(root, "SettlementNode_tr/rewardCoinsItem_tr/bar_brown4/coinsLabel_txt");
    rulesNode_tr = node("rulesNode_tr");
    rulesEvent_tr = node("rulesNode_tr/rulesEvent_tr");
    btnRulesClose_tr = node("rulesNode_tr/btnRulesClose_tr");
    // Emptied first so that a repeated call does not append a second set of four.
    rulesItems.clear();
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        // For i = 2 this is "rulesNode_tr/rulesItem_2/rulesItem2_tr". The list holds the inner
        // button; its parent carries the number that OnClickRulesItem reads from the name.
        rulesItems.push_back(node("rulesNode_tr/rulesItem_" + n + "/rulesItem" + n + "_tr"));
    }
}

void dial_view::BindControls() {
    ENGINE_SLOT(dial_view, BindControls);
    engine::Handle<dial_view> self(this);
    // Bound without kClickSound, unlike the other buttons, because OnClickClosePage plays its own
    // sound.
    if (btnBack_tr) EventListener::OnClick(btnBack_tr, [self] {
            if (dial_view* view = self.Get()) view->OnClickClosePage();
        });
    for (auto [node, click] : std::initializer_list<std::pair<engine::GameObject*, void (dial_view::*)()>>{
             {btnPlayNow_tr, &dial_view::OnClickPlayNow},
             {btnRules_tr, &dial_view::OnClickRules},
             {btnCollect_tr, &dial_view::OnClickCollectReward},
             {btnRulesClose_tr, &dial_view::OnClickRulesClose},
             {rulesEvent_tr, &dial_view::OnClickRulesBg}})
        if (node) ButtonWarp::BindClick(node, kClickSound, this, click);
    for (engine::GameObject* item : rulesItems) {
        if (!item) continue;
        // Both the view and the button are held by handle, since the click function is stored on
        // the button and may be called after either has gone.
        engine::Handle<engine::GameObject> button(item);
        ButtonWarp::Get(item, kClickSound)->SetClickFunc([self, button](engine::PointerEventData&, engine::GameObject*) {
            dial_view* view = self.Get();
            if (view && button) view->OnClickRulesItem(button.Get());
        });
    }
}

// Registers or removes the two reply handlers. Calls that change nothing return at once, which
// matters because OnHide and OnRelease both ask for removal.
void dial_view::Subscribe(bool on) {
    ENGINE_SLOT(dial_view, Subscribe, on);
    if (on == mSubscribed) return;
    mSubscribed = on;
    if (on) {
        engine::Handle<dial_view> self(this);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM,
                                        NetHandler(this, kIndexHandler,
                                                   [self](S2CMsgData data) {
                                                       if (dial_view* view = self.Get()) view->ResponseRewardIndex(data);
                                                   }),
                                        true);
        NetMgr::Instance().RegistHandle(eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE,
                                        NetHandler(this, kGainHandler,
                                                   [self](S2CMsgData data) {
                                                       if (dial_view* view = self.Get()) view->ResponseGainReward(data);
                                                   }),
                                        true);
        return;
    }
    // At shutdown the manager may already be released; asking for its instance then is avoided,
    // and mSubscribed is already false.
    if (NetMgr::isRelaseIns()) return;
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RETURN_ROULETTE_NUM, NetHandleKey{this, kIndexHandler});
    NetMgr::Instance().UnRegistHandle(eMsgId::CMD_S2C_ROLE_RETURN_REWARD_ROULETTE, NetHandleKey{this, kGainHandler});
}

// The order counts: handlers are in place before a query can go out, the reward list is copied
// before a pending result is rebuilt from it, and InitData settles isUnlock and isAllTaskFinish
// before the entrance reads them.
void dial_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(dial_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    Subscribe(true);
    mClosing = false;
    // In both flags true means that no query is outstanding, so asking is allowed.
    isAskInfoFromServer = true;
    isAskRewardFromServer = true;
    GameLobby* lobby = Lobby();
    _lastRewardList = lobby ? lobby->lastRewardIndexList : std::vector<int32_t>{};
    InitData();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    // Without a player, or with bit 4 of the reward field set, there is no pending result to
    // restore. The test below relies on short-circuiting: InitLastSpinResultData shows nodes and
    // creates cards, so it must not run for a fresh spin.
    const bool fresh = !player || (player->annexs().reward() & 4) != 0;
    // A pending result the lobby cannot name whole opens as fresh.
    if (fresh || !InitLastSpinResultData()) BeginAnimation();
}

void dial_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(dial_view, poke::UIBase, OnHide);
    UIBase::OnHide();
    StopCountdown();
    Subscribe(false);
}

// Repeats the work of OnHide for a view released without being hidden; both calls do nothing the
// second time.
void dial_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(dial_view, poke::UIBase, OnRelease);
    StopCountdown();
    Subscribe(false);
    UIBase::OnRelease();
}

// The lamps run every frame, but the wheel advances only while isCanBeRotate is set. Finished
// clears that flag, so one stop is reported once.
void dial_view::Update() {
    ENGINE_SLOT_OVERRIDE(dial_view, poke::UIBase, Update);
    const float dt = static_cast<float>(engine::Time::deltaTime());
    wheel.UpdateLamp(dt);
    if (isCanBeRotate && wheel.UpdateDialRotate(dt)) Finished();
}

// ---- the panels ----

std::string dial_view::TranslateTimeStr(int32_t seconds) {
    // Formats seconds as h:mm:ss with each part padded to two digits; a negative time counts as 0.
    // For 3725 the parts are 1, 2 and 5, giving "01:02:05". Hours may outgrow two digits: 360000
    // gives "100:00:00".
    ENGINE_SLOT_STATIC(dial_view, TranslateTimeStr, seconds);
    const int32_t t = std::max(seconds, 0);
    // The padding tests below look at the remaining seconds instead of the part itself: t <= 35999
    // means fewer than 10 hours, and t % 3600 <= 599 fewer than 10 minutes.
    const int32_t h = t / 3600, m = (t % 3600) / 60, s = t % 60;
    auto two = [](int32_t v, bool pad) { return (pad ? "0" : "") + std::to_string(v); };
    return two(h, t <= 35999) + ":" + two(m, t % 3600 <= 599) + ":" + two(s, t % 60 <= 9);
}

// Fills one ring's task rows. It can only clear isAllTaskFinish, so InitData has to set it to true
// before the first ring and let both rings have their say.
void dial_view::FillTasks(const std::vector<engine::GameObject*>& rows, int firstRow, const char* prefix) {
    ENGINE_SLOT(dial_view, FillTasks, rows, firstRow, prefix);
    const std::string p = prefix;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* item = rows[i];
        // Task rows count from 1 across both rings: with 3 outer tasks the inner ring starts at
        // row 4. TaskFinishCount takes the same position counted from 0, hence row - 1.
        const int row = firstRow + static_cast<int>(i);
        const int32_t progress = SpinTasks::TaskFinishCount(row - 1);
        const bool done = SpinTasks::IsDone(row, progress);
        if (!done) isAllTaskFinish = false;
        SetSprite(item->Find(p + "ItemIcon"), SpinTasks::IconPath(SpinTasks::Icon(row)));
        SetText(item, p + "Item_label", SpinTasks::TaskText(row));
        SetText(item, p + "ItemProgress_label", SpinTasks::ProgressText(row, progress));
        // The mask over a row marks a finished task.
        SpinMotion::Show(item->Find("mask"), done);
    }
}

// Labels the sectors from the reward table, where the outer ring's rows come first and the inner
// ring's follow. With 8 outer sectors, inner sector 0 is row 9; SetDialWorkData undoes the same
// offset when it starts the wheel.
void dial_view::FillSectors() {
    ENGINE_SLOT(dial_view, FillSectors);
    for (size_t i = 0; i < outCircleItemList.size(); ++i)
        SetText(outCircleItemList[i], "rewardLabel",
                NumberShow::GetShowNumber(SpinRewards::Int(static_cast<int>(i) + 1, "reward"), true, false));
    const int m = static_cast<int>(outCircleItemList.size());
    for (size_t j = 0; j < inCircleItemList.size(); ++j) {
        engine::GameObject* item = inCircleItemList[j];
        const int row = static_cast<int>(j) + 1 + m;
        const int32_t type = SpinRewards::Int(row, "type");
        SpinMotion::Show(item->Find("icon"), type == SpinRewards::kPrivateTable);
        // The full label is for the remaining kind, the extra spin, whose text is not set here;
        // exactly one of the three nodes is visible.
        SpinMotion::Show(item->Find("fullLabel"), type != SpinRewards::kMultiplier && type != SpinRewards::kPrivateTable);
        SpinMotion::Show(item->Find("normalLabel"), type == SpinRewards::kMultiplier);
        if (type == SpinRewards::kMultiplier) SetText(item, "normalLabel", "x" + std::to_string(SpinRewards::Int(row, "multiple")));
    }
}

// Refreshes tasks, sectors, the level lock and the countdown from the lobby's present state. It
// moves nothing itself, and BeginAnimation later hides some of what is shown here until its step
// comes.
void dial_view::InitData() {
    ENGINE_SLOT(dial_view, InitData);
    isAllTaskFinish = true;
    FillTasks(outCircleTaskList, 1, "outCircle");
    FillTasks(inCircleTaskList, 1 + static_cast<int>(outCircleTaskList.size()), "inCircle");
    FillSectors();
    SpinMotion::Show(outCircleDes_tr, !isAllTaskFinish);
    SpinMotion::Show(inCircleDes_tr, !isAllTaskFinish);
    GameLobby* lobby = Lobby();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    // A missing player is treated as having no experience.
    const int level = LevelFormula::Instance().TranslateExp2Lv(player ? player->exp() : 0);
    const auto open = XLuaMgr::HasInstance() ? XLuaMgr::Instance().activity_open() : nullptr;
    // With no activity table, or no row 1 in it, the required level is 0.
    const int required = open && open->ContainKey_int(1) ? open->GetInt(1, "level") : 0;
    isUnlock = level >= required;
    // The label is switched off as well as on, because the player may have reached the level since
    // the last show.
    if (unlockLabel_txt) {
        unlockLabel_txt->gameObject()->SetActive(!isUnlock);
        if (!isUnlock)
            unlockLabel_txt->SetText(CompositeFormat(Localization::GetStr("LUCKY_SPIN_23"), {std::to_string(required)}));
    }
    SpinMotion::Show(surplusTimeNode_tr, isUnlock);
    if (isUnlock) StartCountdown();
    else StopCountdown();
}

void dial_view::StartCountdown() {
    ENGINE_SLOT(dial_view, StartCountdown);
    // Restarted at every show: a hide stops it.
    StopCountdown();
    GameLobby* lobby = Lobby();
    // An activity the lobby does not list as open has no time to show.
    if (!lobby || !lobby->openActivityItemDic.count(kLuckSpin)) {
        SpinMotion::Show(surplusTimeNode_tr, false);
        return;
    }
    engine::Handle<dial_view> self(this);
    // The interval stands before the callback, so the label first changes one second after the
    // start and then once per second.
    surplusTimeTween = engine::Tweens::NewSequence()
                           .AppendInterval(1.0)
                           .AppendCallback([self] {
                               // The loop has no end of its own, so each tick looks up the view
                               // and the lobby again before touching them.
                               dial_view* view = self.Get();
                               GameLobby* session = Lobby();
                               if (!view || !session) return;
                               // The remaining time is read from the lobby at every tick; this
                               // view keeps no count of its own. An entry that has vanished hides
                               // the timer.
                               auto it = session->openActivityItemDic.find(kLuckSpin);
                               if (it == session->openActivityItemDic.end()) {
                                   SpinMotion::Show(view->surplusTimeNode_tr, false);
                                   return;
                               }
                               if (view->surplusTimeLabel_txt)
                                   view->surplusTimeLabel_txt->SetText(TranslateTimeStr(it->second.time()));
                           })
                           .SetLoops(-1)
                           .id();
}

void dial_view::StopCountdown() {
    ENGINE_SLOT(dial_view, StopCountdown);
    // An id of 0 stands for no running countdown, which makes a repeated stop harmless.
    if (surplusTimeTween != 0) engine::Tweens::Kill(surplusTimeTween);
    surplusTimeTween = 0;
}

// ---- the opening and the closing ----

void dial_view::Chain(engine::GameObject* node, engine::Tween tween, std::function<void()> next) {
    // Runs a tween on the node and calls next at its end, if the view still lives. The steps
    // passed in capture a bare this and depend on that handle test; started outside Chain they
    // would need a handle of their own.
    ENGINE_SLOT(dial_view, Chain, node, tween, next);
    engine::Handle<dial_view> self(this);
    // A step without a successor gets no completion callback, so an empty function is never
    // called.
    if (next)
        tween.OnComplete([self, next = std::move(next)] {
            if (self) next();
        });
    SpinMotion::Run(node, tween);
}

// True while a spin is still owed: the lobby is there, the reward has not been collected, the
// level is reached and all tasks are done. It gates both the hint at the opening and the query
// after a swipe.
bool dial_view::SpinToHave() const {
    ENGINE_SLOT(dial_view, SpinToHave);
    GameLobby* lobby = Lobby();
    return lobby && !lobby->spinFinish && isUnlock && SpinTasks::AllDone(lobby->spinTaskStateList);
}

// Puts every part at its starting place, then nests the steps so that each begins when the one
// before ends: curtains, title, pedestal, dial, task panels, descriptions, and last the buttons
// and the swipe.
void dial_view::BeginAnimation() {
    ENGINE_SLOT(dial_view, BeginAnimation);
    using namespace SpinMotion;
    // The curtains mirror each other: the left starts at minus curtainOrgPos, the right at plus,
    // and both travel to curtainTargetPos.
    SetAnchorX(curtainLeft_tr, -curtainOrgPos);
    SetAnchorX(curtainRight_tr, curtainOrgPos);
    SetAnchorY(dialBottomNode0_tr, pedestalOrgPos_0);
    SetAnchorY(titlePanel_tr, titlePanelOrgPos);
    SetAnchorY(dialNode_tr, dialOrgPos);
    SetAnchorX(outCircleTaskParentNode_tr, leftTaskOrgPos);
    SetAnchorX(inCircleTaskParentNode_tr, rightTaskOrgPos);
    // A view shown again may have any of these left visible, so all are hidden before the steps
    // bring back the ones they need.
    for (engine::GameObject* n : {outCircleTaskParentNode_tr, inCircleTaskParentNode_tr, outCircleDes_tr, inCircleDes_tr,
                                  btnListNode_tr, dialWorkMask_tr, SettlementNode_tr, rulesNode_tr, unlock_img,
                                  bottomBg0_tr, bottomBg1_tr, btnCollect_tr, tutorialHandle_tr})
        Show(n, false);
    Show(spinNode_tr, true);
    Show(bottomBg2_tr, true);
    // Where two parts move together only one carries the next step. Both take kMove, so they
    // finish together and the step is not run twice.
    Run(curtainRight_tr, AnchorX(curtainRight_tr, curtainTargetPos, kMove));
    Chain(curtainLeft_tr, AnchorX(curtainLeft_tr, curtainTargetPos, kMove), [this] {
        Chain(titlePanel_tr, AnchorY(titlePanel_tr, titlePanelTargetPos, kMove), [this] {
            Chain(dialBottomNode0_tr, AnchorY(dialBottomNode0_tr, pedestalTargetPos_0, kMove), [this] {
                // The pedestal travels with bottomBg2_tr; on arrival the two resting backgrounds
                // replace it. EndAnimation swaps them back before lowering it.
                Show(bottomBg2_tr, false);
                Show(bottomBg0_tr, true);
                Show(bottomBg1_tr, true);
                Chain(dialNode_tr, AnchorY(dialNode_tr, dialTargetPos, kMove), [this] {
                    Show(outCircleTaskParentNode_tr, true);
                    Show(inCircleTaskParentNode_tr, true);
                    Run(inCircleTaskParentNode_tr, AnchorX(inCircleTaskParentNode_tr, rightTaskTargetPos, kMove));
                    Chain(outCircleTaskParentNode_tr, AnchorX(outCircleTaskParentNode_tr, leftTaskTargetPos, kMove), [this] {
                        Show(unlock_img, !isUnlock);
                        if (!isUnlock) Run(unlock_img, Fade(unlock_img, 0.f, 1.f, kMove));
                        AfterFades([this] {
                            Show(btnListNode_tr, true);
                            wheel.mCurDialWorkType = DialWorkState::Normal;
                            wheel.ResetLightState();
                            // The hint is what sets isCanBeRotate at its end, so without a spin to
                            // have the wheel stays locked.
                            if (SpinToHave()) PlayHeadTutorial(kHintRest);
                            // The drag handlers are given only at the end of the entrance, after
                            // the wheel has been put in its normal state.
                            InstallSwipe();
                        });
                    });
                });
            });
        });
    });
}

// The last pause before the page takes input, of length kMove whether or not anything fades.
void dial_view::AfterFades(std::function<void()> next) {
    ENGINE_SLOT(dial_view, AfterFades, next);
    // The ring descriptions stand only while a task is left; with none the
    // step waits as long as their fade would.
    if (!isAllTaskFinish) {
        SpinMotion::Show(outCircleDes_tr, true);
        SpinMotion::Show(inCircleDes_tr, true);
        SpinMotion::Run(outCircleDes_tr, SpinMotion::Fade(outCircleDes_tr, 0.f, 1.f, kMove));
        // The inner description carries the next step for both fades.
        Chain(inCircleDes_tr, SpinMotion::Fade(inCircleDes_tr, 0.f, 1.f, kMove), std::move(next));
        return;
    }
    engine::Tween wait = engine::Tweens::Empty(kMove);
    // This wait moves no node, so it is linked to the view's own object.
    wait.SetLink(gameObject());
    engine::Handle<dial_view> self(this);
    wait.OnComplete([self, next = std::move(next)] {
        if (self) next();
    });
}

void dial_view::InstallSwipe() {
    ENGINE_SLOT(dial_view, InstallSwipe);
    EventListener* relay = dialOutCircle_tr ? EventListener::get(dialOutCircle_tr) : nullptr;
    if (!relay) return;
    engine::Handle<dial_view> self(this);
    // Assigned, so a later show replaces the handler instead of adding another. Only the vertical
    // position is passed on, as the wheel is swiped up and down.
    relay->onDragBegin = [self](engine::PointerEventData& d, engine::GameObject*) {
        if (dial_view* view = self.Get()) view->DialDragBegin(d.position.y);
    };
    relay->onDragEnd = [self](engine::PointerEventData& d, engine::GameObject*) {
        if (dial_view* view = self.Get()) view->DialDragEnd(d.position.y);
    };
}

// Plays the entrance backwards and closes the view at the end. The pieces are built last step
// first, because each lambda takes a copy of the one that follows it; they run long after this
// method has returned.
void dial_view::EndAnimation() {
    ENGINE_SLOT(dial_view, EndAnimation);
    using namespace SpinMotion;
    // The back button and the settlement's timer can both lead here, and only the first may start
    // the closing. OnShow clears the flag.
    if (mClosing) return;
    mClosing = true;
    Show(btnListNode_tr, false);
    auto curtainsThenClose = [this] {
        Run(curtainRight_tr, AnchorX(curtainRight_tr, curtainOrgPos, kMove));
        Chain(curtainLeft_tr, AnchorX(curtainLeft_tr, -curtainOrgPos, kMove), [this] { CloseNow(); });
    };
    auto titleThenCurtains = [this, curtainsThenClose] {
        Chain(titlePanel_tr, AnchorY(titlePanel_tr, titlePanelOrgPos, kMove), curtainsThenClose);
    };
    // After the settlement the spin page is already hidden, so only the title and the curtains are
    // left to move.
    if (isAllProgressFinsih) {
        titleThenCurtains();
        return;
    }
    auto panels = [this, titleThenCurtains] {
        Run(inCircleTaskParentNode_tr, AnchorX(inCircleTaskParentNode_tr, rightTaskOrgPos, kMove));
        Chain(outCircleTaskParentNode_tr, AnchorX(outCircleTaskParentNode_tr, leftTaskOrgPos, kMove), [this, titleThenCurtains] {
            Show(outCircleTaskParentNode_tr, false);
            Show(inCircleTaskParentNode_tr, false);
            Chain(dialNode_tr, AnchorY(dialNode_tr, dialOrgPos, kMove), [this, titleThenCurtains] {
                Show(bottomBg2_tr, true);
                Show(bottomBg0_tr, false);
                Show(bottomBg1_tr, false);
                Chain(dialBottomNode0_tr, AnchorY(dialBottomNode0_tr, pedestalOrgPos_0, kMove), titleThenCurtains);
            });
        });
    };
    // With every task done the descriptions were never faded in, so there is nothing to fade out
    // before the panels leave.
    if (isAllTaskFinish) {
        panels();
        return;
    }
    if (!isUnlock) Run(unlock_img, Fade(unlock_img, 1.f, 0.f, kMove));
    Run(outCircleDes_tr, Fade(outCircleDes_tr, 1.f, 0.f, kMove));
    Chain(inCircleDes_tr, Fade(inCircleDes_tr, 1.f, 0.f, kMove), panels);
}

void dial_view::CloseNow() {
    ENGINE_SLOT(dial_view, CloseNow);
    UIManager::Instance().CloseView(kName);
}

// ---- the spin ----

void dial_view::PlayHeadTutorial(glm::vec3 from) {
    // Shows the hand swiping down twice and unlocks the wheel when it is done. The opening starts
    // it at kHintRest; after an extra spin it starts where the prize card vanished and travels to
    // kHintRest first.
    ENGINE_SLOT(dial_view, PlayHeadTutorial, from);
    engine::GameObject* hand = tutorialHandle_tr;
    if (!hand) {
        // Without a hand there is no sequence to end, so the wheel is unlocked at once; otherwise
        // it could never be turned.
        isCanBeRotate = true;
        return;
    }
    auto* rt = engine::RectTransform::Of(hand);
    rt->anchoredPosition = {from.x, from.y};
    rt->localZ = from.z;
    hand->SetActive(true);
    engine::Handle<dial_view> self(this);
    engine::Handle<engine::GameObject> held(hand);
    engine::Sequence hint = engine::Tweens::NewSequence();
    // The hand moves to its rest, strokes from 100 to -170 in one second, jumps back up and
    // strokes again.
    hint.Append(SpinMotion::MoveTo(hand, {kHintRest.x, kHintRest.y}, kMove))
        .Append(SpinMotion::AnchorY(hand, kHintLow, 1.0))
        .AppendCallback([held] { SpinMotion::SetAnchorY(held.Get(), kHintRest.y); })
        .Append(SpinMotion::AnchorY(hand, kHintLow, 1.0))
        .AppendCallback([self, held] {
            SpinMotion::Show(held.Get(), false);
            if (dial_view* view = self.Get()) view->isCanBeRotate = true;
        });
    // Ties the sequence to the hand it moves.
    hint.SetLink(hand);
    SpinMotion::Run(hand, engine::Tween(hint.id()));
}

void dial_view::DialDragBegin(float screenY) {
    ENGINE_SLOT(dial_view, DialDragBegin, screenY);
    wheel.DialDragBegin(screenY);
}

void dial_view::DialDragEnd(float screenY) {
    ENGINE_SLOT(dial_view, DialDragEnd, screenY);
    // The wheel judges the gesture first; a swipe it turns down sends nothing.
    if (!wheel.DialDragEnd(screenY)) return;
    // A stopped wheel takes a further swipe only for a won extra spin (its hint ends first).
    if (!SpinToHave() || !isAskInfoFromServer || !wheel.isDailFinish || !isCanBeRotate) return;
    // Not null here, since SpinToHave has just returned true and needs a lobby for that.
    GameLobby* lobby = Lobby();
    role::QueryRoulettelNum ask;
    lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_QUERY_ROULETTE_NUM, &ask);
    // Blocks further queries until ResponseRewardIndex sets it again, so repeated swipes ask once.
    isAskInfoFromServer = false;
}

// Checks the rows drawn by the server before anything moves. The first spin uses rows 0 and 1, the
// second rows 2 and 3 of a list that repeats the first pair, so a second reply needs at least 4
// entries.
void dial_view::ResponseRewardIndex(const S2CMsgData& data) {
    ENGINE_SLOT(dial_view, ResponseRewardIndex, data);
    auto decoded = MsgCodec::Decode<role::ReturnRoulettelNum>(data.ms, data.ob.Span());
    // Set before the reply is examined, so that a swipe can ask again after one that cannot be
    // used.
    isAskInfoFromServer = true;
    if (!decoded) return;
    const auto& rows = decoded->roulette();
    const int first = isRotateAgain ? 2 : 0;
    // The size test has to stand first, as the others index into the list. Each row must also
    // belong to its own ring, because the prizes and the wheel's stopping places are derived from
    // it.
    if (rows.size() < first + 2 || !SpinRewards::IsOuter(rows[first]) || !SpinRewards::IsInner(rows[first + 1])) {
        CustomDebug::LogError("failed to spin the lucky wheel: the result names no outer and inner row (" +
                              std::to_string(rows.size()) + " rows)");
        return;
    }
    // The whole list is kept, since InitDialResult reads the pair again when the wheel stops.
    _lastRewardList.assign(rows.begin(), rows.end());
    SetDialWorkData();
}

// Clears the stage and starts the wheel on the stored pair. A reply that arrives while it is
// turning is ignored, so the target cannot change in mid-turn.
void dial_view::SetDialWorkData() {
    ENGINE_SLOT(dial_view, SetDialWorkData);
    if (wheel.IsTurning()) return;
    using namespace SpinMotion;
    if (tutorialHandle_tr) {
        // The hand's animation is stopped before the hand is hidden.
        SingleAnimation::Get(tutorialHandle_tr).ClearAni(false);
        Show(tutorialHandle_tr, false);
    }
    Show(dialWorkMask_tr, true);
    Run(dialBottomNode0_tr, AnchorY(dialBottomNode0_tr, pedestalOrgPos_0, kMove));
    Chain(outCircleTaskParentNode_tr, AnchorX(outCircleTaskParentNode_tr, leftTaskOrgPos, kMove),
          [this] { Show(outCircleTaskParentNode_tr, false); });
    Chain(inCircleTaskParentNode_tr, AnchorX(inCircleTaskParentNode_tr, rightTaskOrgPos, kMove),
          [this] { Show(inCircleTaskParentNode_tr, false); });
    const size_t first = isRotateAgain ? 2 : 0;
    const int r = _lastRewardList[first], s = _lastRewardList[first + 1];
    // The wheel wants the inner target counted within its own ring. With 8 outer sectors, rows 3
    // and 10 become outer 3 and inner 2.
    wheel.Start(r, s - static_cast<int>(outCircleItemList.size()));
    // These two keep the table rows as they came, without the offset taken off above.
    wheel.mCurOutCircleRewardIndex = r;
    wheel.mCurInCircleRewardIndex = s;
}

void dial_view::Finished() {
    ENGINE_SLOT(dial_view, Finished);
    // Locks the wheel until a hint ends again, which happens after this point only if the prize is
    // an extra spin.
    isCanBeRotate = false;
    InitDialResult(isRotateAgain);
}

// ---- the prize cards ----

glm::vec3 dial_view::Place(int place) const {
    // InitDialResult puts the first spin's coins and prize at places 0 and 1 and the second's at 2
    // and 3. Any other number falls to the last place.
    ENGINE_SLOT(dial_view, Place, place);
    switch (place) {
        case 0: return itemTargetPos_0;
        case 1: return itemTargetPos_1;
        case 2: return itemTargetPos_2;
        default: return itemTargetPos_3;
    }
}

// Null means either that the key is unknown or that its card has gone; callers treat both alike.
diaRewardItem* dial_view::Item(const std::string& key) const {
    ENGINE_SLOT(dial_view, Item, key);
    auto it = dialResultDic.find(key);
    return it == dialResultDic.end() ? nullptr : it->second.Get();
}

// Releases the card before its entry goes, since the entry is how it is found. An unknown key does
// nothing.
void dial_view::Drop(const std::string& key) {
    ENGINE_SLOT(dial_view, Drop, key);
    if (diaRewardItem* item = Item(key)) item->ReleaseData();
    dialResultDic.erase(key);
}

// Makes a card under OpenRewardNode_tr and files it under key. Its arrival calls
// CheckResultItemState, which finds the cards only through these keys. Returns null when the
// template cannot be made, and then nothing is filed.
diaRewardItem* dial_view::CreateDialResultItem(const diaRewardItemData& data, int place, const std::string& key) {
    ENGINE_SLOT(dial_view, CreateDialResultItem, data, place, key);
    engine::GameObject* made = engine::Template::Instantiate(diaRewardItem::kTemplate, OpenRewardNode_tr);
    if (!made) {
        CustomDebug::LogError(std::string("failed to show a spin prize: no template ") + diaRewardItem::kTemplate);
        return nullptr;
    }
    auto* item = made->AddComponent<diaRewardItem>();
    engine::Handle<dial_view> self(this);
    item->InitData(data, place, Place(place), OpenRewardNode_tr, [self] {
        if (dial_view* view = self.Get()) view->CheckResultItemState();
    });
    dialResultDic[key] = engine::Handle<diaRewardItem>(item);
    return item;
}

// Creates the coins card and the prize card of the spin that has just stopped. A first spin
// removes earlier cards; a second keeps the first spin's coins, which stay under "0".
void dial_view::InitDialResult(bool again) {
    ENGINE_SLOT(dial_view, InitDialResult, again);
    const size_t first = again ? 2 : 0;
    if (_lastRewardList.size() < first + 2) return;
    const int r = _lastRewardList[first], s = _lastRewardList[first + 1];
    if (!again) {
        for (const auto& [key, item] : dialResultDic)
            if (diaRewardItem* i = item.Get()) i->ReleaseData();
        dialResultDic.clear();
        CreateDialResultItem(SpinRewards::OuterPrize(r), 0, "0");
        CreateDialResultItem(SpinRewards::InnerPrize(s), 1, "1");
        return;
    }
    // Key "1" is free again by now: it held the extra-spin card, which was dropped before
    // isRotateAgain was set.
    CreateDialResultItem(SpinRewards::OuterPrize(r), 2, "1");
    CreateDialResultItem(SpinRewards::InnerPrize(s), 3, "2");
}

// Decides what the pair of cards does. Each card calls this on arrival; the earlier call returns
// because the other is still on its way, and the later one goes on.
void dial_view::CheckResultItemState() {
    ENGINE_SLOT(dial_view, CheckResultItemState);
    using namespace SpinMotion;
    const std::string coinsKey = isRotateAgain ? "1" : "0";
    const std::string prizeKey = isRotateAgain ? "2" : "1";
    diaRewardItem* coins = Item(coinsKey);
    diaRewardItem* prize = Item(prizeKey);
    if (!coins || !prize || !coins->IsAnimationFinished() || !prize->IsAnimationFinished()) return;
    engine::Handle<dial_view> self(this);
    // Copied because the callbacks below run later and must keep to the spin they were made for.
    const bool second = isRotateAgain;
    // Gives the coins card its multiplied amount, beats it once and then offers the collect
    // button. The card is looked up by key again, as it may have gone while the cards were moving.
    auto pulse = [self, coinsKey, second](int64_t amount) {
        dial_view* view = self.Get();
        diaRewardItem* merged = view ? view->Item(coinsKey) : nullptr;
        if (!merged) return;
        merged->SetCombineItemData(amount);
        // The single card of a first spin is set upright and stays still; after a second spin the
        // merged card floats instead, once the beat is over.
        if (!second) {
            merged->rotateOffest = kUpright;
            SetTilt(merged->gameObject(), kUpright);
        }
        engine::Handle<diaRewardItem> held(merged);
        engine::Sequence beat = engine::Tweens::NewSequence();
        // Up to 2 and back to 1.3, the size given by the card's itemTargetSize, in 0.6 seconds.
        beat.Append(ScaleTo(merged->gameObject(), 2.f, 0.3))
            .Append(ScaleTo(merged->gameObject(), 1.3f, 0.3))
            .AppendCallback([self, held, second] {
                dial_view* v = self.Get();
                if (!v) return;
                if (second)
                    if (diaRewardItem* i = held.Get()) i->SetItemState(dialRewardItemActionType::Float);
                Show(v->btnCollect_tr, true);
            });
        beat.SetLink(merged->gameObject());
    };
    switch (prize->GetItemType()) {
        case dialRewardItemType::Mul: {
            // Widened before multiplying: 1500000000 coins times 2 is 3000000000, which does not
            // fit in 32 bits.
            const int64_t amount = int64_t{coins->GetContentNums()} * prize->GetContentNums();
            auto merge = [self, prizeKey, pulse, amount] {
                if (dial_view* view = self.Get()) {
                    // The multiplier card goes first, so that only the coins card is left for the
                    // beat and for the collect.
                    view->Drop(prizeKey);
                    pulse(amount);
                }
            };
            auto together = [self, coinsKey, prizeKey, second, merge] {
                dial_view* view = self.Get();
                diaRewardItem* a = view ? view->Item(coinsKey) : nullptr;
                diaRewardItem* b = view ? view->Item(prizeKey) : nullptr;
                if (!a || !b) return;
                // The first pair closes in along x and the second along y. Both cards take kMove,
                // and the coins card alone carries the merge so that it runs once.
                if (second) {
                    AnchorY(b->gameObject(), 0.f, kMove);
                    AnchorY(a->gameObject(), 0.f, kMove).OnComplete(merge);
                } else {
                    AnchorX(b->gameObject(), 0.f, kMove);
                    AnchorX(a->gameObject(), 0.f, kMove).OnComplete(merge);
                }
            };
            if (!second) {
                together();
                return;
            }
            // The second pair rests for kMove before it moves together; the cards are looked up
            // anew after the wait.
            engine::Tween wait = engine::Tweens::Empty(kMove);
            wait.SetLink(gameObject());
            wait.OnComplete(together);
            return;
        }
        // A private table has no number to merge into the coins, so both cards circle and can be
        // collected at once.
        case dialRewardItemType::PrivateTable:
            coins->SetItemState(dialRewardItemActionType::Float);
            prize->SetItemState(dialRewardItemActionType::Float);
            Show(btnCollect_tr, true);
            return;
        case dialRewardItemType::ExtraSpin: {
            // The list holds two pairs at most, so a second spin has no further rows to continue
            // with; the case is only logged.
            if (second) {
                CustomDebug::LogError("第二次抽奖，不能抽到再来一次，Warming!!!");
                return;
            }
            coins->SetItemState(dialRewardItemActionType::Float);
            engine::GameObject* card = prize->gameObject();
            engine::Tween wobble = Tilt(card, -5.f, 5.f, 0.1);
            // Swings between -5 and 5 degrees without end, while the one-second fade decides when
            // the card goes.
            wobble.SetLoops(-1, engine::LoopType::Yoyo);
            Fade(card, 1.f, 0.f, 1.0).OnComplete([self, prizeKey] {
                dial_view* view = self.Get();
                diaRewardItem* gone = view ? view->Item(prizeKey) : nullptr;
                if (!gone) return;
                // The position is read before the card is dropped, because the hint hand starts
                // from it.
                const glm::vec2 at = engine::RectTransform::Of(gone->gameObject())->anchoredPosition;
                view->PlayHeadTutorial({at.x, at.y, 0.f});
                view->Drop(prizeKey);
                // From here the list is read from index 2 and the cards use keys "1" and "2". It
                // is set in the same callback that starts the hint, so it holds before a swipe can
                // send the next query.
                view->isRotateAgain = true;
            });
            return;
        }
        // Coins under the prize key have nothing to merge with. A rebuilt second spin can lead
        // here, as it files coins under both "0" and "1" while isRotateAgain is false.
        default: return;
    }
}

// Rebuilds the cards of a result that was drawn but not collected, without turning the wheel. It
// returns false before changing anything if the rows are too few, so that OnShow can still play
// the entrance.
bool dial_view::InitLastSpinResultData() {
    ENGINE_SLOT(dial_view, InitLastSpinResultData);
    const std::vector<int32_t>& L = _lastRewardList;
    if (L.size() < 2) return false;
    const int32_t innerType = SpinRewards::Int(L[1], "type");
    // An inner row that is neither a multiplier nor a private table is an extra spin, and then the
    // second pair must be there too: 4 rows instead of 2.
    const bool extra = innerType != SpinRewards::kMultiplier && innerType != SpinRewards::kPrivateTable;
    if (extra && L.size() < 4) return false;
    SpinMotion::Show(spinNode_tr, true);
    SpinMotion::Show(dialWorkMask_tr, true);
    dialResultDic.clear();
    const auto coins = [](int row) { return SpinRewards::OuterPrize(row); };
    if (innerType == SpinRewards::kPrivateTable) {
        CreateDialResultItem(coins(L[0]), 0, "0");
        CreateDialResultItem({dialRewardItemType::PrivateTable, SpinRewards::Int(L[1], "multiple")}, 1, "1");
    } else if (innerType == SpinRewards::kMultiplier) {
        // The multiplied result comes back as one card already merged: a reward of 2000 with a
        // multiple of 5 shows 10000. The product is again taken in 64 bits.
        if (diaRewardItem* merged = CreateDialResultItem(coins(L[0]), 0, "0"))
            merged->SetCombineItemData(int64_t{SpinRewards::Int(L[0], "reward")} * SpinRewards::Int(L[1], "multiple"));
    } else {
        CreateDialResultItem(coins(L[0]), 0, "0");
        // Only the second spin's inner row is left to decide here; the first spin's coins card
        // already stands under "0".
        const int32_t secondType = SpinRewards::Int(L[3], "type");
        if (secondType == SpinRewards::kPrivateTable) {
            CreateDialResultItem(coins(L[2]), 2, "1");
            CreateDialResultItem({dialRewardItemType::PrivateTable, SpinRewards::Int(L[3], "multiple")}, 3, "2");
        } else if (secondType == SpinRewards::kMultiplier) {
            // A merged card has no partner, so it takes place 1 where the uncollapsed pair above
            // takes 2 and 3.
            if (diaRewardItem* merged = CreateDialResultItem(coins(L[2]), 1, "1"))
                merged->SetCombineItemData(int64_t{SpinRewards::Int(L[2], "reward")} * SpinRewards::Int(L[3], "multiple"));
        } else {
            CustomDebug::LogError("转盘第二次内圈结果不能是ExtraSpin");
        }
    }
    // Offered at once, since the draw itself is already over.
    SpinMotion::Show(btnCollect_tr, true);
    return true;
}

// ---- the collect and the settlement ----

void dial_view::OnClickCollectReward() {
    // Sends one collect query per show: the flag is cleared before sending, and OnShow is where it
    // is set again.
    ENGINE_SLOT(dial_view, OnClickCollectReward);
    if (!isAskRewardFromServer) return;
    isAskRewardFromServer = false;
    role::QueryRewardRoulette ask;
    if (GameLobby* lobby = Lobby()) lobby->SendNetMsg(eMsgId::CMD_C2S_ROLE_QUERY_REWARD_ROULETTE, &ask);
}

// An undecodable reply changes nothing, and a refusal shows a message and leaves the cards where
// they are. Only success collects them.
void dial_view::ResponseGainReward(const S2CMsgData& data) {
    ENGINE_SLOT(dial_view, ResponseGainReward, data);
    auto decoded = MsgCodec::Decode<role::ReturnRewardRoulette>(data.ms, data.ob.Span());
    if (!decoded) return;
    if (!decoded->success()) {
        TipsMessage::Open(kCollectFailed, kToastSeconds);
        return;
    }
    CollectItems();
    SpinMotion::Show(btnCollect_tr, false);
    // Makes SpinToHave false, so no further swipe can ask for a spin.
    if (GameLobby* lobby = Lobby()) lobby->spinFinish = true;
}

// Draws the remaining cards into the centre while shrinking them, then opens the settlement when
// the last one is gone.
void dial_view::CollectItems() {
    ENGINE_SLOT(dial_view, CollectItems);
    std::vector<engine::Handle<diaRewardItem>> items;
    for (const auto& [key, item] : dialResultDic)
        if (item) items.push_back(item);
    // The cards now live only in the local list. A card arriving late finds no keys in
    // CheckResultItemState and cannot start a merge or bring back the collect button.
    dialResultDic.clear();
    if (items.empty()) return;
    // Shared by all completion callbacks: with 3 cards it goes 2, 1, 0, and only the callback that
    // reaches 0 opens the settlement.
    auto left = std::make_shared<size_t>(items.size());
    engine::Handle<dial_view> self(this);
    for (const auto& held : items) {
        diaRewardItem* item = held.Get();
        // Ends any floating, so that it does not work against the move to the centre.
        item->SetItemState(dialRewardItemActionType::Normal);
        SpinMotion::MoveTo(item->gameObject(), {0.f, 0.f}, kMove);
        SpinMotion::ScaleTo(item->gameObject(), 0.f, kMove).OnComplete([self, held, left] {
            if (diaRewardItem* i = held.Get()) i->ReleaseData();
            if (--*left != 0) return;
            dial_view* view = self.Get();
            if (!view) return;
            SpinMotion::Show(view->spinNode_tr, false);
            SpinMotion::Show(view->SettlementNode_tr, true);
            view->InitSettlementNode();
        });
    }
}

void dial_view::InitSettlementNode() {
    // Fills the settlement panel and grows it from nothing, rolls the coins up and, after a pause,
    // closes the page.
    ENGINE_SLOT(dial_view, InitSettlementNode);
    using namespace SpinMotion;
    Show(starsEffect_tr, false);
    // Starts at scale 0 so that the growth below has something to grow from.
    if (auto* rt = SettlementNode_tr ? engine::RectTransform::Of(SettlementNode_tr) : nullptr) rt->localScale = glm::vec3(0.f);
    if (lightEffect_tr) {
        engine::Tween turn = Tilt(lightEffect_tr, 0.f, 360.f, 3.0);
        // Linear speed lets each full turn run into the next without slowing at the seam.
        turn.SetEase(engine::Ease::Linear).SetLoops(-1);
        Run(lightEffect_tr, turn);
    }
    if (starsEffect_tr) {
        Show(starsEffect_tr, true);
        engine::Tween twinkle = Fade(starsEffect_tr, 0.f, 1.f, 1.0);
        twinkle.SetLoops(-1);
        Run(starsEffect_tr, twinkle);
    }
    GameLobby* lobby = Lobby();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    if (engine::GameObject* head = SettlementNode_tr ? SettlementNode_tr->Find("uimask/headImage") : nullptr)
        if (ILobbyViewHost* host = LobbyViewHosts::Host(); host && player)
            host->SetHeadImage(head, player->headinfo().icon(), player->headinfo().avator());
    const int32_t now = player ? player->gold() : 0;
    // The roll starts from the gold in the last login reply and ends at the player's present gold.
    // Without such a reply both are equal and the number does not change.
    const int32_t before = lobby && lobby->mlastLoginRsp ? lobby->mlastLoginRsp->playeinfo().gold() : now;
    NumberShowAni* roll = coinsLabel_txt ? NumberShowAni::Get(coinsLabel_txt->gameObject()) : nullptr;
    // The old amount is set before the panel grows; the roll itself waits until it has reached
    // full size.
    if (roll) roll->InitFromNum(before);
    engine::Handle<dial_view> self(this);
    Chain(SettlementNode_tr, ScaleTo(SettlementNode_tr, 1.f, 1.0), [self, now] {
        dial_view* view = self.Get();
        if (!view) return;
        if (NumberShowAni* r = view->coinsLabel_txt ? NumberShowAni::Get(view->coinsLabel_txt->gameObject()) : nullptr) {
            r->SetToNum(now);
            r->ShowAni(false);
        }
        // Leaves the final amount readable for two seconds. The callback holds only a handle, so a
        // view closed meanwhile is left alone.
        engine::Tweens::DelayedCall(2.0, [self] {
            if (dial_view* v = self.Get()) {
                // Has to be set before EndAnimation, which reads it to skip the parts that are
                // already hidden.
                v->isAllProgressFinsih = true;
                v->EndAnimation();
            }
        });
    });
}

// ---- the buttons ----

void dial_view::OnClickClosePage() {
    ENGINE_SLOT(dial_view, OnClickClosePage);
    UiSound::Play(kCloseSound);
    // The click is still heard while the wheel turns, but the page does not close under a running
    // spin.
    if (wheel.IsTurning()) return;
    EndAnimation();
}

// The rules take the place of the title and the spin page; OnClickRulesClose restores exactly
// these two.
void dial_view::OnClickRules() {
    ENGINE_SLOT(dial_view, OnClickRules);
    SpinMotion::Show(rulesNode_tr, true);
    SpinMotion::Show(titlePanel_tr, false);
    SpinMotion::Show(spinNode_tr, false);
}

void dial_view::OnClickRulesClose() {
    ENGINE_SLOT(dial_view, OnClickRulesClose);
    SpinMotion::Show(rulesNode_tr, false);
    SpinMotion::Show(titlePanel_tr, true);
    SpinMotion::Show(spinNode_tr, true);
}

// Opens one rule and closes the one that was open, so at most one is open. The number comes from
// the parent's name: "rulesItem_2" gives 2 and the text LUCKY_SPIN_20.
void dial_view::OnClickRulesItem(engine::GameObject* button) {
    ENGINE_SLOT(dial_view, OnClickRulesItem, button);
    engine::GameObject* holder = button ? button->parent() : nullptr;
    const std::string prefix = "rulesItem_";
    // rfind from position 0 matches only at the start of the name, so a holder of another kind is
    // ignored before its digits are read.
    if (!holder || holder->name().rfind(prefix, 0) != 0) return;
    const int n = std::atoi(holder->name().c_str() + prefix.size());
    if (n == mCurRulesIndex) return;
    if (engine::GameObject* body = holder->Find("itemContent")) {
        body->SetActive(true);
        SetText(body, "label", Localization::GetStr("LUCKY_SPIN_" + std::to_string(n + 18)));
    }
    // An index of -1 means that none is open, which the range test filters out.
    if (mCurRulesIndex >= 0 && mCurRulesIndex < static_cast<int>(rulesItems.size()) && rulesItems[mCurRulesIndex])
        if (engine::GameObject* old = rulesItems[mCurRulesIndex]->parent()->Find("itemContent")) old->SetActive(false);
    mCurRulesIndex = n;
}

// A click beside the rules closes the open one. Resetting the index lets the same rule be opened
// again, which OnClickRulesItem would otherwise take for a repeated click.
void dial_view::OnClickRulesBg() {
    ENGINE_SLOT(dial_view, OnClickRulesBg);
    if (mCurRulesIndex >= 0 && mCurRulesIndex < static_cast<int>(rulesItems.size()) && rulesItems[mCurRulesIndex])
        if (engine::GameObject* old = rulesItems[mCurRulesIndex]->parent()->Find("itemContent")) old->SetActive(false);
    mCurRulesIndex = -1;
}

// Picks the stake the player can afford and opens the round's details. No stake, no table or too
// little gold all fall through to the help and the store below.
void dial_view::OnClickPlayNow() {
    ENGINE_SLOT(dial_view, OnClickPlayNow);
    GameLobby* lobby = Lobby();
    const common::PlayerInfo* player = lobby ? lobby->Player() : nullptr;
    if (!player) return;
    lobby->mCurChooseGameType = Play_13;
    lobby->mPrivateGameState = ePrivateGameState::NoPrivate;
    const int k = RoleInfo::Instance().GetPlayMehodPointIndex(Play_13);
    const auto details = XLuaMgr::HasInstance() ? XLuaMgr::Instance().detail() : nullptr;
    // No affordable stake is the shortage, not a table at stake -1.
    if (k >= 0 && details) {
        // The lobby's choice is stored before the gold test, so it also stands when the player
        // ends up at the shortage box.
        lobby->mCurPointIndex = k;
        lobby->mCurPointScore = details->GetInt(Play_13, "value_" + std::to_string(k));
        // The gold is compared with the stake's own minimum from the table, not with the stake
        // itself.
        if (player->gold() >= details->GetInt(Play_13, "min_judge_value_" + std::to_string(k))) {
            LobbyViewHosts::Open("roundDetail_view");
            return;
        }
    }
    // When BrokeHelp returns true the shortage is taken as dealt with, and the box offering the
    // store is not opened.
    if (lobby->BrokeHelp()) return;
    UIManager::Instance().OpenMessageBox(
        Localization::GetStr("TIPS_LACK_GOLD_1"), Localization::GetStr("TIPS_LACK_GOLD_2"),
        [] { LobbyViewHosts::Open("store_view"); }, Localization::GetStr("SHARED_16"), nullptr, "", nullptr);
}

}  // namespace poke
