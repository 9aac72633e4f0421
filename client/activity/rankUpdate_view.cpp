/*
 * Plays the change between two season levels: the view picks one of three showings, by whether the
 * rank, the stars or just the score differs. OnShow copies the pending change from SeasonManager,
 * HandleData chooses the showing, and its Work sets the old state and builds a timed sequence
 * whose last step is ClosePage. StopWork ends the showing through EndWork, which kills the
 * sequence and clears the pending change. OnCreate has to run before a showing is made, because
 * the constructor copies the view's node pointers.
 */
#include "client/activity/rankUpdate_view.h"

#include <string>
#include <utility>

#include "client/core/CompositeFormat.h"
#include "client/core/CustomDebug.h"
#include "client/core/Localization.h"
#include "client/lobby/views/LobbyViewHost.h"
#include "client/lobby/views/seasonRankHead.h"
#include "client/ui/NumberShow.h"
#include "client/ui/PopUIAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Seconds, used when the rank changes: the badge fading back in and the old name fading out.
constexpr double kFadeTime = 0.2;
// The pause before the reward line and its fade after a rank change. The star showing times its
// reward line with its own members.
constexpr double kRewardWait = 0.2, kRewardFade = 0.5;

// Adds a group when the node has none, so a node without one can still be faded. Later calls find
// the same group, which lets Work hide a label first and fade it in further on.
engine::CanvasGroup* GroupOf(engine::GameObject* node) {
    if (!node) return nullptr;
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group ? group : node->AddComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* GroupOf(engine::Component* part) { return part ? GroupOf(part->gameObject()) : nullptr; }

void SetAlpha(engine::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

// The group's opacity from where it stands when the tween starts.
engine::Tween FadeTo(engine::CanvasGroup* group, float to, double seconds) {
    // Both callbacks hold a handle, since the group may be destroyed while the tween runs. With a
    // null group the tween changes nothing but still takes its time, so the steps after it keep
    // their place.
    engine::Handle<engine::CanvasGroup> g(group);
    engine::Tween t = engine::Tweens::To([g] { return g ? g.Get()->alpha : 0.f; },
                                         [g](float v) {
                                             if (auto* c = g.Get()) c->alpha = v;
                                         },
                                         to, seconds);
    if (group) t.SetLink(group->gameObject());
    return t;
}

// Scales all three axes alike; a scale of 0 hides a star while its node stays active.
void SetScale(engine::GameObject* node, float scale) {
    if (node) engine::RectTransform::Of(node)->localScale = glm::vec3(scale);
}

engine::Tween ScaleTo(engine::GameObject* node, float scale, double seconds) {
    // As in FadeTo, the handle lets the tween outlast the node. A null node gives a tween without
    // effect.
    engine::Handle<engine::RectTransform> r(node ? engine::RectTransform::Of(node) : nullptr);
    engine::Tween t = engine::Tweens::To([r] { return r ? r.Get()->localScale : glm::vec3(1.f); },
                                         [r](glm::vec3 v) {
                                             if (auto* rt = r.Get()) rt->localScale = v;
                                         },
                                         glm::vec3(scale), seconds);
    if (node) t.SetLink(node);
    return t;
}

// A score of 30 with a target of 40 writes "30/40" and sets the bar to 0.75. A target of 0 empties
// the bar instead of dividing by zero.
void WriteScore(engine::Text* label, engine::Slider* bar, int score, int target) {
    if (label) label->SetText(std::to_string(score) + "/" + std::to_string(target));
    if (bar) bar->SetValue(target != 0 ? static_cast<float>(score) / static_cast<float>(target) : 0.f);
}

// Names ending in L hold values of the last item, those ending in N values of the item the player
// has now.
struct Levels {
    eSeasonRank rankL, rankN;
    int starsL, starsN, scoreL, scoreN;
};

// The values are matched to the fields by position, so their order here has to follow the struct;
// two swapped ints would still compile. HandleData checks that the season table has both levels
// before it calls this.
Levels Read(const game::SeasonInfoUpdateData& data) {
    const SeasonManager& season = SeasonManager::Instance();
    return {season.GetRank(data.lastitem().index()),     season.GetRank(data.nowitem().index()),
            season.GetStarsNum(data.lastitem().index()), season.GetStarsNum(data.nowitem().index()),
            data.lastitem().inttergralscore(),           data.nowitem().inttergralscore()};
}

// The end is left out: Range(2, 4) gives 2 and 3. When from is not below to, the result is empty.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

}  // namespace

// ---- the showing's parts ----

RankUpdateBase::RankUpdateBase(rankUpdate_view* view, bool isUp) : _rankUpdateView(view), _isUp(isUp) {
    ENGINE_SLOT_CTOR(RankUpdateBase, view, isUp);
    if (!view) return;
    // A lookup's result is stored without a test, so index i keeps meaning show_i even if a star
    // is missing. The methods that scale the stars accept a null entry.
    if (engine::GameObject* stars = view->starsListNode_tr)
        for (int i = 0; i < 5; ++i) _starsLst.push_back(stars->Find("show_" + std::to_string(i)));
    _rankHeadAlp = GroupOf(view->seasonRankHead_tr);
    _rankImg = view->seasonRankHead_tr ? view->seasonRankHead_tr->GetComponent<engine::Image>() : nullptr;
    _rankDes = view->rankDesLabel_txt;
    _inteProgress = view->integralSlider_tr ? view->integralSlider_tr->GetComponent<engine::Slider>() : nullptr;
    _inteProgressImg = ViewParts::Find<engine::Image>(view->integralSlider_tr, "FillArea/Fill");
    _inteLabel = view->integralDetailDes_txt;
    _inteUpdateLabel = view->updateLabel_txt;
    _rewardsTipLabel = view->rewardsTips_txt;
}

// The base plays nothing; each showing overrides this with its own sequence.
void RankUpdateBase::Work(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT(RankUpdateBase, Work, data);
    (void)data;
}

// Clearing the pending info marks the change as dealt with; left in place, the next OnShow would
// play it again. The instance is tested because this also runs while the view is being released.
void RankUpdateBase::EndWork() {
    ENGINE_SLOT(RankUpdateBase, EndWork);
    if (SeasonManager::HasInstance()) SeasonManager::Instance().mRankUpdateInfo.reset();
}

// With no gold the label keeps its old text. The rank and star showings keep it transparent in
// that case, so the text is not seen.
void RankUpdateBase::SetRewardsCoins(int n) {
    ENGINE_SLOT(RankUpdateBase, SetRewardsCoins, n);
    if (n <= 0 || !_rewardsTipLabel) return;
    _rewardsTipLabel->SetText(
        CompositeFormat(Localization::GetStr("LOBBY_REWARD_4"), {NumberShow::GetShowNumber(n, true, false)}));
}

void RankUpdateBase::SetRankSprite(eSeasonRank rank) {
    ENGINE_SLOT(RankUpdateBase, SetRankSprite, rank);
    if (_rankImg) _rankImg->SetSprite(LobbyViewHosts::LoadSprite(seasonRankHead::BadgeSprite(rank)));
}

// With n = 3, show_0 to show_2 stand at full size and the other two at 0. Values outside 0 to 5
// simply show none or all.
void RankUpdateBase::SetStaticStars(int n) {
    ENGINE_SLOT(RankUpdateBase, SetStaticStars, n);
    for (size_t i = 0; i < _starsLst.size(); ++i) SetScale(_starsLst[i], static_cast<int>(i) < n ? 1.f : 0.f);
}

void RankUpdateBase::SetRankText(eSeasonRank rank, int stars) {
    ENGINE_SLOT(RankUpdateBase, SetRankText, rank, stars);
    (void)stars;  // the name only; the stars show themselves
    if (_rankDes) _rankDes->SetText(Localization::GetStr(seasonRankHead::RankNameKey(rank)));
}

// A gain gets its plus sign here, as in "+15", while a loss brings its own minus from to_string.
// The score passed in is the starting one, not the result.
void RankUpdateBase::ShowScores(int change, int score, int target) {
    ENGINE_SLOT(RankUpdateBase, ShowScores, change, score, target);
    if (_inteUpdateLabel) {
        if (_isUp) {
            _inteUpdateLabel->SetColor({0.f, 1.f, 0.f, 1.f});
            _inteUpdateLabel->SetText("+" + std::to_string(change));
        } else {
            _inteUpdateLabel->SetColor({1.f, 0.f, 0.f, 1.f});
            _inteUpdateLabel->SetText(std::to_string(change));
        }
    }
    WriteScore(_inteLabel, _inteProgress, score, target);
    // A showing stopped in the middle of its fade can leave the badge transparent, so it is made
    // opaque again here.
    SetAlpha(_rankHeadAlp, 1.f);
}

// Puts up the state before the change: old badge, stars, name and score, with the difference
// already written beside it. From 20 to 35 with a target of 40 it shows "20/40" and a change of
// 15. The target belongs to the old level.
void RankUpdateBase::InitDataBefore(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT(RankUpdateBase, InitDataBefore, data);
    const Levels l = Read(data);
    SetRewardsCoins(data.totalrewardsgold());
    SetRankSprite(l.rankL);
    SetStaticStars(l.starsL);
    SetRankText(l.rankL, l.starsL);
    ShowScores(l.scoreN - l.scoreL, l.scoreL, SeasonManager::Instance().GetNextRankIntegral(data.lastitem().index()));
}

// A gained star jumps to kStarFromScale and moves to endScale from there; a lost one shrinks from
// the size it has. These tweens run beside the main sequence, not in it, so its next step does not
// wait for them.
void RankUpdateBase::StarEffect(const std::vector<int>& stars, float endScale, double seconds) {
    ENGINE_SLOT(RankUpdateBase, StarEffect, stars, endScale, seconds);
    for (int i : stars) {
        // An index outside the list becomes null, which SetScale and the test below accept; the
        // sound still plays.
        engine::GameObject* star = i >= 0 && i < static_cast<int>(_starsLst.size()) ? _starsLst[size_t(i)] : nullptr;
        if (_isUp) {
            SetScale(star, kStarFromScale);
            UiSound::Play(kStarGainedSound);
        } else {
            UiSound::Play(kStarLostSound);
        }
        if (star) ScaleTo(star, endScale, seconds);
    }
}

// The sequences built in Work hold callbacks that capture this, so they have to be killed before
// the showing is destroyed. The empty Sequence then leaves nothing old for a later Kill to act on.
void RankUpdateBase::KillTween() {
    ENGINE_SLOT(RankUpdateBase, KillTween);
    _tween.Kill();
    _tween = engine::Sequence();
}

engine::Sequence RankUpdateBase::NewTween() {
    ENGINE_SLOT(RankUpdateBase, NewTween);
    // Killing the old sequence first means a showing never has two of them moving the same nodes.
    KillTween();
    _tween = engine::Tweens::NewSequence();
    if (rankUpdate_view* view = _rankUpdateView.Get()) _tween.SetLink(view->gameObject());
    return _tween;
}

void RankUpdateBase::AppendClose(engine::Sequence& seq, double wait) {
    ENGINE_SLOT(RankUpdateBase, AppendClose, seq, wait);
    // The callback captures the view's handle and not this: ClosePage can lead to StopWork, which
    // destroys this showing and its sequence.
    engine::Handle<rankUpdate_view> view = _rankUpdateView;
    seq.AppendInterval(wait).AppendCallback([view] {
        // The presence test keeps a view that is already hidden from being closed a second time.
        if (rankUpdate_view* v = view.Get(); v && UIBase::IsPresent(v)) v->ClosePage();
    });
}

// ---- ranks differ ----

RankUpdateAdvenceUpdate::RankUpdateAdvenceUpdate(rankUpdate_view* view, bool isUp) : RankUpdateBase(view, isUp) {
    ENGINE_SLOT_CTOR(RankUpdateAdvenceUpdate, view, isUp);
}

// Plays a change of rank: the badge fades out, is swapped while transparent and fades back, then
// the stars move and the name changes in the same hidden way. The first steps run strictly one
// after another, and the view closes at the end.
void RankUpdateAdvenceUpdate::Work(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT_OVERRIDE(RankUpdateAdvenceUpdate, poke::RankUpdateBase, Work, data);
    InitDataBefore(data);
    // Hidden at the start of each showing, so the reward line appears just when the step near the
    // end fades it in.
    SetAlpha(GroupOf(_rewardsTipLabel), 0.f);
    const Levels l = Read(data);
    const eSeasonRank rank = l.rankN;
    const int stars = l.starsN;
    // On a rise to a rank with 2 stars, the row starts empty and stars 0 and 1 grow. On a fall to
    // 3 stars, it starts full and stars 3 and 4 shrink away.
    const std::vector<int> changing = _isUp ? Range(0, stars) : Range(stars, 5);
    const float endScale = _isUp ? 1.f : 0.f;
    // The row as it stands right after the badge is swapped, before StarEffect brings it to the
    // new count.
    const int afterSwap = _isUp ? 0 : 5;
    const bool reward = _isUp && data.totalrewardsgold() > 0;
    engine::CanvasGroup* name = GroupOf(_rankDes);

    // The callbacks run after Work has returned, so they copy the locals they need. They also use
    // this, which holds because EndWork kills the sequence first.
    engine::Sequence seq = NewTween();
    seq.AppendInterval(_firstWaitTime)
        .Append(FadeTo(_rankHeadAlp, 0.f, _secondTime))
        .AppendCallback([this, rank, afterSwap] {
            SetRankSprite(rank);
            SetStaticStars(afterSwap);
        })
        .Append(FadeTo(_rankHeadAlp, 1.f, kFadeTime))
        .AppendCallback([this, changing, endScale] { StarEffect(changing, endScale, _firstTime); })
        .Append(FadeTo(name, 0.f, kFadeTime))
        .AppendCallback([this, rank, stars] { SetRankText(rank, stars); })
        .AppendInterval(_threeTime)
        .Append(FadeTo(name, 1.f, _fourTime));
    // Appended only for a rise that pays gold; otherwise the closing wait follows the name
    // directly.
    if (reward) seq.AppendInterval(kRewardWait).Append(FadeTo(GroupOf(_rewardsTipLabel), 1.f, kRewardFade));
    AppendClose(seq, _endTime);
}

void RankUpdateAdvenceUpdate::EndWork() {
    ENGINE_SLOT_OVERRIDE(RankUpdateAdvenceUpdate, poke::RankUpdateBase, EndWork);
    // Has to come first: StopWork destroys the showing as soon as EndWork returns, and the
    // callbacks still point at it.
    KillTween();
    RankUpdateBase::EndWork();
}

// ---- stars differ ----

RankUpdateStarUpdate::RankUpdateStarUpdate(rankUpdate_view* view, bool isUp) : RankUpdateBase(view, isUp) {
    ENGINE_SLOT_CTOR(RankUpdateStarUpdate, view, isUp);
}

// The rank is the same here, so badge and name stay still and just the stars that differ are
// animated.
void RankUpdateStarUpdate::Work(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT_OVERRIDE(RankUpdateStarUpdate, poke::RankUpdateBase, Work, data);
    InitDataBefore(data);
    SetAlpha(GroupOf(_rewardsTipLabel), 0.f);
    const Levels l = Read(data);
    // Going from 2 to 4 stars grows stars 2 and 3; going from 4 to 2 shrinks the same pair. The
    // lower count is the start in both directions.
    const std::vector<int> changing = _isUp ? Range(l.starsL, l.starsN) : Range(l.starsN, l.starsL);
    const float endScale = _isUp ? 1.f : 0.f;
    const bool reward = _isUp && data.totalrewardsgold() > 0;

    engine::Sequence seq = NewTween();
    seq.AppendInterval(_firstWaitTime).AppendCallback([this, changing, endScale] {
        StarEffect(changing, endScale, _secondTime);
    });
    // The pause before the reward line also gives the star tweens time, since the sequence does
    // not wait for them.
    if (reward) seq.AppendInterval(_threeTime).Append(FadeTo(GroupOf(_rewardsTipLabel), 1.f, _fourTime));
    AppendClose(seq, _endTime);
}

void RankUpdateStarUpdate::EndWork() {
    ENGINE_SLOT_OVERRIDE(RankUpdateStarUpdate, poke::RankUpdateBase, EndWork);
    KillTween();
    RankUpdateBase::EndWork();
}

// ---- the same level ----

RankUpdateNormalUpdate::RankUpdateNormalUpdate(rankUpdate_view* view, bool isUp) : RankUpdateBase(view, isUp) {
    ENGINE_SLOT_CTOR(RankUpdateNormalUpdate, view, isUp);
}

// Takes values the caller has already read and, unlike the base's version, leaves the reward text
// alone.
void RankUpdateNormalUpdate::InitDataBefore(eSeasonRank rank, int stars, int change, int score, int target) {
    ENGINE_SLOT(RankUpdateNormalUpdate, InitDataBefore, rank, stars, change, score, target);
    SetRankSprite(rank);
    SetStaticStars(stars);
    SetRankText(rank, stars);
    ShowScores(change, score, target);
}

void RankUpdateNormalUpdate::Work(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT_OVERRIDE(RankUpdateNormalUpdate, poke::RankUpdateBase, Work, data);
    const SeasonManager& season = SeasonManager::Instance();
    // Rank and stars are equal on both sides in this showing, so the last item's level serves for
    // the badge, the stars and the target.
    _curId = data.lastitem().index();
    const int from = data.lastitem().inttergralscore();
    const int to = data.nowitem().inttergralscore();
    const int target = season.GetNextRankIntegral(_curId);
    InitDataBefore(season.GetRank(_curId), season.GetStarsNum(_curId), to - from, from, target);
    KillTween();

    engine::Text* label = _inteLabel;
    engine::Slider* bar = _inteProgress;
    engine::Handle<engine::Text> labelRef(label);
    engine::Handle<engine::Slider> barRef(bar);
    // Writes label and bar together at each step. From 20 to 35 with a target of 40 the label runs
    // from "20/40" to "35/40" and the bar from 0.5 to 0.875. It holds handles to both widgets, so
    // it needs neither the view nor this.
    engine::Tween count = engine::Tweens::Value(from, to, _secondTime, [labelRef, barRef, target](int v) {
        WriteScore(labelRef.Get(), barRef.Get(), v, target);
    });
    engine::Sequence seq = NewTween();
    // The change label fades away first and the count starts after it, so the difference is read
    // before it is added to the score.
    seq.AppendInterval(_firstWaitTime).Append(FadeTo(GroupOf(_inteUpdateLabel), 0.f, _firstTime)).Append(count);
    AppendClose(seq, _endTime);
}

void RankUpdateNormalUpdate::EndWork() {
    ENGINE_SLOT_OVERRIDE(RankUpdateNormalUpdate, poke::RankUpdateBase, EndWork);
    KillTween();
    RankUpdateBase::EndWork();
}

// ---- the pop-up ----

bool rankUpdate_view::IsOpenRankUpdateView() {
    ENGINE_SLOT_STATIC(rankUpdate_view, IsOpenRankUpdateView);
    return SeasonManager::HasInstance() && SeasonManager::Instance().RankChangePending();
}

void rankUpdate_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    // Found once and kept for the view's life; each showing copies the ones it needs. The badge's
    // name and stars are looked up below its own node.
    maskUI_tr = Node(root, "maskUI_tr");
    ViewNode_tr = Node(root, "ViewNode_tr");
    seasonRankHead_tr = Node(root, "ViewNode_tr/seasonRankHead");
    rankDesLabel_txt = Find<engine::Text>(root, "ViewNode_tr/seasonRankHead/rankDesLabel_txt");
    starsListNode_tr = Node(root, "ViewNode_tr/seasonRankHead/starsListNode_tr");
    integralSlider_tr = Node(root, "ViewNode_tr/integralDetail/integralSlider_tr");
    integralDetailDes_txt = Find<engine::Text>(root, "ViewNode_tr/integralDetail/integralDetailDes_txt");
    updateLabel_txt = Find<engine::Text>(root, "ViewNode_tr/integralDetail/integralDetailDes_txt/updateLabel_txt");
    rewardsTips_txt = Find<engine::Text>(root, "ViewNode_tr/rewardsTips_txt");
}

// Compares from coarse to fine: rank, then stars, then score. A star count means something just
// within one rank, so a rise from 4 stars to 1 star of a higher rank is still a rise. Returns null
// if either level is unknown.
std::unique_ptr<RankUpdateBase> rankUpdate_view::HandleData(const game::SeasonInfoUpdateData& data) {
    ENGINE_SLOT(rankUpdate_view, HandleData, data);
    const SeasonManager& season = SeasonManager::Instance();
    // Both levels are checked before Read asks for their rank and stars.
    for (int id : {data.lastitem().index(), data.nowitem().index()})
        if (!season.HasLevel(id)) {
            CustomDebug::LogError("rankUpdate_view closed: the season table has no level " + std::to_string(id));
            return nullptr;
        }
    const Levels l = Read(data);
    if (l.rankL != l.rankN) return std::make_unique<RankUpdateAdvenceUpdate>(this, l.rankN > l.rankL);
    // With rank and stars equal, the score alone decides the direction: 10 to 25 is a gain.
    if (l.starsL == l.starsN) return std::make_unique<RankUpdateNormalUpdate>(this, l.scoreN > l.scoreL);
    return std::make_unique<RankUpdateStarUpdate>(this, l.starsN > l.starsL);
}

void rankUpdate_view::OnShow(const ViewArgs& objs) {
    ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, OnShow, objs);
    UIBase::OnShow(objs);
    mClosing = false;
    mCloseAtOnce = false;
    StopWork();
    SeasonManager& season = SeasonManager::Instance();
    if (!season.mRankUpdateInfo) {
        CustomDebug::LogError("the rankUpdateInfo is not set");
        mCloseAtOnce = true;
    } else {
        // A copy, because EndWork resets the stored info; a reference into it would not survive
        // that.
        const game::SeasonInfoUpdateData data = *season.mRankUpdateInfo;
        _curUpdateItem = HandleData(data);
        if (_curUpdateItem) {
            _curUpdateItem->Work(data);
        } else {
            // A change it cannot show would come back after every round.
            season.mRankUpdateInfo.reset();
            mCloseAtOnce = true;
        }
    }
    // It closes on its first frame, not inside its own opening.
    if (mCloseAtOnce) return;
    // Reached just when a showing has started. A failed animation is logged and the view stays
    // open, as the sequence closes it anyway.
    auto opened = PopUIAnimation::Instance().OpenAnimation(gameObject(), nullptr);
    if (!opened) CustomDebug::LogError(opened.error().message);
}

// Does work just for a view that had nothing to show. It closes without an animation, and mClosing
// keeps ClosePage from starting another close.
void rankUpdate_view::Update() {
    ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, Update);
    if (!mCloseAtOnce) return;
    mCloseAtOnce = false;
    mClosing = true;
    UIManager::Instance().CloseView(kName, this);
}

void rankUpdate_view::ClosePage() {
    ENGINE_SLOT(rankUpdate_view, ClosePage);
    // The first call wins, so a second one during the closing animation does not start it again.
    if (mClosing) return;
    mClosing = true;
    engine::Handle<rankUpdate_view> self(this);
    PopUIAnimation::Instance().CloseAnimatedOrNow(gameObject(), [self] {
        rankUpdate_view* view = self.Get();
        if (!view) return;
        // Stopped when the animation is done and not before, so the final picture stays up while
        // the view closes. A view already gone has nothing left to stop.
        view->StopWork();
        UIManager::Instance().CloseView(kName, view);
    });
}

void rankUpdate_view::StopWork() {
    ENGINE_SLOT(rankUpdate_view, StopWork);
    // Moved out of the member first, so a call that comes back here during EndWork finds nothing
    // to stop. The showing is destroyed when this function returns, after its sequence has been
    // killed.
    std::unique_ptr<RankUpdateBase> item = std::move(_curUpdateItem);
    if (item) item->EndWork();
}

void rankUpdate_view::OnHide() {
    ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, OnHide);
    // Covers a view hidden before its sequence ended. After ClosePage the showing is already gone
    // and this does nothing.
    StopWork();
    UIBase::OnHide();
}

void rankUpdate_view::OnRelease() {
    ENGINE_SLOT_OVERRIDE(rankUpdate_view, poke::UIBase, OnRelease);
    // Stops the showing before the base releases the view, for the case that no hide came first.
    StopWork();
    UIBase::OnRelease();
}

}  // namespace poke
