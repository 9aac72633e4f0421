#include "client/content/assets/WWWLoadAvator.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    engine::Routines::Start(*this, DownAvator(url, std::move(down)));
}

engine::Routine WWWLoadAvator::DownAvator(std::string url, AvatorDown downCall) {
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadAvator::Update() {
    if (mHttp) mHttp->Poll();
}

void WWWLoadAvator::OnDestroy() {
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
