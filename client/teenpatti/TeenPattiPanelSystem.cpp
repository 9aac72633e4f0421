/*
 * Keeps the action strip in step with the table data. HandleMsgSub maps bus messages to redraws,
 * and these read TeenPattiData afresh, so they carry no state from one to the next and several may
 * overlap in one message. The strip has three faces: the operator buttons on the own turn, the
 * info area otherwise, and the side-show question, which goes before both. Apart from that,
 * RefBetTips turns the own money and the stake into a count of bets left, which starts or ends a
 * blink on the own head. The table data may be absent, so it is tested before use.
 */
#include "client/teenpatti/TeenPattiPanelSystem.h"

#include <utility>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/core/GuardedCall.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/lobby/GameLobby.h"
#include "client/table/InnerStoreReach.h"
#include "client/table/TableSprites.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/TeenPattiViewNodes.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/TipsMessage.h"
#include "client/ui/UIManager.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

using Nodes = TeenPattiViewNodes;

constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};

TeenPattiData* Data() { return TeenPattiDataUtil::mData(); }

// The own record while it holds a seat; none otherwise.
TeenPattiPlayer::Record OwnSeat(const TeenPattiData& data) {
    for (const auto& [pos, record] : data.mPlayers.GetPlayers())
        if (record && record->mPlayer.info().roleid() == data.mSelfId) return record;
    return nullptr;
}

// A path that finds no text is skipped, so a refresh may run while the view lacks that node.
void SetText(const char* path, const std::string& text) {
    if (engine::Text* t = Nodes::Text(path)) t->SetText(text);
}

void SetColor(engine::Text* text, engine::Color color) {
    if (text) text->SetColor(color);
}

// The stage a bus extra names, whether it holds the enumeration or an int.
std::optional<int32_t> StageOf(const std::any& extra) {
    // The pointer form of any_cast gives null on another type instead of throwing. std::any
    // matches exact types, so an enumeration value is not found as an int and both have to be
    // tried.
    if (const auto* stage = std::any_cast<eTeenPattiStage>(&extra)) return static_cast<int32_t>(*stage);
    if (const auto* n = std::any_cast<int32_t>(&extra)) return *n;
    return std::nullopt;
}

std::string Limit(const char* key, const std::string& value) {
    std::string text = Localization::GetStr(key);
    // The 24 extra characters are the markup's exact length: 16 for the colon and opening tag, 8
    // for the closing tag. A label "Boot" with value "50" becomes "Boot:<color=#eaa830>50</color>"
    // without a second allocation.
    text.reserve(text.size() + value.size() + 24);
    return text.append(":<color=#eaa830>").append(value).append("</color>");
}

// The buttons' sprite keys as strings made once: every refresh loads its
// sprite, and need not build the key to do it.
const std::string& SpriteKey(const char* sprite) {
    static const std::string keys[] = {TeenPattiPanelSystem::kShowSprite, TeenPattiPanelSystem::kBetSprite,
                                       TeenPattiPanelSystem::kPackSprite, TeenPattiPanelSystem::kGreySprite};
    for (const std::string& key : keys)
        if (key == sprite) return key;
    // Keys outside the list share this one buffer, so the returned reference holds its text only
    // until the next such key.
    static std::string other;
    other = sprite;
    return other;
}

}  // namespace

TeenPattiPanelSystem::TeenPattiPanelSystem()
    : mMs_{eMsg::eFreshTurn,       eMsg::eTP2DiscardPack,  eMsg::eTPRefOpBtnState,   eMsg::eTP2MakeBet,
           eMsg::eTPOpBet,         eMsg::eFreshUI,         eMsg::eFreshPlayer,       eMsg::eFreshHeadResult,
           eMsg::eGameBegin,       eMsg::ePlayStage,       eMsg::eTP2SeeCard,        eMsg::eGameEnter,
           eMsg::eTPSetYouThanCard, eMsg::eTPAffirmThanCard, eMsg::eTPClickThanCardAffirm} {
    ENGINE_SLOT_CTOR(TeenPattiPanelSystem);
    // Asks the lobby for the chip levels early, so that InitPlaninfo can find the ante when the
    // table is entered.
    ChipsDataInit();
}

TeenPattiPanelSystem::~TeenPattiPanelSystem() {
    // Walks the same list as RegistMsg. A message newly handled in HandleMsgSub must be added to
    // mMs_ too, or it never arrives.
    if (mSubscribed_ && MsgMgr::HasInstance())
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
}

void TeenPattiPanelSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiPanelSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiPanelSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TeenPattiPanelSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool TeenPattiPanelSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TeenPattiPanelSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eFreshPlayer:
        case eMsg::eTPRefOpBtnState: RefOpPlanState(); break;
        case eMsg::eFreshTurn:
            // The first redraws still see mIsInThanCard from a pending show and leave the buttons
            // grey. ResetOpState then clears the flag and draws them again, so it has to come
            // after any redraw that should not have the last word.
            RefOpBtnIsClick();
            RefOpPlanState();
            ResetOpState();
            RefBetTips();
            break;
        case eMsg::ePlayStage: {
            const std::optional<int32_t> stage = StageOf(extra);
            if (!stage) {
                CustomDebug::LogError("failed to follow the stage: the message carries no stage");
                break;
            }
            if (*stage == static_cast<int32_t>(eTeenPattiStage::eBack2Lobby)) ResetPlanInfo();
            if (*stage == static_cast<int32_t>(eTeenPattiStage::eNextRoundReady)) InitPlaninfo();
            // Runs for every readable stage, not only the two above: a side-show question does not
            // outlive a change of stage.
            ResetSelThanCard();
            break;
        }
        case eMsg::eTP2DiscardPack:
        case eMsg::eFreshHeadResult:
        case eMsg::eGameBegin:
            RefOpPlanState();
            RefBetTips();
            break;
        case eMsg::eTP2SeeCard:
            // Seeing the cards changes the label and doubles the bet, so the warning is worked out
            // again: 800 at stake 100 drops from 8 bets to 4, which is low enough to blink.
            RefBetBtnState();
            RefBetTips();
            break;
        case eMsg::eTP2MakeBet:
        case eMsg::eFreshUI:
            RefGoldShow();
            RefBetTips();
            break;
        case eMsg::eTPSetYouThanCard: RefPanelDiscardPack(); break;
        case eMsg::eTPAffirmThanCard: ResetSelThanCard(); break;
        case eMsg::eTPClickThanCardAffirm:
            // Greys the buttons until the next eFreshTurn clears the flag in ResetOpState, so one
            // turn cannot send a second request.
            if (TeenPattiData* data = Data()) data->mPanel.mIsInThanCard = true;
            RefOpBtnState();
            break;
        case eMsg::eTPOpBet: RefGoldShow(); break;
        case eMsg::eGameEnter:
            InitPlaninfo();
            RefOpBtnState();
            // Comes last because InitPlaninfo redraws the strip through RefGoldShow and may have
            // shown the operator buttons.
            SetPaneState(false);
            break;
        default: break;
    }
    return false;
}

// ---- the quantities ----

int32_t TeenPattiPanelSystem::SingleInt(const std::string& key) {
    ENGINE_SLOT_STATIC(TeenPattiPanelSystem, SingleInt, key);
    // The result when the table is missing. Limits built on it are then 0 as well.
    int32_t value = 0;
    const std::shared_ptr<IRoleInfoSource>& source = RoleInfo::Instance().Source();
    std::shared_ptr<singleValue_interface> table = source ? source->GetSingleValue() : nullptr;
    if (!table) {
        CustomDebug::LogError("failed to read " + key + ": no single_value table");
        return value;
    }
    // The limits are read at every refresh: the call's name is written into one kept buffer.
    static std::string what;
    // The buffer is static, so this function is for one thread at a time.
    what.assign("read single_value ").append(key);
    GuardedCall(CaughtAs::Error, what, [&] { value = table->GetInt(key, "value"); });
    return value;
}

bool TeenPattiPanelSystem::GetIsMaxChaal() {
    ENGINE_SLOT_STATIC(TeenPattiPanelSystem, GetIsMaxChaal);
    const TeenPattiData* data = Data();
    if (!data) return false;
    // Half of MAX_CHAAL boots as a blind stake: a seen chaal there pays MAX_CHAAL boots.
    const int64_t boot = data->mGameBeginData.basic();
    // With MAX_CHAAL 100 and boot 10 the limit is 50 * 10 = 500. The halving is in whole numbers,
    // so an odd MAX_CHAAL rounds down. A limit of 0 counts as reached even at stake 0, which keeps
    // the plus and minus buttons off.
    const int64_t limit = static_cast<int64_t>(SingleInt("MAX_CHAAL") / 2) * boot;
    return static_cast<int64_t>(data->mBasicBets) >= limit;
}

int32_t TeenPattiPanelSystem::OwnMultiplier(const TeenPattiData& data) {
    ENGINE_SLOT_STATIC(TeenPattiPanelSystem, OwnMultiplier, data);
    // Goes by the player's record at the table, whereas SetResidualPourNum goes by the panel's
    // mIsSee. An empty table counts as unseen.
    if (data.mPlayers.GetPlayers().Empty() || data.mPlayers.GetPlayerIsDark(data.mSelfId)) return 1;
    return 2;
}

std::string TeenPattiPanelSystem::GetIsGemNum(int64_t amount) {
    ENGINE_SLOT_STATIC(TeenPattiPanelSystem, GetIsGemNum, amount);
    const TeenPattiData* data = Data();
    // Gem amounts go through the lobby's conversion before they are formatted; coin amounts are
    // formatted as they are.
    if (data && data->mIsGemTable) return NumberShow::GetShowNumber(GameLobby::ChangeNumTwo(amount), true, false, false);
    return NumberShow::GetShowNumber(amount, true, false);
}

void TeenPattiPanelSystem::ChipsDataInit() {
    ENGINE_SLOT(TeenPattiPanelSystem, ChipsDataInit);
    if (!GameLobby::HasInstance()) return;
    // When the lobby has not got it yet this asks for it, and this round goes without.
    _gameColInfo = GameLobby::Instance().GetGameChipsDataCarry(GameLobby::Instance().mCurChooseGameType);
}

void TeenPattiPanelSystem::GetGameExtent(int32_t lv, int32_t& floor, int32_t& ceiling, int32_t& ante) const {
    ENGINE_SLOT(TeenPattiPanelSystem, GetGameExtent, lv, floor, ceiling, ante);
    // Without chip data, or with a level outside 0 to 3, the three outputs keep what the caller
    // put in, so callers must set them first.
    if (!_gameColInfo) return;
    const role::GameChipsControl& t = *_gameColInfo;
    switch (lv) {
        case 0: floor = t.enterfloorlv0(), ceiling = t.enterceilinglv0(), ante = t.antelv0(); break;
        case 1: floor = t.enterfloorlv1(), ceiling = t.enterceilinglv1(), ante = t.antelv1(); break;
        case 2: floor = t.enterfloorlv2(), ceiling = t.enterceilinglv2(), ante = t.antelv2(); break;
        case 3: floor = t.enterfloorlv3(), ceiling = t.enterceilinglv3(), ante = t.antelv3(); break;
        default: break;
    }
}

// ---- the buttons ----

std::shared_ptr<ButtonWarp>& TeenPattiPanelSystem::Wrapper(Btn which) {
    ENGINE_SLOT(TeenPattiPanelSystem, Wrapper, which);
    switch (which) {
        case Btn::Show: return ThanCardBtn;
        case Btn::Bet: return BetBtn;
        case Btn::Sub: return SubBtn;
        case Btn::Add: return AddBtn;
        case Btn::Pack: break;
    }
    // Pack is returned after the switch so that every path yields a slot. It is the slot itself,
    // not a copy: a wrapper stored later shows through the reference.
    return PackBtn;
}

const ButtonWarp* TeenPattiPanelSystem::GetBtn(Btn which) const {
    ENGINE_SLOT(TeenPattiPanelSystem, GetBtn, which);
    // The cast only lets the const getter share Wrapper; nothing is written. The result is null
    // until InitBtnUI has run.
    return const_cast<TeenPattiPanelSystem*>(this)->Wrapper(which).get();
}

void TeenPattiPanelSystem::InitBtnUI() {
    ENGINE_SLOT(TeenPattiPanelSystem, InitBtnUI);
    // Look-only wrappers: they never take the object's click from the button system.
    ThanCardBtn = ButtonWarp::Get(Nodes::Find(Nodes::btnShow_tr), kClickSound);
    BetBtn = ButtonWarp::Get(Nodes::Find(Nodes::BtnBlind_tr), kClickSound);
    SubBtn = ButtonWarp::Get(Nodes::Find(Nodes::btnReduce_tr), kClickSound);
    AddBtn = ButtonWarp::Get(Nodes::Find(Nodes::btnAdd_tr), kClickSound);
    PackBtn = ButtonWarp::Get(Nodes::Find(Nodes::BtnPack_tr), kClickSound);
}

void TeenPattiPanelSystem::SetSortAndGroupBtn(Btn which, bool enabled, const char* sprite) {
    ENGINE_SLOT(TeenPattiPanelSystem, SetSortAndGroupBtn, which, enabled, sprite);
    std::shared_ptr<ButtonWarp>& btn = Wrapper(which);
    // btn refers to the member, so the wrapper that InitBtnUI stores is the one used on the next
    // line.
    if (!btn) InitBtnUI();
    btn->SetBtnState(enabled ? ButtonWarp::eNormal : ButtonWarp::eDisable);
    engine::GameObject* ob = btn->mOb();
    // The grey sprite replaces the given one whenever the button is disabled, so look and state
    // cannot differ. An object without an image gets the state alone.
    if (auto* image = ob ? ob->GetComponent<engine::Image>() : nullptr)
        image->SetSprite(TableSprites::Load(SpriteKey(enabled ? sprite : kGreySprite)));
}

void TeenPattiPanelSystem::RefOpBtnIsClick() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefOpBtnIsClick);
    const TeenPattiData* data = Data();
    if (!data) return;
    if (!AddBtn || !SubBtn) InitBtnUI();
    const TeenPattiPanel& panel = data->mPanel;
    // Both rate buttons are off outside the own turn, at the highest stake and while a show is
    // pending. Otherwise the rate decides: with mMaxRate 2, rate 1 allows only plus and rate 2
    // only minus.
    const bool blocked = !data->mTurn.mIsMyTurn || GetIsMaxChaal() || panel.mIsInThanCard;
    AddBtn->SetBtnState(blocked || panel.mBetRate >= panel.mMaxRate ? ButtonWarp::eDisable : ButtonWarp::eNormal);
    SubBtn->SetBtnState(blocked || panel.mBetRate < 2 ? ButtonWarp::eDisable : ButtonWarp::eNormal);
}

void TeenPattiPanelSystem::RefShowBtnIsClick() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefShowBtnIsClick);
    const TeenPattiData* data = Data();
    if (!data) return;
    const size_t survivors = data->mPlayers.GetSurvivePlayers().Count();
    const TeenPattiPlayer::Record last = data->mPlayers.GetLastPosPlayer();
    const bool lastHasSeen = last && last->mType == PlayerGameType::Know;
    // With two survivors a show is open even to a blind player. With more it is a side show, which
    // needs both the own player and the last one to have seen their cards: three left and the last
    // one blind keeps the button grey.
    const bool enabled = data->mTurn.mIsMyTurn && ((lastHasSeen && data->mPanel.mIsSee) || survivors == 2) &&
                         !data->mPanel.mIsInThanCard;
    SetSortAndGroupBtn(Btn::Show, enabled, kShowSprite);
    SetText(Nodes::btnShow_txt, Localization::GetStr(survivors > 2 ? "GV_37" : "GV_33"));
}

void TeenPattiPanelSystem::RefBetBtnIsClick() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefBetBtnIsClick);
    const TeenPattiData* data = Data();
    if (!data) return;
    SetSortAndGroupBtn(Btn::Bet, data->mTurn.mIsMyTurn && !data->mPanel.mIsInThanCard, kBetSprite);
}

void TeenPattiPanelSystem::RefPackBtnIsClick() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefPackBtnIsClick);
    const TeenPattiData* data = Data();
    if (!data) return;
    SetSortAndGroupBtn(Btn::Pack, data->mTurn.mIsMyTurn && !data->mPanel.mIsInThanCard, kPackSprite);
}

void TeenPattiPanelSystem::RefOpBtnState() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefOpBtnState);
    // The four redraws depend only on the table data, not on each other, so their order does not
    // matter.
    RefShowBtnIsClick();
    RefBetBtnIsClick();
    RefPackBtnIsClick();
    RefOpBtnIsClick();
}

// ---- the strip ----

void TeenPattiPanelSystem::RefOpPlanState() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefOpPlanState);
    RefBetBtnState();
    RefPanelDiscardPack();
    RefOpBtnState();
    RefGoldShow();
    RefOpBtnIsClick();
    RefPlaninfo();
}

void TeenPattiPanelSystem::ResetOpState() {
    ENGINE_SLOT(TeenPattiPanelSystem, ResetOpState);
    // Cleared before the redraw below, since each button tests this flag and would stay grey.
    if (TeenPattiData* data = Data()) data->mPanel.mIsInThanCard = false;
    RefOpBtnState();
    ResetSelThanCard();
}

void TeenPattiPanelSystem::ResetPlanInfo() {
    ENGINE_SLOT(TeenPattiPanelSystem, ResetPlanInfo);
    // Also drops the own pack and seen marks. RefPlaninfo then rewrites the limits, but only if a
    // boot is known.
    if (TeenPattiData* data = Data()) data->mPanel.ResetPanelData();
    RefPlaninfo();
}

void TeenPattiPanelSystem::ResetSelThanCard() {
    ENGINE_SLOT(TeenPattiPanelSystem, ResetSelThanCard);
    // Has to be cleared before RefPanelDiscardPack, which would otherwise put the question back
    // up. It is cleared without a view too, so a view made later does not open on an old question.
    if (TeenPattiData* data = Data()) data->mPanel.mIsSelThanCard = false;
    if (!Nodes::Root()) return;
    // Hidden here because SetPaneState switches only the other two areas and would leave the
    // question on screen.
    Nodes::SetActive(Nodes::affirmThanCard_tr, false);
    RefPanelDiscardPack();
}

void TeenPattiPanelSystem::RefBetBtnState() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefBetBtnState);
    const TeenPattiData* data = Data();
    if (!data) return;
    SetText(Nodes::BtnBlind_label_txt, Localization::GetStr(data->mPanel.mIsSee ? "GV_32" : "GV_31"));
    // The label refresh also plays the sound of the own hand's group, so callers get both.
    PlayAudio();
}

void TeenPattiPanelSystem::PlayAudio() {
    ENGINE_SLOT(TeenPattiPanelSystem, PlayAudio);
    const TeenPattiData* data = Data();
    const TeenPattiPlayer::Record own = data ? data->mPlayers.GetPlayerById(data->mSelfId) : nullptr;
    if (!own) return;
    int sound = 0;
    switch (own->mGrpEnum) {
        case eCardsGroupType::Color: sound = 59; break;
        case eCardsGroupType::Sequence: sound = 60; break;
        case eCardsGroupType::PureSequence: sound = 58; break;
        case eCardsGroupType::Set: sound = 61; break;
        // Any other group is silent, as is an own player who is not in the table data.
        default: return;
    }
    AudioMgr::Instance().PlayOneShot(sound);
}

void TeenPattiPanelSystem::RefGoldShow() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefGoldShow);
    const TeenPattiData* data = Data();
    if (!data) return;
    if (engine::Text* amount = Nodes::Text(Nodes::chipContent_txt)) {
        // The first factor is widened so that the whole product is worked out in 64 bits. A seen
        // player at stake 100 and rate 2 pays 2 * 100 * 2 = 400.
        const int64_t pays = static_cast<int64_t>(OwnMultiplier(*data)) * data->mBasicBets * data->mPanel.mBetRate;
        amount->SetText(GetIsGemNum(pays));
        amount->SetColor(data->mPanel.mIsGoldLack ? kRed : engine::Color::White());
    }
    RefPanelDiscardPack();
    RefOpBtnIsClick();
    RefOpBtnState();
}

void TeenPattiPanelSystem::RefPanelDiscardPack() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefPanelDiscardPack);
    const TeenPattiData* data = Data();
    if (!data) return;
    const TeenPattiPanel& panel = data->mPanel;
    // The question is tested first because it has to show although it is not the own player's
    // turn, when the line below would choose the info area.
    if (panel.mIsSelThanCard) {
        SetSelThanCard();
        return;
    }
    // The operator buttons need all three: the own turn, no pack and a hand still running.
    SetPaneState(!(panel.mIsPack || panel.mIsGameEnd || !data->mTurn.mIsMyTurn));
}

void TeenPattiPanelSystem::SetSelThanCard() {
    ENGINE_SLOT(TeenPattiPanelSystem, SetSelThanCard);
    // All three areas are set, so the question stands alone; ResetSelThanCard brings one of the
    // other two back.
    Nodes::SetActive(Nodes::kOperatorNode, false);
    Nodes::SetActive(Nodes::infoShowAreaNode_tr, false);
    Nodes::SetActive(Nodes::affirmThanCard_tr, true);
}

void TeenPattiPanelSystem::SetPaneState(bool isShow) {
    ENGINE_SLOT(TeenPattiPanelSystem, SetPaneState, isShow);
    // Exactly one of these two areas is shown after the call. The question's area is left as it
    // is.
    Nodes::SetActive(Nodes::kOperatorNode, isShow);
    Nodes::SetActive(Nodes::infoShowAreaNode_tr, !isShow);
}

// ---- the limits ----

void TeenPattiPanelSystem::WriteLimits(int64_t boot) {
    ENGINE_SLOT(TeenPattiPanelSystem, WriteLimits, boot);
    // Blinds are a count, never an amount of gems.
    SetText(Nodes::blinds_txt,
            Limit("SHOW_TEEN_PATTI_2", NumberShow::GetShowNumber(static_cast<int64_t>(SingleInt("BLINDS")), true, false)));
    SetText(Nodes::bootValue_txt, Limit("SHOW_TEEN_PATTI_3", GetIsGemNum(boot)));
    // The full MAX_CHAAL, not the half used in GetIsMaxChaal: with boot 10 and MAX_CHAAL 100 this
    // shows 1000, which is what a seen player pays at the stake limit of 500.
    SetText(Nodes::maxChaal_txt, Limit("SHOW_TEEN_PATTI_4", GetIsGemNum(boot * SingleInt("MAX_CHAAL"))));
    SetText(Nodes::maxPot_txt, Limit("SHOW_TEEN_PATTI_1", GetIsGemNum(boot * SingleInt("MAX_POT"))));
}

void TeenPattiPanelSystem::InitPlaninfo() {
    ENGINE_SLOT(TeenPattiPanelSystem, InitPlaninfo);
    // Before the redraws below, which set the state of these wrappers and should reach the current
    // view's buttons.
    InitBtnUI();
    TeenPattiData* data = Data();
    if (!data) return;
    // The zeros stay when the chip levels are not there yet; the stake and the limits then read 0
    // until the boot arrives.
    int32_t floor = 0, ceiling = 0, ante = 0;
    GetGameExtent(GameLobby::HasInstance() ? GameLobby::Instance().mCurPointIndex : 0, floor, ceiling, ante);
    // The chosen level's ante stands for the stake until the hand's begin brings the boot.
    data->mBasicBets = ante;
    // Follows the stake's assignment because the amount on the bet button is worked out from it.
    RefGoldShow();
    WriteLimits(ante);
    Nodes::SetActive(Nodes::chip_coin_tr, !data->mIsGemTable);
    Nodes::SetActive(Nodes::chip_gem_tr, data->mIsGemTable);
}

void TeenPattiPanelSystem::RefPlaninfo() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefPlaninfo);
    const TeenPattiData* data = Data();
    // Until the hand's begin has brought a boot, the limits InitPlaninfo wrote from the ante stay
    // up.
    if (!data || !data->mGameBeginData.has_basic()) return;
    WriteLimits(data->mGameBeginData.basic());
}

// ---- the money warning ----

void TeenPattiPanelSystem::RefBetTips() {
    ENGINE_SLOT(TeenPattiPanelSystem, RefBetTips);
    TeenPattiData* data = Data();
    if (!data) return;
    TeenPattiPanel& panel = data->mPanel;
    // Without an own seat the count from the last call is used again.
    if (const TeenPattiPlayer::Record own = OwnSeat(*data)) {
        const common::PlayerInfo& info = own->mPlayer.info();
        panel.SetResidualPourNum(data->mIsGemTable ? info.gem() : info.gold(), data->mBasicBets);
    }
    const float count = panel.mResidualPourNum;
    // For a seen player at stake 100, more than 1000 ends the blink, 1000 gives 5 and blinks, 200
    // gives exactly 1 and starts the last-bet warning, and 0 opens the store. A packed player or
    // an ended hand goes first, so neither is warned. The starting value of -1 matches no branch
    // and changes nothing.
    if (count > 5.f || panel.mIsPack || panel.mIsGameEnd) {
        EndTwinkle();
    } else if (count > 1.f) {
        StartTwinkle(false);
    } else if (count == 1.f) {
        StartTwinkle(true);
    } else if (count == 0.f) {
        // The page follows the table's currency, as does the money counted above.
        InnerStoreReach::Open(data->mIsGemTable ? kDiamondPage : kGoldPage);
        EndTwinkle();
    }
}

bool TeenPattiPanelSystem::IsBlinking() const {
    ENGINE_SLOT(TeenPattiPanelSystem, IsBlinking);
    // The handle doubles as the running mark. It empties when the head is destroyed, so a blink
    // can start again on a new head.
    return ChipContentAni.Get() != nullptr;
}

void TeenPattiPanelSystem::StartTwinkle(bool IsFinally) {
    ENGINE_SLOT(TeenPattiPanelSystem, StartTwinkle, IsFinally);
    // Stored before the early return below: BlinkTick reads it on every tick, so a blink already
    // running widens to the bet button's texts without a restart.
    mIsFinally = IsFinally;
    if (IsFinally) {
        TipsMessage::Open(Localization::GetStr("TIPS_3_PATTI_1"), kToastSeconds);
        AudioMgr::Instance().PlayOneShot(kLastBetSound);
    }
    const TeenPattiData* data = Data();
    ITeenPattiHeadUi* head = data ? data->GetHeadUiByPos(0) : nullptr;
    engine::GameObject* headOb = head ? head->UiOb().Get() : nullptr;
    if (!headOb || IsBlinking()) return;
    engine::GameObject* coin = headOb->Find(kOwnCoinText);
    // The handle may be empty if the head has no such text. The blink still runs, and SetColor
    // skips the missing text.
    mOwnCoinText_ = engine::Handle<engine::Text>(coin ? coin->GetComponent<engine::Text>() : nullptr);
    SingleAnimation& holder = SingleAnimation::Get(headOb);
    ChipContentAni = engine::Handle<SingleAnimation>(&holder);
    mBlinkCount_ = 0;
    // The sequence is linked to the head, not to this system, and may tick after the system is
    // freed; the token stops the callback then.
    std::weak_ptr<int> alive = mAlive_;
    engine::Sequence blink = engine::Tweens::NewSequence();
    // The callback precedes the interval, so the first tick comes at once and the next ones
    // kBlinkSeconds apart, without end.
    blink.AppendCallback([this, alive] {
        if (!alive.expired()) BlinkTick();
    });
    blink.AppendInterval(kBlinkSeconds);
    blink.SetLoops(-1).SetLink(headOb);
    holder.ShowAni(engine::Tween(blink.id()), false);
}

void TeenPattiPanelSystem::BlinkTick() {
    ENGINE_SLOT(TeenPattiPanelSystem, BlinkTick);
    // The counter starts at 0 and flips between 0 and 1, so the first tick is white, the second
    // red, and a full cycle takes two intervals.
    const engine::Color color = mBlinkCount_ == 1 ? kRed : engine::Color::White();
    SetColor(mOwnCoinText_.Get(), color);
    if (mIsFinally) {
        SetColor(Nodes::Text(Nodes::chipContent_txt), color);
        SetColor(Nodes::Text(Nodes::BtnBlind_label_txt), color);
    }
    mBlinkCount_ = (mBlinkCount_ + 1) % 2;
}

void TeenPattiPanelSystem::EndTwinkle() {
    ENGINE_SLOT(TeenPattiPanelSystem, EndTwinkle);
    if (SingleAnimation* holder = ChipContentAni.Get()) {
        // Stopped first and then whitened, because a blink can end on its red tick. The bet
        // button's texts are whitened whether or not the last-bet warning was on.
        holder->ClearAni(false);
        SetColor(mOwnCoinText_.Get(), engine::Color::White());
        SetColor(Nodes::Text(Nodes::chipContent_txt), engine::Color::White());
        SetColor(Nodes::Text(Nodes::BtnBlind_label_txt), engine::Color::White());
        mIsFinally = false;
    }
    // Emptied even when the head is already gone. With no blink running the whole call does
    // nothing, so RefBetTips may repeat it on each refresh.
    ChipContentAni.Reset();
    mOwnCoinText_.Reset();
}

}  // namespace poke
