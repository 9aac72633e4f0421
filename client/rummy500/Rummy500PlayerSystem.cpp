// The Rummy 500 head system: the four heads made once per table view and
// refreshed from the seat registry on the bus.
#include "client/rummy500/Rummy500PlayerSystem.h"

#include <string>
#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/Rummy500HeadUi.h"
#include "client/rummy500/rummy500_view.h"
#include "client/ui/NumberShow.h"
#include "engine/scene/GameObject.h"
#include "engine/template/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Text.h"

namespace poke {

// The check is static, so one function serves all instances and each call replaces the last. It is
// kept and asked again at each turn message, so whatever it captures must stay alive as long as it
// is set.
void Rummy500PlayerSystem::SetTutorialCheck(std::function<bool()> isInTutorial) {
    ENGINE_SLOT_STATIC(Rummy500PlayerSystem, SetTutorialCheck, isInTutorial);
    sIsInTutorial = std::move(isInTutorial);
}

// RegistMsg and UnRegistMsg both walk this list, which keeps them matched. A new message needs an
// entry here, a larger array in the header and a case in HandleMsgSub.
Rummy500PlayerSystem::Rummy500PlayerSystem()
    : mMs_{eMsg::eFreshPlayer, eMsg::eFreshTurn, eMsg::eGameViewCreate, eMsg::eFreshHeadResult,
           eMsg::eR500RefGold} {
    ENGINE_SLOT_CTOR(Rummy500PlayerSystem);
}

// A virtual call from a destructor runs this class's UnRegistMsg, not a derived override. The
// HasInstance check keeps a late destruction from reaching for a bus that is already gone.
Rummy500PlayerSystem::~Rummy500PlayerSystem() {
    if (mSubscribed_ && MsgMgr::HasInstance()) UnRegistMsg();
}

void Rummy500PlayerSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500PlayerSystem, poke::SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
    // Made here rather than in the constructor so a derived system's makers run.
    mCalcHead_ = CreateCalcPos();
    // Until these are made the refresher pointers are null and FreshAll touches no head, so a
    // refresh that comes before registration has no effect on them.
    mHeadFresh_ = CreateFresh();
    mHeadTimeFresh_ = CreateTimeFresh();
    mHeadResultFresh_ = CreateResultFresh();
}

void Rummy500PlayerSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500PlayerSystem, poke::SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    mSubscribed_ = false;
}

bool Rummy500PlayerSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500PlayerSystem, HandleMsgSub, sender, ms, extra);
    (void)sender;
    switch (ms) {
        case eMsg::eGameViewCreate: CreateHead(); break;
        case eMsg::eFreshPlayer: FreshHead(); break;
        case eMsg::eFreshTurn:
            // An empty std::function throws when called, so it is tested first. While the tutorial
            // check returns true the turn message is dropped, not postponed.
            if (!(sIsInTutorial && sIsInTutorial())) FreshHeadTime();
            break;
        case eMsg::eFreshHeadResult: FreshHeadResult(); break;
        case eMsg::eR500RefGold:
            // The pointer form of any_cast gives null unless the payload is exactly an int32_t. An
            // amount sent as int64_t, say, ends in the log branch and leaves the gold unchanged.
            if (const int32_t* gold = std::any_cast<int32_t>(&extra))
                RefGoldInfo(*gold);
            else
                CustomDebug::LogError("failed to show the own gold: the message carries no amount");
            break;
        default: break;
    }
    return false;
}

std::shared_ptr<IRY500HeadUi> Rummy500PlayerSystem::CreateHeadObs() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateHeadObs);
    return nullptr;
}

// An override of this or of the refresher makers may return null: FreshAll checks both pointers
// before it uses them.
std::unique_ptr<IRY500HeadCal> Rummy500PlayerSystem::CreateCalcPos() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateCalcPos);
    return std::make_unique<Rummy500HeadCal>();
}

std::unique_ptr<IRY500HeadFresh> Rummy500PlayerSystem::CreateFresh() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateFresh);
    return std::make_unique<Rummy500HeadFresh>();
}

std::unique_ptr<IRY500HeadFresh> Rummy500PlayerSystem::CreateTimeFresh() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateTimeFresh);
    return std::make_unique<Rummy500HeadTimeFresh>();
}

std::unique_ptr<IRY500HeadFresh> Rummy500PlayerSystem::CreateResultFresh() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateResultFresh);
    return std::make_unique<Rummy500HeadResultFresh>();
}

std::vector<std::shared_ptr<IRY500HeadUi>> Rummy500PlayerSystem::CreateHeadUi() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateHeadUi);
    std::vector<std::shared_ptr<IRY500HeadUi>> heads;
    Rummy500Data* data = Rummy500DataUtil::mData();
    rummy500_view* view = data ? data->mView : nullptr;
    if (!view) return heads;
    const std::array<engine::RectTransform*, 4> anchors = {view->head0_tr, view->head1_tr, view->head2_tr,
                                                           view->head3_tr};
    for (int32_t i = 0; i < 4; ++i) {
        engine::RectTransform* anchor = anchors[static_cast<size_t>(i)];
        engine::GameObject* ob =
            anchor ? engine::Template::Instantiate(kHeadTemplate, anchor->gameObject()) : nullptr;
        if (!ob) {
            CustomDebug::LogError("failed to make head " + std::to_string(i) + ": no anchor or no template " +
                                  kHeadTemplate);
            // A head that can't be made leaves no gap in the list, so an index there is not always
            // a slot. If head 1 fails, indices 0, 1 and 2 hold slots 0, 2 and 3; the slot itself
            // goes to the head's constructor as i.
            continue;
        }
        // Puts the head right on its anchor whatever offset the template carries; the second call
        // also clears z, which the two-dimensional position does not cover.
        if (auto* rt = engine::RectTransform::Of(ob)) {
            rt->anchoredPosition = glm::vec2(0.f);
            rt->SetLocalPosition(glm::vec3(0.f));
        }
        heads.push_back(std::make_shared<Rummy500HeadUi>(ob, i));
    }
    return heads;
}

// Runs on the view-created message and replaces any earlier heads. The order matters: the heads
// are stored, then filled, and only then announced, because Rummy500PopShowSystem builds its
// bubble display on eHeadCreateDown. Without table data or a view nothing is made and nothing is
// announced.
void Rummy500PlayerSystem::CreateHead() {
    ENGINE_SLOT(Rummy500PlayerSystem, CreateHead);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data || !data->mView) return;
    data->mHeadUis = CreateHeadUi();
    FreshHead();
    MsgMgr::Instance().SendMsg(0, eMsg::eHeadCreateDown);
}

// The common path of the three refreshes, which differ only in the refresher they pass. The
// position calculation runs first each time, so a refresher never works on heads before it.
void Rummy500PlayerSystem::FreshAll(IRY500HeadFresh* fresh) {
    ENGINE_SLOT(Rummy500PlayerSystem, FreshAll, fresh);
    if (mCalcHead_) mCalcHead_->Calc();
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data || !fresh) return;
    for (const auto& head : data->mHeadUis)
        if (auto* ui = dynamic_cast<Rummy500HeadUi*>(head.get())) fresh->fresh(*ui);
}

void Rummy500PlayerSystem::FreshHead() {
    ENGINE_SLOT(Rummy500PlayerSystem, FreshHead);
    FreshAll(mHeadFresh_.get());
}

// The tutorial check sits in HandleMsgSub, so a direct call refreshes the turn ring even while a
// tutorial runs.
void Rummy500PlayerSystem::FreshHeadTime() {
    ENGINE_SLOT(Rummy500PlayerSystem, FreshHeadTime);
    FreshAll(mHeadTimeFresh_.get());
}

void Rummy500PlayerSystem::FreshHeadResult() {
    ENGINE_SLOT(Rummy500PlayerSystem, FreshHeadResult);
    FreshAll(mHeadResultFresh_.get());
}

// Updates the own record and the view's gold text independently: a missing record doesn't stop the
// text, and a missing view doesn't stop the record. The heads are not refreshed here.
void Rummy500PlayerSystem::RefGoldInfo(int32_t _gold) {
    ENGINE_SLOT(Rummy500PlayerSystem, RefGoldInfo, _gold);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!data) return;
    if (auto own = data->mPlayers.GetPlayerById(data->mSelfId)) own->mPlayer.mutable_info()->set_gold(_gold);
    if (data->mView && data->mView->gold_txt)
        data->mView->gold_txt->SetText(NumberShow::GetShowNumber(_gold, true, false));
}

}  // namespace poke
