#include "client/rummy500/Rummy500EmojiSystem.h"

#include "client/core/MsgMgr.h"
#include "client/rummy500/Rummy500Data.h"
#include "client/rummy500/rummy500_view.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

std::shared_ptr<RY500PlayerData> Seated(const Rummy500Data& data, const std::string& id) {
    std::shared_ptr<RY500PlayerData> record = data.mPlayers.GetPlayerById(id);
    return record && record->mPos >= 0 ? record : nullptr;
}

}  // namespace

Rummy500EmojiSystem::Rummy500EmojiSystem() { ENGINE_SLOT_CTOR(Rummy500EmojiSystem); }

Rummy500EmojiSystem::~Rummy500EmojiSystem() {
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

void Rummy500EmojiSystem::RegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SystemBase, RegistMsg);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void Rummy500EmojiSystem::UnRegistMsg() {
    ENGINE_SLOT_OVERRIDE(Rummy500EmojiSystem, SystemBase, UnRegistMsg);
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
    mSubscribed_ = mEmojiSubscribed_ = false;
    if (mShow_) mShow_->End();
}

bool Rummy500EmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_SLOT(Rummy500EmojiSystem, HandleMsgSub, sender, ms, extra);
    switch (ms) {
        case eMsg::eGameViewCreate: {
            rummy500_view* view = rummy500_view::mIns();
            engine::GameObject* parent = view && view->showPop_tr ? view->showPop_tr->gameObject() : nullptr;
            if (mShow_) mShow_->End();
            mShow_ = std::make_unique<EmojiShowModelSeq>(
                [this](int32_t slot, const std::string& id) { return GetWorldPos(slot, id); }, parent);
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

void Rummy500EmojiSystem::ShowEmoji(const game::DynamicChat& chat) {
    ENGINE_SLOT(Rummy500EmojiSystem, ShowEmoji, chat);
    Rummy500Data* data = Rummy500DataUtil::mData();
    if (!mShow_ || !data) return;
    std::shared_ptr<RY500PlayerData> sender = Seated(*data, chat.id());
    if (!sender) return;
    mShow_->ShowEmoji(chat, sender->mPos, kShowTime, {});
}

glm::vec3 Rummy500EmojiSystem::GetWorldPos(int32_t slot, const std::string& roleId) {
    ENGINE_SLOT(Rummy500EmojiSystem, GetWorldPos, slot, roleId);
    Rummy500Data* data = Rummy500DataUtil::mData();
    engine::GameObject* head = data ? data->GetHeadObjByRoleId(roleId).Get() : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

EmojiShowModel* Rummy500EmojiSystem::Show() const {
    ENGINE_SLOT(Rummy500EmojiSystem, Show);
    return mShow_.get();
}

}  // namespace poke
