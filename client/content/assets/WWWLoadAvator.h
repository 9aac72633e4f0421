#pragma once

#include <memory>
#include <string>

#include "client/content/assets/ILoadAvator.h"
#include "client/core/MonoSingleton.h"
#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"

namespace poke {

// Downloads head pictures, one routine per request. Released at logout,
// which ends its downloads without call-backs.
class WWWLoadAvator : public MonoSingleton<WWWLoadAvator>, public ILoadAvator {
public:
    void LoadAvator(const std::string& url, AvatorDown down) override;
    engine::Routine DownAvator(std::string url, AvatorDown downCall);

    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<engine::HttpClient> mHttp;
};

}  // namespace poke
