/*
 * Keeps the own balance number and the two money icons in the table's currency. Init fills both
 * and then subscribes; from there HandleMsg gives the number new targets, and some of its cases
 * also start the roll. The roll object sits on the view's Coin_txt and is shared with the desk
 * chip model, so a target left pending here can be played from there. The tournament subclass
 * keeps the subscription and dispatch and replaces the source of the amount.
 */
#include "client/gin13/Gin13CoinModel.h"

#include "client/core/MsgMgr.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/gin13/Gin13ViewCreators.h"
#include "client/lobby/GameLobby.h"
#include "client/lobby/GinEntryUtil.h"
#include "client/table/TableSprites.h"
#include "client/table/game_view.h"
#include "client/ui/NumberShow.h"
#include "client/ui/NumberShowAni.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Null without a view or a balance text; callers test the result before they use it.
NumberShowAni* Balance(game_view* view) {
    return view && view->Coin_txt ? NumberShowAni::Get(view->Coin_txt->gameObject()) : nullptr;
}

int32_t WalletGold() {
    common::PlayerInfo* player = GameLobby::Instance().Player();
    return player ? static_cast<int32_t>(player->gold()) : 0;
}

engine::Image* IconAt(engine::RectTransform* root, const char* name) {
    engine::GameObject* ob = root ? root->gameObject()->Find(name) : nullptr;
    return ob ? ob->GetComponent<engine::Image>() : nullptr;
}

void SetIcon(engine::Image* image, const char* key) {
    if (!image) return;
    image->SetSprite(TableSprites::Load(key));
    image->SetNativeSize();
}

}  // namespace

// Close reaches for MsgMgr::Instance(), so it is skipped once the manager is gone. After an
// earlier Close the flag makes this call do nothing.
Gin13CoinModel::~Gin13CoinModel() {
    if (MsgMgr::HasInstance()) Close();
}

// Asks the match reply on each call instead of keeping the answer; with no reply yet the table
// counts as a gold table.
bool Gin13CoinModel::IsGemTable() {
    ENGINE_SLOT_STATIC(Gin13CoinModel, IsGemTable);
    const auto& match = GinEntryUtil::mMatchInfo();
    if (!match) return false;
    const int32_t type = match->game_detail().game_type();
    return type == Play_13Gem || type == Play_PoolGem;
}

bool Gin13CoinModel::InTutorial() {
    ENGINE_SLOT_STATIC(Gin13CoinModel, InTutorial);
    const auto& is = Gin13Rummy::GetHooks().isInTutorial;
    return is && is();
}

Decimal Gin13CoinModel::GetTypeCoin() {
    ENGINE_SLOT_STATIC(Gin13CoinModel, GetTypeCoin);
    return IsGemTable() ? GameLobby::Instance().GetGemNum() : Decimal::FromInt(WalletGold());
}

void Gin13CoinModel::Init(game_view* view) {
    ENGINE_SLOT(Gin13CoinModel, Init, view);
    mGameView = view;
    // The start value is set before subscribing, so no message can give this model's roll a target
    // before it has a number to start from.
    InitCoin();
    mMs = {eMsg::eRefreshHeadInfo, eMsg::eBuyGoldSuc, eMsg::eBucklePoolGold};
    for (eMsg ms : mMs) MsgMgr::Instance().Regist(ms, this);
    mRegistered_ = true;
}

void Gin13CoinModel::Close() {
    ENGINE_SLOT(Gin13CoinModel, Close);
    if (!mRegistered_) return;
    for (eMsg ms : mMs) MsgMgr::Instance().UnRegist(ms, this);
    mRegistered_ = false;
}

bool Gin13CoinModel::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Gin13CoinModel, HandleMsg, sender, ms, extra);
    // A tutorial's balance is its own (from 100000 to the win's 101080): the
    // wallet's changes and the round's buckle neither retarget nor roll it.
    if (InTutorial()) return false;
    switch (ms) {
        case eMsg::eBuyGoldSuc:
            // The wallet changed: every table kind shows it as the points table does.
            WalletRoll();
            break;
        case eMsg::eBucklePoolGold:
            RefPoolCoin();
            break;
        case eMsg::eRefreshHeadInfo:
            // Sets a target without rolling: the text keeps the old number until something calls
            // ShowAni.
            SetStratCoinInfo();
            break;
        default:
            break;
    }
    return false;
}

void Gin13CoinModel::WalletRoll() {
    ENGINE_SLOT(Gin13CoinModel, WalletRoll);
    NumberShowAni* roll = Balance(mGameView);
    if (!roll) return;
    if (IsGemTable()) {
        roll->SetToNum(GameLobby::Instance().GetGemNum());
        // The flag makes the roll show decimals, which gem balances have; gold rolls as a whole
        // number with false.
        roll->ShowAni(true);
    } else {
        roll->SetToNum(WalletGold());
        roll->ShowAni(false);
    }
}

void Gin13CoinModel::InitCoin() {
    ENGINE_SLOT(Gin13CoinModel, InitCoin);
    NumberShowAni* roll = Balance(mGameView);
    const bool gem = IsGemTable();
    if (roll) {
        if (InTutorial()) {
            // Both ends are set here because HandleMsg drops each message during a tutorial, so no
            // handler would supply the target later. The roll itself is not started.
            roll->InitFromNum(kTutorialStart);
            roll->SetToNum(kTutorialTarget);
        } else if (gem) {
            roll->InitFromNum(GameLobby::Instance().GetGemNum());
        } else {
            roll->InitFromNum(WalletGold());
        }
    }
    // Outside the roll check, so the icons are set even when the view has no balance text.
    InitCoinIcon(gem);
}

void Gin13CoinModel::SetStratCoinInfo() {
    ENGINE_SLOT(Gin13CoinModel, SetStratCoinInfo);
    NumberShowAni* roll = Balance(mGameView);
    if (!roll) return;
    if (IsGemTable())
        roll->SetToNum(GameLobby::Instance().GetGemNum());
    else
        roll->SetToNum(WalletGold());
}

void Gin13CoinModel::RefPoolCoin() {
    ENGINE_SLOT(Gin13CoinModel, RefPoolCoin);
    WalletRoll();
}

void Gin13CoinModel::InitCoinIcon(bool chips) {
    ENGINE_SLOT(Gin13CoinModel, InitCoinIcon, chips);
    if (!mGameView) return;
    engine::Image* head = IconAt(mGameView->HeadParent_tr, "gold");
    engine::Image* drop =
        IconAt(mGameView->drop_txt ? engine::RectTransform::Of(mGameView->drop_txt->gameObject()) : nullptr, "coin");
    SetIcon(head, chips ? kChipIcon : kGoldIcon);
    SetIcon(drop, chips ? kChipDropIcon : kGoldDropIcon);
    // The scale comes after SetIcon, which resizes the image to its sprite: a sprite 100 units
    // wide shows 55 wide. The head icon keeps its full native size.
    if (auto* rt = drop ? engine::RectTransform::Of(drop->gameObject()) : nullptr) rt->localScale = glm::vec3(kDropIconScale);
}

// Reads the chips from the player's seat at this table, not from the lobby wallet; 0 while there
// is no own seat or it has no player data.
int32_t Gin13CoinModelPRIX::SeatChips() {
    ENGINE_SLOT_STATIC(Gin13CoinModelPRIX, SeatChips);
    std::shared_ptr<WarpPlayer> self = Gin13Rummy::Instance().mSelfPlayer();
    return self && self->mGamePlayer ? static_cast<int32_t>(self->mGamePlayer->info().gold()) : 0;
}

void Gin13CoinModelPRIX::InitCoin() {
    ENGINE_SLOT_OVERRIDE(Gin13CoinModelPRIX, Gin13CoinModel, InitCoin);
    if (NumberShowAni* roll = Balance(mGameView)) {
        if (InTutorial()) {
            roll->InitFromNum(kTutorialStart);
            roll->SetToNum(kTutorialTarget);
        } else {
            roll->InitFromNum(SeatChips());
        }
    }
    // Tournament money has the chip icons whatever the play method, so IsGemTable is not asked.
    InitCoinIcon(true);
}

void Gin13CoinModelPRIX::SetStratCoinInfo() {
    ENGINE_SLOT_OVERRIDE(Gin13CoinModelPRIX, Gin13CoinModel, SetStratCoinInfo);
    if (NumberShowAni* roll = Balance(mGameView)) roll->SetToNum(SeatChips());
}

void Gin13CoinModelPRIX::RefPoolCoin() {
    ENGINE_SLOT_OVERRIDE(Gin13CoinModelPRIX, Gin13CoinModel, RefPoolCoin);
    if (NumberShowAni* roll = Balance(mGameView)) {
        roll->SetToNum(SeatChips());
        // Seat chips are whole numbers, hence the roll without decimals.
        roll->ShowAni(false);
    }
}

std::shared_ptr<IGameViewFunctionModel> Gin13GameViewCreator::CreateCoinModel() {
    ENGINE_SLOT(Gin13GameViewCreator, CreateCoinModel);
    return std::make_shared<Gin13CoinModel>();
}

std::shared_ptr<IGameViewFunctionModel> GinPRIX13GameViewCreator::CreateCoinModel() {
    ENGINE_SLOT_OVERRIDE(GinPRIX13GameViewCreator, Gin13GameViewCreator, CreateCoinModel);
    return std::make_shared<Gin13CoinModelPRIX>();
}

}  // namespace poke
