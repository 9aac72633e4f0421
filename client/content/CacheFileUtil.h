#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "client/content/StrictJson.h"

namespace poke {

// Reads one field of a cache record when the file has it. An integer field
// takes only whole numbers in its range: anything else is a damaged file (an
// exception, so ReadFile logs it and gives the default record), never the JSON
// library's out-of-range float conversion, which is undefined behaviour.
// Record conversions read their fields through it.
template <class J, class T>
void TakeCacheField(const J& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (it->is_number()) {
            const bool fits = [&] {
                if (it->is_number_unsigned())
                    return it->template get<std::uint64_t>() <=
                           static_cast<std::uint64_t>(std::numeric_limits<T>::max());
                if (it->is_number_integer()) {
                    const auto v = it->template get<std::int64_t>();
                    return v >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                           (v < 0 || static_cast<std::uint64_t>(v) <=
                                         static_cast<std::uint64_t>(std::numeric_limits<T>::max()));
                }
                const double v = it->template get<double>();
                return std::isfinite(v) && v == std::trunc(v) &&
                       v >= static_cast<double>(std::numeric_limits<T>::min()) &&
                       v <= static_cast<double>(std::numeric_limits<T>::max());
            }();
            if (!fits) throw std::out_of_range(std::string("field ") + name + " does not fit its number type");
        }
    }
    it->get_to(field);
}

// One-record JSON files under "<persistent data>/cache/". A record type
// converts to and from JSON by field name (to_json/from_json, for
// nlohmann::ordered_json to keep its field order in the file, or for
// nlohmann::json); fields the file lacks keep the record's defaults.
// Main thread only.
class CacheFileUtil {
    // The text as one JSON object; false (logged) for anything else.
    template <class J>
    static bool ParseObject(const std::string& full, const std::string& text, J& out) {
        // Told not to throw: a damaged file is the common case, and an
        // exception per damaged read costs more than the read.
        QuietJsonParser<J> sax(out);
        if (!J::sax_parse(text, &sax) || !sax.error.empty()) {
            LogReadFailure(full, sax.error.empty() ? "the content is not JSON" : sax.error);
            return false;
        }
        if (!out.is_object()) {
            LogReadFailure(full, "the content is not a JSON object");
            return false;
        }
        return true;
    }

public:
    // The record in the file; a default record when the file is missing,
    // unreadable or damaged (the last two logged).
    template <class T>
    [[nodiscard]] static T ReadFile(const std::string& path) {
        auto full = getSavePath(path);
        if (!full) return T{};
        auto text = ReadText(*full);
        if (!text) return T{};
        try {
            // One parse, into the JSON kind the record reads from.
            T t{};
            if constexpr (requires(const nlohmann::ordered_json& oj, T& r) { from_json(oj, r); }) {
                nlohmann::ordered_json j;
                if (!ParseObject(*full, *text, j)) return T{};
                from_json(j, t);
            } else {
                nlohmann::json j;
                if (!ParseObject(*full, *text, j)) return T{};
                j.get_to(t);
            }
            return t;
        } catch (const std::exception& e) {
            LogReadFailure(*full, e.what());
            return T{};
        }
    }

    // Writes the record as the file's whole content (through a temporary
    // file, so a failed write leaves the earlier file). No record: logged.
    template <class T>
    static void SaveFile(const T* t, const std::string& path) {
        if (!t) {
            LogNullRecord();
            return;
        }
        auto full = getSavePath(path);
        if (!full) return;
        try {
            if constexpr (requires(nlohmann::ordered_json & j, const T& r) { to_json(j, r); }) {
                nlohmann::ordered_json j = *t;
                WriteText(*full, Dump(j));
            } else {
                nlohmann::json j = *t;
                WriteText(*full, Dump(j));
            }
        } catch (const std::exception& e) {
            LogWriteFailure(*full, e.what());
        }
    }
    template <class T>
    static void SaveFile(const T& t, const std::string& path) {
        SaveFile(&t, path);
    }

    static void DeleteFile(const std::string& path);

    // Seconds since 1970-01-01 00:00 UTC of now plus `day` days.
    static double GetSaveTime(int day);
    // The moment of an expiry stamp; stamps beyond what a time point holds
    // are taken as the nearest one it holds, a stamp that is not a number as 1970.
    static std::chrono::system_clock::time_point GetDate(double time);

private:
    // The full path of a cache file, or nothing (logged) for a name that
    // would leave the cache folder or is not a plain relative path.
    // Paths are plain strings here: the library's path type splits itself
    // into parts on every construction and copy, and these run on every save.
    static std::optional<std::string> getSavePath(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& full);
    static void WriteText(const std::string& full, const std::string& text);
    template <class J>
    static std::string Dump(const J& j) {
        // Text that is not UTF-8 is written with replacement characters rather than lost.
        return j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    static void LogReadFailure(const std::string& full, const std::string& why);
    static void LogWriteFailure(const std::string& full, const std::string& why);
    static void LogNullRecord();
};

}  // namespace poke
