#pragma once

#include "engine/device/WebView.h"
#include "engine/patch/PatchSlot.h"
#include "engine/scene/Component.h"

namespace poke {

// The web-view component of a web page's object: holds the platform's web
// view for as long as the object lives.
class UniWebView : public engine::Component {
public:
    engine::WebView& view() {
        ENGINE_SLOT(UniWebView, view);
        return mView;
    }

private:
    engine::WebView mView;
};

}  // namespace poke
