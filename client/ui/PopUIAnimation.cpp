/*
 * Animates a pop-up panel by scaling its content node and fading its canvas group. Opening records
 * the panel's group under its instance id, and closing depends on that record: without it nothing
 * is animated. The record is dropped when the fade completes, just before the caller's callback.
 */
#include "client/ui/PopUIAnimation.h"

#include "client/core/CustomDebug.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr const char* kContent = "ViewNode_tr";

// The tween is returned so that callers can attach their own completion. It reaches the transform
// through a handle, since the panel may go away midway.
engine::Tween ScaleTo(engine::RectTransform* rt, glm::vec3 end, double duration) {
    engine::Handle<engine::RectTransform> h(rt);
    return engine::Tweens::To([h] { return h ? h->localScale : glm::vec3(0.f); },
                              [h](glm::vec3 v) {
                                  if (h) h->localScale = v;
                              },
                              end, duration)
        .SetLink(rt->gameObject());
}

}  // namespace

// A recorded group is reused while it is alive; if it has gone, one is found or added again and
// the record overwritten.
engine::CanvasGroup* PopUIAnimation::InitAnimation(engine::GameObject* _node) {
    ENGINE_SLOT(PopUIAnimation, InitAnimation, _node);
    if (!_node) return nullptr;
    auto it = groupDic.find(_node->InstanceId());
    if (it != groupDic.end() && it->second) return it->second.Get();
    auto* group = _node->GetComponent<engine::CanvasGroup>();
    if (!group) group = _node->AddComponent<engine::CanvasGroup>();
    groupDic[_node->InstanceId()] = engine::Handle<engine::CanvasGroup>(group);
    return group;
}

// Asks for the entry alone, so it stays true when the recorded group itself has gone;
// CloseAnimation then reports the error.
bool PopUIAnimation::IsRecorded(const engine::GameObject* _node) const {
    ENGINE_SLOT(PopUIAnimation, IsRecorded, _node);
    return _node && groupDic.count(_node->InstanceId()) > 0;
}

Result<void> PopUIAnimation::OpenAnimation(engine::GameObject* _node, Action _callback) {
    ENGINE_SLOT(PopUIAnimation, OpenAnimation, _node, _callback);
    if (!_node) return Result<void>::Error("failed to open a panel: no object");
    auto* content = engine::RectTransform::Of(_node->Find(kContent));
    if (!content) return Result<void>::Error("failed to open " + _node->name() + ": no " + kContent);
    // Comes after the content check, so a failed open records nothing and CloseAnimatedOrNow later
    // runs its callback directly.
    auto* group = InitAnimation(_node);
    // An earlier close leaves the group at alpha 0 and the content at half size, so both are reset
    // before growing.
    group->alpha = 1.f;
    content->localScale = glm::vec3(0.f);
    ScaleTo(content, glm::vec3(1.f), 0.25).OnComplete([cb = std::move(_callback)] {
        if (cb) cb();
    });
    return {};
}

Result<void> PopUIAnimation::CloseAnimation(engine::GameObject* _node, Action callBack) {
    ENGINE_SLOT(PopUIAnimation, CloseAnimation, _node, callBack);
    if (!_node) return {};
    auto it = groupDic.find(_node->InstanceId());
    if (it == groupDic.end()) return {};
    // A copy of the handle, so the fade does not depend on the map entry.
    engine::Handle<engine::CanvasGroup> group = it->second;
    auto* content = engine::RectTransform::Of(_node->Find(kContent));
    if (!group || !content)
        return Result<void>::Error("failed to close " + _node->name() + ": no " + kContent);
    const uint64_t key = _node->InstanceId();
    engine::Tweens::To([group] { return group ? group->alpha : 0.f; },
                       [group](float a) {
                           if (group) group->alpha = a;
                       },
                       0.f, 0.35)
        .SetLink(_node)
        .OnComplete([this, key, cb = std::move(callBack)] {
            // Erased before the callback: if that reopens the panel, the new record must survive.
            groupDic.erase(key);
            if (cb) cb();
        });
    engine::Handle<engine::RectTransform> contentRef(content);
    // The 0.1 second bump and the 0.25 second shrink together last as long as the 0.35 second
    // fade.
    ScaleTo(content, glm::vec3(1.2f, 1.2f, 0.f), 0.1).OnComplete([contentRef] {
        if (contentRef) ScaleTo(contentRef.Get(), glm::vec3(0.5f, 0.5f, 0.f), 0.25);
    });
    return {};
}

void PopUIAnimation::CloseAnimatedOrNow(engine::GameObject* _node, Action done) {
    ENGINE_SLOT(PopUIAnimation, CloseAnimatedOrNow, _node, done);
    if (!IsRecorded(_node)) {
        if (done) done();
        return;
    }
    // `done` is copied, so it is still usable below. CloseAnimation returns its error before
    // creating a tween, so the callback cannot run a second time from the fade.
    auto closing = CloseAnimation(_node, done);
    if (!closing) {
        CustomDebug::LogError(closing.error().message);
        if (done) done();
    }
}

}  // namespace poke
