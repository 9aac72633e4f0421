#include "client/cards/RummyEmptyLinked.h"

#include "client/cards/RummySeleData.h"
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {
size_t cardCount(const RummySeleData& data) {
    return data.mNormals.size() + data.mJokers.size();
}
}  // namespace

bool RummyEmptyLinked::selfRun::Connect(RummySeleData& data) {
    ENGINE_PATCH_OVERRIDE(
        "RummyEmptyLinked.selfRun.Connect",
        ([](poke::RummyEmptyLinked::selfRun& s_, poke::RummySeleData& a0_) -> decltype(auto) {
            return s_.poke::RummyEmptyLinked::selfRun::Connect(a0_);
        }),
        ([](poke::RummyEmptyLinked::selfRun& s_, poke::RummySeleData& a0_) -> decltype(auto) {
            return s_.poke::RunLinked::Connect(a0_);
        }),
        *this, data);
    if (cardCount(data) < 3 || data.mNormals.empty()) {
        return false;
    }
    mSuit_ = (data.mNormals.front() >> 4) & 7;
    return RunLinked::Connect(data);
}

bool RummyEmptyLinked::SelfSet::Connect(RummySeleData& data) {
    ENGINE_PATCH_OVERRIDE(
        "RummyEmptyLinked.SelfSet.Connect",
        ([](poke::RummyEmptyLinked::SelfSet& s_, poke::RummySeleData& a0_) -> decltype(auto) {
            return s_.poke::RummyEmptyLinked::SelfSet::Connect(a0_);
        }),
        ([](poke::RummyEmptyLinked::SelfSet& s_, poke::RummySeleData& a0_) -> decltype(auto) {
            return s_.poke::SetLinked::Connect(a0_);
        }),
        *this, data);
    if (cardCount(data) < 3 || data.mNormals.empty()) {
        return false;
    }
    mRank_ = data.mNormals.front() & 15;
    return SetLinked::Connect(data);
}

void RummyEmptyLinked::CacheInit() {
    ENGINE_PATCH("RummyEmptyLinked.CacheInit", ([](poke::RummyEmptyLinked& s_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::CacheInit();
                 }),
                 *this);
    mRun_ = TakeLinked<selfRun>();
    mSet_ = TakeLinked<SelfSet>();
    mConnect_ = eConnectType::eNone;
}

void RummyEmptyLinked::CacheDispose() {
    ENGINE_PATCH_OVERRIDE(
        "RummyEmptyLinked.CacheDispose", ([](poke::RummyEmptyLinked& s_) -> decltype(auto) {
            return s_.poke::RummyEmptyLinked::CacheDispose();
        }),
        ([](poke::RummyEmptyLinked& s_) -> decltype(auto) { return s_.poke::ICustomCache::CacheDispose(); }),
        *this);
    mRun_.reset();
    mSet_.reset();
    mConnect_ = eConnectType::eNone;
}

IRummyLinked* RummyEmptyLinked::Chosen() const {
    ENGINE_PATCH("RummyEmptyLinked.Chosen", ([](const poke::RummyEmptyLinked& s_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::Chosen();
                 }),
                 *this);
    switch (mConnect_) {
        case eConnectType::eRun:
            return mRun_.get();
        case eConnectType::eSet:
            return mSet_.get();
        default:
            return nullptr;
    }
}

const std::vector<int32_t>* RummyEmptyLinked::GetInfo() const {
    ENGINE_PATCH("RummyEmptyLinked.GetInfo", ([](const poke::RummyEmptyLinked& s_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::GetInfo();
                 }),
                 *this);
    IRummyLinked* inner = Chosen();
    return inner != nullptr ? inner->GetInfo() : nullptr;
}

bool RummyEmptyLinked::Connect(RummySeleData& data) {
    ENGINE_PATCH("RummyEmptyLinked.Connect",
                 ([](poke::RummyEmptyLinked& s_, poke::RummySeleData& a0_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::Connect(a0_);
                 }),
                 *this, data);
    // Two cards or fewer never make a new meld; the kind of an earlier call stays.
    if (cardCount(data) <= 2 || !mRun_ || !mSet_) {
        return false;
    }
    if (mRun_->Connect(data)) {
        mConnect_ = eConnectType::eRun;
        return true;
    }
    if (mSet_->Connect(data)) {
        mConnect_ = eConnectType::eSet;
        return true;
    }
    mConnect_ = eConnectType::eNone;
    return false;
}

void RummyEmptyLinked::Select(RummySeleData& data) {
    ENGINE_PATCH("RummyEmptyLinked.Select",
                 ([](poke::RummyEmptyLinked& s_, poke::RummySeleData& a0_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::Select(a0_);
                 }),
                 *this, data);
    if (IRummyLinked* inner = Chosen()) {
        inner->Select(data);
    }
}

void RummyEmptyLinked::Confire(RummySeleData& data, int32_t idx) {
    ENGINE_PATCH("RummyEmptyLinked.Confire",
                 ([](poke::RummyEmptyLinked& s_, poke::RummySeleData& a0_, int32_t a1_) -> decltype(auto) {
                     return s_.poke::RummyEmptyLinked::Confire(a0_, a1_);
                 }),
                 *this, data, idx);
    if (IRummyLinked* inner = Chosen()) {
        inner->Confire(data, idx);
    }
}

}  // namespace poke
