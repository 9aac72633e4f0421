/*
 * Starts a routine on this component for each head picture, all sharing one HTTP client that is
 * made at the first request. Update must keep running, since it is what polls that client.
 */
#include "client/content/assets/WWWLoadAvator.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(WWWLoadAvator, LoadAvator, url, down);
    engine::Routines::Start(*this, DownAvator(url, std::move(down)));
}

engine::Routine WWWLoadAvator::DownAvator(std::string url, AvatorDown downCall) {
    ENGINE_SLOT(WWWLoadAvator, DownAvator, url, downCall);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadAvator::Update() {
    ENGINE_SLOT_OVERRIDE(WWWLoadAvator, engine::Component, Update);
    if (mHttp) mHttp->Poll();
}

void WWWLoadAvator::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(WWWLoadAvator, engine::Component, OnDestroy);
    // The routines were given a reference to the client, so they have to stop before it is
    // destroyed.
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
