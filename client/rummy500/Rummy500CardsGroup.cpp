// A table meld slot: its cards laid out in its frame, the new cards' blink,
// the tip and the tap that chooses it as the selection's target.
#include "client/rummy500/Rummy500CardsGroup.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "client/cards/RummySeleData.h"
#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/table/TableMotion.h"
#include "client/table/TableSprites.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"

namespace poke {

namespace {

constexpr float kFlyTime = 1.5f;
constexpr float kBlinkStep = 0.25f;
// Used until the cardWidth hook supplies the width of the hand's cards.
constexpr float kDefaultCardWidth = 105.f;

engine::Image* ImageOf(engine::GameObject* ob) { return ob ? ob->GetComponent<engine::Image>() : nullptr; }

// Scales first, then rotates, then moves, so the parent's world matrix times this gives the node's
// own world matrix.
glm::mat4 LocalTrs(const engine::RectTransform& t) {
    return glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation) *
           glm::scale(glm::mat4(1.f), t.localScale);
}

// The card's picture, whose tint marks new cards.
engine::Image* CardFace(engine::GameObject* card) {
    engine::GameObject* face = card ? card->Find("Card") : nullptr;
    return ImageOf(face);
}

// Null while there is no table or no meld data; the table data owns the object, so fetch it anew
// for each use.
TableGroupData* Groups() {
    Rummy500Data* data = Rummy500DataUtil::mData();
    return data && data->mTableGroupData ? data->mTableGroupData.get() : nullptr;
}

}  // namespace

// One set of hooks serves the slots together. Without one, FreshGroup spaces the cards itself or
// places them at once, and OnClick reads RummySeleData.
void Rummy500CardsGroup::SetHooks(Hooks hooks) {
    ENGINE_SLOT_STATIC(Rummy500CardsGroup, SetHooks, hooks);
    sHooks = std::move(hooks);
}

// Attaches the component on first request. InitData runs only then, so the nodes are looked up and
// the message is subscribed to once per object.
Rummy500CardsGroup* Rummy500CardsGroup::Get(engine::GameObject* object) {
    ENGINE_SLOT_STATIC(Rummy500CardsGroup, Get, object);
    if (!object) return nullptr;
    if (auto* own = object->GetComponent<Rummy500CardsGroup>()) return own;
    auto* group = object->AddComponent<Rummy500CardsGroup>();
    group->InitData();
    return group;
}

// The instance check covers shutdown, when the message manager may already be gone.
Rummy500CardsGroup::~Rummy500CardsGroup() {
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRebuildDelay, this);
}

// Collects the nodes and subscribes; the two matrices are left to InitMetrix.
void Rummy500CardsGroup::InitData() {
    ENGINE_SLOT(Rummy500CardsGroup, InitData);
    engine::GameObject* ob = gameObject();
    if (!ob) return;
    mMeldIMG = ImageOf(ob);
    mHighFrame = ImageOf(ob->Find("highFrame"));
    mFinger = ImageOf(ob->Find("hand"));
    Rummy500Data* data = Rummy500DataUtil::mData();
    rummy500_view* view = data ? data->mView : nullptr;
    // The cards do not hang under the slot itself but under a node of the same name in
    // tableGroupNode_tr, so the two names must match. Without that root, OnArrive returns early
    // and landed cards stay under the fly node.
    engine::GameObject* root =
        view && view->tableGroupNode_tr ? view->tableGroupNode_tr->gameObject()->Find(ob->name()) : nullptr;
    _groupRoot = root ? engine::RectTransform::Of(root) : nullptr;
    if (!root) CustomDebug::LogError("failed to find the card root of " + ob->name() + ": no such node");
    engine::GameObject* parent = ob->parent();
    // The grandparent's vertical scale enters the card size in FreshGroup.
    _AreaRoot = parent && parent->parent() ? engine::RectTransform::Of(parent->parent()) : nullptr;
    // A handle instead of a plain pointer, since the listener may be called after this component
    // is gone.
    engine::Handle<Rummy500CardsGroup> self(this);
    EventListener::get(ob)->onClick = [self](engine::PointerEventData&, engine::GameObject*) {
        if (self) self->OnClick();
    };
    _norFinger = TableSprites::Load(kNorFinger);
    _highFinger = TableSprites::Load(kHighFinger);
    MsgMgr::Instance().Regist(eMsg::eRebuildDelay, this);
    mSubscribed_ = true;
}

// Works out the slot's world matrix at both meld scales. The one in use now is read from the node;
// the other is derived by putting the ratio of the two rates between parent and local transform,
// which scales the slot's position and size about the parent's origin. The parent must already
// stand at the scale that the slot count implies.
void Rummy500CardsGroup::InitMetrix() {
    ENGINE_SLOT(Rummy500CardsGroup, InitMetrix);
    auto* self = engine::RectTransform::Of(gameObject());
    if (!self) return;
    engine::GameObject* parentOb = gameObject()->parent();
    auto* parent = parentOb ? engine::RectTransform::Of(parentOb) : nullptr;
    const glm::mat4 P = parent ? parent->localToWorldMatrix() : glm::mat4(1.f);
    const glm::mat4 T = LocalTrs(*self);
    Rummy500Data* data = Rummy500DataUtil::mData();
    TableGroupData* groups = Groups();
    // Slots count from 0, so a highest number of 8 means 9 slots; with a limit of 9 that already
    // takes the out-of-range branch. Without table data the count is 0 and the normal branch
    // applies.
    const int32_t shown = groups ? groups->mMaxIds + 1 : 0;
    const int32_t outRange = data ? data->mOutRangeNum : 9;
    if (shown < outRange) {
        _normalMatrix = self->localToWorldMatrix();
        _outRangeMatrix = P * glm::scale(glm::mat4(1.f), glm::vec3(_outRate / _normalRate)) * T;
    } else {
        _outRangeMatrix = self->localToWorldMatrix();
        _normalMatrix = P * glm::scale(glm::mat4(1.f), glm::vec3(_normalRate / _outRate)) * T;
    }
}

// Null clears the slot. Otherwise the list replaces the meld, and each card is sent to its place
// from wherever it now is; OnArrive finishes the work.
void Rummy500CardsGroup::FreshGroup(const std::vector<int32_t>* cards, glm::vec3 meldScale) {
    ENGINE_SLOT(Rummy500CardsGroup, FreshGroup, cards, meldScale);
    if (!cards) {
        // Dispose kills the tip's tween but leaves the frame, the finger and _isTip alone, so the
        // tip is switched off first.
        HighTipWork(false);
        Dispose();
        return;
    }
    _refCards.clear();
    mEmpty_ = false;
    // Must be compared before mCards is overwritten: 3, 4, 5 becoming 3, 4, 5, 6 yields just 6 for
    // the blink. A rebuild with the same cards yields nothing and so does not blink.
    std::vector<int32_t> added;
    for (int32_t v : *cards)
        if (std::find(mCards.begin(), mCards.end(), v) == mCards.end()) added.push_back(v);
    mCurMeldScale = meldScale;
    mCards = *cards;
    if (mMeldIMG) mMeldIMG->SetColor(engine::Color::White());

    const engine::Rect frame = mMeldIMG ? mMeldIMG->rectTransform()->rect() : engine::Rect{};
    mFrameWidth_ = frame.width;
    const float handWidth = sHooks.cardWidth ? sHooks.cardWidth() : kDefaultCardWidth;
    mCardWidth_ = handWidth * _groupCardScale.x * 1.286f;
    if (_groupRoot && _groupRoot->gameObject()->parent())
        _groupRoot->gameObject()->SetSiblingIndex(
            static_cast<int>(_groupRoot->gameObject()->parent()->childCount()) - 1);
    // An exact comparison: pass _outRate itself, not a value computed close to it, or the normal
    // matrix is taken.
    const glm::mat4& matrix = meldScale.x == _outRate ? _outRangeMatrix : _normalMatrix;
    Rummy500Data* data = Rummy500DataUtil::mData();
    engine::RectTransform* fly = data && data->mView ? data->mView->flyNode_tr : nullptr;
    auto* self = engine::RectTransform::Of(gameObject());
    const glm::quat rotation = self ? self->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
    const float areaScale = _AreaRoot ? _AreaRoot->localScale.y : 1.f;
    // The card flies outside the slot's own hierarchy, so the area and meld scales are multiplied
    // in here. Only the y parts count, giving one uniform factor.
    const float scale = _groupCardScale.y * mCurMeldScale.y * areaScale;
    const auto count = static_cast<int32_t>(mCards.size());
    for (int32_t i = 0; i < count; ++i) {
        engine::GameObject* card = TableCardSingleGet::Instance().GetSingleCard(mCards[static_cast<size_t>(i)], nullptr);
        if (!card) {
            CustomDebug::LogError("failed to show card " + std::to_string(mCards[static_cast<size_t>(i)]) +
                                  " in " + gameObject()->name() + ": no card object");
            continue;
        }
        // Keeps the world position, so the card starts its flight from where it is seen now.
        if (fly) TableMotion::SetParentKeepWorld(card, fly->gameObject());
        // The key is the card's place in the meld; OnArrive later uses it as sibling index and
        // TintCards as index into mCards.
        _refCards[i] = engine::ObjectRef(card);
        float x = 0.f;
        if (sHooks.interval) {
            // The spacing counts from the plate's left edge, not from its pivot.
            x = frame.x + sHooks.interval(i, count, mFrameWidth_, mCardWidth_);
        } else {
            // Cards overlap by half, or more if the frame is narrow. With card width 100 and frame
            // width 300, 5 cards get a step of 50 and 9 cards min(50, 200 / 8) = 25. A single card
            // takes step 0, which avoids dividing by zero and centres it.
            const float step = count > 1 ? std::min(mCardWidth_ * 0.5f, (mFrameWidth_ - mCardWidth_) / (count - 1)) : 0.f;
            x = frame.center().x + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * step;
        }
        // The stored matrix already includes the wanted meld scale, so the target does not depend
        // on the slot's scale at this moment.
        const glm::vec3 target = glm::vec3(matrix * glm::vec4(x, 0.f, 0.f, 1.f));
        engine::Handle<Rummy500CardsGroup> me(this);
        // May run long after this method has returned, so it owns a copy of `added` and checks the
        // handle.
        auto arrived = [me, i, added] {
            if (me) me->OnArrive(i, added);
        };
        if (sHooks.move) {
            sHooks.move(card, target, glm::vec3(scale), rotation, kFlyTime, std::move(arrived));
        } else if (auto* rt = engine::RectTransform::Of(card)) {
            // Without a move hook each card lands inside the loop. OnArrive still waits for the
            // last one, because mCards already has its full size.
            rt->SetPosition(target);
            rt->localScale = glm::vec3(scale);
            rt->SetRotation(rotation);
            arrived();
        }
    }
}

// Called once per card; the call that finds the whole meld under the root does the ordering and
// the blink. A landing after Dispose finds no entry and is ignored.
void Rummy500CardsGroup::OnArrive(int32_t index, std::vector<int32_t> added) {
    ENGINE_SLOT(Rummy500CardsGroup, OnArrive, index, added);
    auto it = _refCards.find(index);
    if (it == _refCards.end() || !it->second || !_groupRoot) return;
    engine::GameObject* root = _groupRoot->gameObject();
    TableMotion::SetParentKeepWorld(it->second.Get(), root);
    // The root also holds the tip's frame and finger: count the cards only.
    size_t here = 0;
    for (const auto& [i, card] : _refCards) here += card && card->parent() == root;
    if (here < mCards.size()) return;
    // All here: order them as the meld reads and blink what it gained.
    for (const auto& [i, card] : _refCards)
        if (card) card->SetSiblingIndex(i);
    if (added.empty()) return;
    // Stops an earlier blink so that two sequences do not tint the same cards against each other.
    if (_colorTween) _colorTween->Kill();
    engine::Handle<Rummy500CardsGroup> me(this);
    engine::Sequence seq = engine::Tweens::NewSequence();
    // Steps 0 and 2 set the tip colour, 1 and 3 the initial one, 0.25 seconds apart: two blinks
    // that end on the initial colour.
    for (int step = 0; step < 4; ++step) {
        const bool green = step % 2 == 0;
        seq.AppendCallback([me, added, green] {
            if (me) me->TintCards(added, green ? me->_tipCardColor : me->_initCardColor);
        });
        seq.AppendInterval(kBlinkStep);
    }
    seq.SetLink(gameObject());
    _colorTween = seq;
}

// Picks cards by value, so each copy of a listed value is tinted. The index check keeps keys
// beyond the current meld from reading past mCards.
void Rummy500CardsGroup::TintCards(const std::vector<int32_t>& cards, engine::Color color) {
    ENGINE_SLOT(Rummy500CardsGroup, TintCards, cards, color);
    for (const auto& [i, card] : _refCards) {
        if (!card || i < 0 || i >= static_cast<int32_t>(mCards.size())) continue;
        if (std::find(cards.begin(), cards.end(), mCards[static_cast<size_t>(i)]) == cards.end()) continue;
        if (engine::Image* face = CardFace(card.Get())) face->SetColor(color);
    }
}

void Rummy500CardsGroup::UpdateRangeScale(glm::vec3 meldScale) {
    ENGINE_SLOT(Rummy500CardsGroup, UpdateRangeScale, meldScale);
    // An unchanged scale stops here, so the cards are not flown to their places again.
    if (meldScale == mCurMeldScale) return;
    const std::vector<int32_t> copy = mCards;
    FreshGroup(&copy, meldScale);
}

// Only a slot above the highest one in use stands for a new meld. With 17 as the highest and the
// table full, slot 18 is refused while slot 5 still takes cards.
bool Rummy500CardsGroup::NewMeldRefused() const {
    ENGINE_SLOT(Rummy500CardsGroup, NewMeldRefused);
    TableGroupData* groups = Groups();
    return groups && SlotNumber() > groups->mMaxIds && groups->IsFull();
}

// The tip loops until something switches it off; it does not end after `time`.
void Rummy500CardsGroup::StartHighLight(float time) {
    ENGINE_SLOT(Rummy500CardsGroup, StartHighLight, time);
    (void)time;
    // With slots 0 to 17 taken there is no slot for a new meld to go to.
    if (NewMeldRefused()) {
        CustomDebug::LogWarning("no tip on " + gameObject()->name() + ": the table holds 18 melds");
        HighTipWork(false);
        return;
    }
    HighTipWork(true);
}

void Rummy500CardsGroup::StopHighLight() {
    ENGINE_SLOT(Rummy500CardsGroup, StopHighLight);
    HighTipWork(false);
}

// Both cases first return to the off state, so switching on twice restarts the tip instead of
// stacking tweens.
void Rummy500CardsGroup::HighTipWork(bool on) {
    ENGINE_SLOT(Rummy500CardsGroup, HighTipWork, on);
    if (_tipTween) {
        _tipTween->Kill();
        _tipTween.reset();
    }
    // Hidden by zero alpha; the objects stay active.
    const engine::Color clear{1.f, 1.f, 1.f, 0.f};
    if (mHighFrame) {
        mHighFrame->SetColor(clear);
        mHighFrame->rectTransform()->localScale = glm::vec3(1.f);
    }
    if (mFinger) {
        // While the tip is on, the finger hangs under the card root, so it is brought back to the
        // slot here.
        TableMotion::SetParentKeepWorld(mFinger->gameObject(), gameObject());
        mFinger->SetColor(clear);
        if (_norFinger) mFinger->SetSprite(_norFinger);
    }
    _isTip = on;
    if (!on) return;
    // Dispose leaves an empty slot's plate transparent, and a tip must make it visible as a
    // target.
    if (mMeldIMG) mMeldIMG->SetColor(engine::Color::White());
    if (mHighFrame) mHighFrame->SetColor(engine::Color::White());
    if (mFinger) {
        mFinger->SetColor(engine::Color::White());
        if (_groupRoot) TableMotion::SetParentKeepWorld(mFinger->gameObject(), _groupRoot->gameObject());
    }
    engine::Handle<Rummy500CardsGroup> me(this);
    // One round lasts half a second: after 0.25 the frame grows to 1.1 and the finger changes its
    // picture, after another 0.25 both go back. The loop count of -1 repeats it without end.
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(kBlinkStep);
    seq.AppendCallback([me] {
        if (!me) return;
        if (me->mHighFrame) me->mHighFrame->rectTransform()->localScale = glm::vec3(1.1f);
        if (me->mFinger && me->_highFinger) me->mFinger->SetSprite(me->_highFinger);
    });
    seq.AppendInterval(kBlinkStep);
    seq.AppendCallback([me] {
        if (!me) return;
        if (me->mHighFrame) me->mHighFrame->rectTransform()->localScale = glm::vec3(1.f);
        if (me->mFinger && me->_norFinger) me->mFinger->SetSprite(me->_norFinger);
    });
    seq.SetLoops(-1);
    seq.SetLink(gameObject());
    _tipTween = seq;
}

// The blink is killed before the tint is restored, otherwise its next step would colour the cards
// again.
void Rummy500CardsGroup::RstColor() {
    ENGINE_SLOT(Rummy500CardsGroup, RstColor);
    if (_colorTween) {
        _colorTween->Kill();
        _colorTween.reset();
    }
    TintCards(mCards, _initCardColor);
}

// Empties the slot but neither hides nor destroys the card objects; it just drops the references
// to them.
void Rummy500CardsGroup::Dispose() {
    ENGINE_SLOT(Rummy500CardsGroup, Dispose);
    if (_tipTween) {
        _tipTween->Kill();
        _tipTween.reset();
    }
    if (_colorTween) {
        _colorTween->Kill();
        _colorTween.reset();
    }
    mCards.clear();
    mEmpty_ = true;
    if (mMeldIMG) mMeldIMG->SetColor({1.f, 1.f, 1.f, 0.f});
    _refCards.clear();
}

void Rummy500CardsGroup::ReBuildCardsGroup() {
    ENGINE_SLOT(Rummy500CardsGroup, ReBuildCardsGroup);
    // Comes first because FreshGroup takes its target points from these matrices.
    InitMetrix();
    // FreshGroup would turn the plate of an empty slot white and mark it as filled.
    if (mCards.empty()) return;
    const std::vector<int32_t> copy = mCards;
    FreshGroup(&copy, mCurMeldScale);
}

// Reads the digits after the last 'd' of the node's name: "meld07" gives 7. A name without 'd',
// with nothing or a non-digit after it, or with more than three characters there gives -1, so the
// number stays below 1000.
int32_t Rummy500CardsGroup::SlotNumber() const {
    ENGINE_SLOT(Rummy500CardsGroup, SlotNumber);
    const std::string& name = gameObject() ? gameObject()->name() : std::string();
    const size_t d = name.rfind('d');
    if (d == std::string::npos || d + 1 >= name.size() || name.size() - d - 1 > 3) return -1;
    int32_t n = 0;
    for (size_t k = d + 1; k < name.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(name[k]))) return -1;
        n = n * 10 + (name[k] - '0');
    }
    return n;
}

// A tap counts only while the tip is on. It settles the slot, lets a running tutorial react,
// stores the slot as the selection's target, announces it and drops the hints for the selected
// cards.
void Rummy500CardsGroup::OnClick() {
    ENGINE_SLOT(Rummy500CardsGroup, OnClick);
    if (!_isTip) return;
    Rummy500Data* data = Rummy500DataUtil::mData();
    TableGroupData* groups = Groups();
    int32_t slot = SlotNumber();
    if (!data || !groups || slot < 0) {
        CustomDebug::LogError("failed to choose meld slot " + (gameObject() ? gameObject()->name() : std::string()) +
                              ": no table or no slot number");
        return;
    }
    // Whichever free node was tapped, a new meld goes out as mNewGroupFlag: with 4 as the highest
    // slot, slot 5 is replaced and slot 3 stays 3.
    if (slot > groups->mMaxIds) {
        // Slot 18 stays the new-meld node: with 0 to 17 taken there is none left.
        if (groups->IsFull()) {
            CustomDebug::LogWarning("failed to lay a new meld: the table holds 18 melds");
            HighTipWork(false);
            return;
        }
        slot = data->mNewGroupFlag;
    }
    if (sHooks.isInTutorial && sHooks.isInTutorial() && sHooks.triggerTutorial) sHooks.triggerTutorial();
    // Copied before the message goes out, because its handlers may change the selection that
    // RemoveHintData still needs.
    std::vector<int32_t> selected;
    if (sHooks.selectedCards) {
        selected = sHooks.selectedCards();
    } else {
        const RummySeleData& sele = RummySeleData::Instance();
        selected = sele.mNormals;
        selected.insert(selected.end(), sele.mJokers.begin(), sele.mJokers.end());
    }
    // Set before the message, so its handlers can read the chosen slot.
    RummySeleData::Instance().SetGroupIdx(slot);
    MsgMgr::Instance().SendMsg(0, eMsg::eNotifySelectGroup);
    data->RemoveHintData(selected);
}

bool Rummy500CardsGroup::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500CardsGroup, HandleMsg, sender, ms, extra);
    (void)sender;
    (void)extra;
    if (ms == eMsg::eRebuildDelay) ReBuildCardsGroup();
    return false;
}

void Rummy500CardsGroup::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(Rummy500CardsGroup, engine::Component, OnDestroy);
    if (mSubscribed_ && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(eMsg::eRebuildDelay, this);
    // Keeps the destructor from unregistering a second time.
    mSubscribed_ = false;
}

}  // namespace poke
