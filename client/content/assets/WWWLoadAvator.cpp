#include "client/content/assets/WWWLoadAvator.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_PATCH(
        "WWWLoadAvator.LoadAvator",
        ([](poke::WWWLoadAvator& s_, const std::string& a0_, poke::AvatorDown a1_) -> decltype(auto) {
            return s_.poke::WWWLoadAvator::LoadAvator(a0_, std::move(a1_));
        }),
        *this, url, down);
    engine::Routines::Start(*this, DownAvator(url, std::move(down)));
}

engine::Routine WWWLoadAvator::DownAvator(std::string url, AvatorDown downCall) {
    ENGINE_PATCH("WWWLoadAvator.DownAvator",
                 ([](poke::WWWLoadAvator& s_, std::string a0_, poke::AvatorDown a1_) -> decltype(auto) {
                     return s_.poke::WWWLoadAvator::DownAvator(std::move(a0_), std::move(a1_));
                 }),
                 *this, url, downCall);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadAvator::Update() {
    ENGINE_PATCH_OVERRIDE(
        "WWWLoadAvator.Update",
        ([](poke::WWWLoadAvator& s_) -> decltype(auto) { return s_.poke::WWWLoadAvator::Update(); }),
        ([](poke::WWWLoadAvator& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (mHttp) mHttp->Poll();
}

void WWWLoadAvator::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "WWWLoadAvator.OnDestroy",
        ([](poke::WWWLoadAvator& s_) -> decltype(auto) { return s_.poke::WWWLoadAvator::OnDestroy(); }),
        ([](poke::WWWLoadAvator& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }), *this);
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
