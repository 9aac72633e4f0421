/*
 * Turns single JSON values into typed C++ values through one Read specialization per type, with an
 * empty optional for a wrong shape or range. The float, vector and colour-array readers go through
 * Number, so its checks hold for each component. KindOf stands apart and only words a value's kind
 * for messages.
 */
#include "engine/template/TemplateValue.h"

#include <cmath>
#include <limits>

#include "engine/ui/widgets/RichText.h"

namespace engine {

namespace {

// Checks the range in double before narrowing: 1e39 is a finite double but lies above the float
// maximum of about 3.4e38.
std::optional<float> Number(const nlohmann::json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

template <int N>
std::optional<glm::vec<N, float>> Vector(const nlohmann::json& v) {
    // The length must match exactly: [1, 2, 3] is refused as a vec2, not cut short.
    if (!v.is_array() || v.size() != N) return std::nullopt;
    glm::vec<N, float> out{0.f};
    for (int i = 0; i < N; ++i) {
        auto n = Number(v[static_cast<size_t>(i)]);
        if (!n) return std::nullopt;
        out[i] = *n;
    }
    return out;
}

}  // namespace

std::string TemplateValue::KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "an array";
        case nlohmann::json::value_t::string: return "a string";
        case nlohmann::json::value_t::boolean: return "a boolean";
        case nlohmann::json::value_t::binary: return "binary data";
        case nlohmann::json::value_t::discarded: return "nothing";
        // Signed, unsigned and floating-point numbers all end up here.
        default: return "a number";
    }
}

template <>
std::optional<bool> TemplateValue::Read<bool>(const nlohmann::json& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

template <>
std::optional<int> TemplateValue::Read<int>(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer() is true for unsigned values too:
    // 18446744073709551615 read as int64_t would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (value.is_number_integer()) {
        const auto i = value.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (value.is_number_float()) {
        // 3.0 is accepted as 3; 3.5 is not an integer.
        const double d = value.get<double>();
        // Both int limits are exact in double, so a value that passes can be cast without
        // overflow.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

template <>
std::optional<float> TemplateValue::Read<float>(const nlohmann::json& value) {
    return Number(value);
}

template <>
std::optional<std::string> TemplateValue::Read<std::string>(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

template <>
std::optional<glm::vec2> TemplateValue::Read<glm::vec2>(const nlohmann::json& value) {
    return Vector<2>(value);
}

template <>
std::optional<glm::vec3> TemplateValue::Read<glm::vec3>(const nlohmann::json& value) {
    return Vector<3>(value);
}

template <>
std::optional<glm::vec4> TemplateValue::Read<glm::vec4>(const nlohmann::json& value) {
    return Vector<4>(value);
}

template <>
std::optional<Color> TemplateValue::Read<Color>(const nlohmann::json& value) {
    if (value.is_string()) return RichText::ParseColor(value.get_ref<const std::string&>());
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
    // Alpha starts at 1, so a three-element array gives an opaque colour and a fourth element
    // replaces the 1.
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (size_t i = 0; i < value.size(); ++i) {
        auto n = Number(value[i]);
        // Components out of range are refused, not clamped: [255, 0, 0] gives nothing.
        if (!n || *n < 0.f || *n > 1.f) return std::nullopt;
        c[i] = *n;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

}  // namespace engine
