/*
 * Lays posted meld records out on the table slots and scales the meld area by the highest meld id
 * in use. Fresh first picks the scale, then drains the pending records: a rival's cards start at
 * that rival's head, the record's slot is refreshed, and the list of filled slots is updated. That
 * list then serves to rescale melds the records did not touch, and in Dispose to release them.
 */
#include "client/rummy500/Rummy500DeskCardsGroupsFre.h"

#include <algorithm>
#include <any>
#include <vector>

#include "client/core/MsgMgr.h"
#include "client/core/role/RoleInfo.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500FreshHooks.h"
#include "client/rummy500/Rummy500FreshUtil.h"
#include "client/rummy500/rummy500_view.h"
#include "client/table/TableCardSingleGet.h"
#include "client/ui/SingleAnimation.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

// Posted to stop every blink; never written.
const std::vector<int32_t> kNoBlink;

// A rival's new card starts at the rival's head.
void PlaceAtHead(engine::GameObject* card, engine::GameObject* head) {
    if (card == nullptr || head == nullptr) return;
    card->SetParent(head);
    if (auto* rt = engine::RectTransform::Of(card)) {
        rt->SetLocalPosition(glm::vec3(0.f));
        rt->localScale = glm::vec3(0.8f, 0.8f, 0.f);
        // glm takes w first here, so this is the identity rotation.
        rt->localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    }
}

}  // namespace

float Rummy500DeskCardsGroupsFre::MeldScale() {
    ENGINE_SLOT_STATIC(Rummy500DeskCardsGroupsFre, MeldScale);
    const Rummy500Data* data = Rummy500DataUtil::mData();
    if (data == nullptr || !data->mTableGroupData) return kNormalScale;
    // With mOutRangeNum at its default of 9, an mMaxIds of 7 gives 8 < 9 and the normal scale,
    // while 8 gives 9 < 9, which is false, and so kOutScale.
    return data->mTableGroupData->mMaxIds + 1 < data->mOutRangeNum ? kNormalScale : kOutScale;
}

void Rummy500DeskCardsGroupsFre::InitGroups() {
    ENGINE_SLOT(Rummy500DeskCardsGroupsFre, InitGroups);
    // Every slot the table melds can reach, the new-meld slot included.
    for (int32_t slot = 0; slot < Rummy500FreshUtil::kMeldNodes; ++slot)
        if (IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(Rummy500FreshUtil::MeldNode(slot)))
            group->InitMetrix();
    mInit = true;
}

void Rummy500DeskCardsGroupsFre::Fresh() {
    ENGINE_SLOT(Rummy500DeskCardsGroupsFre, Fresh);
    Rummy500Data* data = Rummy500DataUtil::mData();
    rummy500_view* view = Rummy500FreshUtil::View("lay out a table meld");
    // Returning here leaves the pending records in place for a later call.
    if (data == nullptr || view == nullptr) return;
    if (!mInit) InitGroups();
    if (IRummy500MeldSlot* last = Rummy500FreshUtil::MeldSlot(mCurColorCardsGroup.Get())) last->RstColor();

    const float scale = MeldScale();
    if (engine::RectTransform* area = view->melds_tr) {
        if (data->mIsReBuild) {
            // Clears a running scale animation first, so it cannot write over the value set
            // directly.
            SingleAnimation::Get(area->gameObject()).ClearAni(false);
            area->localScale = glm::vec3(scale);
        } else {
            engine::Handle<engine::RectTransform> h(area);
            SingleAnimation::Get(area->gameObject())
                .ShowAni(engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(1.f); },
                                            [h](glm::vec3 v) {
                                                if (h) h->localScale = v;
                                            },
                                            glm::vec3(scale), kScaleTime)
                             .SetLink(area->gameObject()),
                         false);
        }
    }

    auto& pending = data->mUiData.GetDeskGroupsDataList();
    // A record is taken out before it is played: laying cards may post again.
    const auto records = pending;
    // Records posted while this batch plays land in the emptied list and are not part of the loop
    // below.
    pending.clear();
    for (const auto& record : records) {
        if (!record) continue;
        if (record->mOrgDatas && !RoleInfo::Instance().isSelfId(record->mId)) {
            // The head is held as a reference and resolved when the card callback runs; without
            // one PlaceAtHead leaves the card as it is.
            engine::ObjectRef head = data->GetHeadObjByRoleId(record->mId);
            for (int32_t v : *record->mOrgDatas)
                TableCardSingleGet::Instance().GetSingleCard(
                    v, [head](engine::GameObject* card) { PlaceAtHead(card, head.Get()); });
        }
        engine::GameObject* node = Rummy500FreshUtil::MeldNode(record->mGroupIndex);
        IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(node);
        if (group == nullptr) continue;
        // After the batch this names the last slot refreshed, whose colours the next Fresh resets.
        mCurColorCardsGroup = engine::ObjectRef(node);
        group->FreshGroup(record->mOrgDatas ? &*record->mOrgDatas : nullptr, scale);
        auto it = std::find_if(mMonoList.begin(), mMonoList.end(),
                               [node](const engine::ObjectRef& r) { return r.Get() == node; });
        // A slot enters the list once however often it is refreshed, and leaves it when a record
        // without cards clears it.
        if (record->mOrgDatas) {
            if (it == mMonoList.end()) mMonoList.emplace_back(node);
        } else if (it != mMonoList.end()) {
            mMonoList.erase(it);
        }
    }
    // Each filled slot gets the scale, because one new meld can switch it for all of them.
    for (const auto& ref : mMonoList)
        if (IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(ref.Get())) group->UpdateRangeScale(scale);
    // The message carries a pointer, so the empty list has static lifetime; a handler must read it
    // as a pointer to a const vector.
    MsgMgr::Instance().SendMsg(0, eMsg::eTableHintBlink, &kNoBlink);
}

void Rummy500DeskCardsGroupsFre::ForceFresh() {
    ENGINE_SLOT(Rummy500DeskCardsGroupsFre, ForceFresh);
}

void Rummy500DeskCardsGroupsFre::Dispose() {
    ENGINE_SLOT(Rummy500DeskCardsGroupsFre, Dispose);
    for (const auto& ref : mMonoList)
        if (IRummy500MeldSlot* group = Rummy500FreshUtil::MeldSlot(ref.Get())) group->Dispose();
    mMonoList.clear();
}

}  // namespace poke
