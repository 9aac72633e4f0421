/*
 * Decides whether a selection makes a new run or a new set and passes later calls on to the one
 * chosen. CacheInit must take both helpers before Connect can succeed, and Connect records the
 * kind in mConnect_. Until a kind is chosen, Select and Confire do nothing and GetInfo returns
 * null.
 */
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
    ENGINE_SLOT_OVERRIDE(RummyEmptyLinked::selfRun, poke::RunLinked, Connect, data);
    // The suit comes from the first natural card, so jokers alone cannot start a run.
    if (cardCount(data) < 3 || data.mNormals.empty()) {
        return false;
    }
    // Select and Confire build joker cards from this suit later. For 0x35 it is 3.
    mSuit_ = (data.mNormals.front() >> 4) & 7;
    return RunLinked::Connect(data);
}

bool RummyEmptyLinked::SelfSet::Connect(RummySeleData& data) {
    ENGINE_SLOT_OVERRIDE(RummyEmptyLinked::SelfSet, poke::SetLinked, Connect, data);
    if (cardCount(data) < 3 || data.mNormals.empty()) {
        return false;
    }
    // Bits 0-3 hold the rank, which SetLinked::Confire later gives to the jokers.
    mRank_ = data.mNormals.front() & 15;
    return SetLinked::Connect(data);
}

void RummyEmptyLinked::CacheInit() {
    ENGINE_SLOT(RummyEmptyLinked, CacheInit);
    mRun_ = TakeLinked<selfRun>();
    mSet_ = TakeLinked<SelfSet>();
    mConnect_ = eConnectType::eNone;
}

void RummyEmptyLinked::CacheDispose() {
    ENGINE_SLOT_OVERRIDE(RummyEmptyLinked, poke::ICustomCache, CacheDispose);
    // With both handles gone, Connect returns false until CacheInit takes new ones.
    mRun_.reset();
    mSet_.reset();
    mConnect_ = eConnectType::eNone;
}

IRummyLinked* RummyEmptyLinked::Chosen() const {
    ENGINE_SLOT(RummyEmptyLinked, Chosen);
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
    ENGINE_SLOT(RummyEmptyLinked, GetInfo);
    IRummyLinked* inner = Chosen();
    return inner != nullptr ? inner->GetInfo() : nullptr;
}

bool RummyEmptyLinked::Connect(RummySeleData& data) {
    ENGINE_SLOT(RummyEmptyLinked, Connect, data);
    // Two cards or fewer never make a new meld; the kind of an earlier call stays.
    if (cardCount(data) <= 2 || !mRun_ || !mSet_) {
        return false;
    }
    // One natural card with two jokers also passes the set test, so the order matters: it becomes
    // a set only if the run refuses it.
    if (mRun_->Connect(data)) {
        mConnect_ = eConnectType::eRun;
        return true;
    }
    if (mSet_->Connect(data)) {
        mConnect_ = eConnectType::eSet;
        return true;
    }
    // A selection of three or more that fits neither kind drops the earlier choice, so Chosen
    // returns null again.
    mConnect_ = eConnectType::eNone;
    return false;
}

void RummyEmptyLinked::Select(RummySeleData& data) {
    ENGINE_SLOT(RummyEmptyLinked, Select, data);
    if (IRummyLinked* inner = Chosen()) {
        inner->Select(data);
    }
}

void RummyEmptyLinked::Confire(RummySeleData& data, int32_t idx) {
    ENGINE_SLOT(RummyEmptyLinked, Confire, data, idx);
    if (IRummyLinked* inner = Chosen()) {
        inner->Confire(data, idx);
    }
}

}  // namespace poke
