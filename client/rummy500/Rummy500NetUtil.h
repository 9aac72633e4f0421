#pragma once

#include <google/protobuf/repeated_field.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/core/eMsg.h"
#include "client/net/protocol/S2CMsgData.h"
#include "client/rummy500/Rummy500NetSystem.h"
#include "engine/patch/PatchSlot.h"

namespace google::protobuf {
class Message;
}

namespace poke {

class Rummy500Data;

// What the Rummy 500 handlers share: posting, the own role, the body logs and
// the one-button boxes of the endings.
class Rummy500NetUtil {
public:
    static void Post(eMsg ms, const std::any& extra = {});
    static bool IsOwn(const std::string& roleId);
    static bool InTutorial();
    // Received bodies may hold hidden cards and private record fields: their
    // JSON goes to the log in debug builds only, a release log keeps the tag.
    static void LogBody(const std::string& tag, const google::protobuf::Message& body);
    // The table data, logged when there is none.
    static Rummy500Data* Table(const char* what);
    static void OneButtonBox(const char* title, const char* text, const char* button,
                             std::function<void()> action = nullptr);
    static std::vector<int32_t> Values(const google::protobuf::RepeatedField<int32_t>& cards);
};

}  // namespace poke
