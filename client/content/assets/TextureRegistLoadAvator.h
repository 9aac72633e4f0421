/*
 * Shares ownership of the next loader, which must not be null: an address the registry does not
 * hold is passed to it without a check.
 */
#pragma once

#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// The memory registry in front of a chain.
class TextureRegistLoadAvator : public ILoadAvator {
public:
    explicit TextureRegistLoadAvator(std::shared_ptr<ILoadAvator> next) : _mLoad(std::move(next)) {
        ENGINE_SLOT_CTOR(TextureRegistLoadAvator, _mLoad);
    }
    void LoadAvator(const std::string& url, AvatorDown down) override;

private:
    std::shared_ptr<ILoadAvator> _mLoad;
};

}  // namespace poke
