/*
 * Runs one tutorial step from waiting through showing to ending. Begin collects the highlight
 * targets and either shows the step at once or registers it on the message bus. The awaited
 * message comes back through HandleMsg and TutorialUpdate to the virtual Keep, so a kind's own
 * Keep runs on both paths. End takes back what Keep put up, then reports and posts what the record
 * asks for. The flags mSubscribed and mDarkened remember what is still to be undone.
 */
#include "client/tutorial/tutorialItem.h"

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/tutorial/ITutorialOverlay.h"
#include "client/tutorial/tutorialManager.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/ui/RectTransform.h"
#include "role.pb.h"

namespace poke {

namespace {

void Post(eMsg ms, const std::any& extra = {}) { MsgMgr::Instance().SendMsg(0, ms, extra); }

// The message a step of this trigger waits for; eNone for the others.
eMsg WaitingPoint(int32_t trigger) {
    // mSubscribed is set only for the two triggers that have a message here, so eNone never
    // reaches UnRegist.
    switch (static_cast<guideTriggerType>(trigger)) {
        case guideTriggerType::MessageTrigger: return eMsg::eRefreshTutorial;
        case guideTriggerType::LocalTrigger: return eMsg::eTutorialTriggerFromLocal;
        default: return eMsg::eNone;
    }
}

}  // namespace

tutorialItem::tutorialItem(std::shared_ptr<const GuideLocalData> record, ITutorialOverlay* view)
    : itemData(std::move(record)), noviceGuideView(view) {
    ENGINE_SLOT_CTOR(tutorialItem, itemData, view);
}

tutorialItem::~tutorialItem() {
    // Begin registered this object by its address, so a step destroyed while it still waits must
    // take itself off the bus. HasInstance comes first for a step that outlives the bus.
    if (mSubscribed && MsgMgr::HasInstance()) MsgMgr::Instance().UnRegist(WaitingPoint(itemData->trigger_type), this);
}

bool tutorialItem::HandleMsg(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(tutorialItem, HandleMsg, sender, ms, extra);
    // Once Keep has unsubscribed, a late message does nothing. The result is false whether or not
    // the step reacted.
    if (mSubscribed && ms == WaitingPoint(itemData->trigger_type)) TutorialUpdate();
    return false;
}

void tutorialItem::Begin() {
    ENGINE_SLOT(tutorialItem, Begin);
    const GuideLocalData& d = *itemData;
    tutorialManager& manager = tutorialManager::Instance();
    operObjList.clear();
    if (d.isNeedMask) {
        const auto kind = static_cast<guideType>(d.guide_type);
        // A target that cannot be found is logged and left out; the step goes on with the others.
        for (const std::string& target : d.highLightObjList) {
            engine::RectTransform* rect = nullptr;
            if (d.isCardHighLightObj) {
                rect = manager.FindCard(target, kind);
                if (!rect) CustomDebug::LogError("the card is not find !!! " + target);
            } else {
                engine::GameObject* ob = manager.FindObject(target);
                rect = ob ? engine::RectTransform::Of(ob) : nullptr;
                if (!rect) CustomDebug::LogError("the obj is not find !!! " + target);
            }
            if (rect) operObjList.emplace_back(rect);
        }
    }
    isEnd = false;
    switch (static_cast<guideTriggerType>(d.trigger_type)) {
        case guideTriggerType::AutoTrigger:
            Keep();
            break;
        case guideTriggerType::MessageTrigger:
            MsgMgr::Instance().Regist(eMsg::eRefreshTutorial, this);
            mSubscribed = true;
            // The request goes out last: a reply arriving during this call already finds the step
            // registered and mSubscribed true, without which HandleMsg would ignore it.
            if (d.isNeedSendMsg) manager.SendStepRequest();
            break;
        case guideTriggerType::LocalTrigger:
            MsgMgr::Instance().Regist(eMsg::eTutorialTriggerFromLocal, this);
            mSubscribed = true;
            break;
        default:
            // A button-trigger step shows nothing and keeps the previous filter.
            break;
    }
}

void tutorialItem::Keep() {
    ENGINE_SLOT(tutorialItem, Keep);
    const GuideLocalData& d = *itemData;
    if (d.isNeedMask) {
        // The flag travels as a bool inside std::any, so a receiver has to cast to exactly that
        // type.
        Post(eMsg::eUIBacking, true);
        mDarkened = true;
        Light(true);
    }
    if (ITutorialOverlay* view = View()) view->ShowTips(d, tutorialManager::Instance().mTutorialItemAnimationTime);
    // The step shows for the first awaited message only; a second one must not run Keep again.
    Unsubscribe();
    mShown = true;
}

void tutorialItem::End() {
    ENGINE_SLOT(tutorialItem, End);
    const GuideLocalData& d = *itemData;
    tutorialManager& manager = tutorialManager::Instance();
    // A step ended before it showed waits for nothing any more.
    Unsubscribe();
    if (d.isNeedMask) {
        Post(eMsg::eUIBacking, false);
        mDarkened = false;
        Light(false);
    }
    if (ITutorialOverlay* view = View()) view->HideTips(d, manager.mTutorialItemAnimationTime);
    if (manager.IsLastTutorialItem(d)) {
        const int32_t type = manager.mTutorialType;
        // Types 0 to 2 are reported as game types 2 to 4, so type 1 goes out as 3. Any other type
        // sends no report but is still released below. The 3 for the button differs from the leave
        // dialog's own values 0 to 2.
        if (type >= 0 && type <= 2) {
            role::BeginnerOver over;
            over.set_gametype(type + 2);
            over.set_buttonclick(3);
            manager.ReportToLobby(eMsgId::CMD_C2S_ROLE_BEGINNER_OVER, over);
        }
        // Comes after the report and HideTips, which need the manager's type and overlay. The
        // lines below still use the record and this, so the step has to stay alive through the
        // call.
        manager.ReleaseInsData();
    }
    if (static_cast<guideTriggerType>(d.trigger_type) == guideTriggerType::LocalTrigger) {
        // Inside a base method this is a tutorialItem*, so that is the type std::any holds
        // whatever the step's kind; a cast to a derived pointer type would fail.
        Post(eMsg::eTutorialTriggerToLocal, this);
    }
    if (d.isNeedThrowMsg) {
        if (auto ms = GuideLocalDataReader::MsgByName(d.localMsgId)) {
            Post(*ms);
        } else {
            CustomDebug::LogError("the tutorial step names no bus message \"" + d.localMsgId + "\": nothing posted");
        }
    }
    // Set last: code called from within End still sees IsEnd() as false.
    isEnd = true;
}

void tutorialItem::Clear() {
    ENGINE_SLOT(tutorialItem, Clear);
    // Only a darkening still in force is undone; no tip is hidden and no end is reported or
    // posted.
    if (isEnd || !mDarkened) return;
    Post(eMsg::eUIBacking, false);
    mDarkened = false;
    Light(false);
}

void tutorialItem::TutorialUpdate() {
    ENGINE_SLOT(tutorialItem, TutorialUpdate);
    Keep();
}

void tutorialItem::Unsubscribe() {
    ENGINE_SLOT(tutorialItem, Unsubscribe);
    // Keep and End both come through here, so the second call has to be harmless.
    if (!mSubscribed) return;
    mSubscribed = false;
    MsgMgr::Instance().UnRegist(WaitingPoint(itemData->trigger_type), this);
}

ITutorialOverlay* tutorialItem::View() const {
    ENGINE_SLOT(tutorialItem, View);
    // The manager's, not the one the step was made with: the overlay may
    // have gone (the tutorial ended) or announced itself since.
    return tutorialManager::HasInstance() ? tutorialManager::Instance().mTutorialView() : nullptr;
}

void tutorialItem::Light(bool on) {
    ENGINE_SLOT(tutorialItem, Light, on);
    for (const auto& rect : operObjList) {
        // Targets are held by handle because a card or button may be gone by the time the light is
        // taken back; such a one is skipped.
        if (engine::RectTransform* r = rect.Get()) UIRenderUtil::Instance().HighLightAll(r->gameObject(), on);
    }
}

}  // namespace poke
