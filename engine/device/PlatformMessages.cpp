/*
 * Hands a method name and a text to the client's receiver through LaterFrame. Post captures only
 * the two strings; the queued closure looks the receiver up when it runs, so one installed after
 * Post still gets the message.
 */
#include "engine/device/PlatformMessages.h"

#include <memory>
#include <utility>

#include "engine/device/LaterFrame.h"
#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct ReceiverHolder {
    // Shared, so a receiver that replaces itself while it runs stays alive.
    std::shared_ptr<PlatformMessages::Receiver> receiver;

    ReceiverHolder() {
        Engine::Instance().AddResetHandler([this] { receiver.reset(); });
    }
};

ReceiverHolder& Holder() {
    static ReceiverHolder holder;
    return holder;
}

}  // namespace

// An empty function is stored as a null pointer, so HasReceiver and the check at delivery need
// only test the pointer.
void PlatformMessages::SetReceiver(Receiver receiver) {
    if (receiver)
        Holder().receiver = std::make_shared<Receiver>(std::move(receiver));
    else
        Holder().receiver.reset();
}

bool PlatformMessages::HasReceiver() { return Holder().receiver != nullptr; }

void PlatformMessages::Post(std::string method, std::string text) {
    LaterFrame::Post([method = std::move(method), text = std::move(text)] {
        const auto receiver = Holder().receiver;
        if (!receiver) {
            Log::Warning("platform answer to \"" + method + "\" dropped: no receiver is installed");
            return;
        }
        (*receiver)(method, text);
    });
}

}  // namespace engine
