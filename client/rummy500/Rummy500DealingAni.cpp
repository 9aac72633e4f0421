/*
 * Plays the deal on one sequence: the cards fly from the closed pile to the hand, then the pile
 * slides to its place and the discard area fades in. Building the card helper already takes the
 * hand's card objects and hides them on the pile, so the table's hand and the view must be in
 * place before a deal is constructed. BeginAni then schedules everything by the hand's count, and
 * EndAni stops the sequence and sets the final state directly.
 */
#include "client/rummy500/Rummy500DealingAni.h"

#include <fmt/format.h>

#include "client/content/AudioMgr.h"
#include "client/core/CustomDebug.h"
#include "client/rummy500/CardsControlManager.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

rummy500_view* View() {
    Rummy500Data* table = Rummy500DataUtil::mData();
    return table ? table->mView : nullptr;
}

// Counts the live hand, whereas the card objects are collected once at construction; the two
// differ when a card yielded no object or the hand has changed since.
int32_t HandCount() {
    Rummy500Data* table = Rummy500DataUtil::mData();
    if (!table || !table->mHandCardsData.mClientCards) return 0;
    return static_cast<int32_t>(table->mHandCardsData.mClientCards->size());
}

// Re-parents keeping the world place, as a flight hands a card on.
void ParentKeepingPlace(engine::GameObject* ob, engine::RectTransform* parent) {
    engine::RectTransform* rt = engine::RectTransform::Of(ob);
    if (!rt || !parent) return;
    // World position and rotation are read before the parent changes, because the new parent's
    // transform would alter them. The scale is not restored.
    const glm::vec3 pos = rt->position();
    const glm::quat rot = rt->rotation();
    ob->SetParent(parent->gameObject());
    rt->SetPosition(pos);
    rt->SetRotation(rot);
}

}  // namespace

Rummy500CardRotate::Rummy500CardRotate() {
    ENGINE_SLOT_CTOR(Rummy500CardRotate);
    rummy500_view* view = View();
    Rummy500Data* table = Rummy500DataUtil::mData();
    // Without a view, a table or a hand the object stays empty: no cards are prepared, and both
    // handles resolve to nothing.
    if (!view || !table || !table->mHandCardsData.mClientCards) return;
    middleTranse_ = engine::Handle<engine::RectTransform>(view->dealingCardMiddle_tr);
    mHands_ = engine::Handle<engine::RectTransform>(view->HandCards_tr);
    engine::RectTransform* pile = view->pilecard_tr;
    for (int32_t v : *table->mHandCardsData.mClientCards) {
        engine::GameObject* ob = TableCardSingleGet::Instance().GetSingleCard(v, nullptr);
        if (!ob) continue;
        engine::RectTransform* rt = engine::RectTransform::Of(ob);
        if (view->cards_tr) {
            ob->SetParent(view->cards_tr->gameObject());
            // Each card goes before the earlier ones in sibling order, so a hand of 5, 9, 12 ends
            // as 12, 9, 5.
            ob->SetSiblingIndex(0);
        }
        if (rt) {
            // Zero scale hides the card on the pile until GetCard gives it the stack scale.
            rt->localScale = glm::vec3(0.f);
            if (pile) {
                rt->SetPosition(pile->position());
                // Half a turn from the pile: looking along its back.
                rt->SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0.f, 1.f, 0.f)) * pile->rotation());
            }
        }
        mCardObs_.emplace_back(ob);
    }
}

void Rummy500CardRotate::EndAllCardAni() {
    ENGINE_SLOT_OVERRIDE(Rummy500CardRotate, poke::DealingCardFlyCard, EndAllCardAni);
    // The base finishes its flights first, so the place kept while re-parenting is the one it left
    // each card in.
    DealingCardFlyCard::EndAllCardAni();
    for (auto& ref : mCardObs_)
        if (engine::GameObject* ob = ref.Get()) ParentKeepingPlace(ob, mHands_.Get());
}

int32_t Rummy500CardRotate::CardNumber() {
    ENGINE_SLOT(Rummy500CardRotate, CardNumber);
    return HandCount();
}

engine::GameObject* Rummy500CardRotate::GetCard(int32_t i) {
    ENGINE_SLOT(Rummy500CardRotate, GetCard, i);
    // Indexes run over the prepared objects: with 13 hand cards of which one had no object, 0 to
    // 11 are accepted and 12 is logged.
    if (i < 0 || static_cast<size_t>(i) >= mCardObs_.size()) {
        CustomDebug::LogError(fmt::format("index {} 超过了范围", mCardObs_.size()));
        return nullptr;
    }
    engine::GameObject* ob = mCardObs_[static_cast<size_t>(i)].Get();
    if (auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr) rt->localScale = glm::vec3(kStackScale);
    return ob;
}

void Rummy500CardRotate::GetDeskPosRot(glm::quat& rot, glm::vec3& pos, int32_t cardIndex, int32_t count) {
    ENGINE_SLOT(Rummy500CardRotate, GetDeskPosRot, rot, pos, cardIndex, count);
    CardsControlManager::Instance().GetOrgPosAndRot(cardIndex, count, pos, rot);
}

void Rummy500CardRotate::Flyed2Middle(engine::GameObject* card) {
    ENGINE_SLOT(Rummy500CardRotate, Flyed2Middle, card);
    ParentKeepingPlace(card, mHands_.Get());
}

engine::RectTransform* Rummy500CardRotate::MiddleTrs() {
    ENGINE_SLOT(Rummy500CardRotate, MiddleTrs);
    return middleTranse_.Get();
}

Rummy500DealingAni::Rummy500DealingAni() { ENGINE_SLOT_CTOR(Rummy500DealingAni); }

Rummy500DealingAni::~Rummy500DealingAni() {
    // The flights call back into this deal: none may outlive it.
    seq.Kill();
    // Bounded by the prepared count rather than CardNumber, so GetCard stays in range even if the
    // hand has grown.
    for (int32_t i = 0; i < static_cast<int32_t>(mCardRotate_.PreparedCount()); ++i)
        if (engine::GameObject* ob = mCardRotate_.GetCard(i)) engine::Tweens::KillAll(ob);
}

float Rummy500DealingAni::BeginAni(const std::any& arg) {
    ENGINE_SLOT(Rummy500DealingAni, BeginAni, arg);
    // Ends an earlier run, so a second call does not leave two timelines moving the same cards.
    seq.Kill();
    seq = engine::Tweens::NewSequence();
    const int32_t n = mCardRotate_.CardNumber();
    mCardRotate_.CardTurn2Hand(seq, 0.0, [] { AudioMgr::Instance().PlayOneShot(DealingCardFlyCard::kCardSound); });
    // The moment the last card's share of time is over. With 13 cards at 0.2 seconds each, end is
    // 2.6: the pile slides from 2.6 to 2.8, the fades run from 2.8 to 2.9, and the closing
    // callback at 3.0 fills out the tail.
    const double end = static_cast<double>(n) * mCardRotate_.carmoveInter;
    if (rummy500_view* view = View()) {
        if (engine::RectTransform* pile = view->pilecard_tr; pile && view->pilecardPos_tr) {
            // The tweens hold handles, not raw pointers, so once the view's objects are destroyed
            // the steps do nothing. The target position is read once, here, and does not follow a
            // later move.
            engine::Handle<engine::RectTransform> p(pile);
            engine::Handle<engine::RectTransform> to(view->pilecardPos_tr);
            seq.Insert(end, engine::Tweens::To(
                                [p] { return p.Get() ? p.Get()->position() : glm::vec3(0.f); },
                                [p](glm::vec3 v) {
                                    if (engine::RectTransform* r = p.Get()) r->SetPosition(v);
                                },
                                to.Get()->position(), 0.2));
        }
        if (engine::Image* area = view->disArea_img) {
            engine::Handle<engine::Image> a(area);
            seq.Insert(end + 0.2, engine::Tweens::To([a] { return a.Get() ? a.Get()->color().a : 0.f; },
                                                     [a](float v) {
                                                         if (engine::Image* i = a.Get()) {
                                                             engine::Color c = i->color();
                                                             c.a = v;
                                                             i->SetColor(c);
                                                         }
                                                     },
                                                     0.5f, 0.1));
        }
        if (engine::Text* label = view->discardarea_txt) {
            engine::Handle<engine::Text> l(label);
            seq.Insert(end + 0.2, engine::Tweens::To([l] { return l.Get() ? l.Get()->color().a : 0.f; },
                                                     [l](float v) {
                                                         if (engine::Text* t = l.Get()) {
                                                             engine::Color c = t->color();
                                                             c.a = v;
                                                             t->SetColor(c);
                                                         }
                                                     },
                                                     1.f, 0.1));
        }
    }
    // The sequence always lasts the deal's length, whatever the view holds.
    seq.InsertCallback(end + kTail, [] {});
    return GetAniTime();
}

// Computed from the hand's count at the time of the call, so it matches BeginAni's result only
// while the hand keeps its size.
float Rummy500DealingAni::GetAniTime() {
    ENGINE_SLOT(Rummy500DealingAni, GetAniTime);
    return static_cast<float>(static_cast<double>(mCardRotate_.CardNumber()) * mCardRotate_.carmoveInter + kTail);
}

void Rummy500DealingAni::EndAni() {
    ENGINE_SLOT(Rummy500DealingAni, EndAni);
    // Killed before the end state is written, or a running tween could overwrite it on its next
    // step.
    seq.Kill();
    seq = {};
    mCardRotate_.EndAllCardAni();
    rummy500_view* view = View();
    // The cards are already settled at this point; a missing view only skips the pile and the
    // discard area.
    if (!view) return;
    if (view->pilecard_tr && view->pilecardPos_tr)
        view->pilecard_tr->SetLocalPosition(view->pilecardPos_tr->localPosition());
    if (view->disArea_img) view->disArea_img->SetColor(engine::Color{1.f, 1.f, 1.f, 0.5f});
    if (engine::Text* label = view->discardarea_txt) {
        engine::Color c = label->color();
        c.a = 1.f;
        label->SetColor(c);
    }
}

}  // namespace poke
