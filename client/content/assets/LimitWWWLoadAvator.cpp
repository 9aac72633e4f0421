/*
 * Counts running downloads and parks the surplus in a vector used as a stack. A completion frees
 * its slot, hands the result on and then starts one waiting request through CheckLoad.
 */
#include "client/content/assets/LimitWWWLoadAvator.h"

#include "client/content/assets/WWWLoadAvator.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

void LimitWWWLoadAvator::LoadAvator(const std::string& url, AvatorDown down) {
    ENGINE_SLOT(LimitWWWLoadAvator, LoadAvator, url, down);
    // Counts 0 to 5 pass, so a sixth request starts; the seventh sees 6 and waits.
    if (mCount_ > mMaxDownLoad_) {
        mWillLoadTask_.push_back(loadInfo{url, std::move(down)});
        return;
    }
    ++mCount_;
    std::weak_ptr<bool> alive = mAlive_;
    WWWLoadAvator::Instance().LoadAvator(
        url, [this, alive, down = std::move(down)](std::shared_ptr<engine::Texture> tex, const std::string& u) {
            bool live = !alive.expired();
            if (live) --mCount_;
            down(std::move(tex), u);
            // Checked again because the callback may have destroyed this instance.
            if (live && !alive.expired()) CheckLoad();
        });
}

void LimitWWWLoadAvator::CheckLoad() {
    ENGINE_SLOT(LimitWWWLoadAvator, CheckLoad);
    if (mWillLoadTask_.empty()) return;
    loadInfo next = std::move(mWillLoadTask_.back());
    mWillLoadTask_.pop_back();
    LoadAvator(next.url, std::move(next.down));
}

}  // namespace poke
