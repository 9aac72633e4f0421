#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/content/assets/ILoadAvator.h"
#include "client/core/Singleton.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

// Lets at most six head downloads run at once; waiting requests start
// newest first, so the heads looked at last come first.
class LimitWWWLoadAvator : public Singleton<LimitWWWLoadAvator>, public ILoadAvator {
    friend class Singleton<LimitWWWLoadAvator>;

public:
    struct loadInfo {
        std::string url;
        AvatorDown down;
    };
    static constexpr int mMaxDownLoad_ = 5;

    void LoadAvator(const std::string& url, AvatorDown down) override;
    void CheckLoad();

    int Running() const {
        ENGINE_SLOT(LimitWWWLoadAvator, Running);
        return mCount_;
    }
    size_t Waiting() const {
        ENGINE_SLOT(LimitWWWLoadAvator, Waiting);
        return mWillLoadTask_.size();
    }

private:
    LimitWWWLoadAvator() = default;
    std::vector<loadInfo> mWillLoadTask_;
    int mCount_ = 0;
    // Completions of downloads that outlive this instance find it gone.
    std::shared_ptr<bool> mAlive_ = std::make_shared<bool>(true);
};

// Hands a chain's requests to the one limiter of the moment.
class LimitWWWLoadAvatorLink : public ILoadAvator {
public:
    void LoadAvator(const std::string& url, AvatorDown down) override {
        ENGINE_SLOT(LimitWWWLoadAvatorLink, LoadAvator, url, down);
        LimitWWWLoadAvator::Instance().LoadAvator(url, std::move(down));
    }
};

}  // namespace poke
