#pragma once

#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/ui/UITypes.h"

namespace engine {

// Reads one property value of a template. Each reader answers nothing when the
// JSON value has the wrong shape, so a bad value is skipped, never guessed.
class TemplateValue {
public:
    template <class V>
    static std::optional<V> Read(const nlohmann::json& value);

    // The name of a JSON value's kind, for log lines ("a string", "an array").
    static std::string KindOf(const nlohmann::json& value);
};

// Booleans are true/false only; numbers must be finite; integers whole and in
// range; vectors are arrays of 2 (or 3) numbers; colours are "#rrggbb[aa]",
// a colour name, or [r, g, b(, a)] in 0..1.
template <>
std::optional<bool> TemplateValue::Read<bool>(const nlohmann::json& value);
template <>
std::optional<int> TemplateValue::Read<int>(const nlohmann::json& value);
template <>
std::optional<float> TemplateValue::Read<float>(const nlohmann::json& value);
template <>
std::optional<std::string> TemplateValue::Read<std::string>(const nlohmann::json& value);
template <>
std::optional<glm::vec2> TemplateValue::Read<glm::vec2>(const nlohmann::json& value);
template <>
std::optional<glm::vec3> TemplateValue::Read<glm::vec3>(const nlohmann::json& value);
template <>
std::optional<glm::vec4> TemplateValue::Read<glm::vec4>(const nlohmann::json& value);
template <>
std::optional<Color> TemplateValue::Read<Color>(const nlohmann::json& value);

}  // namespace engine
