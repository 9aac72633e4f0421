/*
 * Drives one seat head on the table: its picture, countdown ring and small markers. The
 * constructor resolves the child parts by path into handles, and a missing part leaves an empty
 * handle that the methods check before use. ShowTime starts a per-frame routine that fills and
 * colours the ring until DisableTime or the destructor stops it. Questions about the player, the
 * match and the tutorial go through one set of hooks shared by all heads, and a hook that is not
 * installed is skipped.
 */
#include "client/table/GameViewHeadInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/core/MsgMgr.h"
#include "client/table/EmojiShow.h"
#include "engine/routine/Routines.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

GameViewHeadInfo::Hooks& Installed() {
    static GameViewHeadInfo::Hooks hooks;
    return hooks;
}

template <class T>
engine::Handle<T> Part(engine::GameObject* head, const char* path) {
    engine::GameObject* ob = head != nullptr ? head->Find(path) : nullptr;
    return engine::Handle<T>(ob != nullptr ? ob->GetComponent<T>() : nullptr);
}

void SetShown(const engine::Handle<engine::RectTransform>& rt, bool show) {
    if (rt) rt->gameObject()->SetActive(show);
}

const engine::Color kGreen{55.f / 255, 205.f / 255, 20.f / 255, 0.7f};
const engine::Color kRed{174.f / 255, 15.f / 255, 15.f / 255, 0.7f};

}  // namespace

void GameViewHeadInfo::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(GameViewHeadInfo, SetHooks, hooks);
    Installed() = std::move(hooks);
}

GameViewHeadInfo::GameViewHeadInfo(engine::GameObject* head)
    : mHeadOb_(head),
      mHead_(Part<engine::Image>(head, "headImg")),
      mTime_(Part<engine::Image>(head, "timeImg")),
      mEmojiPos_(Part<engine::RectTransform>(head, "emoji")),
      mBar_(Part<engine::RectTransform>(head, "bar")),
      mDec_(Part<engine::RectTransform>(head, "dec")),
      mRobot_(Part<engine::RectTransform>(head, "robot")) {
    ENGINE_SLOT_CTOR(GameViewHeadInfo, head);
    // Zero scale makes the bar invisible without switching its object off, so whoever shows it has
    // to scale it up.
    if (mBar_) mBar_->localScale = glm::vec3(0.f);
}

// The countdown reads this record's members each frame and runs on the picture's object, which may
// outlive the record, so it has to be stopped here.
GameViewHeadInfo::~GameViewHeadInfo() { engine::Routines::Stop(mTimeCor_); }

engine::Image* GameViewHeadInfo::mHead() const {
    ENGINE_SLOT(GameViewHeadInfo, mHead);
    return mHead_.Get();
}
engine::Image* GameViewHeadInfo::mTime() const {
    ENGINE_SLOT(GameViewHeadInfo, mTime);
    return mTime_.Get();
}
engine::RectTransform* GameViewHeadInfo::mEmojiPos() const {
    ENGINE_SLOT(GameViewHeadInfo, mEmojiPos);
    return mEmojiPos_.Get();
}
engine::RectTransform* GameViewHeadInfo::mBar() const {
    ENGINE_SLOT(GameViewHeadInfo, mBar);
    return mBar_.Get();
}
engine::RectTransform* GameViewHeadInfo::mDec() const {
    ENGINE_SLOT(GameViewHeadInfo, mDec);
    return mDec_.Get();
}
engine::RectTransform* GameViewHeadInfo::mRobot() const {
    ENGINE_SLOT(GameViewHeadInfo, mRobot);
    return mRobot_.Get();
}

EmojiShow* GameViewHeadInfo::EmojiShowOf() const {
    ENGINE_SLOT(GameViewHeadInfo, EmojiShowOf);
    return mEmojiPos_ ? mEmojiPos_->gameObject()->GetComponent<EmojiShow>() : nullptr;
}

void GameViewHeadInfo::SetHead(const game::GamePlayer* infoPlayer) {
    ENGINE_SLOT(GameViewHeadInfo, SetHead, infoPlayer);
    // A seated player only changes the picture here; the player id and the robot marker keep their
    // values and are set through their own methods.
    if (infoPlayer != nullptr && infoPlayer->has_info()) {
        const auto& head = infoPlayer->info().headinfo();
        if (Installed().setHeadImage) Installed().setHeadImage(mHead_.Get(), head.icon(), head.avator());
        return;
    }
    mPlayerId_.reset();
    // Loaded once per run and shared by every head.
    static std::shared_ptr<engine::Sprite> noUser;
    // A load that gives nothing is tried again at the next empty seat.
    if (!noUser && Installed().loadSprite) noUser = Installed().loadSprite(kNoUserSprite);
    if (mHead_) mHead_->SetSprite(noUser);
    SetRobotState(false);
    if (auto* emoji = EmojiShowOf()) emoji->mId.clear();
}

void GameViewHeadInfo::InitChipAndCardPos(glm::vec3 chipPos, std::shared_ptr<Scene3dPosWarpItem> cardPos,
                                          std::function<bool()> myTurn) {
    ENGINE_SLOT(GameViewHeadInfo, InitChipAndCardPos, chipPos, cardPos, myTurn);
    mChipPos_ = chipPos;
    mCardPos_ = std::move(cardPos);
    mIsMyTurn_ = std::move(myTurn);
}

void GameViewHeadInfo::ShowTime(float time) {
    ENGINE_SLOT(GameViewHeadInfo, ShowTime, time);
    // Stopping the old countdown first keeps two routines from writing to the same ring. It also
    // means that in the tutorial the ring is left empty.
    DisableTime();
    if (Installed().isInTutorial && Installed().isInTutorial()) return;
    if (!mHead_) return;
    // On the picture's object, so the countdown stops when the head goes away.
    mTimeCor_ = engine::Routines::Start(*mHead_->gameObject(), TimeCountdown(time));
}

bool GameViewHeadInfo::IsCounting() const {
    ENGINE_SLOT(GameViewHeadInfo, IsCounting);
    return mTimeCor_ != 0 && engine::Routines::IsRunning(mTimeCor_);
}

// Counts down from `time` seconds and never ends by itself: after zero it keeps running with an
// empty ring, so IsCounting stays true until the routine is stopped. With 15 s the red limit is 3,
// and as whole seconds are compared the ring turns red once less than 4 s remain.
engine::Routine GameViewHeadInfo::TimeCountdown(float time) {
    ENGINE_SLOT_ROUTINE(GameViewHeadInfo, TimeCountdown, time);
    const float totalTime = time;
    const float redTime = time * 0.2f;
    bool timeWarn = false;
    while (true) {
        time -= static_cast<float>(engine::Time::deltaTime());
        const float t = std::max(0.f, std::trunc(time));
        // True while at least 5 and less than 6 seconds remain. The flag keeps the warning to one
        // per countdown, and it is set only once the turn is confirmed, so the question is asked
        // again each frame until then.
        if (t == 5.f && !timeWarn && mIsMyTurn_ && mIsMyTurn_()) {
            timeWarn = true;
            MsgMgr::Instance().SendMsg(0, eMsg::eTurnTimeWarn);
        }
        if (mTime_) {
            // The fill uses the exact time, so the ring shrinks smoothly; a total of zero gives an
            // empty ring instead of a division by zero.
            mTime_->SetFillAmount(totalTime > 0.f ? std::clamp(time / totalTime, 0.f, 1.f) : 0.f);
            mTime_->SetColor(t > redTime ? kGreen : kRed);
        }
        co_await engine::NextFrame();
    }
}

void GameViewHeadInfo::DisableTime() {
    ENGINE_SLOT(GameViewHeadInfo, DisableTime);
    if (mTimeCor_ != 0) engine::Routines::Stop(mTimeCor_);
    mTimeCor_ = 0;
    if (mTime_) mTime_->SetFillAmount(0.f);
}

void GameViewHeadInfo::SetRobotState(bool state) {
    ENGINE_SLOT(GameViewHeadInfo, SetRobotState, state);
    SetShown(mRobot_, state);
}

void GameViewHeadInfo::SetDecState(const common::PlayerInfo* info) {
    ENGINE_SLOT(GameViewHeadInfo, SetDecState, info);
    const auto& h = Installed();
    // Shown only to the private table's master and not on the master's own head. No info hides the
    // control, and the null test has to come first because the role id is read last.
    const bool show = info != nullptr && h.isPrivateMaster && h.isPrivateMaster() &&
                      !(h.isSelfId && h.isSelfId(info->roleid()));
    SetShown(mDec_, show);
}

void GameViewHeadInfo::CloseDecState() {
    ENGINE_SLOT(GameViewHeadInfo, CloseDecState);
    SetShown(mDec_, false);
}

double GameViewHeadInfo::GetTypeCoin(const common::PlayerInfo& info) const {
    ENGINE_SLOT(GameViewHeadInfo, GetTypeCoin, info);
    // 2500 becomes 2.5; dividing by a double keeps the fraction. Without the hook the gold is
    // returned.
    if (Installed().isGemTable && Installed().isGemTable()) return static_cast<double>(info.gem()) / 1000.0;
    return static_cast<double>(info.gold());
}

}  // namespace poke
