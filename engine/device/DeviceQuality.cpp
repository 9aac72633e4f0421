#include "engine/device/DeviceQuality.h"

#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct QualityData {
    int antiAliasing = 0;
    int vSyncCount = 1;
    bool shadows = true;
    bool runInBackground = false;
    int processorCount = 0;  // 0: the machine's
};

struct QualityHolder {
    QualityData data;
    QualityHolder() {
        Engine::Instance().AddResetHandler([this] { data = {}; });
    }
};

QualityData& State() {
    static QualityHolder holder;
    return holder.data;
}

}  // namespace

int DeviceQuality::AntiAliasing() { return State().antiAliasing; }

void DeviceQuality::SetAntiAliasing(int samples) {
    if (samples != 0 && samples != 2 && samples != 4 && samples != 8) {
        Log::Fail("set anti-aliasing", std::to_string(samples) + " samples is none of 0, 2, 4, 8");
        return;
    }
    State().antiAliasing = samples;
}

int DeviceQuality::VSyncCount() { return State().vSyncCount; }

void DeviceQuality::SetVSyncCount(int count) {
    if (count < 0 || count > 4) {
        Log::Fail("set vertical sync", std::to_string(count) + " is not 0 to 4");
        return;
    }
    State().vSyncCount = count;
}

bool DeviceQuality::Shadows() { return State().shadows; }
void DeviceQuality::SetShadows(bool on) { State().shadows = on; }

bool DeviceQuality::RunInBackground() { return State().runInBackground; }
void DeviceQuality::SetRunInBackground(bool on) { State().runInBackground = on; }

int DeviceQuality::ProcessorCount() {
    if (State().processorCount > 0) return State().processorCount;
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

void DeviceQuality::SetProcessorCountForTests(int count) { State().processorCount = count > 0 ? count : 0; }

}  // namespace engine
