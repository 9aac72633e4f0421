/*
 * Keeps one program-wide set of callbacks and wraps the calls to them, so the table can use a
 * setting, a buzz or a profile lookup without checking that it was supplied. Set replaces the
 * whole set, so a callback left empty in the new one is unset even if it was there before. The
 * network icon's maker has no wrapper here and is reached through Get.
 */
#include "client/teenpatti/TeenPattiHooks.h"

#include <utility>

#include "engine/patch/PatchSlot.h"

namespace poke {

namespace {

// Made on first use, so it exists even for a call during static initialisation.
TeenPattiHooks& Installed() {
    static TeenPattiHooks hooks;
    return hooks;
}

}  // namespace

void TeenPattiHooks::Set(TeenPattiHooks hooks) {
    ENGINE_SLOT_STATIC(TeenPattiHooks, Set, hooks);
    Installed() = std::move(hooks);
}

const TeenPattiHooks& TeenPattiHooks::Get() {
    ENGINE_SLOT_STATIC(TeenPattiHooks, Get);
    return Installed();
}

bool TeenPattiHooks::Sound() {
    ENGINE_SLOT_STATIC_OVERLOAD(TeenPattiHooks, Sound, "()");
    return Installed().getSound ? Installed().getSound() : true;
}

void TeenPattiHooks::Sound(bool on) {
    ENGINE_SLOT_STATIC_OVERLOAD(TeenPattiHooks, Sound, "(bool)", on);
    if (Installed().setSound) Installed().setSound(on);
}

bool TeenPattiHooks::Vibration() {
    ENGINE_SLOT_STATIC_OVERLOAD(TeenPattiHooks, Vibration, "()");
    return Installed().getVibration ? Installed().getVibration() : true;
}

void TeenPattiHooks::Vibration(bool on) {
    ENGINE_SLOT_STATIC_OVERLOAD(TeenPattiHooks, Vibration, "(bool)", on);
    if (Installed().setVibration) Installed().setVibration(on);
}

void TeenPattiHooks::Vibrate() {
    ENGINE_SLOT_STATIC(TeenPattiHooks, Vibrate);
    if (Installed().vibrate) Installed().vibrate();
}

int32_t TeenPattiHooks::AreaOf(int32_t packed) {
    ENGINE_SLOT_STATIC(TeenPattiHooks, AreaOf, packed);
    return Installed().areaOf ? Installed().areaOf(packed) : 0;
}

int32_t TeenPattiHooks::GenderOf(int32_t packed) {
    ENGINE_SLOT_STATIC(TeenPattiHooks, GenderOf, packed);
    return Installed().genderOf ? Installed().genderOf(packed) : 0;
}

}  // namespace poke
