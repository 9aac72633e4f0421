#include "client/content/assets/WWWLoadIcon.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadIcon::LoadIcon(const std::string& url, AvatorDown down) {
    engine::Routines::Start(*this, DownIcon(url, std::move(down)));
}

engine::Routine WWWLoadIcon::DownIcon(std::string url, AvatorDown downCall) {
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadIcon::Update() {
    if (mHttp) mHttp->Poll();
}

void WWWLoadIcon::OnDestroy() {
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
