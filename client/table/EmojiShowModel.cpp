/*
 * Shows emoji by seat number and, in the sequential model, one after another per seat. The base
 * ShowEmoji creates, places and later destroys one object. The derived one goes through ShowNow or
 * queues the item, depending on the seat's timer; when that timer fires, it takes the next waiting
 * item and calls ShowNow again, so a queue drains itself. A timer id of 0 means the seat has none.
 */
#include "client/table/EmojiShowModel.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/table/EmojiItemCreate.h"
#include "client/ui/effects/FrameAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace poke {

EmojiShowModel::EmojiShowModel(PosGet posGet, engine::GameObject* parent)
    : mPosGet_(std::move(posGet)), mParent_(parent) {
    // The parameter posGet has been moved from by now, so the member is passed.
    ENGINE_SLOT_CTOR(EmojiShowModel, mPosGet_, parent);
}

void EmojiShowModel::ShowEmoji(const game::DynamicChat& data, int32_t pos, float time, const std::any& extra) {
    ENGINE_SLOT(EmojiShowModel, ShowEmoji, data, pos, time, extra);
    engine::GameObject* parent = mParent_.Get();
    engine::GameObject* ob = data.isanimation() ? EmojiItemCreate::CreateDynamicEmoji(data.item(), parent)->gameObject()
                                                : EmojiItemCreate::CreateStaticEmoji(data.item(), parent);
    if (mPosGet_) {
        if (auto* rt = engine::RectTransform::Of(ob)) rt->SetPosition(mPosGet_(pos, data.id()));
    }
    engine::Handle<engine::GameObject> doomed(ob);
    // This timer is not kept and captures no model, so it still removes the emoji after End or
    // after the model is gone.
    engine::Tweens::DelayedCall(time, [doomed] {
        if (doomed) engine::World::Instance().Destroy(doomed.Get());
    });
}

EmojiShowModelSeq::EmojiShowModelSeq(PosGet posGet, engine::GameObject* parent)
    : EmojiShowModel(std::move(posGet), parent) {
    ENGINE_SLOT_CTOR(EmojiShowModelSeq, mPosGet_, parent);
}

EmojiShowModelSeq::~EmojiShowModelSeq() {
    // The seat timers call back into this model.
    for (uint64_t id : mPosTween_)
        if (id != 0) engine::Tweens::Kill(id);
}

size_t EmojiShowModelSeq::WaitingCount(int32_t pos) const {
    ENGINE_SLOT(EmojiShowModelSeq, WaitingCount, pos);
    return pos >= 0 && pos < kSeats ? mPosEmoji_[static_cast<size_t>(pos)].size() : 0;
}

void EmojiShowModelSeq::ShowEmoji(const game::DynamicChat& data, int32_t pos, float time, const std::any& extra) {
    ENGINE_SLOT_OVERRIDE(EmojiShowModelSeq, EmojiShowModel, ShowEmoji, data, pos, time, extra);
    if (pos < 0 || pos >= kSeats) {
        CustomDebug::LogError("emoji for seat " + std::to_string(pos) + " outside the table");
        return;
    }
    const uint64_t timer = mPosTween_[static_cast<size_t>(pos)];
    if (timer != 0 && engine::Tweens::IsActive(timer)) {
        // With times of 5 s, an emoji at 0 s shows at once, and a second for the same seat at 2 s
        // waits here until about 5 s.
        mPosEmoji_[static_cast<size_t>(pos)].push_back({data, pos, time, extra});
        return;
    }
    ShowNow({data, pos, time, extra});
}

void EmojiShowModelSeq::ShowNow(const InnerData& item) {
    ENGINE_SLOT(EmojiShowModelSeq, ShowNow, item);
    const auto seat = static_cast<size_t>(item.pos);
    if (mPosTween_[seat] != 0) engine::Tweens::Kill(mPosTween_[seat]);
    EmojiShowModel::ShowEmoji(item.data, item.pos, item.time, item.extra);
    mPosTween_[seat] = engine::Tweens::DelayedCall(item.time, [this, seat] {
        // Cleared first, so that ShowNow below does not kill the tween whose callback is running.
        mPosTween_[seat] = 0;
        auto& waiting = mPosEmoji_[seat];
        if (waiting.empty()) return;
        // Moved out before pop_front, because ShowNow takes a reference and the queue entry is
        // about to go.
        InnerData next = std::move(waiting.front());
        waiting.pop_front();
        ShowNow(next);
    });
}

void EmojiShowModelSeq::End() {
    ENGINE_SLOT(EmojiShowModelSeq, End);
    for (size_t seat = 0; seat < kSeats; ++seat) {
        if (mPosTween_[seat] != 0) engine::Tweens::Kill(mPosTween_[seat]);
        // With the id back at 0, the next emoji for the seat shows at once, even while an earlier
        // one is still visible.
        mPosTween_[seat] = 0;
        mPosEmoji_[seat].clear();
    }
}

}  // namespace poke
