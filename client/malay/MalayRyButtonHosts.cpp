/*
 * Keeps the reward hooks of the Malay table in one function-local static, built on first use, so
 * the order of static initialisation does not matter. Set replaces the whole struct: a hook left
 * empty in its argument drops the one installed before.
 */
#include "client/malay/MalayRyButtonHosts.h"

#include <utility>
#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

MalayRyButtonHosts& Store() {
    static MalayRyButtonHosts hosts;
    return hosts;
}

}  // namespace

void MalayRyButtonHosts::Set(MalayRyButtonHosts hosts) {
    ENGINE_SLOT_STATIC(MalayRyButtonHosts, Set, hosts);
     Store() = std::move(hosts); }

const MalayRyButtonHosts& MalayRyButtonHosts::Get() {
    ENGINE_SLOT_STATIC(MalayRyButtonHosts, Get);
     return Store(); }

std::string MalayRyButtonHosts::RewardsSchedule() {
    ENGINE_SLOT_STATIC(MalayRyButtonHosts, RewardsSchedule);
    return Store().rewardsSchedule ? Store().rewardsSchedule() : std::string("0/5");
}

int32_t MalayRyButtonHosts::RewardsNum() {
    ENGINE_SLOT_STATIC(MalayRyButtonHosts, RewardsNum);
     return Store().rewardsNum ? Store().rewardsNum() : 0; }

}  // namespace poke
