#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/template/TemplateBuild.h"
#include "engine/template/TemplateValue.h"

namespace engine {

// The component types a template may name, each with the setters of its
// properties. Every engine UI component is built in; client code registers
// its own (RegisterType) before its templates are instantiated.
class TemplateComponents {
public:
    // Sets one property; answers why the value was refused, or nothing.
    using Setter = std::function<std::optional<std::string>(Component&, const nlohmann::json&, TemplateBuild&)>;
    struct Type {
        std::string name;
        std::function<Component*(GameObject&)> add;
        // Applied in this order, whatever the order in the file.
        std::vector<std::pair<std::string, Setter>> properties;
        const Setter* Find(const std::string& property) const;
    };

    // Adds or replaces a type.
    static void RegisterType(Type type);
    static const Type* Find(const std::string& name);
    static std::vector<std::string> Names();
};

// Builds a Type for component class T with typed property setters.
template <class T>
class TemplateComponentType {
public:
    explicit TemplateComponentType(std::string name) {
        mType.name = std::move(name);
        mType.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    }

    // A value read as V (bool, int, float, std::string, glm::vec2/3/4, Color).
    template <class V, class F>
    TemplateComponentType& Property(std::string name, F set) {
        mType.properties.emplace_back(
            std::move(name),
            [set](Component& c, const nlohmann::json& value, TemplateBuild&) -> std::optional<std::string> {
                auto v = TemplateValue::Read<V>(value);
                if (!v) return "unexpected " + TemplateValue::KindOf(value);
                set(static_cast<T&>(c), std::move(*v));
                return std::nullopt;
            });
        return *this;
    }

    // An integer in [lo, hi].
    template <class F>
    TemplateComponentType& Int(std::string name, int lo, int hi, F set) {
        mType.properties.emplace_back(
            std::move(name),
            [set, lo, hi](Component& c, const nlohmann::json& value, TemplateBuild&) -> std::optional<std::string> {
                auto v = TemplateValue::Read<int>(value);
                if (!v) return "unexpected " + TemplateValue::KindOf(value);
                if (*v < lo || *v > hi) return "out of range";
                set(static_cast<T&>(c), *v);
                return std::nullopt;
            });
        return *this;
    }

    // An enum by member name ("Sliced") or by its number.
    template <class E, class F>
    TemplateComponentType& Enum(std::string name, std::vector<std::pair<std::string, E>> members, F set) {
        mType.properties.emplace_back(
            std::move(name),
            [set, members = std::move(members)](Component& c, const nlohmann::json& value,
                                                TemplateBuild&) -> std::optional<std::string> {
                if (auto s = TemplateValue::Read<std::string>(value)) {
                    for (auto& [n, e] : members)
                        if (n == *s) {
                            set(static_cast<T&>(c), e);
                            return std::nullopt;
                        }
                    return "no member named \"" + *s + "\"";
                }
                if (auto i = TemplateValue::Read<int>(value)) {
                    for (auto& [n, e] : members)
                        if (static_cast<int>(e) == *i) {
                            set(static_cast<T&>(c), e);
                            return std::nullopt;
                        }
                    return "no member numbered " + std::to_string(*i);
                }
                return "unexpected " + TemplateValue::KindOf(value);
            });
        return *this;
    }

    // A component C on another node of the same template, by path from the
    // template's root; resolved once every node exists.
    template <class C, class F>
    TemplateComponentType& Reference(std::string name, F set) {
        std::string property = name;
        mType.properties.emplace_back(
            std::move(name),
            [set, property](Component& c, const nlohmann::json& value,
                            TemplateBuild& build) -> std::optional<std::string> {
                auto path = TemplateValue::Read<std::string>(value);
                if (!path) return "unexpected " + TemplateValue::KindOf(value);
                Handle<T> self(static_cast<T*>(&c));
                TemplateBuild* b = &build;
                build.Defer([self, b, set, property, p = *path] {
                    T* owner = self.Get();
                    if (!owner) return;
                    GameObject* target = b->Resolve(p);
                    C* found = target ? target->GetComponent<C>() : nullptr;
                    if (!found) {
                        Log::Fail("set " + property + " of " + owner->gameObject()->name(),
                                  "no fitting component at \"" + p + "\"");
                        return;
                    }
                    set(*owner, found);
                });
                return std::nullopt;
            });
        return *this;
    }

    // Anything else: the raw JSON value.
    TemplateComponentType& Custom(std::string name, TemplateComponents::Setter setter) {
        mType.properties.emplace_back(std::move(name), std::move(setter));
        return *this;
    }

    // Both hand the type over; the builder is empty afterwards.
    TemplateComponents::Type Build() { return std::move(mType); }
    void Register() { TemplateComponents::RegisterType(std::move(mType)); }

private:
    TemplateComponents::Type mType;
};

}  // namespace engine
