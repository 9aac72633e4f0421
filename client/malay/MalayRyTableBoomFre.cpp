/*
 * Takes boom records off a queue in the shared table data, flies a label from the flag over the
 * record's first card to the pop node, and adds the record's number to the running total when the
 * label lands. Fresh picks records whose card has come to rest, Fly builds the objects and the
 * tween, and FreshBoomImmediately does the adding, at once where no flight is possible. The
 * sequences are kept in _mEffects because their last step calls back into this object, so they
 * must be killed before it goes.
 */
#include "client/malay/MalayRyTableBoomFre.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyTableGroupController.h"
#include "client/malay/tableItemPlayerFlag.h"
#include "client/malay/malayRy_view.h"
#include "client/ui/UiSound.h"
#include "engine/luabind/ObjectCopy.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

namespace {

constexpr int kBoomSound = 60;

// The flag over the card on its slot: the group view is on the card
// object's grandparent (slot / "cardsArea" / card).
std::optional<MalayRyTableBoomFre::FlagPlace> FlagOnTable(int32_t card) {
    engine::RectTransform* ob = MalayRyTableGroupController::CardObject(card);
    engine::GameObject* area = ob && ob->gameObject() ? ob->gameObject()->parent() : nullptr;
    engine::GameObject* slot = area ? area->parent() : nullptr;
    auto* view = slot ? slot->GetComponent<MalayRyTableGroupController>() : nullptr;
    tableItemPlayerFlag* flag = view ? view->GetPlayerFlagItemByCard(ob) : nullptr;
    if (!flag) return std::nullopt;
    // Optional: without an effectArea the place still counts, and Fly hangs the effect on the flag
    // itself.
    engine::GameObject* effects = slot->Find("effectArea");
    return MalayRyTableBoomFre::FlagPlace{flag->gameObject()->GetComponent<engine::RectTransform>(),
                                          effects ? effects->GetComponent<engine::RectTransform>() : nullptr};
}

void DestroyObject(const engine::ObjectRef& ob) {
    if (ob) engine::World::Instance().Destroy(ob.Get());
}

}  // namespace

// Ends the flights that Dispose has not already ended, since their last step uses this object.
MalayRyTableBoomFre::~MalayRyTableBoomFre() {
    for (engine::Sequence& seq : _mEffects) seq.Kill();
}

// The finder is shared by all instances and replaces the walk through the scene objects; setting
// an empty one brings that walk back.
void MalayRyTableBoomFre::SetFlagFinder(std::function<std::optional<FlagPlace>(int32_t)> finder) {
    ENGINE_SLOT_STATIC(MalayRyTableBoomFre, SetFlagFinder, finder);
    sFlagFinder = std::move(finder);
}

// True also when there is nothing to wait for: no table data, no cards in the record, or no
// mIsCardMoving to ask. Only the record's first card is checked.
bool MalayRyTableBoomFre::IsFinishMoving(const FreshBoomData& record) const {
    ENGINE_SLOT(MalayRyTableBoomFre, IsFinishMoving, record);
    const MalayRyData* data = MalayRyDataUtil::mData();
    if (!data || record._cardsDatas.empty() || !data->mTable.mIsCardMoving) return true;
    return !data->mTable.mIsCardMoving(record._cardsDatas.front());
}

// A record whose card still moves stays queued for a later call and does not hold up those behind
// it: if the first of three is moving, the other two can fly now. During a rebuild the whole queue
// is counted without flights.
void MalayRyTableBoomFre::Fresh() {
    ENGINE_SLOT(MalayRyTableBoomFre, Fresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return;
    if (data->mIsReBuild) {
        ForceFresh();
        return;
    }
    auto& queue = data->mUiData.GetFreshBoomDatas();
    for (size_t i = 0; i < queue.size();) {
        const MalayRyUi::BoomRecord record = queue[i];
        if (!record || !IsFinishMoving(*record)) {
            ++i;
            continue;
        }
        // Erased before the flight starts, so a call during the flight cannot count the record
        // again. The index stays, since the next record moves into this place.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        std::optional<FlagPlace> place;
        if (!record->_cardsDatas.empty())
            place = sFlagFinder ? sFlagFinder(record->_cardsDatas.front()) : FlagOnTable(record->_cardsDatas.front());
        if (!place || !place->flag) {
            // No flag to fly from: counted now, and the rest wait.
            FreshBoomImmediately(*record);
            return;
        }
        Fly(record, *place);
    }
}

// The label waits 1.0, grows for 0.4, makes four moves of 0.2 up and down and travels for 0.5, so
// the total rises 1.0 + 0.4 + 0.8 + 0.5 = 2.7 after the start. If the view or the label is
// missing, the number is added at once and not lost.
void MalayRyTableBoomFre::Fly(const MalayRyUi::BoomRecord& record, const FlagPlace& place) {
    ENGINE_SLOT(MalayRyTableBoomFre, Fly, record, place);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const malayRy_view* view = data ? data->mView : nullptr;
    if (!view || !view->boomLayer_tr || !view->popNode_tr) {
        CustomDebug::LogError("failed to fly a boom: no table view");
        FreshBoomImmediately(*record);
        return;
    }
    engine::GameObject* effect =
        GetBoomEffect(place.flag->localPosition(), place.effectArea ? place.effectArea : place.flag);
    engine::GameObject* label = GetFlyBoomNode(place.flag->position(), view->boomLayer_tr, record->_boom);
    if (!label) {
        // The sequence that would remove the effect is not built on this path, so it has to go
        // here.
        DestroyObject(engine::ObjectRef(effect));
        FreshBoomImmediately(*record);
        return;
    }
    engine::Handle<engine::RectTransform> rt(label->GetComponent<engine::RectTransform>());
    const glm::vec3 start = rt->localPosition();
    // Converted into boomLayer_tr's space, because the label is its child and the tween moves the
    // label's local position.
    const glm::vec3 end = view->boomLayer_tr->InverseTransformPoint(view->popNode_tr->position());
    // The height is measured from start.y, not from the present height, so two hops of 5 up and 5
    // down end at the start height. The handle is tested on each update, as the label may be gone
    // by then.
    auto setY = [rt, start](float offset) {
        return engine::Tweens::Value(0.f, offset, 0.2, [rt, start](float y) {
            if (rt) rt->SetLocalPosition({rt->localPosition().x, start.y + y, rt->localPosition().z});
        });
    };
    engine::ObjectRef effectRef(effect);
    engine::ObjectRef labelRef(label);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(1.0);
    seq.AppendCallback([] { UiSound::Play(kBoomSound); });
    seq.Append(engine::Tweens::Value(0.f, 1.f, 0.4, [rt](float s) {
        if (rt) rt->localScale = glm::vec3(s, s, s);
    }));
    seq.Append(setY(5.f));
    seq.Append(engine::Tweens::Value(5.f, 0.f, 0.2, [rt, start](float y) {
        if (rt) rt->SetLocalPosition({rt->localPosition().x, start.y + y, rt->localPosition().z});
    }));
    seq.Append(setY(5.f));
    seq.Append(engine::Tweens::Value(5.f, 0.f, 0.2, [rt, start](float y) {
        if (rt) rt->SetLocalPosition({rt->localPosition().x, start.y + y, rt->localPosition().z});
    }));
    seq.Append(engine::Tweens::To([rt] { return rt ? rt->localPosition() : glm::vec3(0.f); },
                                  [rt](glm::vec3 p) {
                                      if (rt) rt->SetLocalPosition(p);
                                  },
                                  end, 0.5));
    seq.AppendCallback([this, record, effectRef, labelRef] {
        FreshBoomImmediately(*record);
        DestroyObject(effectRef);
        DestroyObject(labelRef);
    });
    _mEffects.push_back(seq);
}

// A null result does not stop the flight: Fly then sends the label without an effect.
engine::GameObject* MalayRyTableBoomFre::GetBoomEffect(glm::vec3 localPosition, engine::RectTransform* parent) {
    ENGINE_SLOT(MalayRyTableBoomFre, GetBoomEffect, localPosition, parent);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const malayRy_view* view = data ? data->mView : nullptr;
    engine::GameObject* table = view && view->tableNode_tr ? view->tableNode_tr->gameObject() : nullptr;
    engine::GameObject* source = table ? table->Find("boomEffect") : nullptr;
    if (!source || !parent) {
        CustomDebug::LogError("failed to show a boom effect: no boomEffect in the table");
        return nullptr;
    }
    engine::GameObject* copy = engine::ObjectCopy::Copy(*source, parent->gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
        rt->SetLocalPosition(localPosition);
        rt->localScale = glm::vec3(100.f, 110.f, 0.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    return copy;
}

engine::GameObject* MalayRyTableBoomFre::GetFlyBoomNode(glm::vec3 worldPosition, engine::RectTransform* parent,
                                                        int32_t boom) {
    ENGINE_SLOT(MalayRyTableBoomFre, GetFlyBoomNode, worldPosition, parent, boom);
    const MalayRyData* data = MalayRyDataUtil::mData();
    const malayRy_view* view = data ? data->mView : nullptr;
    if (!view || !view->flyBoom_tr || !parent) return nullptr;
    engine::GameObject* copy = engine::ObjectCopy::Copy(*view->flyBoom_tr->gameObject(), parent->gameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (auto* rt = copy->GetComponent<engine::RectTransform>()) {
        rt->SetLocalPosition(parent->InverseTransformPoint(worldPosition));
        // Zero size hides the label through the opening wait, until the growth step.
        rt->localScale = glm::vec3(0.f);
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    // The copy is already among the children, so the last index is their count less one.
    copy->SetSiblingIndex(static_cast<int>(parent->gameObject()->children().size()) - 1);
    const auto children = copy->children();
    if (auto* text = children.empty() ? nullptr : children.front()->GetComponent<engine::Text>())
        text->SetText("X " + std::to_string(boom));
    return copy;
}

// The total is updated even with no view or text to show it. With 7 counted, a record of 4 makes
// 11 and the text X11.
void MalayRyTableBoomFre::FreshBoomImmediately(const FreshBoomData& record) {
    ENGINE_SLOT(MalayRyTableBoomFre, FreshBoomImmediately, record);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return;
    data->mBoomNums += record._boom;
    if (data->mView && data->mView->boom_txt) data->mView->boom_txt->SetText("X" + std::to_string(data->mBoomNums));
}

// Unlike Fresh, waits for no card and starts no flight.
void MalayRyTableBoomFre::ForceFresh() {
    ENGINE_SLOT(MalayRyTableBoomFre, ForceFresh);
    MalayRyData* data = MalayRyDataUtil::mData();
    if (!data) return;
    // Taken off first: a record added while these are counted waits.
    const std::vector<MalayRyUi::BoomRecord> queued = std::move(data->mUiData.GetFreshBoomDatas());
    data->mUiData.ClearFreshBoomDatas();
    for (const auto& record : queued)
        if (record) FreshBoomImmediately(*record);
}

// Clearing the list leaves a second call nothing to do, so Dispose may run before the destructor.
void MalayRyTableBoomFre::ReleaseTweens() {
    ENGINE_SLOT(MalayRyTableBoomFre, ReleaseTweens);
    for (engine::Sequence& seq : _mEffects) seq.Kill();
    _mEffects.clear();
}

void MalayRyTableBoomFre::Dispose() {
    ENGINE_SLOT(MalayRyTableBoomFre, Dispose);
    ReleaseTweens();
}

}  // namespace poke
