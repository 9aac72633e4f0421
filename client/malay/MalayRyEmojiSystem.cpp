#include "client/malay/MalayRyEmojiSystem.h"

#include "client/core/MsgMgr.h"
#include "client/malay/MalayRyData.h"
#include "client/malay/MalayRyHeadUi.h"
#include "client/malay/MalayRyViewNodes.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace poke {

namespace {

constexpr const char* kNoSlots = "the emoji system takes no patch by design";

}  // namespace

MalayRyEmojiSystem::MalayRyEmojiSystem() { ENGINE_NO_SLOT(kNoSlots); }

MalayRyEmojiSystem::~MalayRyEmojiSystem() {
    if (!MsgMgr::HasInstance()) return;
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
}

void MalayRyEmojiSystem::RegistMsg() {
    ENGINE_NO_SLOT(kNoSlots);
    SystemBase::RegistMsg();
    for (eMsg ms : mMs_) MsgMgr::Instance().Regist(ms, this);
    mSubscribed_ = true;
}

void MalayRyEmojiSystem::UnRegistMsg() {
    ENGINE_NO_SLOT(kNoSlots);
    SystemBase::UnRegistMsg();
    if (mSubscribed_)
        for (eMsg ms : mMs_) MsgMgr::Instance().UnRegist(ms, this);
    if (mEmojiSubscribed_) MsgMgr::Instance().UnRegist(eMsg::eGameEmoji, this);
    mSubscribed_ = mEmojiSubscribed_ = false;
    if (mShow_) mShow_->End();
}

bool MalayRyEmojiSystem::HandleMsgSub(int32_t sender, eMsg ms, const std::any& extra) {
    ENGINE_NO_SLOT(kNoSlots);
    switch (ms) {
        case eMsg::eGameViewCreate: {
            if (mShow_) mShow_->End();
            mShow_ = std::make_unique<EmojiShowModelSeq>(
                [this](int32_t seat, const std::string& id) { return GetWorldPos(seat, id); },
                MalayRyViewNodes::Node(MalayRyViewNodes::kPopShow));
            if (!mEmojiSubscribed_) MsgMgr::Instance().Regist(eMsg::eGameEmoji, this);
            mEmojiSubscribed_ = true;
            break;
        }
        case eMsg::eGameEmoji:
            if (const auto* chat = std::any_cast<game::DynamicChat>(&extra))
                ShowEmoji(*chat);
            else if (const auto* ptr = std::any_cast<const game::DynamicChat*>(&extra); ptr && *ptr)
                ShowEmoji(**ptr);
            break;
        default: break;
    }
    return false;
}

void MalayRyEmojiSystem::ShowEmoji(const game::DynamicChat& data) {
    ENGINE_NO_SLOT(kNoSlots);
    MalayRyData* table = MalayRyDataUtil::mData();
    if (!mShow_ || !table) return;
    std::shared_ptr<MalayRyPlayerData> sender = table->mPlayer.GetPlayerByID(data.id());
    if (!sender || sender->mPos < 0) return;
    mShow_->ShowEmoji(data, sender->mPos, kShowTime, {});
}

glm::vec3 MalayRyEmojiSystem::GetWorldPos(int32_t seat, const std::string& roleId) {
    ENGINE_NO_SLOT(kNoSlots);
    MalayRyData* data = MalayRyDataUtil::mData();
    MalayRyHeadUiItem* head = data && data->mHeadUi ? data->mHeadUi->GetHeadByPos(seat) : nullptr;
    auto* rt = head ? engine::RectTransform::Of(head->gameObject()) : nullptr;
    return rt ? rt->position() : glm::vec3(0.f);
}

EmojiShowModel* MalayRyEmojiSystem::mShow() const {
    ENGINE_NO_SLOT(kNoSlots);
    return mShow_.get();
}

}  // namespace poke
