#pragma once

#include <cstdint>

#include "engine/routine/Routines.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "role.pb.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace poke {

class mail_view;

// One row of the mail box: its mail's icon, title and short text, the
// collect button and the details button. Once collected it shows its
// collected look for 1.5 s and then goes, on the shared routine host, so it
// goes even while the box is hidden. Main thread.
class collectGoldsItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Assets/client_res/prefab/ui/collectGoldsItem.prefab";
    static constexpr int kButtonSound = 2;
    static constexpr double kRemoveSeconds = 1.5;

    // Sets the row up for `mail` as the first child of `content`.
    void InitData(const role::CollcetMsg& mail, engine::GameObject* content, mail_view* view);
    // The collected look, then the row goes after 1.5 s.
    void UpdateGainedState();
    int64_t MailId() const;
    bool RemovalPending() const;
    void OnDestroy() override;

    role::CollcetMsg mCurItemData;
    engine::Handle<mail_view> mailView;
    engine::RoutineId mRemoval = 0;

    engine::GameObject* noGainedNode = nullptr;
    engine::Image* icon_img = nullptr;
    engine::Text* noGainedTitle_txt = nullptr;
    engine::Text* noGainedContent_txt = nullptr;
    engine::GameObject* btn_rewards = nullptr;
    engine::GameObject* gainedNode = nullptr;
    engine::Text* gainedTitle_txt = nullptr;
    engine::GameObject* details_btn = nullptr;
};

}  // namespace poke
