/*
 * Each icon request becomes a routine owned by this component, and the routines share a client of
 * their own, created on first use and polled from Update. The callback goes straight to the
 * download routine.
 */
#include "client/content/assets/WWWLoadIcon.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadIcon::LoadIcon(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(WWWLoadIcon, LoadIcon, url, down);
    engine::Routines::Start(*this, DownIcon(url, std::move(down)));
}

engine::Routine WWWLoadIcon::DownIcon(std::string url, AvatorDown downCall) {
    ENGINE_SLOT(WWWLoadIcon, DownIcon, url, downCall);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadIcon::Update() {
    ENGINE_SLOT_OVERRIDE(WWWLoadIcon, engine::Component, Update);
    if (mHttp) mHttp->Poll();
}

void WWWLoadIcon::OnDestroy() {
    ENGINE_SLOT_OVERRIDE(WWWLoadIcon, engine::Component, OnDestroy);
    // Stopping comes first: a routine left running would hold a reference to a destroyed client.
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
