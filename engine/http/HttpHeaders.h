#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Header fields in the order they were given or received. Names compare
// without regard to case, as HTTP field names do; a name may occur twice.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    void Add(std::string name, std::string value);
    // Replaces every field of that name with one field.
    void Set(const std::string& name, std::string value);

    // The value of the first field of that name.
    std::optional<std::string> Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name).has_value(); }

    const std::vector<Field>& Fields() const { return mFields; }
    bool Empty() const { return mFields.empty(); }
    void Clear() { mFields.clear(); }

    static bool SameName(std::string_view a, std::string_view b);

private:
    std::vector<Field> mFields;
};

}  // namespace engine
