/*
 * Builds the star-rating pop-up and sends one message with the chosen count and the typed comment.
 * OnCreate looks up the nodes, starts the entrance tween and wires the clicks. A star click stores
 * its number in mStar, relights the row and enables the send button, which reads mStar back when
 * clicked. The click handlers hold a Handle instead of a raw pointer, so a click that arrives
 * after the view is gone does nothing.
 */
#include "client/settings/feedback_view.h"

#include <string>

#include "client/core/CompositeFormat.h"
#include "client/core/Localization.h"
#include "client/core/role/singleValue.h"
#include "client/lobby/GameLobby.h"
#include "client/ui/NumberShow.h"
#include "client/ui/SingleAnimation.h"
#include "client/ui/UIManager.h"
#include "client/ui/UiSound.h"
#include "client/ui/ViewParts.h"
#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "role.pb.h"

namespace poke {

void feedback_view::OnCreate() {
    ENGINE_SLOT_OVERRIDE(feedback_view, poke::UIBase, OnCreate);
    UIBase::OnCreate();
    engine::GameObject* root = gameObject();
    using ViewParts::Find;
    using ViewParts::Node;
    mask_tr = Node(root, "mask_tr");
    root_tr = Node(root, "root_tr");
    award_txt = Find<engine::Text>(root, "root_tr/award_txt");
    btnClose_tr = Node(root, "root_tr/btnClose_tr");
    mInput_ = Find<engine::InputField>(root, "root_tr/InputField_tr");
    // Star numbers start at 1, so both arrays have kStars + 1 slots and slot 0 stays null. For i =
    // 3 the paths are "root_tr/stars/star_back3_tr" and, under it, "star3_img".
    for (int32_t i = 1; i <= kStars; ++i) {
        const std::string back = "root_tr/stars/star_back" + std::to_string(i) + "_tr";
        mStarIdx_[i] = Node(root, back);
        mStarTop_[i] = Find<engine::Image>(root, back + "/star" + std::to_string(i) + "_img");
    }
    if (award_txt) {
        const int64_t reward = singleValue::GetInt("RATE_REWARD");
        award_txt->SetText(
            CompositeFormat(Localization::GetStr("LOBBY_STATS_4"), {NumberShow::GetShowNumber(reward, true, false)}));
    }
    PlayEntrance();

    engine::Handle<feedback_view> self(this);
    EventListener::OnClick(btnClose_tr, [self] {
        if (feedback_view* view = self.Get()) view->OnClickClose();
    });
    if (engine::GameObject* ok = Node(root, "root_tr/btnOk_tr")) {
        mOkBtn_ = ButtonWarp::Get(ok, kButtonSound);
        mOkBtn_->SetClickFunc([self](engine::PointerEventData&, engine::GameObject*) {
            if (feedback_view* view = self.Get()) view->OnClickSend();
        });
        mOkBtn_->mDisableStr("LOBBY_TIPS_1");
        mOkBtn_->SetBtnState(ButtonWarp::eDisable);
    }
    // `i` is captured by value, so each handler keeps its own star number after the loop ends.
    for (int32_t i = 1; i <= kStars; ++i)
        EventListener::OnClick(mStarIdx_[i], [self, i] {
            if (feedback_view* view = self.Get()) view->OnClickStar(i);
        });
    // Matches the initial mStar of 0: no star is lit until one is chosen.
    LightStars(0);
}

void feedback_view::PlayEntrance() {
    ENGINE_SLOT(feedback_view, PlayEntrance);
    engine::RectTransform* panel = root_tr ? engine::RectTransform::Of(root_tr) : nullptr;
    if (!panel) return;
    // Shrinks the panel before the tween starts, so it stays invisible during the 0.1 s delay. It
    // then grows for 0.3 s and reaches full size 0.4 s after opening, with OutBack overshooting
    // slightly on the way.
    panel->localScale = glm::vec3(0.f);
    engine::Handle<engine::RectTransform> held(panel);
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Insert(kOpenDelay, engine::Tweens::To([held] { return held ? held->localScale : glm::vec3(1.f); },
                                              [held](glm::vec3 s) {
                                                  if (held) held->localScale = s;
                                              },
                                              glm::vec3(1.f), kOpenSeconds)
                               .SetEase(engine::Ease::OutBack));
    seq.SetLink(root_tr);
    SingleAnimation::Get(root_tr).ShowAni(engine::Tween(seq.id()), false);
}

void feedback_view::LightStars(int32_t count) {
    ENGINE_SLOT(feedback_view, LightStars, count);
    // With a count of 3, stars 1 to 3 turn white and 4 and 5 get a colour of zero alpha. Only the
    // colour changes, so the image objects stay active. A star whose image was not found is
    // skipped.
    for (int32_t i = 1; i <= kStars; ++i)
        if (mStarTop_[i]) mStarTop_[i]->SetColor(i <= count ? engine::Color::White() : mTranseCol_);
}

// The last click wins, so a rating can also go down: 5 and then 2 leaves mStar at 2 and clears
// stars 3 to 5.
void feedback_view::OnClickStar(int32_t star) {
    ENGINE_SLOT(feedback_view, OnClickStar, star);
    mStar = star;
    LightStars(star);
    if (mOkBtn_) mOkBtn_->SetBtnState(ButtonWarp::eNormal);
}

void feedback_view::OnClickSend() {
    ENGINE_SLOT(feedback_view, OnClickSend);
    role::C2SStar rating;
    rating.set_star(mStar);
    // Sent present even when empty: the field is required.
    rating.set_msg(mInput_ ? mInput_->text() : std::string());
    // The view does not wait for an answer: it closes right after handing over the message.
    GameLobby::Instance().SendNetMsg(eMsgId::CMD_C2S_ROLE_STAR, &rating);
    UIManager::Instance().CloseView(kName, this);
}

void feedback_view::OnClickClose() {
    ENGINE_SLOT(feedback_view, OnClickClose);
    UiSound::Play(kCloseSound);
    UIManager::Instance().CloseView(kName, this);
}

}  // namespace poke
