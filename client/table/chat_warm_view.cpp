#include "client/table/chat_warm_view.h"

#include <utility>

#include "client/core/CustomDebug.h"
#include "client/core/role/RoleInfo.h"
#include "client/ui/UIManager.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"

namespace poke {

std::string chat_warm_view::AgreedKey() {
    ENGINE_SLOT_STATIC(chat_warm_view, AgreedKey);
    return RoleInfo::Instance().mSelfId() + "chatWarm";
}

bool chat_warm_view::ShowChatWarm(std::function<void()> agreeDown) {
    ENGINE_SLOT_STATIC(chat_warm_view, ShowChatWarm, agreeDown);
    if (engine::Settings::HasKey(AgreedKey())) {
        if (agreeDown) agreeDown();
        return false;
    }
    sAgreeDown = std::move(agreeDown);
    auto opened = UIManager::Instance().OpenView(kName);
    if (!opened) CustomDebug::LogError(opened.error().message);
    return true;
}

void chat_warm_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(chat_warm_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    btnAgree_tr = ViewParts::Node(gameObject(), "root_tr/btnAgree_tr");
    btnBack_tr = ViewParts::Node(gameObject(), "root_tr/btnBack_tr");
    if (btnAgree_tr)
        ButtonWarp::Get(btnAgree_tr, kClickSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            OnAgree();
        });
    if (btnBack_tr)
        ButtonWarp::Get(btnBack_tr, kClickSound)->SetClickFunc([this](engine::PointerEventData&, engine::GameObject*) {
            OnBack();
        });
}

void chat_warm_view::OnAgree() {
    ENGINE_SLOT(chat_warm_view, OnAgree);
    engine::Settings::SetInt(AgreedKey(), 1);
    // Taken first: the action may open the notice again.
    std::function<void()> agree = std::move(sAgreeDown);
    sAgreeDown = nullptr;
    UIManager::Instance().HideView(kName, this);
    if (agree) agree();
}

void chat_warm_view::OnBack() {
    ENGINE_SLOT(chat_warm_view, OnBack);
    sAgreeDown = nullptr;
    UIManager::Instance().HideView(kName, this);
}

}  // namespace poke
