/*
 * Shows what a drop costs on the drop button and turns presses into drop requests. DropBtnModel
 * listens to the table messages, reads the drop state and the pick count from Gin13Rummy and
 * passes them to DropButton::FreshInfo, which sets cost, coin, width and toggle mark together. A
 * press changes nothing on the button itself; the look follows the next message that refreshes it.
 * Init has to run before messages matter, and Close or the destructor ends the subscription.
 */
#include "client/gin13/Gin13DropBtn.h"

#include <utility>

#include "client/content/lua/view_effect.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/PlayMethodType.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/lobby/GameLobby.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// The drop costs of the configuration table, when it cannot be read.
constexpr int kDropBeforePick = 20;
constexpr int kDropAfterPick = 40;

PlayMethodType ChosenPlay() {
    return GameLobby::HasInstance() ? GameLobby::Instance().mCurChooseGameType : Play_13;
}

bool PoolPlay() {
    const PlayMethodType play = ChosenPlay();
    return play == Play_Pool || play == Play_PoolGem;
}

// The points a drop costs, which rise once a card has been picked. Without a view or its effects
// part the fallback constants answer, so the result is 20 before the pick and 40 after it.
int DropNumber(bool isPickCard) {
    game_view* view = game_view::mIns();
    const std::shared_ptr<view_effect>& effects = view ? view->Parts().effects : nullptr;
    if (!effects) return isPickCard ? kDropAfterPick : kDropBeforePick;
    return effects->GetDropNumber(isPickCard);
}

template <class T>
engine::Handle<T> ChildOf(engine::GameObject* root, const char* path) {
    engine::GameObject* ob = root ? root->Find(path) : nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Handle<T>(ob);
    else
        return engine::Handle<T>(ob ? ob->GetComponent<T>() : nullptr);
}

// Scale 0 hides a mark while its object stays active; scale 1 brings it back.
void ScaleOf(engine::RectTransform* rt, float s) {
    if (rt) rt->localScale = glm::vec3(s);
}

}  // namespace

DropButton::DropButton(engine::GameObject* ob) : ButtonWarp(ob) {
    ENGINE_SLOT_CTOR(DropButton, ob);
    mBack = ChildOf<engine::RectTransform>(ob, "back");
    mToggle = ChildOf<engine::RectTransform>(ob, "toggleGreen");
    mNotToggle = ChildOf<engine::RectTransform>(ob, "toggleGray");
    mText = ChildOf<engine::Text>(ob, "drop_txt");
    mCoin = ChildOf<engine::GameObject>(ob, "drop_txt/coin");
}

std::shared_ptr<DropButton> DropButton::Create(engine::GameObject* ob) {
    ENGINE_SLOT_STATIC(DropButton, Create, ob);
    auto btn = std::make_shared<DropButton>(ob);
    btn->mSelf_ = btn;
    // The drop button clicks without a sound.
    btn->mAudioKey(-1);
    return btn;
}

// The base method is not called: the state only switches the object on or off.
void DropButton::SetBtnState(eBtnState state) {
    ENGINE_SLOT_OVERRIDE(DropButton, ButtonWarp, SetBtnState, state);
    if (engine::GameObject* ob = mOb()) ob->SetActive(state != ButtonWarp::eDisable);
}

void DropButton::SetBackWidth(float width) {
    ENGINE_SLOT(DropButton, SetBackWidth, width);
    if (engine::RectTransform* back = mBack.Get()) back->sizeDelta.x = width;
}

// Writes the cost for the chosen play method and leaves the old text alone until the round's begin
// data has arrived. Pool tables show points, the others money.
void DropButton::SetCost(bool isPickCard) {
    ENGINE_SLOT(DropButton, SetCost, isPickCard);
    engine::Text* text = mText.Get();
    if (!text || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (!game.mBeginInfo) return;
    switch (ChosenPlay()) {
        case Play_Pool:
        case Play_PoolGem: text->SetText(NumberShow::GetShowNumber(game.GetDropLostPoint(), true, false)); break;
        case Play_13:
            // With 50 gold a point and 20 points for a drop before the pick this shows the number
            // for 1000. The cast makes the product 64 bits wide.
            text->SetText(NumberShow::GetShowNumber(
                static_cast<int64_t>(game.GetPoint2Gold()) * DropNumber(isPickCard), true, false));
            break;
        case Play_13Gem:
            text->SetText(NumberShow::GetShowNumber(
                GameLobby::ChangeNumTwo(static_cast<int64_t>(game.GetPoint2Gold()) * DropNumber(isPickCard)), true,
                false, false));
            break;
        default: break;  // the tournament keeps the template's text
    }
}

void DropButton::FreshInfo(int32_t state, bool showToggle, bool isPickCard) {
    ENGINE_SLOT(DropButton, FreshInfo, state, showToggle, isPickCard);
    // The cost comes first, because the coin's visibility depends on whether the text is empty.
    SetCost(isPickCard);
    const engine::Text* text = mText.Get();
    // The coin stands for a chip amount: none beside points or an empty cost.
    if (engine::GameObject* coin = mCoin.Get()) coin->SetActive(!PoolPlay() && text && !text->text().empty());
    // Both marks go off and the button comes on before the state is looked at, so each early
    // return below leaves no mark from the previous state.
    ScaleOf(mToggle.Get(), 0.f);
    ScaleOf(mNotToggle.Get(), 0.f);
    SetBtnState(ButtonWarp::eNormal);
    if (state == eDropped) {
        SetBackWidth(kPlainWidth);
        SetBtnState(ButtonWarp::eDisable);
        return;
    }
    if (!showToggle) {
        SetBackWidth(kPlainWidth);
        return;
    }
    engine::RectTransform* chosen = nullptr;
    // Only these two states have a mark; with another number the button stays visible without one
    // and keeps its present width.
    if (state == eNormal) chosen = mNotToggle.Get();
    else if (state == eWillDrop) chosen = mToggle.Get();
    else return;
    SetBackWidth(kToggleWidth);
    ScaleOf(chosen, 1.f);
}

// Covers a model destroyed without Close. After Close the flag is false and nothing is
// unregistered twice; the instance check avoids reaching for a message manager that is already
// gone.
DropBtnModel::~DropBtnModel() {
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mRegistMsg) MsgMgr::Instance().UnRegist(ms, this);
}

void DropBtnModel::Init(game_view* view) {
    ENGINE_SLOT(DropBtnModel, Init, view);
    mGameView = view;
    if (view && view->Drop_tr) {
        mDropBtn = DropButton::Create(view->Drop_tr->gameObject());
        // The click relay can keep the button alive longer than this model. The weak pointer
        // expires together with mAlive_, so a late click does not touch the dead model.
        std::weak_ptr<int> alive = mAlive_;
        mDropBtn->SetClickFunc([this, alive](engine::PointerEventData& ev, engine::GameObject* ob) {
            if (!alive.expired()) DropBtnClick(ev, ob);
        });
    }
    // The button starts hidden and stays so until a message refreshes it.
    Hide();
    for (eMsg ms : mRegistMsg) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void DropBtnModel::Close() {
    ENGINE_SLOT(DropBtnModel, Close);
    if (!mSubscribed_) return;
    for (eMsg ms : mRegistMsg) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

void DropBtnModel::Hide() {
    ENGINE_SLOT(DropBtnModel, Hide);
    if (mDropBtn) mDropBtn->FreshInfo(DropButton::eDropped, false, false);
}

bool DropBtnModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(DropBtnModel, HandleMsg, sender, ms, extra);
    // Without the controller, a button or an own seat, and for a watcher, messages are ignored, so
    // the button keeps the hidden look from Init.
    if (!Gin13Rummy::HasInstance() || !mDropBtn) return false;
    Gin13Rummy& game = Gin13Rummy::Instance();
    if (!game.mSelfPlayer() || game.isWatcher()) return false;
    switch (ms) {
        case eMsg::eGameViewCreate:
        case eMsg::eGameDeclarCallBack: Hide(); break;
        case eMsg::ePickCard: FreshToucCardState(); break;
        case eMsg::eFreshTurn:
        case eMsg::eDrop: FreshDropState(); break;
        case eMsg::eDeclaringTime:
        case eMsg::eThrowCardEffect: mDropBtn->SetBtnState(ButtonWarp::eDisable); break;
        default: break;
    }
    return false;
}

int32_t DropBtnModel::CurrentDropState() {
    ENGINE_SLOT_STATIC(DropBtnModel, CurrentDropState);
    if (!Gin13Rummy::HasInstance()) return DropButton::eNormal;
    const auto& drop = Gin13Rummy::Instance().mDropData;
    return drop ? drop->dropstate() : DropButton::eNormal;
}

void DropBtnModel::SendDrop() {
    ENGINE_SLOT_STATIC(DropBtnModel, SendDrop);
    if (!Gin13Rummy::HasInstance()) return;
    game::DropCurRound drop;
    drop.set_id(RoleInfo::Instance().mSelfId());
    Gin13Rummy::Instance().SendNetMsg(eMsgId::CMD_C2S_GAME_DROP_CUR_ROUND, &drop);
}

void DropBtnModel::DropBtnClick(engine::PointerEventData& ev, engine::GameObject* ob) {
    ENGINE_SLOT(DropBtnModel, DropBtnClick, ev, ob);
    // A pending drop goes out at once, without the confirmation window.
    if (CurrentDropState() == DropButton::eWillDrop) {
        SendDrop();
        return;
    }
    SetDrop();
}

void DropBtnModel::SetDrop() {
    ENGINE_SLOT(DropBtnModel, SetDrop);
    // Only the key's presence counts, not its value.
    if (engine::Settings::HasKey(kNoTipsKey)) {
        SendDrop();
        return;
    }
    // The name must match dropTipsWindow_view::kViewName, under which the window is registered.
    auto opened = UIManager::Instance().OpenView("dropTipsWindow_view");
    if (!opened) CustomDebug::LogError(opened.error().message);
}

void DropBtnModel::FreshToucCardState() {
    ENGINE_SLOT(DropBtnModel, FreshToucCardState);
    if (!mDropBtn || !Gin13Rummy::HasInstance()) return;
    // A card has been picked, so the toggle form always applies here.
    mDropBtn->FreshInfo(CurrentDropState(), true, Gin13Rummy::Instance().mPickCardCound > 0);
}

void DropBtnModel::FreshDropState() {
    ENGINE_SLOT(DropBtnModel, FreshDropState);
    if (!mDropBtn || !Gin13Rummy::HasInstance()) return;
    Gin13Rummy& game = Gin13Rummy::Instance();
    // On the own turn before the pick the button is plain and 117 wide. After the pick, or on
    // another player's turn, a state of 0 gives the grey mark and a width of 148.
    const bool plain = game.mIsMyTurn() && !game.isTurnPickCard();
    const int32_t state = CurrentDropState();
    mDropBtn->FreshInfo(state, !plain, game.mPickCardCound > 0);
    // Once the server's state says dropped, the own hand leaves the table along with the button.
    if (state == DropButton::eDropped && mGameView) mGameView->HideHandCard(false);
}

}  // namespace poke
