#pragma once

#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"
#include "client/core/MonoSingleton.h"
#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"

namespace poke {

// A plain icon downloader for scripts: no limiter, no registry, no cache.
class WWWLoadIcon : public MonoSingleton<WWWLoadIcon> {
public:
    void LoadIcon(const std::string& url, AvatorDown down);
    engine::Routine DownIcon(std::string url, AvatorDown downCall);

    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::HttpClient> mHttp;
};

}  // namespace poke
