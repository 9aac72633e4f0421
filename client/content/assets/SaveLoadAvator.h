#pragma once

#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"

namespace poke {

// Writes what comes back into the disk cache.
class SaveLoadAvator : public ILoadAvator {
public:
    SaveLoadAvator(std::shared_ptr<ILoadAvator> next, std::string path);
    void LoadAvator(const std::string& url, AvatorDown down) override;

private:
    std::shared_ptr<ILoadAvator> mLoadAvator;
    std::string mSavePath;
};

}  // namespace poke
