/*
 * Runs four one-time hints over a 13-card table: where to pick, how to move a card, which card to
 * throw, and that the hand can be declared. MakeGuidNodes builds them around one shared board;
 * Init lays the template over the view and subscribes a hint whose key is not stored yet. From
 * then on bus messages drive HandleMsg. A start message leads to BeginGuid, which takes the
 * board's running flag and animates the parts. An ending message or a timer leads through EndGuid
 * to EndGuidAction, which frees the flag, hides the parts, unsubscribes and stores the key. The
 * hints share the hand and the description, so a start is refused while the flag is taken.
 */
#include "client/tutorial/GuidNodes.h"

#include <utility>

#include "client/core/Localization.h"
#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/gin13/Gin13Rummy.h"
#include "client/table/CardOperatorManager.h"
#include "client/table/GinPokeMono.h"
#include "client/table/game_view.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

// Gives null for a missing root or path, so a template without some part leaves an empty handle,
// which the hints test before use.
engine::RectTransform* PartAt(engine::GameObject* root, const char* path) {
    ENGINE_SLOT_STATIC(poke, PartAt, root, path);
    engine::GameObject* node = root ? root->Find(path) : nullptr;
    return node ? engine::RectTransform::Of(node) : nullptr;
}

// Bobs the part's anchored Y 50 units up and back, without end.
engine::Tween Bob(engine::RectTransform* rect) {
    ENGINE_SLOT_STATIC(poke, Bob, rect);
    // The end value is fixed from the Y at the time of the call, so the part must be in place
    // first: called at 10, it swings between 10 and 60, half a second each way.
    engine::Handle<engine::RectTransform> h(rect);
    return engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                              [h](float y) {
                                  if (h) h->anchoredPosition.y = y;
                              },
                              rect->anchoredPosition.y + 50.f, 0.5)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(rect->gameObject());
}

// Fades the part's image to `alpha`.
engine::Tween Fade(engine::RectTransform* rect, float alpha, double seconds) {
    ENGINE_SLOT_STATIC(poke, Fade, rect, alpha, seconds);
    // The image is held by handle because the tween runs over later frames; once it is gone, the
    // getter reports 1 and the setter does nothing.
    engine::Handle<engine::Image> image(rect->gameObject()->GetComponent<engine::Image>());
    return engine::Tweens::To([image] { return image ? image->color().a : 1.f; },
                              [image](float a) {
                                  if (!image) return;
                                  engine::Color c = image->color();
                                  c.a = a;
                                  image->SetColor(c);
                              },
                              alpha, seconds)
        .SetLink(rect->gameObject());
}

// A sequence as the one running animation of an object.
engine::Tween AsTween(const engine::Sequence& sequence) {
    // Wraps the sequence's id, so the result names the same running sequence and not a copy of it.
    ENGINE_SLOT_STATIC(poke, AsTween, sequence);
    return engine::Tween(sequence.id());
}

// Needed before a hand is shown: Fade leaves the image at 0.6, and both the move and the throw
// hint use that one image.
void SetImageAlpha(engine::RectTransform* rect, float alpha) {
    ENGINE_SLOT_STATIC(poke, SetImageAlpha, rect, alpha);
    if (auto* image = rect->gameObject()->GetComponent<engine::Image>()) {
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
    }
}

}  // namespace

// ---- the board ----

void GuidBoard::AddGuideNode(game_view* view) {
    ENGINE_SLOT(GuidBoard, AddGuideNode, view);
    // The four hints call this on one board, so the first call makes the instance and the others
    // stop here.
    if (mOb_) return;
    engine::GameObject* parent = view && view->firstView_tr ? view->firstView_tr->gameObject() : nullptr;
    // Through the template loader, which reads the asset by its key like any other view part.
    engine::GameObject* ob = engine::Template::Instantiate(kTemplate, parent);
    if (!ob) return;
    ob->SetActive(true);
    if (auto* rect = engine::RectTransform::Of(ob)) rect->StretchToParent();
    // The new object already counts among the parent's children: with 5 children it gets index 4,
    // the last, and so is drawn over its siblings. Without a parent the index is 0.
    ob->SetSiblingIndex(static_cast<int>(parent ? parent->children().size() : 1) - 1);
    mOb_ = ob;
    InitGuidGraphic();
}

// Looks the parts up by their path in the template, so renaming a node there empties its handle
// here. It also runs safely with no instance, leaving all parts empty.
void GuidBoard::InitGuidGraphic() {
    ENGINE_SLOT(GuidBoard, InitGuidGraphic);
    engine::GameObject* root = mOb_.Get();
    mLeftArrow = PartAt(root, "leftArrow");
    mRightArrow = PartAt(root, "rightArrow");
    mDescribeRoot = PartAt(root, "describe_root");
    mHand = PartAt(root, "hand");
    engine::GameObject* describe = root ? root->Find("describe_root/describe") : nullptr;
    mDescribe = describe ? describe->GetComponent<engine::Text>() : nullptr;
}

// Keeps the reference's screen x and y but takes the depth of `own`: a reference at screen (300,
// 200) with depth 10 and an `own` at depth 5 gives the world point behind (300, 200, 5). This lets
// a hint part cover a card or pile lying at another depth. Without a camera, or when a projection
// fails, the reference comes back unchanged.
glm::vec3 GuidBoard::world2world(glm::vec3 reference, glm::vec3 own) const {
    ENGINE_SLOT(GuidBoard, world2world, reference, own);
    engine::Camera* camera = UIManager::HasInstance() ? UIManager::Instance().UiCamera() : nullptr;
    if (!camera) return reference;
    auto screen = camera->WorldToScreenPoint(reference);
    auto depth = camera->WorldToScreenPoint(own);
    if (!screen || !depth) return reference;
    auto world = camera->ScreenToWorldPoint({screen.value().x, screen.value().y, depth.value().z});
    return world ? world.value() : reference;
}

// ---- the common rules ----

game_view* GuidNodeBase::View() const {
    // Null until Init has stored the helper, and null as well when the helper has no view; callers
    // must test it.
    ENGINE_SLOT(GuidNodeBase, View);
    return mHelper_ ? mHelper_->mView : nullptr;
}

void GuidNodeBase::Subscribe(std::initializer_list<eMsg> ids, bool on) {
    ENGINE_SLOT(GuidNodeBase, Subscribe, ids, on);
    // With no message manager there is nothing to register with or to leave, so the call does
    // nothing in either direction.
    if (!MsgMgr::HasInstance()) return;
    for (eMsg id : ids) {
        if (on) MsgMgr::Instance().Regist(id, this);
        else MsgMgr::Instance().UnRegist(id, this);
    }
}

// Overrides call this first and then add their own messages. An id added there must also be
// removed in the matching UnregistMsg, or the hint goes on receiving it after it is done.
void GuidNodeBase::RegistMsg() {
    ENGINE_SLOT(GuidNodeBase, RegistMsg);
    mListening_ = true;
    Subscribe({eMsg::eDeclaringTime, eMsg::eGameDeclarCallBack}, true);
}

void GuidNodeBase::UnregistMsg() {
    ENGINE_SLOT(GuidNodeBase, UnregistMsg);
    mListening_ = false;
    Subscribe({eMsg::eDeclaringTime, eMsg::eGameDeclarCallBack}, false);
}

// Only stops the listening; it neither hides a running hint nor stores its key. The call is
// virtual, so the derived hint's messages go too, and the flag makes a second Close do nothing.
void GuidNodeBase::Close() {
    ENGINE_SLOT(GuidNodeBase, Close);
    if (mListening_) UnregistMsg();
}

void GuidNodeBase::Init(GuidHelper& helper) {
    ENGINE_SLOT(GuidNodeBase, Init, helper);
    // Kept as a plain pointer, so the helper must live as long as this hint may ask for its view.
    mHelper_ = &helper;
    // A finished hint neither builds the template nor listens; if all four are done, the table
    // gets no hint objects at all.
    if (isDone()) return;
    mBoard->AddGuideNode(helper.mView);
    RegistMsg();
}

bool GuidNodeBase::isDone() const {
    ENGINE_SLOT(GuidNodeBase, isDone);
    // The presence of the key decides, not its value; storing 0 would also count as done.
    return engine::Settings::HasKey(mPlayerPref_());
}

// True means a hint must not start now: one is already running, this one included, or the game is
// being rebuilt.
bool GuidNodeBase::isCanNotDoingGuid() const {
    ENGINE_SLOT(GuidNodeBase, isCanNotDoingGuid);
    if (mBoard->mIsDoingGuid()) return true;
    return Gin13Rummy::HasInstance() && Gin13Rummy::Instance().isRebuild();
}

void GuidNodeBase::BeginGuid() {
    ENGINE_SLOT(GuidNodeBase, BeginGuid);
    mBoard->SetRunner(this);
    // The call is virtual, so the derived hint's cleanup runs. Having an action stored is also
    // what marks the hint as begun.
    mEndAction_ = [this] { EndGuidAction(); };
}

void GuidNodeBase::EndGuid() {
    ENGINE_SLOT(GuidNodeBase, EndGuid);
    // Ending messages also arrive for hints that never started; stopping here keeps such a hint
    // from storing its key unseen.
    if (!mEndAction_) return;
    // The action is taken out and the member cleared before the call, so an EndGuid reached again
    // during the cleanup, or later from a timer, finds nothing to run.
    auto end = std::move(mEndAction_);
    mEndAction_ = nullptr;
    end();
}

// Needs the hint to be owned by a shared_ptr, as MakeGuidNodes arranges; otherwise the weak
// pointer is empty and the returned function does nothing. If a message has ended the hint before
// the timer fires, EndGuid returns at once.
std::function<void()> GuidNodeBase::Ender() {
    ENGINE_SLOT(GuidNodeBase, Ender);
    // The hints go with the table's model; a timeline that outlives them does nothing.
    std::weak_ptr<GuidNodeBase> self = weak_from_this();
    return [self] {
        if (auto node = self.lock()) node->EndGuid();
    };
}

void GuidNodeBase::EndGuidAction() {
    ENGINE_SLOT(GuidNodeBase, EndGuidAction);
    // Only the hint that set the flag clears it.
    if (mBoard->Runner() == this) mBoard->SetRunner(nullptr);
}

bool GuidNodeBase::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(GuidNodeBase, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eDeclaringTime || ms == eMsg::eGameDeclarCallBack) {
        // EndGuid finishes a hint that has begun and stores its key. Close is for one that has
        // not: it stops listening with no key stored, so it can still show at a later table.
        EndGuid();
        Close();
    }
    return false;
}

void GuidNodeBase::EnableUI(engine::RectTransform* rect, bool enable) {
    ENGINE_SLOT_STATIC(GuidNodeBase, EnableUI, rect, enable);
    if (!rect) return;
    const float s = enable ? 1.f : 0.f;
    // Hiding by scale leaves the object active, so its components and position stay usable while
    // it can't be seen.
    rect->localScale = {s, s, s};
}

void GuidNodeBase::HidePart(engine::RectTransform* rect) {
    ENGINE_SLOT_STATIC(GuidNodeBase, HidePart, rect);
    if (!rect) return;
    EnableUI(rect, false);
    SingleAnimation::Get(rect->gameObject()).ClearAni(false);
}

engine::Tween GuidNodeBase::DoDescribeAni() {
    ENGINE_SLOT(GuidNodeBase, DoDescribeAni);
    engine::RectTransform* root = mBoard->mDescribeRoot.Get();
    // Stands in with the same length of 0.3 seconds, so callers can insert the result into a
    // sequence without a test.
    if (!root) return engine::Tweens::Empty(0.3);
    EnableUI(root, true);
    // The scale drops to 0 at this call, not when the tween starts. A caller that inserts the
    // tween at 0.5 seconds therefore shows no text during that delay.
    root->localScale = {0.f, 0.f, 0.f};
    engine::Handle<engine::RectTransform> h(root);
    return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                              [h](glm::vec3 s) {
                                  if (h) h->localScale = s;
                              },
                              glm::vec3(1.f), 0.3)
        .SetEase(engine::Ease::OutBack)
        .SetLink(root->gameObject());
}

// ---- pick ----

bool GuidPickCard::isSelfTurn() {
    ENGINE_SLOT_STATIC(GuidPickCard, isSelfTurn);
    if (!Gin13Rummy::HasInstance() || !RoleInfo::HasInstance()) return false;
    // No turn may be set yet, which counts as not the player's own.
    const auto& turn = Gin13Rummy::Instance().mTurn;
    return turn && RoleInfo::Instance().isSelfId(turn->id());
}

void GuidPickCard::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidPickCard, poke::GuidNodeBase, RegistMsg);
    GuidNodeBase::RegistMsg();
    Subscribe({eMsg::eDrop, eMsg::eFreshTurn, eMsg::ePickCard}, true);
}

void GuidPickCard::UnregistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidPickCard, poke::GuidNodeBase, UnregistMsg);
    GuidNodeBase::UnregistMsg();
    Subscribe({eMsg::eDrop, eMsg::eFreshTurn, eMsg::ePickCard}, false);
}

bool GuidPickCard::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(GuidPickCard, poke::GuidNodeBase, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eFreshTurn) {
        // The flag test also covers this hint itself, so a further eFreshTurn while the arrows
        // show does not restart it.
        if (!isCanNotDoingGuid() && isSelfTurn()) BeginGuid();
    } else if (ms == eMsg::ePickCard || ms == eMsg::eDrop) {
        // This frees the flag on the same ePickCard that starts the move hint. The move hint can
        // therefore begin only if this hint receives the message first.
        EndGuid();
    } else {
        return GuidNodeBase::HandleMsg(sender, ms, extra);
    }
    return false;
}

void GuidPickCard::PointAt(engine::RectTransform* arrow, engine::RectTransform* over) {
    ENGINE_SLOT(GuidPickCard, PointAt, arrow, over);
    if (!arrow) return;
    engine::Handle<engine::RectTransform> a(arrow), o(over);
    GuidBoard* board = mBoard.get();
    auto place = [a, o, board] {
        // If the pile is missing, the arrow keeps the position it has in the template but is still
        // shown.
        if (a && o) a->SetPosition(board->world2world(o->position(), a->position()));
    };
    // Must run before Bob, which takes the arrow's Y at that time as the base of its swing.
    place();
    EnableUI(arrow, true);
    // The piles may still be settling: place it again a few times as they do.
    engine::GameObject* follow = engine::World::Instance().CreateObject("follow", arrow->gameObject());
    SingleAnimation::Get(follow).ShowAni(
        AsTween(engine::Tweens::NewSequence().AppendInterval(0.1).AppendCallback(place).SetLoops(3).SetLink(follow)),
        false);
    SingleAnimation::Get(arrow->gameObject()).ShowAni(Bob(arrow), false);
}

void GuidPickCard::BeginGuid() {
    ENGINE_SLOT_OVERRIDE(GuidPickCard, poke::GuidNodeBase, BeginGuid);
    // Takes the flag and sets the end action before anything is drawn, so the hint can be ended
    // properly even if parts are missing. No timer is set here: the arrows stay until a pick, a
    // drop or the declaring phase.
    GuidNodeBase::BeginGuid();
    game_view* view = View();
    PointAt(mBoard->mLeftArrow.Get(), view ? view->pileCard_tr : nullptr);
    PointAt(mBoard->mRightArrow.Get(), view ? view->ThrowCardParent_tr : nullptr);
    if (auto* text = mBoard->mDescribe.Get()) text->SetText(Localization::GetStr("GUIDE_GAME_1"));
    if (auto* root = mBoard->mDescribeRoot.Get())
        SingleAnimation::Get(root->gameObject())
            .ShowAni(AsTween(engine::Tweens::NewSequence().Insert(0.5, DoDescribeAni()).SetLink(root->gameObject())),
                     false);
}

void GuidPickCard::EndGuidAction() {
    ENGINE_SLOT_OVERRIDE(GuidPickCard, poke::GuidNodeBase, EndGuidAction);
    GuidNodeBase::EndGuidAction();
    HidePart(mBoard->mLeftArrow.Get());
    HidePart(mBoard->mRightArrow.Get());
    HidePart(mBoard->mDescribeRoot.Get());
    UnregistMsg();
    // Written at the end and not at the start, so a hint cut off while showing, say by leaving the
    // table, can show again.
    engine::Settings::SetInt(kKey, 1);
}

// ---- move ----

void GuidMoveCard::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidMoveCard, poke::GuidNodeBase, RegistMsg);
    GuidNodeBase::RegistMsg();
    Subscribe({eMsg::eDrop, eMsg::ePickCard, eMsg::eFreshTurn}, true);
}

void GuidMoveCard::UnregistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidMoveCard, poke::GuidNodeBase, UnregistMsg);
    GuidNodeBase::UnregistMsg();
    Subscribe({eMsg::eDrop, eMsg::ePickCard, eMsg::eFreshTurn}, false);
}

bool GuidMoveCard::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(GuidMoveCard, poke::GuidNodeBase, HandleMsg, sender, ms, extra);
    if (ms == eMsg::ePickCard) {
        if (!isCanNotDoingGuid()) BeginGuid();
    } else if (ms == eMsg::eFreshTurn || ms == eMsg::eDrop) {
        EndGuid();
    } else {
        return GuidNodeBase::HandleMsg(sender, ms, extra);
    }
    return false;
}

// `index` counts from 0 in a fan laid out for 14 cards. The slot's position is local to `parent`,
// or is used as a world position when there is none; `own` supplies only the depth.
glm::vec3 GuidMoveCard::GetCardPos(int32_t index, engine::RectTransform* parent, glm::vec3 own) {
    ENGINE_SLOT(GuidMoveCard, GetCardPos, index, parent, own);
    const CardOperatorManager::Pose pose = CardOperatorManager::Instance().GetOrgPosAndRot(index, 14);
    const glm::vec3 world = parent ? parent->TransformPoint(pose.position) : pose.position;
    return mBoard->world2world(world, own);
}

void GuidMoveCard::BeginGuid() {
    ENGINE_SLOT_OVERRIDE(GuidMoveCard, poke::GuidNodeBase, BeginGuid);
    GuidNodeBase::BeginGuid();
    game_view* view = View();
    engine::RectTransform* hand = mBoard->mHand.Get();
    if (hand) {
        engine::RectTransform* up = hand->parentRect();
        // The slide animates the local position, so both ends are converted into the space of the
        // hand's parent.
        auto local = [&](glm::vec3 world) { return up ? up->InverseTransformPoint(world) : world; };
        engine::RectTransform* fan = view ? view->CardPos_tr : nullptr;
        // From the newest (14th) slot towards the 11th.
        const glm::vec3 from = local(GetCardPos(13, fan, hand->position()));
        const glm::vec3 to = local(GetCardPos(10, fan, hand->position()));
        EnableUI(hand, true);
        // Start from full opacity, since an earlier run of either hand hint ends faded.
        SetImageAlpha(hand, 1.f);
        hand->SetLocalPosition(from);
        engine::Handle<engine::RectTransform> h(hand);
        engine::Tween slide = engine::Tweens::To([h] { return h ? h->localPosition() : glm::vec3(0.f); },
                                                 [h](glm::vec3 p) {
                                                     if (h) h->SetLocalPosition(p);
                                                 },
                                                 to, 1.2)
                                  .SetLoops(2, engine::LoopType::Restart);
        engine::Tween fade = Fade(hand, 0.6f, 1.2).SetLoops(2, engine::LoopType::Restart);
        // The slide and the fade start at 0.5 and run twice for 1.2 seconds, ending at 2.9, just
        // before the timer ends the hint at 3.0. Keep kLife above that sum when changing a
        // duration. Without a hand there is no timer, and the hint waits for an ending message.
        SingleAnimation::Get(hand->gameObject())
            .ShowAni(AsTween(engine::Tweens::NewSequence()
                                 .Insert(0.5, slide)
                                 .Insert(0.5, fade)
                                 .InsertCallback(kLife, Ender())
                                 .SetLink(hand->gameObject())),
                     false);
    }
    if (auto* text = mBoard->mDescribe.Get()) text->SetText(Localization::GetStr("GUIDE_GAME_2"));
    if (auto* root = mBoard->mDescribeRoot.Get())
        SingleAnimation::Get(root->gameObject())
            .ShowAni(AsTween(engine::Tweens::NewSequence().Insert(0.5, DoDescribeAni()).SetLink(root->gameObject())),
                     false);
}

void GuidMoveCard::EndGuidAction() {
    ENGINE_SLOT_OVERRIDE(GuidMoveCard, poke::GuidNodeBase, EndGuidAction);
    GuidNodeBase::EndGuidAction();
    engine::Settings::SetInt(kKey, 1);
    UnregistMsg();
    // When the timer ended the hint, this runs from inside the hand's own sequence, the very one
    // that HidePart then clears.
    HidePart(mBoard->mHand.Get());
    HidePart(mBoard->mDescribeRoot.Get());
}

// ---- throw ----

void GuidThrowCard::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidThrowCard, poke::GuidNodeBase, RegistMsg);
    GuidNodeBase::RegistMsg();
    Subscribe({eMsg::eDrop, eMsg::eTurnTimeWarn, eMsg::eFreshTurn}, true);
}

void GuidThrowCard::UnregistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidThrowCard, poke::GuidNodeBase, UnregistMsg);
    GuidNodeBase::UnregistMsg();
    Subscribe({eMsg::eDrop, eMsg::eTurnTimeWarn, eMsg::eFreshTurn}, false);
}

bool GuidThrowCard::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(GuidThrowCard, poke::GuidNodeBase, HandleMsg, sender, ms, extra);
    if (ms == eMsg::eTurnTimeWarn) {
        // A value of -1 means no card is chosen for throwing, so there is nothing to point at; the
        // hint keeps listening for a later warning.
        const bool hasCard = Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mGroups &&
                             Gin13Rummy::Instance().mGroups->GetWillThrowCard() != -1;
        if (!isCanNotDoingGuid() && hasCard) BeginGuid();
    } else if (ms == eMsg::eFreshTurn || ms == eMsg::eDrop) {
        EndGuid();
    } else {
        return GuidNodeBase::HandleMsg(sender, ms, extra);
    }
    return false;
}

void GuidThrowCard::BeginGuid() {
    ENGINE_SLOT_OVERRIDE(GuidThrowCard, poke::GuidNodeBase, BeginGuid);
    GuidNodeBase::BeginGuid();
    const int32_t value = Gin13Rummy::HasInstance() && Gin13Rummy::Instance().mGroups
                              ? Gin13Rummy::Instance().mGroups->GetWillThrowCard()
                              : -1;
    const GinPokeData data(value, -1);
    // Without the card's object nothing shows, but the hint still runs until its next ending event.
    if (value < 0 || !GinPokeMono::IsContainCard(data)) return;
    GinPokeMono* card = GinPokeMono::GetSingleCard(data, nullptr);
    engine::RectTransform* hand = mBoard->mHand.Get();
    if (!card || !card->mRectTranseform() || !hand) return;
    EnableUI(hand, true);
    SetImageAlpha(hand, 1.f);
    // Placed before the lift is built, because the lift adds 200 to the Y found here: from -300 it
    // rises to -100, three times over.
    hand->SetPosition(mBoard->world2world(card->mRectTranseform()->position(), hand->position()));
    engine::Handle<engine::RectTransform> h(hand);
    engine::Tween lift = engine::Tweens::To([h] { return h ? h->anchoredPosition.y : 0.f; },
                                            [h](float y) {
                                                if (h) h->anchoredPosition.y = y;
                                            },
                                            hand->anchoredPosition.y + 200.f, 0.8)
                             .SetLoops(3, engine::LoopType::Restart);
    engine::Tween fade = Fade(hand, 0.6f, 0.8).SetLoops(3, engine::LoopType::Restart);
    // Three rounds of 0.8 seconds from 0.3 end at 2.7, and the timer ends the hint at 3.1, which
    // leaves a short pause on the last frame.
    SingleAnimation::Get(hand->gameObject())
        .ShowAni(AsTween(engine::Tweens::NewSequence()
                             .Insert(0.3, lift)
                             .Insert(0.3, fade)
                             .InsertCallback(kLife, Ender())
                             .SetLink(hand->gameObject())),
                 false);
    if (auto* text = mBoard->mDescribe.Get()) text->SetText(Localization::GetStr("GUIDE_GAME_3"));
    if (auto* root = mBoard->mDescribeRoot.Get()) SingleAnimation::Get(root->gameObject()).ShowAni(DoDescribeAni(), false);
}

void GuidThrowCard::EndGuidAction() {
    ENGINE_SLOT_OVERRIDE(GuidThrowCard, poke::GuidNodeBase, EndGuidAction);
    // Frees the flag first; from here on another hint may begin.
    GuidNodeBase::EndGuidAction();
    UnregistMsg();
    engine::Settings::SetInt(kKey, 1);
    HidePart(mBoard->mDescribeRoot.Get());
    HidePart(mBoard->mHand.Get());
}

// ---- declare ----

void GuidGin::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidGin, poke::GuidNodeBase, RegistMsg);
    GuidNodeBase::RegistMsg();
    Subscribe({eMsg::eShowGinKnock}, true);
}

void GuidGin::UnregistMsg() {
    ENGINE_SLOT_OVERRIDE(GuidGin, poke::GuidNodeBase, UnregistMsg);
    GuidNodeBase::UnregistMsg();
    Subscribe({eMsg::eShowGinKnock}, false);
}

bool GuidGin::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(GuidGin, poke::GuidNodeBase, HandleMsg, sender, ms, extra);
    if (ms != eMsg::eShowGinKnock) return GuidNodeBase::HandleMsg(sender, ms, extra);
    // The pointer form of any_cast gives null instead of throwing when the message carries no
    // bool, and that is handled like a banner that is not shown.
    const bool* shown = std::any_cast<bool>(&extra);
    if (shown && *shown && !isCanNotDoingGuid()) BeginGuid();
    else if (mDisableAc_) mDisableAc_();
    return false;
}

void GuidGin::BeginGuid() {
    ENGINE_SLOT_OVERRIDE(GuidGin, poke::GuidNodeBase, BeginGuid);
    GuidNodeBase::BeginGuid();
    mDisableAc_ = [this] { DisableDescribeRoot(); };
    if (auto* text = mBoard->mDescribe.Get()) text->SetText(Localization::GetStr("GUIDE_GAME_4"));
    if (auto* root = mBoard->mDescribeRoot.Get()) SingleAnimation::Get(root->gameObject()).ShowAni(DoDescribeAni(), false);
}

void GuidGin::DisableDescribeRoot() {
    ENGINE_SLOT(GuidGin, DisableDescribeRoot);
    // Another hint may have set the flag and filled the description since: leave both to it.
    if (mBoard->Runner() != this) return;
    // Frees the flag while the hint's end action stays set, so another hint can run in between and
    // this one is still completed in the declaring phase.
    mBoard->SetRunner(nullptr);
    HidePart(mBoard->mDescribeRoot.Get());
}

void GuidGin::EndGuidAction() {
    ENGINE_SLOT_OVERRIDE(GuidGin, poke::GuidNodeBase, EndGuidAction);
    // Must come before the base call, which clears the flag: after that this hint would no longer
    // be the runner and the description would stay visible.
    DisableDescribeRoot();
    GuidNodeBase::EndGuidAction();
    UnregistMsg();
    engine::Settings::SetInt(kKey, 1);
}

Gin13GuidModel::Nodes MakeGuidNodes() {
    ENGINE_SLOT_STATIC(poke, MakeGuidNodes);
    // A new board for each call; the four hints own it together, so it lives until the last of
    // them is gone.
    auto board = std::make_shared<GuidBoard>();
    return {std::make_shared<GuidPickCard>(board), std::make_shared<GuidMoveCard>(board),
            std::make_shared<GuidThrowCard>(board), std::make_shared<GuidGin>(board)};
}

}  // namespace poke
