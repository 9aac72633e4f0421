#pragma once

#include <memory>
#include <string>

#include "engine/patch/PatchSlot.h"

namespace poke {

// A text widget that shows a localised text. The registry keeps only a weak
// handle to it, so a widget destroyed without unregistering is forgotten.
class ILocalizeText {
public:
    ILocalizeText() = default;
    ILocalizeText(const ILocalizeText&) : ILocalizeText() {}
    ILocalizeText& operator=(const ILocalizeText&) { return *this; }
    virtual ~ILocalizeText() = default;

    virtual void SetLocalizedText(const std::string& text) = 0;

    std::weak_ptr<ILocalizeText*> TextHandle() const {
        ENGINE_SLOT(ILocalizeText, TextHandle);
        return mAlive;
    }

private:
    std::shared_ptr<ILocalizeText*> mAlive = std::make_shared<ILocalizeText*>(this);
};

}  // namespace poke
