#include "client/teenpatti/TeenPattiEmojiSystem.h"

#include "client/core/MsgMgr.h"
#include "client/teenpatti/TeenPattiData.h"
#include "client/teenpatti/teenPatti_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {


TeenPattiPlayer::Record Seated(const TeenPattiData& data, const std::string& id) {
    TeenPattiPlayer::Record record = data.mPlayers.GetPlayerById(id);
    return record && record->mPos >= 0 && record->mPos < TeenPattiEmojiSystem::kSeats ? record : nullptr;
}

}  // namespace

TeenPattiEmojiSystem::TeenPattiEmojiSystem() { ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design"); }

TeenPattiEmojiSystem::~TeenPattiEmojiSystem() {
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

void TeenPattiEmojiSystem::RegistMsg() {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void TeenPattiEmojiSystem::UnRegistMsg() {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
    mSubscribed_ = mEmojiSubscribed_ = false;
}

bool TeenPattiEmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    (void)sender;
    switch (ms) {
        case eMsg::eGameViewCreate: {
            teenPatti_view* view = teenPatti_view::mIns();
            engine::GameObject* parent = view && view->popShow_tr ? view->popShow_tr->gameObject() : nullptr;
            if (mShow_) mShow_->End();
            mShow_ = std::make_unique<EmojiShowModelSeq>(
                [this](int32_t seat, const std::string& id) { return GetWorldPos(seat, id); }, parent);
            if (!mEmojiSubscribed_) MsgMgr::Instance().Regist(eMsg::eGameEmoji, this);
            mEmojiSubscribed_ = true;
            break;
        }
        case eMsg::eGameEmoji:
            if (const auto* chat = std::any_cast<game::DynamicChat>(&extra)) ShowEmoji(*chat);
            else if (const auto* ptr = std::any_cast<const game::DynamicChat*>(&extra); ptr && *ptr) ShowEmoji(**ptr);
            break;
        default: break;
    }
    return false;
}

void TeenPattiEmojiSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    TeenPattiData* data = TeenPattiDataUtil::mData();
    if (!mShow_ || !data) return;
    TeenPattiPlayer::Record sender = Seated(*data, chat.id());
    if (!sender) return;
    mShow_->ShowEmoji(chat, sender->mPos, kShowTime, {});
}

glm::vec3 TeenPattiEmojiSystem::GetWorldPos(int32_t seat, const std::string& roleId) {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    (void)roleId;
    TeenPattiData* data = TeenPattiDataUtil::mData();
    ITeenPattiHeadUi* head = data && seat >= 0 && seat < kSeats ? data->GetHeadUiByPos(seat) : nullptr;
    engine::GameObject* ob = head ? head->UiOb().Get() : nullptr;
    auto* rt = ob ? engine::RectTransform::Of(ob) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

EmojiShowModel* TeenPattiEmojiSystem::Show() const {
    ENGINE_NO_SLOT("the Teen Patti emoji take no patch by design");
    return mShow_.get();
}

}  // namespace poke
