/*
 * Plays the timed pieces of a red/black round as tweens: the vs opening, the deal, the turning of
 * the two hands and the flashing of the frames; it also puts the faces on the cards. For each
 * animation, BeginAni stops what is still running, starts new tweens and returns their planned
 * length in seconds, while EndAni stops them early and sets the nodes to a fixed state. The tweens
 * reach their nodes through handles that are checked at each step, so a node may disappear in
 * mid-play. Each object keeps its running tweens in a member and kills them in its destructor.
 */
#include "client/redblack/RedBlackFightAnis.h"

#include <utility>

#include "client/cards/GinPokeData.h"
#include "client/cards/GinPokeUtil.h"
#include "client/core/CustomDebug.h"
#include "client/redblack/RedBlackFightData.h"
#include "client/redblack/red_black_view.h"
#include "client/table/TableSprites.h"
#include "engine/scene/Euler.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/template/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

// Looked up anew on each call: the result is null when the node is gone, and callers skip their
// step then.
engine::RectTransform* RectOf(const engine::Handle<engine::GameObject>& node) {
    engine::GameObject* ob = node.Get();
    return ob ? engine::RectTransform::Of(ob) : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& node, bool shown) {
    if (engine::GameObject* ob = node.Get()) ob->SetActive(shown);
}

// Taken out first: a kill may run callbacks that come back here.
void KillHeld(std::optional<engine::Sequence>& held) {
    if (!held) return;
    engine::Sequence running = *held;
    // Emptied before the kill, so a callback that comes back finds nothing held and returns at
    // once. The opening depends on this, as its own end callback reaches here through ClearData.
    held.reset();
    running.Kill(false);
}

template <class T>
void KillAll(std::vector<T>& held) {
    std::vector<T> running;
    // The swap empties the member before the first kill, so a callback that clears it or adds to
    // it cannot disturb the loop below, which walks the local list.
    running.swap(held);
    for (T& t : running) t.Kill(false);
}

// A tween of the node's anchored x; nothing once the node is gone.
engine::Tween MoveAnchoredX(const engine::Handle<engine::GameObject>& node, float x, float time) {
    auto get = [node] {
        const engine::RectTransform* r = RectOf(node);
        return r ? r->anchoredPosition.x : 0.f;
    };
    auto set = [node](float v) {
        if (engine::RectTransform* r = RectOf(node)) r->anchoredPosition.x = v;
    };
    return engine::Tweens::To(get, set, x, time).SetLink(node.Get());
}

engine::Tween ScaleTo(const engine::Handle<engine::GameObject>& node, glm::vec3 scale, float time) {
    auto get = [node] {
        const engine::RectTransform* r = RectOf(node);
        return r ? r->localScale : glm::vec3(0.f);
    };
    auto set = [node](glm::vec3 v) {
        if (engine::RectTransform* r = RectOf(node)) r->localScale = v;
    };
    return engine::Tweens::To(get, set, scale, time).SetLink(node.Get());
}

void SetScale(const engine::Handle<engine::GameObject>& node, glm::vec3 scale) {
    if (engine::RectTransform* r = RectOf(node)) r->localScale = scale;
}

void SetTurn(const engine::Handle<engine::GameObject>& node, float yDegrees) {
    // The whole rotation is replaced, so a tilt around x or z is lost.
    if (engine::RectTransform* r = RectOf(node)) r->localRotation = engine::QuatFromEuler({0.f, yDegrees, 0.f});
}

}  // namespace

// ---- the vs opening ----

RedBlackFightBeginAni::RedBlackFightBeginAni(engine::GameObject* gameBeginAniNode) : _node(gameBeginAniNode) {
    // A part that is not found leaves its handle empty, and the later steps for that part do
    // nothing.
    if (gameBeginAniNode) {
        _redPart = gameBeginAniNode->Find("redPart");
        _blackPart = gameBeginAniNode->Find("blackPart");
        _vsPart = gameBeginAniNode->Find("vsPart");
        // The effect is expected on the first child of vsPart; the count is tested first because
        // the child is fetched by index.
        if (engine::GameObject* vs = _vsPart.Get(); vs && vs->childCount() > 0)
            _vsEffect = vs->GetChild(0)->GetComponent<engine::SkeletonAnimation>();
    }
    // Without a part the opening still keeps its time; the rest of it plays.
    if (!_redPart || !_blackPart || !_vsPart || !_vsEffect)
        CustomDebug::LogError("failed to find all of the red/black vs opening's parts under " +
                              (gameBeginAniNode ? gameBeginAniNode->name() : std::string("no node")));
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightBeginAni, gameBeginAniNode);
}

RedBlackFightBeginAni::~RedBlackFightBeginAni() { KillHeld(_tween); }

float RedBlackFightBeginAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(RedBlackFightBeginAni, BeginAni, ob);
    // The starting places have to be set before the slides run, because each slide reads its start
    // from the node through its getter.
    InitDataBefore();
    KillHeld(_tween);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Insert takes an absolute time on the sequence, so both slides start together at 0 and arrive
    // at _firstTime; Append would play them one after the other.
    seq.Insert(0, MoveAnchoredX(_redPart, _redTargetX, _firstTime).SetEase(engine::Ease::InExpo));
    seq.Insert(0, MoveAnchoredX(_blackPart, _blueTargetX, _firstTime).SetEase(engine::Ease::InExpo));
    seq.InsertCallback(_vsBeginTime, [this] { VsEffectShow(); });
    const glm::vec3 bigger{1.1f, 1.1f, 1.f};
    for (const auto* part : {&_redPart, &_blackPart}) {
        seq.Insert(_firstTime, ScaleTo(*part, bigger, _secondTime));
        // The shrink starts once the slide, the growth and the hold are over, which is why three
        // times are added up. _endTime is a separate constant, so a change to any of these times
        // has to be checked against it.
        seq.Insert(_firstTime + _secondTime + _threeTime, ScaleTo(*part, glm::vec3(1.f), _fourTime));
    }
    // This callback and the vs one capture this, which is why the destructor must kill the
    // sequence. When it fires, ClearData kills the sequence from inside its own callback.
    seq.InsertCallback(_endTime, [this] { ClearData(); });
    seq.SetLink(_node.Get());
    _tween = seq;
    return _endTime;
}

float RedBlackFightBeginAni::GetAniTime() {
    ENGINE_SLOT(RedBlackFightBeginAni, GetAniTime);
    return _endTime;
}

void RedBlackFightBeginAni::EndAni() {
    ENGINE_SLOT(RedBlackFightBeginAni, EndAni);
    // An early end and the natural one share the same clean-up, so the opening leaves the same
    // state either way.
    ClearData();
}

void RedBlackFightBeginAni::InitDataBefore() {
    ENGINE_SLOT(RedBlackFightBeginAni, InitDataBefore);
    // An opening cut short may have left the parts at up to 1.1 times their size.
    SetScale(_redPart, glm::vec3(1.f));
    SetScale(_blackPart, glm::vec3(1.f));
    if (engine::RectTransform* r = RectOf(_blackPart)) {
        // Black starts on the left and red on the right, 750 units out. The slide changes only x,
        // so the heights set here, 40 and -17, are also the final ones.
        r->anchoredPosition = {-750.f, 40.f};
        r->localZ = 0.f;
    }
    if (engine::RectTransform* r = RectOf(_redPart)) {
        r->anchoredPosition = {750.f, -17.f};
        r->localZ = 0.f;
    }
    SetShown(_node, true);
    // The node itself is shown but the vs part stays hidden until VsEffectShow runs at
    // _vsBeginTime.
    SetShown(_vsPart, false);
}

void RedBlackFightBeginAni::VsEffectShow() {
    ENGINE_SLOT(RedBlackFightBeginAni, VsEffectShow);
    RedFightHelper::PlayOneShotAudio(kVsSound);
    // Shown before the clip is set, so the effect starts on an active node.
    SetShown(_vsPart, true);
    if (engine::SkeletonAnimation* effect = _vsEffect.Get()) {
        effect->SetAnimation(kVsClip);
        effect->Play(true);
    }
}

void RedBlackFightBeginAni::ClearData() {
    ENGINE_SLOT(RedBlackFightBeginAni, ClearData);
    // Killed first, so the pending vs callback cannot show the part again after it is hidden
    // below.
    KillHeld(_tween);
    SetShown(_node, false);
    SetShown(_vsPart, false);
    if (engine::SkeletonAnimation* effect = _vsEffect.Get()) {
        effect->SetAnimation("");
        effect->Reset();
    }
}

// ---- the deal ----

RedBlackFightDispatchCardsAni::RedBlackFightDispatchCardsAni(const red_black_view& view) {
    engine::RectTransform* cards[] = {view.Card0_tr, view.Card1_tr, view.Card2_tr,
                                      view.Card3_tr, view.Card4_tr, view.Card5_tr};
    engine::RectTransform* slots[] = {view.CardPos0_tr, view.CardPos1_tr, view.CardPos2_tr,
                                      view.CardPos3_tr, view.CardPos4_tr, view.CardPos5_tr};
    for (size_t i = 0; i < kDealOrder.size(); ++i) {
        // Position i is the deal turn and k the card on the table: if kDealOrder[1] were 3, the
        // second card dealt would be Card3, flying to the x of CardPos3. The times are indexed by
        // the turn, not by the card. Each k must be from 0 to 5 to stay inside the two arrays.
        const auto k = static_cast<size_t>(kDealOrder[i]);
        _cardsLst[i] = cards[k];
        _cardsPosLst[i] = slots[k] ? slots[k]->localPosition().x : 0.f;
    }
    // One height serves the six cards, taken from the first slot; the other slots give only their
    // x.
    _cardY = view.CardPos0_tr ? view.CardPos0_tr->localPosition().y : 0.f;
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightDispatchCardsAni, view);
}

// Stops just this object's own moves. Unlike ClearData, it leaves alone a newer deal that another
// object started on the same cards.
RedBlackFightDispatchCardsAni::~RedBlackFightDispatchCardsAni() { KillAll(_tweens); }

float RedBlackFightDispatchCardsAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(RedBlackFightDispatchCardsAni, BeginAni, ob);
    if (red_black_view* view = red_black_view::Current()) view->TransitAniBegin(true);
    // The cards are stacked at x 0 and shown; each then waits there until its delay has passed.
    InitDataBefore();
    ClearData();
    for (size_t i = 0; i < _cardsLst.size(); ++i) {
        engine::RectTransform* card = _cardsLst[i].Get();
        // A missing card is passed over without shifting the others, whose times are tied to their
        // index, and the returned length stays the same.
        if (!card) continue;
        engine::Handle<engine::RectTransform> held = _cardsLst[i];
        auto get = [held] {
            const engine::RectTransform* r = held.Get();
            return r ? r->localPosition().x : 0.f;
        };
        auto set = [held](float x) {
            engine::RectTransform* r = held.Get();
            if (!r) return;
            // The position is read again at each step and only x is changed, so height and depth
            // set elsewhere are kept.
            glm::vec3 at = r->localPosition();
            at.x = x;
            r->SetLocalPosition(at);
        };
        // Keyed on the card itself, so a second deal of the same cards stops the first's moves.
        engine::Tween move = engine::Tweens::To(get, set, _cardsPosLst[i], _moveTimeLst[i])
                                 .SetDelay(_delayTimeLst[i])
                                 .SetTarget(card)
                                 .SetLink(card->gameObject())
                                 .OnComplete([] { RedFightHelper::PlayOneShotAudio(kCardSound); });
        _tweens.push_back(move);
    }
    return GetAniTime();
}

float RedBlackFightDispatchCardsAni::GetAniTime() {
    ENGINE_SLOT(RedBlackFightDispatchCardsAni, GetAniTime);
    float sum = 0.f;
    // Delays are not counted, so the sum is the moment the last card lands only if each delay
    // equals the moves before it. With six moves of 0.2 s and delays of 0, 0.2 and so on up to
    // 1.0, the last card would land at 1.2 s, which is the sum. Change the two lists together.
    for (float t : _moveTimeLst) sum += t;
    return sum;
}

void RedBlackFightDispatchCardsAni::EndAni() {
    ENGINE_SLOT(RedBlackFightDispatchCardsAni, EndAni);
    // The moves have to stop first, or the next step of one would pull its card off the slot
    // again. A card that was hidden is placed but not shown.
    ClearData();
    for (size_t i = 0; i < _cardsLst.size(); ++i)
        if (engine::RectTransform* card = _cardsLst[i].Get()) card->SetLocalPosition({_cardsPosLst[i], _cardY, 0.f});
}

void RedBlackFightDispatchCardsAni::InitDataBefore() {
    ENGINE_SLOT(RedBlackFightDispatchCardsAni, InitDataBefore);
    for (const auto& held : _cardsLst) {
        engine::RectTransform* card = held.Get();
        if (!card) continue;
        card->SetLocalPosition({0.f, _cardY, 0.f});
        card->gameObject()->SetActive(true);
    }
}

void RedBlackFightDispatchCardsAni::ClearData() {
    ENGINE_SLOT(RedBlackFightDispatchCardsAni, ClearData);
    KillAll(_tweens);
    // The second kill goes by target and so also reaches moves that another deal object started on
    // these cards, which are not in this object's list.
    for (const auto& held : _cardsLst)
        if (engine::RectTransform* card = held.Get()) engine::Tweens::KillAll(card);
}

// ---- opening the hands ----

RedBlackFightOpenResultAni::RedBlackFightOpenResultAni(const RedBlackReslutData& blueHand,
                                                       const RedBlackReslutData& redHand)
    : mCardsLst0(blueHand), mCardsLst1(redHand) {
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightOpenResultAni, blueHand, redHand);
}

RedBlackFightOpenResultAni::~RedBlackFightOpenResultAni() { KillAll(_tweens); }

float RedBlackFightOpenResultAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(RedBlackFightOpenResultAni, BeginAni, ob);
    // Tweens of an earlier start would turn the same cards a second time, so they go before new
    // ones are made.
    ClearTween();
    const float tBlue = GetSingleAniTime(mCardsLst0);
    const float tRed = GetSingleAniTime(mCardsLst1);
    // Each card's sequence starts now, the red hand's after the blue one's time.
    SingleCardGroupAni(mCardsLst0, 0.f);
    SingleCardGroupAni(mCardsLst1, tBlue);
    return tBlue + tRed;
}

float RedBlackFightOpenResultAni::GetAniTime() {
    ENGINE_SLOT(RedBlackFightOpenResultAni, GetAniTime);
    return GetSingleAniTime(mCardsLst0) + GetSingleAniTime(mCardsLst1);
}

void RedBlackFightOpenResultAni::EndAni() {
    ENGINE_SLOT(RedBlackFightOpenResultAni, EndAni);
    ClearTween();
    ForceFreshResult();
}

float RedBlackFightOpenResultAni::GetSingleAniTime(const RedBlackReslutData& hand) const {
    ENGINE_SLOT(RedBlackFightOpenResultAni, GetSingleAniTime, hand);
    // One flip per card, plus the growing and shrinking of the last card, plus the time the result
    // stays on show. A hand of three takes three flips and two scalings besides the show time; an
    // empty hand still takes everything but the flips. The red hand's start depends on this value,
    // so a step added to SingleCardItemAni has to be added here too.
    return _showResultTime + static_cast<float>(hand.cardLst.size()) * _flipTime + 2.f * _scaleTime;
}

std::optional<std::string> RedBlackFightOpenResultAni::EffectPath(int32_t type) {
    ENGINE_SLOT_STATIC(RedBlackFightOpenResultAni, EffectPath, type);
    // Checked before the name is made: a server's number never picks a template of its own.
    if (type < RBCardsGroup::HighCard || type > RBCardsGroup::Set) return std::nullopt;
    return std::string(kEffectFolder) + "cardsGrpType" + std::to_string(type) + ".prefab";
}

void RedBlackFightOpenResultAni::SingleCardGroupAni(const RedBlackReslutData& hand, float lead) {
    ENGINE_SLOT(RedBlackFightOpenResultAni, SingleCardGroupAni, hand, lead);
    // An empty hand makes no sequence, and so has no last card to trigger the result effect.
    const size_t count = hand.cardLst.size();
    for (size_t i = 0; i < count; ++i)
        SingleCardItemAni(hand.cardLst[i], hand.resultCom, hand.result, static_cast<int32_t>(i), i + 1 == count,
                          lead);
}

void RedBlackFightOpenResultAni::SingleCardItemAni(const engine::Handle<engine::GameObject>& card,
                                                   const engine::Handle<engine::GameObject>& anchor, int32_t type,
                                                   int32_t index, bool isLast, float lead) {
    ENGINE_SLOT(RedBlackFightOpenResultAni, SingleCardItemAni, card, anchor, type, index, isLast, lead);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Each card waits for the flips before it: the third card, index 2, starts at lead plus two
    // flips, just as the second has finished. The cards of one hand thus turn one at a time
    // although their sequences all start together.
    seq.AppendInterval(lead + static_cast<float>(index) * _flipTime);
    // The last card grows before it turns, so its flip starts one _scaleTime later than its index
    // alone would give.
    if (isLast) seq.Append(ScaleTo(card, {_biggerFator, _biggerFator, 0.f}, _scaleTime));
    seq.AppendCallback([] { RedFightHelper::PlayOneShotAudio(kFlipSound); });
    // The turn runs from the rest angle down to 0; the card's current angle is not read, so it
    // jumps to the rest angle if it stood elsewhere.
    seq.Append(engine::Tweens::Value(_restTurn, 0.f, _flipTime, [card](float angle) { SetTurn(card, angle); }));
    if (isLast) {
        seq.Append(ScaleTo(card, {_orgFactor, _orgFactor, 0.f}, _scaleTime));
        // Type and anchor are captured by value and ResultEffect is static, so this step needs
        // nothing from the object or the hand.
        seq.AppendCallback([type, anchor] { ResultEffect(type, anchor); });
    }
    if (engine::GameObject* ob = card.Get()) seq.SetLink(ob);
    _tweens.push_back(seq);
}

void RedBlackFightOpenResultAni::ResultEffect(int32_t type, const engine::Handle<engine::GameObject>& anchor) {
    ENGINE_SLOT_STATIC(RedBlackFightOpenResultAni, ResultEffect, type, anchor);
    const std::optional<std::string> path = EffectPath(type);
    if (!path) {
        // Null is a hand without a type; anything else is the server's mistake.
        if (type != RBCardsGroup::Null)
            CustomDebug::LogWarning("the red/black hand type " + std::to_string(type) + " has no effect");
        return;
    }
    // With the anchor gone there is no effect to see, but the sound below still plays, as it does
    // when the template fails to load.
    if (engine::GameObject* parent = anchor.Get()) {
        // The template's own effect shows the type: nothing is called on it.
        if (engine::GameObject* effect = engine::Template::Instantiate(*path, parent)) {
            if (auto* rt = engine::RectTransform::Of(effect)) {
                // The instance's own placement is overwritten, so the effect sits at the anchor's
                // position, unturned, whatever the template was saved with.
                rt->localScale = {kEffectScale, kEffectScale, 0.f};
                rt->anchoredPosition = {0.f, 0.f};
                rt->localZ = 0.f;
                rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
            }
        } else {
            CustomDebug::LogError("failed to show the red/black hand type " + std::to_string(type) + ": " + *path +
                                  " did not load");
        }
    }
    // The type itself is the index, so the table needs an entry at every value up to Set. Types
    // outside the range have already returned above.
    RedFightHelper::PlayOneShotAudio(kTypeSounds[static_cast<size_t>(type)]);
}

void RedBlackFightOpenResultAni::ForceFreshResult() {
    ENGINE_SLOT(RedBlackFightOpenResultAni, ForceFreshResult);
    // The cards go back to the angle each flip starts from, not to the turned-up angle 0. Effects
    // already created under the anchors are left in place.
    for (const RedBlackReslutData* hand : {&mCardsLst0, &mCardsLst1})
        for (const auto& card : hand->cardLst) {
            SetScale(card, glm::vec3(1.f));
            SetTurn(card, _restTurn);
        }
}

void RedBlackFightOpenResultAni::ClearTween() {
    ENGINE_SLOT(RedBlackFightOpenResultAni, ClearTween);
    KillAll(_tweens);
}

// ---- the frames ----

RedBlackFightFrameLightAni::RedBlackFightFrameLightAni(const std::vector<engine::Handle<engine::GameObject>>& frames,
                                                       bool isRedWin)
    : _redWin(isRedWin) {
    // The opacity groups are looked up once, here. A frame that is gone or has no group is logged
    // and left out, and the others still flash.
    for (const auto& frame : frames) {
        engine::GameObject* ob = frame.Get();
        auto* group = ob ? ob->GetComponent<engine::CanvasGroup>() : nullptr;
        if (group)
            _tipFrames.emplace_back(group);
        else
            CustomDebug::LogError("failed to flash a red/black frame: " +
                                  (ob ? ob->name() + " has no opacity group" : std::string("it is gone")));
    }
    ENGINE_SLOT_CTOR_AFTER(RedBlackFightFrameLightAni, frames, isRedWin);
}

RedBlackFightFrameLightAni::~RedBlackFightFrameLightAni() { KillAll(_tweens); }

float RedBlackFightFrameLightAni::BeginAni(const std::any& ob) {
    ENGINE_SLOT(RedBlackFightFrameLightAni, BeginAni, ob);
    // A second start replaces the first: two fades on one frame would fight.
    KillAll(_tweens);
    for (const auto& held : _tipFrames) {
        engine::CanvasGroup* group = held.Get();
        if (!group) continue;
        auto get = [held] {
            const engine::CanvasGroup* g = held.Get();
            return g ? g->alpha : 0.f;
        };
        auto set = [held](float a) {
            if (engine::CanvasGroup* g = held.Get()) g->alpha = a;
        };
        // With Yoyo each loop is one way, so _loopNum counts fades rather than full flashes: four
        // loops are up, down, up, down. An even number ends at the alpha the frame started with,
        // an odd one at 1.
        _tweens.push_back(engine::Tweens::To(get, set, 1.f, _singleTime)
                              .SetLoops(_loopNum, engine::LoopType::Yoyo)
                              .SetLink(group->gameObject()));
    }
    // The sound and the returned length do not depend on the frames, so a list without usable
    // frames still keeps its time.
    RedFightHelper::PlayOneShotAudio(_redWin ? kRedWinSound : kBlueWinSound);
    return GetAniTime();
}

float RedBlackFightFrameLightAni::GetAniTime() {
    ENGINE_SLOT(RedBlackFightFrameLightAni, GetAniTime);
    return static_cast<float>(_loopNum) * _singleTime;
}

void RedBlackFightFrameLightAni::EndAni() {
    ENGINE_SLOT(RedBlackFightFrameLightAni, EndAni);
    // A kill stops a fade wherever it is, so the alpha has to be set to 0 afterwards, in this
    // order.
    ClearData();
    for (const auto& held : _tipFrames)
        if (engine::CanvasGroup* g = held.Get()) g->alpha = 0.f;
}

void RedBlackFightFrameLightAni::ClearData() {
    ENGINE_SLOT(RedBlackFightFrameLightAni, ClearData);
    KillAll(_tweens);
}

// ---- the card faces ----

bool RedBlackCardFaces::InDeck(int32_t value) {
    ENGINE_SLOT_STATIC(RedBlackCardFaces, InDeck, value);
    // The codec's card bits end at the deck copy; the table deals no jokers.
    constexpr int32_t kCardBits = GinPokeUtil::MASKRANK | GinPokeUtil::MASKSUIT | GinPokeUtil::MASKSTACK;
    // A negative value, such as the -1 for a missing card, is refused before the masks are
    // applied. A value with a bit outside the masks is refused too, as suit and rank alone would
    // not show that bit; the copy bits may take any value.
    if (value < 0 || (value & ~kCardBits) != 0) return false;
    const int32_t suit = GinPokeUtil::GetSuit(value);
    const int32_t rank = GinPokeUtil::GetRank(value);
    // Both ends count, so ranks 1 and 14 pass while 0 and 15 do not. The suit test relies on the
    // suits from Club to Heart being consecutive numbers.
    return suit >= GinPokeData::Club && suit <= GinPokeData::Heart && rank >= 1 && rank <= 14;
}

void RedBlackCardFaces::Set(const red_black_view& view, const std::vector<int32_t>& cards) {
    ENGINE_SLOT_STATIC(RedBlackCardFaces, Set, view, cards);
    const auto& images = view.GetCards();
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* face = images[i];
        if (!face) continue;
        // The list may be shorter than the row of images: with four values, the fifth and sixth
        // images get -1 and show their backs. Values beyond the images are ignored.
        const int32_t value = i < cards.size() ? cards[i] : -1;
        std::shared_ptr<engine::Sprite> sprite;
        // The value is checked before a GinPokeData is built from it, so only numbers of this deck
        // are decoded. A missing path or a failed load leaves the sprite null and takes the same
        // way out as a refused value.
        if (InDeck(value)) {
            const GinPokeData card(value, -1);
            if (auto path = GinPokeData::GetPokerPath(card.mSuit, card.mRank)) sprite = TableSprites::Load(*path);
        }
        if (!sprite) {
            // -1 is a card the settle did not carry; anything else has no face.
            if (value != -1)
                CustomDebug::LogError("failed to show the red/black card " + std::to_string(value) +
                                      ": it has no face, its back shows");
            // Turned up it would show nothing or another card: the back stands in.
            engine::GameObject* back = face->gameObject()->Find("back");
            auto* backImage = back ? back->GetComponent<engine::Image>() : nullptr;
            sprite = backImage ? backImage->sprite() : nullptr;
        }
        // Set for every image present, even with a null sprite when there is no back either, so no
        // face from an earlier round stays visible.
        face->SetSprite(sprite);
    }
}

}  // namespace poke
