/*
 * Puts chip piles on the table for players who drop, leave or declare, and stops their head
 * timers. HandleMsg routes each message to a handler, and the handlers get their piles from
 * CreatePlayerChipNumber, which gives a head one pile at most. Piles of dropped and departed
 * players merge into one drop pile, kept in the Chip3dInfo that is shared through GlobalData;
 * piles of declared losers stay separate. The pool subclass answers declares alone, and its own
 * ShowDeclaredChipNumber makes no pile.
 */
#include "client/gin13/Gin13DeskChipShowModel.h"

#include <algorithm>
#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/GlobalData.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/lobby/GameLobby.h"
#include "client/table/ChipNumber.h"
#include "client/table/GameViewHeadInfo.h"
#include "client/table/Gin3DPosModel.h"
#include "client/table/SceneUIInfoMgr.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShowAni.h"
#include "client/ui/SingleAnimation.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

Gin13Rummy& Game() { return Gin13Rummy::Instance(); }

// The pointer form of any_cast gives null for an empty payload or another type instead of
// throwing, so such a message is ignored.
const std::string* IdOf(const std::any& extra) { return std::any_cast<std::string>(&extra); }

std::shared_ptr<Chip3dInfo> Chips() { return GlobalData::GetData<Chip3dInfo>(eGlobalData::eChipNumber); }

}  // namespace

Gin13DeskChipShowModel::~Gin13DeskChipShowModel() {
    if (MsgMgr::HasInstance()) Close();
}

// Decides by the play method chosen in the lobby, while Gin13CoinModel asks the match reply. A new
// gem method has to be added to both tests, or pile and balance would disagree on the currency.
bool Gin13DeskChipShowModel::IsGemTable() {
    ENGINE_SLOT_STATIC(Gin13DeskChipShowModel, IsGemTable);
    const PlayMethodType method = GameLobby::Instance().mCurChooseGameType;
    return method == Play_13Gem || method == Play_PoolGem;
}

void Gin13DeskChipShowModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13DeskChipShowModel, Init, view);
    mView = view;
    // The view binds its head controller after the models' Init; the relay answers through it.
    mHead = view ? view->Parts().gameHead : nullptr;
    m3DPos = view ? view->m3DPoses : nullptr;
    mMs = {eMsg::ePlayerLevelGame, eMsg::ePlayerDroped, eMsg::eRivalDeclared, eMsg::eGameDeclarCallBack};
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mRegistered_ = true;
}

void Gin13DeskChipShowModel::Close() {
    ENGINE_SLOT(Gin13DeskChipShowModel, Close);
    if (!mRegistered_) return;
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mRegistered_ = false;
}

bool Gin13DeskChipShowModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13DeskChipShowModel, HandleMsg, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameDeclarCallBack:
            GameDeclareEffect();
            break;
        case eMsg::eRivalDeclared:
            if (const std::string* id = IdOf(extra)) {
                ShowDeclaredChipNumber(*id);
                // Sent after the pile is made, so its handlers can find the pile in Chip3dInfo. It
                // also goes out when no pile was made, for example for a winner.
                MsgMgr::Instance().SendMsg(0, eMsg::eRivalDeclaredShowChipDown, *id);
            }
            break;
        case eMsg::ePlayerDroped:
        case eMsg::ePlayerLevelGame:
            if (const std::string* id = IdOf(extra)) {
                std::shared_ptr<WarpPlayer> seat = Game().GetPlayerById(*id);
                // Dropping and leaving are handled alike, with the seat's mMisc as the points
                // lost. An unknown seat gives 0, which stops the timer and makes no pile.
                RivalLevelOrDropCard(*id, seat ? seat->mMisc : 0);
            }
            break;
        default:
            break;
    }
    return false;
}

void Gin13DeskChipShowModel::GameDeclareEffect() {
    ENGINE_SLOT(Gin13DeskChipShowModel, GameDeclareEffect);
    if (mView) mView->DisableTopUIs();
    IndexedSet<std::shared_ptr<WarpPlayer>>& seats = Game().mWarpPlayers();
    // The ids are copied out first, so nothing done while showing the piles can disturb the walk
    // over the seats. ShowDeclaredChipNumber does the filtering: of a winner, a declared loser and
    // a dropped player, only the declared loser gets a pile here.
    std::vector<std::string> ids;
    for (int k = 0; k < seats.Count(); ++k)
        if (seats[k] && seats[k]->mGamePlayer) ids.push_back(seats[k]->mGamePlayer->info().roleid());
    for (const std::string& id : ids) ShowDeclaredChipNumber(id);
}

ChipNumber* Gin13DeskChipShowModel::CreatePlayerChipNumber(const std::string& id) {
    ENGINE_SLOT(Gin13DeskChipShowModel, CreatePlayerChipNumber, id);
    std::shared_ptr<WarpPlayer> player = Game().GetPlayerById(id);
    if (!player || !player->mGamePlayer) {
        CustomDebug::LogError("游戏中没有对应的角色:" + id);
        return nullptr;
    }
    std::shared_ptr<GameViewHeadInfo> head = mHead ? mHead->GetHeadInfoByPos(player->mGamePlayer->pos()) : nullptr;
    if (!head || !mView || !mView->ChipNum_tr || !mView->secondView_tr) return nullptr;
    // A player who drops and then leaves causes two messages. The second finds the head listed and
    // gets null, so the caller stops before it deducts from the balance again.
    if (std::find(mDeclared_.begin(), mDeclared_.end(), head.get()) != mDeclared_.end()) return nullptr;
    mDeclared_.push_back(head.get());

    // Made from the model's template rather than copied from the scene's
    // parked model, so the pile keeps its mesh.
    engine::GameObject* parent = m3DPos ? m3DPos->M3DParent_() : nullptr;
    engine::GameObject* chip = engine::Template::Instantiate(
        IsGemTable() ? SceneUIInfoMgr::kChipPath : SceneUIInfoMgr::kGoldPath, parent);
    if (!chip) {
        CustomDebug::LogError("no chip model to put on the table");
        return nullptr;
    }
    if (auto* rt = engine::RectTransform::Of(chip)) rt->SetPosition(head->mChipPos());

    engine::GameObject* layer = mView->secondView_tr->gameObject();
    engine::GameObject* ui = engine::ObjectCopy::Copy(*mView->ChipNum_tr->gameObject(), layer);
    // The copied label goes just ahead of InitCardPos_tr among the siblings: with that node at
    // index 5 the label takes 4, and at index 0 the max keeps it at 0. Indexes compare only under
    // one parent, hence the check.
    if (ui && mView->InitCardPos_tr && mView->InitCardPos_tr->gameObject()->parent() == layer)
        ui->SetSiblingIndex(std::max(0, mView->InitCardPos_tr->gameObject()->GetSiblingIndex() - 1));
    return ChipNumber::CreateChipNumber(chip, ui, mView);
}

void Gin13DeskChipShowModel::RivalLevelOrDropCard(const std::string& id, int32_t misk) {
    ENGINE_SLOT(Gin13DeskChipShowModel, RivalLevelOrDropCard, id, misk);
    if (std::shared_ptr<GameViewHeadInfo> head = mHead ? mHead->GetHeadInfoById(id) : nullptr) head->DisableTime();
    if (misk == 0) {
        CustomDebug::LogWarning("丢失的金币为0！！！");
        return;
    }
    ChipNumber* pile = CreatePlayerChipNumber(id);
    std::shared_ptr<Chip3dInfo> chips = Chips();
    if (!pile || !chips) return;
    // The first pile to arrive becomes the drop pile and is the one recorded in mEachChips. Later
    // piles are temporary: they travel to the anchor and are destroyed there.
    if (!chips->mDropNum) {
        chips->mDropNum = pile;
        chips->mEachChips.push_back(pile);
    }
    pile->mNum(Game().GetGoldFromPoint(misk));
    ShowSelfGoldSubAni(id);
    // Worked out when the message arrives and captured by settle. If one player dropped with 20
    // points and another now drops with 40, the second pile shows the gold for 40, and the drop
    // pile then changes to the gold for 60.
    const int32_t total = Game().GetGoldFromPoint(GetDropOrLevelMoneyCount());

    // The animation can outlast the objects it moves, so the callbacks hold handles and test them
    // at each use rather than keep raw pointers.
    engine::Handle<ChipNumber> self(pile);
    engine::Handle<ChipNumber> drop = chips->mDropNum;
    auto settle = [self, drop, total] {
        if (ChipNumber* d = drop.Get()) d->mNum(total);
        // The drop pile must survive its own settle; only a pile other than it is removed.
        if (ChipNumber* s = self.Get(); s && s != drop.Get()) s->DestroyChip();
    };
    std::shared_ptr<Scene3dPosWarpItem> anchor = m3DPos ? m3DPos->GetPos(e3DPos::drop) : nullptr;
    engine::GameObject* chip = pile->mChip();
    engine::Handle<engine::RectTransform> rt(chip ? engine::RectTransform::Of(chip) : nullptr);
    // A rebuilt table skips the travel and applies the end state at once: the total on the drop
    // pile, the chip at the anchor, the extra pile gone.
    if (Game().isRebuild()) {
        if (ChipNumber* d = drop.Get()) d->mNum(total);
        pile->ShowAniDown();
        if (rt && anchor) rt->SetPosition(anchor->pos);
        if (pile != drop.Get()) pile->DestroyChip();
        return;
    }
    engine::Sequence seq = pile->GetShowSeq();
    seq.AppendInterval(kDropPause);
    if (rt && anchor)
        seq.Append(engine::Tweens::To([rt] { return rt ? rt->position() : glm::vec3(0.f); },
                                      [rt](glm::vec3 p) {
                                          if (rt) rt->SetPosition(p);
                                      },
                                      anchor->pos, kDropMove));
    // Appended even when there is no anchor to move to, so the total is still updated and the
    // extra pile removed. Being last, it changes the total only once the chip has arrived.
    seq.AppendCallback(settle);
    SingleAnimation::Get(chip).ShowAni(engine::Tween(seq.id()), false);
}

void Gin13DeskChipShowModel::ShowDeclaredChipNumber(const std::string& id) {
    ENGINE_SLOT(Gin13DeskChipShowModel, ShowDeclaredChipNumber, id);
    std::shared_ptr<WarpPlayer> player = Game().GetPlayerById(id);
    // Winners pay nothing, and dropped or departed players already have their pile from
    // RivalLevelOrDropCard.
    if (!player || !player->mGamePlayer || player->mWinState == ePlayerWinState::eWin ||
        player->mActionState() != ePlayerActionState::eDeclared)
        return;
    const bool gem = IsGemTable();
    if (id == RoleInfo::Instance().mSelfId() && mView) {
        // The pending roll shows in the table's own money, gems with their decimals.
        if (mView->Coin_txt) NumberShowAni::Get(mView->Coin_txt->gameObject())->ShowAni(gem);
        mView->HideHandCard(false);
        if (mView->selfDeclare_tr) mView->selfDeclare_tr->gameObject()->SetActive(false);
    }
    std::shared_ptr<GameViewHeadInfo> head = mHead ? mHead->GetHeadInfoById(id) : nullptr;
    if (!head) {
        CustomDebug::LogError("did't have this head info!!");
        return;
    }
    head->DisableTime();
    ChipNumber* pile = CreatePlayerChipNumber(id);
    if (!pile) return;
    // A loser never pays more than the balance of the table's currency.
    const common::PlayerInfo& info = player->mGamePlayer->info();
    const int32_t balance = gem ? info.gem() : info.gold();
    // With a balance of 500 and a loss worth 800 the pile shows 500.
    pile->mNum(std::min(balance, Game().GetGoldFromPoint(player->mMisc)));
    pile->ShowEffect();
    // Recorded without touching mDropNum, so later drops do not gather on a declared player's
    // pile.
    if (std::shared_ptr<Chip3dInfo> chips = Chips()) chips->mEachChips.push_back(pile);
}

void Gin13DeskChipShowModel::ShowSelfGoldSubAni(const std::string& id) {
    ENGINE_SLOT(Gin13DeskChipShowModel, ShowSelfGoldSubAni, id);
    if (id != RoleInfo::Instance().mSelfId() || !mView || !mView->Coin_txt) return;
    std::shared_ptr<WarpPlayer> self = Game().GetPlayerById(id);
    if (!self) return;
    NumberShowAni* roll = NumberShowAni::Get(mView->Coin_txt->gameObject());
    if (!roll) return;
    // The roll takes an amount to add, so the points are negated: 40 lost points are converted as
    // -40 and become a deduction.
    const int32_t loss = Game().GetGoldFromPoint(-self->mMisc);
    const bool gem = IsGemTable();
    if (gem)
        roll->SetCurrentAddNum(GameLobby::ChangeNumTwo(loss));
    else
        roll->SetCurrentAddNum(loss);
    roll->ShowAni(gem);
}

// Returns points, not gold; the caller converts the sum. Declared losers are left out: with 20
// dropped, 40 left and 80 declared, the result is 60.
int32_t Gin13DeskChipShowModel::GetDropOrLevelMoneyCount() {
    ENGINE_SLOT_STATIC(Gin13DeskChipShowModel, GetDropOrLevelMoneyCount);
    int32_t sum = 0;
    IndexedSet<std::shared_ptr<WarpPlayer>>& seats = Game().mWarpPlayers();
    for (int k = 0; k < seats.Count(); ++k) {
        const auto& seat = seats[k];
        if (!seat) continue;
        const ePlayerActionState state = seat->mActionState();
        if (state == ePlayerActionState::eLeaveTable || state == ePlayerActionState::eDroped) sum += seat->mMisc;
    }
    return sum;
}

// The inherited Init still subscribes to drops and leaves, but they fall through here without
// effect, and a rival's declare sends no eRivalDeclaredShowChipDown.
bool PoolDropDeclareShow::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(PoolDropDeclareShow, Gin13DeskChipShowModel, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eGameDeclarCallBack) {
        GameDeclareEffect();
    } else if (ms == eMsg::eRivalDeclared) {
        if (const std::string* id = std::any_cast<std::string>(&extra)) ShowDeclaredChipNumber(*id);
    }
    return false;
}

void PoolDropDeclareShow::ShowDeclaredChipNumber(const std::string& id) {
    ENGINE_SLOT_OVERRIDE(PoolDropDeclareShow, Gin13DeskChipShowModel, ShowDeclaredChipNumber, id);
    const std::string& self = RoleInfo::Instance().mSelfId();
    CustomDebug::LogWarning("Declared" + id + "||||mLoginRsp.playeinfo.roleId" + self);
    std::shared_ptr<WarpPlayer> player = Game().GetPlayerById(id);
    // Unlike the base method this does not test mGamePlayer, because nothing below reads it: there
    // is no pile and so no balance to compare.
    if (!player || player->mWinState == ePlayerWinState::eWin ||
        player->mActionState() != ePlayerActionState::eDeclared)
        return;
    if (id == self && mView) {
        mView->HideHandCard(false);
        if (mView->selfDeclare_tr) mView->selfDeclare_tr->gameObject()->SetActive(false);
    }
    if (std::shared_ptr<GameViewHeadInfo> head = mHead ? mHead->GetHeadInfoById(id) : nullptr) head->DisableTime();
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateDropDeclareShow() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateDropDeclareShow);
    return std::make_shared<Gin13DeskChipShowModel>();
}

std::shared_ptr<IGameViewFunctionModel> GinPool13GameViewCreator::CreateDropDeclareShow() {
    ENGINE_SLOT_OVERRIDE(GinPool13GameViewCreator, Gin13GameViewCreator, CreateDropDeclareShow);
    return std::make_shared<PoolDropDeclareShow>();
}

}  // namespace poke
