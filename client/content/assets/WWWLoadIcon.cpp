#include "client/content/assets/WWWLoadIcon.h"

#include "client/content/assets/HeadDownload.h"
#include "engine/patch/PatchSlot.h"
#include "engine/routine/Routines.h"

namespace poke {

void WWWLoadIcon::LoadIcon(const std::string& url, AvatorDown down) {
    ENGINE_PATCH("WWWLoadIcon.LoadIcon",
                 ([](poke::WWWLoadIcon& s_, const std::string& a0_, poke::AvatorDown a1_) -> decltype(auto) {
                     return s_.poke::WWWLoadIcon::LoadIcon(a0_, std::move(a1_));
                 }),
                 *this, url, down);
    engine::Routines::Start(*this, DownIcon(url, std::move(down)));
}

engine::Routine WWWLoadIcon::DownIcon(std::string url, AvatorDown downCall) {
    ENGINE_PATCH("WWWLoadIcon.DownIcon",
                 ([](poke::WWWLoadIcon& s_, std::string a0_, poke::AvatorDown a1_) -> decltype(auto) {
                     return s_.poke::WWWLoadIcon::DownIcon(std::move(a0_), std::move(a1_));
                 }),
                 *this, url, downCall);
    if (!mHttp) mHttp = std::make_unique<engine::HttpClient>();
    return HeadDownload::Run(*mHttp, std::move(url), std::move(downCall));
}

void WWWLoadIcon::Update() {
    ENGINE_PATCH_OVERRIDE(
        "WWWLoadIcon.Update",
        ([](poke::WWWLoadIcon& s_) -> decltype(auto) { return s_.poke::WWWLoadIcon::Update(); }),
        ([](poke::WWWLoadIcon& s_) -> decltype(auto) { return s_.engine::Component::Update(); }), *this);
    if (mHttp) mHttp->Poll();
}

void WWWLoadIcon::OnDestroy() {
    ENGINE_PATCH_OVERRIDE(
        "WWWLoadIcon.OnDestroy",
        ([](poke::WWWLoadIcon& s_) -> decltype(auto) { return s_.poke::WWWLoadIcon::OnDestroy(); }),
        ([](poke::WWWLoadIcon& s_) -> decltype(auto) { return s_.engine::Component::OnDestroy(); }), *this);
    engine::Routines::StopAll(*this);
    mHttp.reset();
}

}  // namespace poke
