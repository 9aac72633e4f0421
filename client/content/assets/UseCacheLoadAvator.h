#pragma once

#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Reads the disk cache: one PNG per address, named by the address's hash.
class UseCacheLoadAvator : public ILoadAvator {
public:
    UseCacheLoadAvator(std::shared_ptr<ILoadAvator> next, std::string path)
        : mLoad_(std::move(next)), mPath_(std::move(path)) {
        ENGINE_SLOT_CTOR(UseCacheLoadAvator, mLoad_, mPath_);
    }
    void LoadAvator(const std::string& url, AvatorDown down) override;

private:
    std::shared_ptr<ILoadAvator> mLoad_;
    std::string mPath_;
};

}  // namespace poke
