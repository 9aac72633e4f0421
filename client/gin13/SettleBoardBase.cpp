/*
 * Shows the settlement of a deal as a board with a win or loss backdrop and one row per player.
 * OnShow takes the data from the view's first argument, SetPara stores it, and ShowData sets the
 * backdrop and starts ShowItemsCor. That coroutine sorts the players, builds one row a frame,
 * fills the rows in one go and then calls RegistEvent. mRowsReady_ stays false from ShowData until
 * all of that is done. The static helpers at the end leave the game, open another view and wire a
 * button's click.
 */
#include "client/gin13/SettleBoardBase.h"

#include <algorithm>
#include <utility>

#include "client/bridge/AndroidBackInvoke.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/PlayerItem.h"
#include "client/gin13/SettleHost.h"
#include "client/lobby/GameLobby.h"
#include "client/table/WarpPlayer.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

void SettleBoardBase::OnCreate() {
    ENGINE_SLOT_OVERRIDE(SettleBoardBase, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    winback_tr = ViewParts::Node(root, "winback_tr");
    lostback_tr = ViewParts::Node(root, "lostback_tr");
    winout_tr = ViewParts::Node(root, "winout_tr");
    lostout_tr = ViewParts::Node(root, "lostout_tr");
    title1_tr = ViewParts::Node(root, "title1_tr");
    nowRound_tr = ViewParts::Node(root, "title1_tr/nowRound_tr");
    time_txt = ViewParts::Find<engine::Text>(root, "title1_tr/secondInfo_tr/time_txt");
    title2_txt = ViewParts::Find<engine::Text>(root, "title2_txt");
    scrollContent_tr = engine::RectTransform::Of(ViewParts::Node(root, "Scroll View/Viewport/scrollContent_tr"));
    Item_tr = ViewParts::Node(root, "Item_tr");
    share_tr = ViewParts::Node(root, "parent/share_tr");
    levelParent_tr = ViewParts::Node(root, "parent/levelParent_tr");
    levelBtn_tr = ViewParts::Node(root, "parent/levelParent_tr/levelBtn_tr");
}

void SettleBoardBase::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(SettleBoardBase, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    SetJieSuanMode();
    if (objs.empty()) return;
    // any_cast gives null unless the argument is exactly a JieSuanData, and no data is then set on
    // the board.
    if (const auto* data = std::any_cast<JieSuanData>(&objs[0])) SetPara(*data);
}

void SettleBoardBase::OnRelease() {
    ENGINE_SLOT_OVERRIDE(SettleBoardBase, poke::UIBase, OnRelease);
    AndroidBackInvoke::Unregist(this);
    UIBase::OnRelease();
}

void SettleBoardBase::SetPara(const JieSuanData& data) {
    ENGINE_SLOT(SettleBoardBase, SetPara, data);
    // Stored by value because ShowItemsCor reads it frames later, when the caller's object may be
    // gone. ObserverShow has to follow ShowData, which would otherwise turn the win or loss node
    // back on.
    mControlData_ = data;
    ShowData();
    ObserverShow();
}

void SettleBoardBase::ShowData() {
    ENGINE_SLOT(SettleBoardBase, ShowData);
    // The title is hidden by a scale of 0 and not by switching it off, so its active state is left
    // alone.
    if (auto* rt = engine::RectTransform::Of(title1_tr))
        rt->localScale = glm::vec3(mControlData_.mShowTitle ? 1.f : 0.f);
    if (title2_txt) title2_txt->SetText("");
    const bool won = IsSelfWin();
    for (engine::GameObject* node : {winback_tr, winout_tr})
        if (node) node->SetActive(won);
    for (engine::GameObject* node : {lostback_tr, lostout_tr})
        if (node) node->SetActive(!won);
    if (mControlData_.mShowTitle) {
        ShowNewRoundTitle();
    } else if (title2_txt) {
        title2_txt->SetText(Localization::GetStr("CAL_SCO_01"));
    }
    mRowsReady_ = false;
    engine::Routines::Start(*this, ShowItemsCor());
    AndroidBackInvoke::Regist(this);
}

void SettleBoardBase::ObserverShow() {
    ENGINE_SLOT(SettleBoardBase, ObserverShow);
    // A watcher keeps the backdrop but loses the winout_tr and lostout_tr nodes.
    if (!SettleHost::Get().SelfIsWatcher()) return;
    for (engine::GameObject* node : {winout_tr, lostout_tr})
        if (node) node->SetActive(false);
}

bool SettleBoardBase::IsSelfWin() const {
    ENGINE_SLOT(SettleBoardBase, IsSelfWin);
    const RoleInfo& role = RoleInfo::Instance();
    // Needs a row that both won and carries the local id, so a player with no row gets the lost
    // look.
    return std::any_of(mControlData_.mOverData.settles().begin(), mControlData_.mOverData.settles().end(),
                       [&](const game::PlayerSettle& s) { return s.winstate() == 0 && role.isSelfId(s.id()); });
}

int32_t SettleBoardBase::SortWeight(const game::PlayerSettle& settle, const std::string& selfId) {
    ENGINE_SLOT_STATIC(SettleBoardBase, SortWeight, settle, selfId);
    // Higher comes first. The local winner weighs 96, another winner 64, the local loser 32 and
    // other losers 0. Leaving costs 10, less than the steps between these, so a winner who left,
    // at 54, still stands above the local loser.
    int32_t weight = 0;
    if (settle.winstate() == 0) weight += 64;
    if (settle.id() == selfId) weight += 32;
    if (settle.actionstate() == static_cast<int32_t>(ePlayerActionState::eLeaveTable)) weight -= 10;
    return weight;
}

void SettleBoardBase::CreatePlayers() {
    ENGINE_SLOT(SettleBoardBase, CreatePlayers);
    mPlayers_.clear();
    mPlayers_.reserve(5);
    for (const game::PlayerSettle& settle : mControlData_.mOverData.settles()) mPlayers_.push_back({settle, {}});
}

void SettleBoardBase::SortPlayer() {
    ENGINE_SLOT(SettleBoardBase, SortPlayer);
    const std::string self = RoleInfo::Instance().mSelfId();
    // A stable sort keeps players of equal weight in the order of the settles.
    std::stable_sort(mPlayers_.begin(), mPlayers_.end(), [&](const itemInfo& a, const itemInfo& b) {
        return SortWeight(a.mData, self) > SortWeight(b.mData, self);
    });
}

engine::GameObject* SettleBoardBase::GetItem() {
    ENGINE_SLOT(SettleBoardBase, GetItem);
    if (!Item_tr || !scrollContent_tr) return nullptr;
    engine::GameObject* row = engine::ObjectCopy::Copy(*Item_tr, scrollContent_tr->gameObject());
    row->SetActive(true);
    if (auto* rt = engine::RectTransform::Of(row)) {
        rt->localScale = glm::vec3(1.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    return row;
}

engine::Routine SettleBoardBase::ShowItemsCor() {
    ENGINE_SLOT_ROUTINE(SettleBoardBase, ShowItemsCor);
    co_await engine::NextFrame();
    CreatePlayers();
    SortPlayer();
    co_await engine::NextFrame();
    const sizeConfig size;
    float y = -7.5f;
    float height = 0.f;
    for (itemInfo& info : mPlayers_) {
        // y moves by half a row before and after use, so it is the row's centre when the row is
        // placed. If a row were 100 high with a gap of 10, the first centres would be -57.5 and
        // -167.5.
        y -= size.mItemHeight / 2.f;
        if (engine::GameObject* row = GetItem()) {
            if (auto* rt = engine::RectTransform::Of(row)) {
                rt->anchoredPosition = {0.f, y};
                rt->localZ = 0.f;
            }
            info.mPlayerItem = engine::Handle<PlayerItem>(AddRowComponent(row));
        }
        height += size.mItemHeight + size.mItemInter;
        y -= size.mItemInter + size.mItemHeight / 2.f;
        co_await engine::NextFrame();
    }
    if (scrollContent_tr) scrollContent_tr->sizeDelta.y = height + 2.f * size.mOffset;
    const PlayMethodType gameType = GameLobby::Instance().mCurChooseGameType;
    // Rows are filled only after the last one is built, so their hands start to be laid out
    // together; a row whose component is gone is skipped.
    for (itemInfo& info : mPlayers_)
        if (PlayerItem* item = info.mPlayerItem.Get())
            item->SetPlayerData(info.mData, mControlData_.mNeedAni, mControlData_.mOverData.wildjocker(), gameType);
    RegistEvent();
    mRowsReady_ = true;
}

void SettleBoardBase::SendQuitAndLeave() {
    ENGINE_SLOT_STATIC(SettleBoardBase, SendQuitAndLeave);
    ISettleHost& host = SettleHost::Get();
    game::Quit quit;
    // The message goes out first, before QuitGame is called on the same host.
    host.SendNetMsg(eMsgId::CMD_C2S_GAME_QUIT, &quit);
    host.QuitGame();
}

void SettleBoardBase::OpenByName(const std::string& name) {
    ENGINE_SLOT_STATIC(SettleBoardBase, OpenByName, name);
    auto opened = UIManager::Instance().OpenView(name);
    // A view that fails to open is only logged; the caller is not told.
    if (!opened) CustomDebug::LogWarning("failed to open " + name + ": " + opened.error().message);
}

void SettleBoardBase::Bind(engine::GameObject* node, std::function<void()> click) {
    ENGINE_SLOT_STATIC(SettleBoardBase, Bind, node, click);
    if (!node) return;
    // The handler owns click, so the caller's function may go out of scope. click must hold a
    // target, since an empty std::function throws when called.
    ButtonWarp::Get(node, kButtonSound)
        ->SetClickFunc([click = std::move(click)](engine::PointerEventData&, engine::GameObject*) { click(); });
}

}  // namespace poke
