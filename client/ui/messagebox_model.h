#pragma once

#include "client/ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace poke {

// Base of the message boxes that are not managed views: builds their
// template and finds its parts; the derived boxes add canvas, buttons, actions.
class messagebox_model : public UIBase {
public:
    // An instance of the template under `parent` (the top level when none).
    static engine::GameObject* CreateOb(engine::GameObject* parent);
    void Init();

    engine::GameObject* back_tr = nullptr;
    engine::GameObject* ViewNode_tr = nullptr;
    engine::Text* content_txt = nullptr;
    engine::Text* title_txt = nullptr;
    engine::GameObject* NoBtn_tr = nullptr;
    engine::Text* NoBtn_txt = nullptr;
    engine::GameObject* OkBtn_tr = nullptr;
    engine::Text* OkBtn_txt = nullptr;
    engine::GameObject* btnClose_tr = nullptr;
};

}  // namespace poke
