#include "engine/device/FacebookAppRequest.h"

#include "engine/platform/Log.h"
#include "engine/time/Engine.h"

namespace engine {
namespace {

struct RequestsHolder {
    std::vector<FacebookAppRequest::Request> sent;
    RequestsHolder() {
        Engine::Instance().AddResetHandler([this] { sent.clear(); });
    }
};

RequestsHolder& State() {
    static RequestsHolder holder;
    return holder;
}

}  // namespace

void FacebookAppRequest::Send(const std::string& message, const std::vector<std::string>& recipients,
                              const std::string& data, const std::string& title) {
    State().sent.push_back({message, recipients, data, title});
    Log::Info("facebook app request to " + std::to_string(recipients.size()) +
              " recipient(s) recorded; this desktop delivers none");
}

std::vector<FacebookAppRequest::Request> FacebookAppRequest::Sent() { return State().sent; }

}  // namespace engine
