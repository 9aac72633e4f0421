/*
 * Drives the odds panel from table events. The constructor hooks the street end, bet and
 * settlement actions, and the view creation message binds the panel and the eye button. A street
 * end schedules CalcRatioSetShow, which fills the rows, followed by FreshShowRatio, which updates
 * the view through RatioShow. Two flags carry the state: mRatioCanShowPreCheck says that there are
 * odds to offer, mRatioTouchShow that the panel is switched open, and the panel is visible only
 * when both are true.
 */
#include "client/texas/TexasRatioSystem.h"

#include <fmt/format.h>

#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/SingleActionCallUtil.h"
#include "client/texas/TexasConstData.h"
#include "client/texas/TexasHandTable.h"
#include "client/texas/TexasProbablity.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/WarpTransePress.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Table event names and slots of the table data's action tables.
constexpr int32_t kGameOver = 1;
constexpr int32_t kOther = 2;
constexpr int32_t kBigTurnEnd = 4;
constexpr int32_t kGameSettle = 7;
constexpr int32_t kServerTurnBetDown = 8;
constexpr int32_t kTexasRatio = 17;
// The waiting calculation is registered under kOther with this key, so the next street can run it
// early. The key below is used under kGameOver for the action that kills the waiting tween.
constexpr int32_t kShowRatio = 23;
constexpr int32_t kShowRatioKill = 24;
constexpr const char* kDelayKey = "texasRatioDelayShowTime";

// A missing node or one without a RectTransform is skipped silently. Scale 0 hides the node while
// leaving it active.
void SetScale(engine::GameObject* ob, float s) {
    if (auto* rt = ob ? ob->GetComponent<engine::RectTransform>() : nullptr) rt->localScale = glm::vec3(s);
}

void SetText(engine::GameObject* ob, const std::string& text) {
    if (auto* t = ob ? ob->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

// Clears ratios before any check, so a rejected call leaves no old shares behind. Entries of rows
// past the returned count are not touched, so callers must go by the count.
std::size_t TexasRatioSystem::CalcRows(std::span<const int32_t> desk, std::span<const int32_t> hole,
                                       std::array<float, 11>& ratios, std::array<Row, 6>& rows) {
    ENGINE_SLOT_STATIC(TexasRatioSystem, CalcRows, desk, hole, ratios, rows);
    ratios.fill(0.0f);
    if (hole.size() < 2) {
        CustomDebug::LogError("failed to calculate the hold'em odds: CreateCardDatas：self cards is null!");
        return 0;
    }
    if (desk.size() != 3 && desk.size() != 4) {
        CustomDebug::LogError(fmt::format("failed to calculate the hold'em odds: {} desk cards", desk.size()));
        return 0;
    }
    std::array<int32_t, 6> values{};
    std::size_t n = 0;
    for (const int32_t v : desk) values[n++] = v;
    // Only the first two own cards are read. With at most four desk cards the six places suffice.
    values[n++] = hole[0];
    values[n++] = hole[1];
    if (!TexasConstData::ValidCards(values.data(), n, "calculate the hold'em odds")) return 0;

    std::array<GinPokeData, 6> records;
    for (std::size_t i = 0; i < n; ++i) records[i] = GinPokeData::GetUniqueGinPokeData(values[i]);
    TexasProbablity& odds = TexasProbablity::Instance();
    const std::span<const GinPokeData> known(records.data(), n);
    // The odds object is shared and keeps one result, so ToCalc must run before the GetProbability
    // calls below.
    odds.ToCalc(known);
    const auto current = static_cast<int32_t>(odds.GetAffirmCardsEnum(known));
    std::size_t count = 0;
    // Only types better than the present hand are listed: with a flush in hand, that is full
    // house, four of a kind and straight flush. The range spans six types, which is the size of
    // rows. A royal flush in hand lists nothing.
    for (int32_t t = eTexasType::STRAIGHT_FLUSH; t >= eTexasType::THREE_KIND && t > current; --t) {
        const float share = odds.GetProbability(static_cast<eTexasEnum>(t));
        ratios[static_cast<std::size_t>(t)] = share;
        // The smallest share above zero is 2 of 2162, about 0.09 percent, so this drops just the
        // types no completion reaches. Their share is still written to ratios.
        if (share > kMinShare) rows[count++] = {t, share};
    }
    return count;
}

TexasRatioSystem::TexasRatioSystem() : mSelf_(std::make_shared<TexasRatioSystem*>(this)) {
    if (SingleActionCalls* statics = TexasHandTable::Static()) {
        // The hooked actions hold a weak pointer to mSelf_, which dies with the system; an action
        // that runs later fails to lock it and does nothing. Without the static table no event is
        // hooked.
        std::weak_ptr<TexasRatioSystem*> self = mSelf_;
        const auto on = [self](void (TexasRatioSystem::*what)()) {
            return [self, what] {
                if (auto s = self.lock()) ((*s)->*what)();
            };
        };
        statics->AddAction(kBigTurnEnd, kTexasRatio, on(&TexasRatioSystem::BigTurnEnd));
        statics->AddAction(kServerTurnBetDown, kTexasRatio, on(&TexasRatioSystem::BetDown));
        statics->AddAction(kGameSettle, kTexasRatio, on(&TexasRatioSystem::Settle));
    }
    ENGINE_SLOT_CTOR_AFTER(TexasRatioSystem);
}

TexasRatioSystem::~TexasRatioSystem() {
    // The message manager may already be gone at this point, so it is asked for only if it exists.
    // After UnRegistMsg the flag is false and nothing is removed twice.
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
}

void TexasRatioSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasRatioSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    MsgMgr::Instance().Regist(eMsg::eGameViewCreate, this);
    mSubscribed_ = true;
}

void TexasRatioSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(TexasRatioSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameViewCreate, this);
    mSubscribed_ = false;
}

bool TexasRatioSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(TexasRatioSystem, HandleMsgSub, sender, ms, extra);
    if (ms == eMsg::eGameViewCreate) BindView();
    return false;
}

// Registers RatioShow as the panel's show and hide callback and puts the click on the first child
// of the eye button node. The two bindings are independent: a missing panel is logged and the
// button is still bound.
void TexasRatioSystem::BindView() {
    ENGINE_SLOT(TexasRatioSystem, BindView);
    std::weak_ptr<TexasRatioSystem*> self = mSelf_;
    engine::GameObject* panel = TexasHandTable::ViewNode(kPanel);
    WarpTransePress* catcher = TexasHandTable::PressCatcher();
    if (panel && catcher) {
        catcher->RegistHideShow(panel, [self](bool show) {
            if (auto s = self.lock()) (*s)->RatioShow(show);
        });
        mPanelRegistered_ = true;
    } else {
        CustomDebug::LogError("failed to bind the odds panel: the panel or the press catcher is missing");
    }
    engine::GameObject* holder = TexasHandTable::ViewNode(kEyeButton);
    engine::GameObject* eye = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    if (!eye) {
        CustomDebug::LogError("failed to bind the odds button: the eye button is missing");
        return;
    }
    ButtonWarp::Get(eye, 2)->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
        if (auto s = self.lock()) (*s)->RatioBtnOnClick();
    });
}

// On the flop or turn, with the own player in state kPlay, this schedules a calculation; in all
// other cases it schedules hiding the odds. Both wait for the same configured delay and leave an
// action under kGameOver that ends the wait.
void TexasRatioSystem::BigTurnEnd() {
    ENGINE_SLOT(TexasRatioSystem, BigTurnEnd);
    SingleActionCalls* single = TexasHandTable::Single();
    if (!single) return;
    const std::size_t desk = TexasHandTable::Desk().size();
    const float delay = TexasHandTable::EffectFloat(kDelayKey);
    std::weak_ptr<TexasRatioSystem*> self = mSelf_;
    if ((desk == 3 || desk == 4) && TexasHandTable::SelfState() == TexasHandTable::kPlay) {
        // The previous street's odds, if still waiting, show at once.
        SingleActionCallUtil::DoAction(*single, kOther, kShowRatio);
        // Shared by the tween and the registered action: the tween marks it down once the odds are
        // drawn.
        auto done = std::make_shared<TranseData>();
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.AppendInterval(delay);
        seq.AppendCallback([self, done] {
            if (auto s = self.lock()) {
                (*s)->CalcRatioSetShow();
                (*s)->FreshShowRatio();
            }
            done->isDown = true;
        });
        // Running the action early does the tween's work at once. The tween is killed first, or it
        // would calculate and draw again when the delay ends.
        SingleActionCallUtil::AddSingleDownAction(*single, kOther, kShowRatio, done, [self, seq] {
            seq.Kill();
            if (auto s = self.lock()) {
                (*s)->CalcRatioSetShow();
                (*s)->FreshShowRatio();
            }
        });
        // At game over the waiting calculation is only cancelled, not run.
        single->AddAction(kGameOver, kShowRatioKill, [seq] { seq.Kill(); });
    } else {
        // Cancels a calculation still waiting from an earlier street, which would otherwise bring
        // the odds back.
        SingleActionCallUtil::DoAction(*single, kGameOver, kShowRatioKill);
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.AppendInterval(delay);
        seq.AppendCallback([self] {
            if (auto s = self.lock()) {
                (*s)->mRatioCanShowPreCheck = false;
                (*s)->FreshShowRatio();
            }
        });
        // Unlike the kill action above, this one also hides the odds, so cutting the wait short
        // has the same result as letting it end.
        single->AddAction(kGameOver, kShowRatioKill, [self, seq] {
            seq.Kill();
            if (auto s = self.lock()) {
                (*s)->mRatioCanShowPreCheck = false;
                (*s)->FreshShowRatio();
            }
        });
    }
    // Runs at once, before the delayed callback. An open panel thus stays open from flop to turn
    // while odds are on offer, and otherwise the next odds start closed.
    if (!mRatioCanShowPreCheck) mRatioTouchShow = false;
}

// Reacts only to the own player's fold. The eye button and the panel disappear at once, while
// mRatioTouchShow is kept.
void TexasRatioSystem::BetDown() {
    ENGINE_SLOT(TexasRatioSystem, BetDown);
    if (!TexasHandTable::SelfTurn() || TexasHandTable::SelfState() != TexasHandTable::kFold) return;
    mRatioCanShowPreCheck = false;
    FreshShowRatio();
}

void TexasRatioSystem::Settle() {
    ENGINE_SLOT(TexasRatioSystem, Settle);
    // A calculation the settlement's street end scheduled never runs.
    if (SingleActionCalls* single = TexasHandTable::Single()) {
        SingleActionCallUtil::DoAction(*single, kGameOver, kShowRatioKill);
        // BigTurnEnd runs whatever waits under this key, so an entry left here could still
        // calculate odds after the settlement.
        single->ClearAction(kOther, kShowRatio);
    }
    mRatioCanShowPreCheck = false;
    FreshShowRatio();
}

void TexasRatioSystem::CalcRatioSetShow() {
    ENGINE_SLOT(TexasRatioSystem, CalcRatioSetShow);
    const std::vector<int32_t> desk = TexasHandTable::Desk();
    const std::vector<int32_t> hole = TexasHandTable::SelfCards();
    mCardDatas_.clear();
    for (const int32_t v : desk) mCardDatas_.push_back(GinPokeData::GetUniqueGinPokeData(v));
    for (const int32_t v : hole) mCardDatas_.push_back(GinPokeData::GetUniqueGinPokeData(v));
    mRowCount = CalcRows(desk, hole, ratios_, mRows);

    if (engine::GameObject* panel = TexasHandTable::ViewNode(kPanel)) {
        // Child 0 is not a row, so row r goes to child r + 1. All rows are switched off first
        // because the new list can be shorter than the last one.
        for (std::size_t i = 1; i < panel->childCount(); ++i) panel->GetChild(i)->SetActive(false);
        for (std::size_t r = 0; r < mRowCount; ++r) {
            // A panel with 5 children has room for 4 rows: at r = 4 the test 5 >= 5 logs the
            // shortage, and the rows already filled stay.
            if (r + 1 >= panel->childCount()) {
                CustomDebug::LogError(fmt::format("failed to list the odds: the panel has {} rows", r));
                break;
            }
            engine::GameObject* row = panel->GetChild(r + 1);
            SetText(row->Find("ItemInfo"), Localization::GetStr(fmt::format("TEXAS_CARD_TYPE_{}", mRows[r].type)));
            SetText(row->Find("ItemRatio"), fmt::format("{:.2f}%", mRows[r].share));
            row->SetActive(true);
        }
    }
    // Set even if the panel node is missing. With no rows, FreshShowRatio hides the eye button as
    // well.
    mRatioCanShowPreCheck = mRowCount > 0;
}

void TexasRatioSystem::FreshShowRatio() {
    ENGINE_SLOT(TexasRatioSystem, FreshShowRatio);
    SetScale(TexasHandTable::ViewNode(kEyeButton), mRatioCanShowPreCheck ? 1.0f : 0.0f);
    engine::GameObject* panel = TexasHandTable::ViewNode(kPanel);
    WarpTransePress* catcher = TexasHandTable::PressCatcher();
    // Once registered, the panel is switched through the press catcher, whose callback is
    // RatioShow. Without it RatioShow is called directly, so the icons and the flag still follow.
    if (mPanelRegistered_ && panel && catcher) {
        catcher->SetShow(panel, mRatioTouchShow);
    } else {
        RatioShow(mRatioTouchShow);
    }
}

void TexasRatioSystem::RatioShow(bool show) {
    ENGINE_SLOT(TexasRatioSystem, RatioShow, show);
    // The call can come from the press catcher as well as the button, so the flag is stored here;
    // otherwise the next click would toggle an outdated state.
    mRatioTouchShow = show;
    if (engine::GameObject* panel = TexasHandTable::ViewNode(kPanel)) {
        panel->SetActive(mRatioTouchShow && mRatioCanShowPreCheck);
    }
    SetScale(TexasHandTable::ViewNode(kEyeShow), show ? 1.0f : 0.0f);
    SetScale(TexasHandTable::ViewNode(kEyeHide), show ? 0.0f : 1.0f);
}

void TexasRatioSystem::RatioBtnOnClick() {
    ENGINE_SLOT(TexasRatioSystem, RatioBtnOnClick);
    mRatioTouchShow = !mRatioTouchShow;
    FreshShowRatio();
}

}  // namespace poke
