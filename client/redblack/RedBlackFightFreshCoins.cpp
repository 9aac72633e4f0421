/*
 * Turns two consecutive bet snapshots of the table into what the player sees. On eRBFreshGolds the
 * system works out each slot's difference into mSubInfos, rewrites the area labels from the newest
 * snapshot, then lowers the betting heads' gold and posts eFreshPlayer for them. The throwers in
 * the second half take chip counts from a head and let them go as flights on a looping tween,
 * while the own seat's thrower flies its chips at once. Table data is looked up anew on each call,
 * and a missing table or snapshot ends the step quietly.
 */
#include "client/redblack/RedBlackFightFreshCoins.h"

#include <string>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

RedBlackFightData* Table() { return RedBlackFightDataUtil::mData(); }

// Null as soon as the table, the view, its root or the path is missing, so the setters below skip
// a view that is already released.
engine::GameObject* ViewNode(const char* path) {
    RedBlackFightData* table = Table();
    UIBase* view = table ? table->mView.Get() : nullptr;
    engine::GameObject* root = view ? view->gameObject() : nullptr;
    return root ? root->Find(path) : nullptr;
}

void SetLabel(const char* path, int64_t gold) {
    engine::GameObject* node = ViewNode(path);
    if (auto* text = node ? node->GetComponent<engine::Text>() : nullptr)
        text->SetText(NumberShow::GetShowNumber(gold, true, false));
}

void SetScale(const char* path, float scale) {
    engine::GameObject* node = ViewNode(path);
    if (auto* rect = node ? engine::RectTransform::Of(node) : nullptr) rect->localScale = {scale, scale, scale};
}

glm::vec3 WorldOf(engine::GameObject* ob) {
    engine::RectTransform* rect = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rect ? rect->position() : glm::vec3(0.f);
}

// Counts chips, not gold: three chips of value 100 give 3.
int64_t Sum(const CustomPerPlayerRaiseInfo& info) {
    int64_t n = 0;
    for (int32_t c : info.goldList) n += c;
    return n;
}

}  // namespace

// An index outside 2 to 4, a negative one included, falls through to 55.
int32_t RBChipSound(int32_t chipIdx) {
    ENGINE_SLOT_STATIC(poke, RBChipSound, chipIdx);
    if (chipIdx == 2 || chipIdx == 3) return 56;
    if (chipIdx == 4) return 57;
    return 55;
}

// ---- the per-second differences ----

RedBlackFightFreshCoins::RedBlackFightFreshCoins() { ENGINE_SLOT_CTOR_AFTER(RedBlackFightFreshCoins); }

RedBlackFightFreshCoins::~RedBlackFightFreshCoins() {
    // UnRegistMsg clears the flag, so this runs only for a system destroyed while still
    // subscribed. eGameOver is not in mMs_ and is therefore removed by name.
    if (mSubscribed_ && MsgMgr::HasInstance()) {
        MsgMgr::Instance().UnRegist(eMsg::eGameOver, this);
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    }
}

void RedBlackFightFreshCoins::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightFreshCoins, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void RedBlackFightFreshCoins::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(RedBlackFightFreshCoins, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (!mSubscribed_) return;
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool RedBlackFightFreshCoins::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(RedBlackFightFreshCoins, HandleMsgSub, sender, ms, extra);
    if (ms != eMsg::eRBFreshGolds) return false;
    // Must run before FreshThrowGold, which reads the mSubInfos filled here.
    CalcSubInfo();
    SetGoldInfo();
    FreshThrowGold();
    return false;
}

const std::array<CustomPerPlayerRaiseInfo, kRBHeadCount>& RedBlackFightFreshCoins::SubInfos() const {
    ENGINE_SLOT(RedBlackFightFreshCoins, SubInfos);
    return mSubInfos;
}

int64_t RedBlackFightFreshCoins::CalcChipNum2Gold(const CustomPerPlayerRaiseInfo& info, const RBChipValues& chips) {
    ENGINE_SLOT_STATIC(RedBlackFightFreshCoins, CalcChipNum2Gold, info, chips);
    int64_t gold = 0;
    // Counters lie area by area, kRBChipCount to an area, so the remainder is the chip's index.
    // With five chips to an area, counter 7 would be chip 2 of area 1.
    for (int32_t k = 0; k < kRBCounterCount; ++k) gold += int64_t{info.goldList[k]} * chips[k % kRBChipCount];
    return gold;
}

void RedBlackFightFreshCoins::CalcSubInfo() {
    ENGINE_SLOT(RedBlackFightFreshCoins, CalcSubInfo);
    const RedBlackFightData* table = Table();
    if (!table || !table->mNowRaiseInfo) return;
    const auto& now = table->mNowRaiseInfo->richmanList;
    // With no earlier snapshot the full counts are the difference: 5 chips now and 3 before give
    // 2, but 5 with nothing before gives 5.
    const auto* pre = table->mPreRaiseInfo ? &table->mPreRaiseInfo->richmanList : nullptr;
    for (size_t s = 0; s < mSubInfos.size(); ++s) {
        CustomPerPlayerRaiseInfo& sub = mSubInfos[s];
        // Cleared before the size check, so a slot the snapshot lacks ends empty and does not keep
        // last second's counts.
        sub = CustomPerPlayerRaiseInfo();
        if (s >= now.size()) continue;
        sub.roleId = now[s].roleId;
        // The server's counts are taken as sent: a difference beyond 32 bits is clamped, never wrapped.
        for (int32_t k = 0; k < kRBCounterCount; ++k)
            sub.goldList[k] = RBSums::Clamp32(int64_t{now[s].goldList[k]} -
                                              (pre && s < pre->size() ? (*pre)[s].goldList[k] : 0));
    }
    // Slot 7 keeps everybody outside the seven heads. The own chips are taken
    // off once: they fly from seat 6 only, also when the player holds a top slot.
    CustomPerPlayerRaiseInfo& other = mSubInfos[RedBlackFightPlayer::otherIdx];
    other.roleId = RedBlackFightPlayer::otherPlayer;
    bool ownTaken = false;
    // Going down from 6 lets the own seat be the entry taken off and its copy in a top slot the
    // one skipped. If slot 7 rose by 10 and the own player, in slots 0 and 6, bet 3, the others
    // keep 7; subtracting both would leave 4.
    for (int32_t s = RedBlackFightPlayer::selfIdx; s >= 0; --s) {
        const CustomPerPlayerRaiseInfo& sub = mSubInfos[static_cast<size_t>(s)];
        if (!sub.roleId.empty() && sub.roleId == table->mSelfId) {
            if (ownTaken) continue;
            ownTaken = true;
        }
        for (int32_t k = 0; k < kRBCounterCount; ++k)
            other.goldList[k] = RBSums::Clamp32(int64_t{other.goldList[k]} - sub.goldList[k]);
    }
}

void RedBlackFightFreshCoins::SetGoldInfo() {
    ENGINE_SLOT(RedBlackFightFreshCoins, SetGoldInfo);
    RedBlackFightData* table = Table();
    if (!table || !table->mNowRaiseInfo) return;
    const auto& now = table->mNowRaiseInfo->richmanList;
    // All eight slots are needed; a shorter snapshot leaves the labels and mSelfTotalBetCoin as
    // they were.
    if (now.size() < static_cast<size_t>(kRBHeadCount)) return;
    // The snapshot's slot 7 still counts the whole table here; only its copy in mSubInfos has the
    // heads taken off.
    const CustomPerPlayerRaiseInfo& total = now[RedBlackFightPlayer::otherIdx];
    const CustomPerPlayerRaiseInfo& own = now[RedBlackFightPlayer::selfIdx];
    const char* totals[] = {"Number_tr/totalBlue/totalBlueCoin_txt", "Number_tr/totalRed/totalRedCoin_txt",
                            "Number_tr/totalSpecal/totalSpecalCoin_txt"};
    const char* owns[] = {"Number_tr/SelfBlue_tr/selfBlueCoin_txt", "Number_tr/SelfRed_tr/selfRedCoin_txt",
                          "Number_tr/SelfSpecal_tr/selfSpecalCoin_txt"};
    const char* marks[] = {"Number_tr/SelfBlue_tr", "Number_tr/SelfRed_tr", "Number_tr/SelfSpecal_tr"};
    int64_t ownTotal = 0;
    for (int32_t a = 0; a < kRBAreaCount; ++a) {
        int64_t t = 0, o = 0;
        for (int32_t i = 0; i < kRBChipCount; ++i) {
            t += int64_t{total.goldList[a * kRBChipCount + i]} * table->mChipNums[i];
            o += int64_t{own.goldList[a * kRBChipCount + i]} * table->mChipNums[i];
        }
        SetLabel(totals[a], t);
        SetLabel(owns[a], o);
        // The own label is a child of this mark, so scale 0 hides both while nothing is bet on the
        // area.
        SetScale(marks[a], o >= 1 ? 1.f : 0.f);
        ownTotal += o;
    }
    table->mSelfTotalBetCoin = RBSums::Clamp32(ownTotal);
}

void RedBlackFightFreshCoins::FreshThrowGold() {
    ENGINE_SLOT(RedBlackFightFreshCoins, FreshThrowGold);
    RedBlackFightData* table = Table();
    if (!table) return;
    RedBlackFightPlayer& players = table->mPlayers;
    bool ownPaid = false;
    for (int32_t s = 0; s < kRBHeadCount; ++s) {
        const CustomPerPlayerRaiseInfo& sub = mSubInfos[static_cast<size_t>(s)];
        // A slot with no net new chips keeps its gold and sends no refresh.
        if (Sum(sub) <= 0) continue;
        // Before the first show there are no records: nothing to lower or throw.
        std::shared_ptr<RBHeadData> record = players.GetHeadData(players.GetHeadId(s));
        if (!record) continue;
        record->mRaiseInfo = sub;
        bool pay = true;
        if (record->mID == table->mSelfId) {
            // Both slots of the own player resolve to one record, so only the first pays: 100 gold
            // and a bet of 20 leave 80, not 60. The refresh below is still sent for each slot.
            pay = !ownPaid;
            ownPaid = true;
        }
        if (pay)
            record->mGold = RBSums::Clamp32(int64_t{record->mGold} - CalcChipNum2Gold(sub, table->mChipNums));
        RBPlayerFreshData fresh;
        fresh.mFreshAll = false;
        fresh.mFreshId = sub.roleId;
        fresh.mFreshType = redBlackPlayer::eCoin | redBlackPlayer::eThrowGold;
        MsgMgr::Instance().SendMsg(0, eMsg::eFreshPlayer, fresh);
    }
}

// ---- the throwers ----

UIHeadThrowGold::~UIHeadThrowGold() {
    // The looping sequence calls back into this object, so it must end with it.
    if (_mContinueShake) _mContinueShake->Kill(false);
}

const std::array<int32_t, kRBCounterCount>& UIHeadThrowGold::Pending() const {
    ENGINE_SLOT(UIHeadThrowGold, Pending);
    return _mCount;
}

void UIHeadThrowGold::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadThrowGold, Fresh, info);
    IHeadThrowGold* head = UIHeadTool::GetData<IHeadThrowGold>(info);
    if (!head) return;
    if (CustomPerPlayerRaiseInfo* got = head->mGoldInfo()) {
        // Only positive counts are added, since slot 7's subtraction can go below zero: 2 pending
        // and 3 new make 5, while -1 leaves 2.
        for (int32_t k = 0; k < kRBCounterCount; ++k)
            _mCount[k] = RBSums::Clamp32(int64_t{_mCount[k]} + std::max(0, got->goldList[k]));
        // Emptied once taken over, otherwise the next Fresh would throw the same chips again.
        got->goldList.fill(0);
    }
    // The loop is started once; later calls only add to the counters it drains. Without a shake
    // root the chips stay pending and the next Fresh tries again.
    if (_mContinueShake) return;
    engine::GameObject* root = head->mShakeRoot();
    if (!root) return;
    engine::GameObject* holder = engine::World::Instance().CreateObject("continuShake", root);
    holder->SetActive(false);
    engine::Sequence tick = engine::Tweens::NewSequence();
    // The weak mAlive stops a tick that comes after the thrower is gone. The head stays the one
    // from the call that started the loop, so one thrower serves one head.
    tick.InsertCallback(kTick, [this, head, alive = std::weak_ptr<bool>(mAlive)] {
        if (!alive.expired()) SubCound(*head);
    });
    tick.SetLoops(-1);
    tick.SetLink(root);
    _mContinueShake = tick;
    SingleAnimation::Get(holder).ShowAni(engine::Tween(tick.id()), false);
}

// The caller must have checked that the counter is above zero. The quotient of the index is the
// area, the remainder the chip.
void UIHeadThrowGold::Fly(IHeadThrowGold& head, int32_t counter) {
    ENGINE_SLOT(UIHeadThrowGold, Fly, head, counter);
    --_mCount[counter];
    UIHeadTool::CreateGold(counter / kRBChipCount, counter % kRBChipCount, 1, WorldOf(head.mShakeRoot()));
}

// The lowest pending index goes first and empties before the next: counts 2, 0, 1 leave as 0, 0, 2
// over three ticks.
bool UIHeadThrowGold::SubCound(IHeadThrowGold& head) {
    ENGINE_SLOT(UIHeadThrowGold, SubCound, head);
    for (int32_t k = 0; k < kRBCounterCount; ++k) {
        if (_mCount[k] <= 0) continue;
        Fly(head, k);
        _mShake.Fresh(&head);
        return true;
    }
    return false;
}

// Counts 2, 0, 1 need two ticks here: counters 0 and 2 fly together, then 0 again. The head shakes
// once a tick, however many chips flew.
bool UIHeadOtherThrowGold::SubCound(IHeadThrowGold& head) {
    ENGINE_SLOT_OVERRIDE(UIHeadOtherThrowGold, UIHeadThrowGold, SubCound, head);
    bool flew = false;
    for (int32_t k = 0; k < kRBCounterCount; ++k) {
        if (_mCount[k] <= 0) continue;
        Fly(head, k);
        flew = true;
    }
    if (flew) _mShake.Fresh(&head);
    return flew;
}

void UIHeadSelfThrowGold::Fresh(IHeadInfo* info) {
    ENGINE_SLOT(UIHeadSelfThrowGold, Fresh, info);
    IHeadSelfThrowGold* head = UIHeadTool::GetData<IHeadSelfThrowGold>(info);
    // A chip number of zero means no bet touch is waiting, so other refreshes of this head throw
    // nothing.
    if (!head || head->mGoldNum() == 0) return;
    UIHeadTool::CreateGold(head->mGoldArea(), head->mGoldType(), head->mGoldNum(), WorldOf(head->mShakeRoot()));
    RedFightHelper::PlayOneShotAudio(RBChipSound(head->mGoldType()));
    _mShake.Fresh(head);
    // Marks the touch as used; the check at the top then stops a repeat flight.
    head->mGoldNum(0);
}

}  // namespace poke
