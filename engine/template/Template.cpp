/*
 * Turns template JSON into a live tree of game objects. Parse checks the size and nesting of the
 * text before the JSON parser sees it. Instantiate gives the root node to a Builder, which creates
 * objects depth first under an inactive root, runs the deferred references once the tree stands,
 * and applies the root's own active flag last. The loader is shared by the whole process:
 * instantiating by key needs it, while instantiating from JSON without one simply has no picture
 * sources.
 */
#include "engine/template/Template.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/Euler.h"
#include "engine/scene/World.h"
#include "engine/template/TemplateComponents.h"
#include "engine/template/TemplateLoader.h"
#include "engine/template/TemplateValue.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::shared_ptr<TemplateLoader>& Loader() {
    static std::shared_ptr<TemplateLoader> loader;
    return loader;
}

// Deepest nesting of arrays and objects, strings skipped; stops counting
// past `limit`. The parser itself would take any depth.
int NestingDepth(std::string_view text, int limit) {
    // Counts brackets without matching their kinds: text with stray or mismatched closers may be
    // counted too low, but the parser then rejects it at that same closer.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so the quote in \" does not end the string and
            // expose later brackets to the count.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // One past the limit is enough for the caller: with a limit of 112 the scan stops at
            // the 113th open level.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Holds the state of one instantiation. The node and component counts run across the whole tree,
// so a Builder serves a single Build.
class Builder {
public:
    Builder(const TemplateAssets& assets) : mAssets(assets) {}

    // Returns nullptr only before anything is created; once the root exists, later problems are
    // logged and the root is still returned.
    GameObject* Build(const nlohmann::json& node, GameObject* parent) {
        if (!node.is_object()) {
            Log::Fail("instantiate a template", "its top is " + TemplateValue::KindOf(node) + ", not a node");
            return nullptr;
        }
        auto name = NameOf(node);
        if (!name) {
            Log::Fail("instantiate a template", "its top node has no name");
            return nullptr;
        }
        GameObject* root = World::Instance().CreateObject(*name, parent);
        // Built inactive: components wake with every property and reference set.
        root->SetActive(false);
        TemplateBuild build(root, mAssets);
        // Points at a local, so setters may use it only while Build runs. Deferred work also keeps
        // a pointer to it, which is why RunDeferred is called before it goes out of scope.
        mBuild = &build;
        ++mNodes;
        Fill(*root, node, 0);
        build.RunDeferred();
        mBuild = nullptr;
        // Must come after RunDeferred, or components would wake with their references still unset.
        root->SetActive(ActiveOf(node, *root));
        return root;
    }

private:
    // A missing name and a name of the wrong kind look the same to the caller; both give nothing.
    static std::optional<std::string> NameOf(const nlohmann::json& node) {
        auto it = node.find("name");
        if (it == node.end()) return std::nullopt;
        return TemplateValue::Read<std::string>(*it);
    }

    // A missing flag means active; a value that is not a bool is logged and also counts as active.
    static bool ActiveOf(const nlohmann::json& node, const GameObject& object) {
        auto it = node.find("active");
        if (it == node.end()) return true;
        auto v = TemplateValue::Read<bool>(*it);
        if (!v) {
            Log::Fail("read \"active\" of " + object.Path(), "unexpected " + TemplateValue::KindOf(*it));
            return true;
        }
        return *v;
    }

    // Components are added before children, so a component cannot yet find nodes below its own
    // while its setters run; references by path are deferred for that reason.
    void Fill(GameObject& object, const nlohmann::json& node, int depth) {
        auto* rect = object.AddComponent<RectTransform>();
        if (auto it = node.find("rect"); it != node.end()) ApplyRect(*rect, object, *it);
        if (auto it = node.find("components"); it != node.end()) AddComponents(object, *it);
        if (auto it = node.find("children"); it != node.end()) AddChildren(object, *it, depth);
        for (auto& [key, value] : node.items()) {
            if (key != "name" && key != "active" && key != "rect" && key != "components" && key != "children")
                Log::Fail("read the node " + object.Path(), "unknown field \"" + key + "\"");
        }
    }

    void ApplyRect(RectTransform& rect, GameObject& object, const nlohmann::json& r) {
        const std::string what = "read the rect of " + object.Path();
        if (!r.is_object()) {
            Log::Fail(what, "unexpected " + TemplateValue::KindOf(r));
            return;
        }
        for (auto& [key, value] : r.items()) {
            bool ok = true;
            if (key == "anchorMin" || key == "anchorMax" || key == "pivot" || key == "anchoredPosition" ||
                key == "sizeDelta") {
                auto v = TemplateValue::Read<glm::vec2>(value);
                ok = v.has_value();
                if (ok) {
                    if (key == "anchorMin") rect.anchorMin = *v;
                    else if (key == "anchorMax") rect.anchorMax = *v;
                    else if (key == "pivot") rect.pivot = *v;
                    else if (key == "anchoredPosition") rect.anchoredPosition = *v;
                    else rect.sizeDelta = *v;
                }
            } else if (key == "localScale") {
                // The three-number form is tried first; a pair such as [2, 3] becomes (2, 3, 1),
                // leaving depth unscaled.
                if (auto v3 = TemplateValue::Read<glm::vec3>(value)) rect.localScale = *v3;
                else if (auto v2 = TemplateValue::Read<glm::vec2>(value)) rect.localScale = {v2->x, v2->y, 1.f};
                else ok = false;
            } else if (key == "localRotation") {
                // A single number turns about z only: 90 gives the angles (0, 0, 90).
                glm::vec3 euler{0.f};
                if (auto z = TemplateValue::Read<float>(value)) euler.z = *z;
                else if (auto e = TemplateValue::Read<glm::vec3>(value)) euler = *e;
                else ok = false;
                if (ok) rect.localRotation = QuatFromEuler(euler);
            } else if (key == "localZ") {
                auto z = TemplateValue::Read<float>(value);
                ok = z.has_value();
                if (ok) rect.localZ = *z;
            } else {
                Log::Fail(what, "unknown field \"" + key + "\"");
                // Skips the shape check below, so an unknown field is logged once.
                continue;
            }
            if (!ok) Log::Fail(what, "\"" + key + "\" is " + TemplateValue::KindOf(value) + " of the wrong shape");
        }
    }

    void AddComponents(GameObject& object, const nlohmann::json& list) {
        if (!list.is_array()) {
            Log::Fail("read the components of " + object.Path(), "unexpected " + TemplateValue::KindOf(list));
            return;
        }
        for (auto& entry : list) {
            // The limit covers the whole template, not this node. Once it is reached, later nodes
            // are still created but get no listed components, and the message appears only once.
            // The RectTransform that Fill adds is not counted.
            if (mComponents >= Template::kMaxComponents) {
                if (!mComponentCapLogged)
                    Log::Fail("add components to " + object.Path(), "the template has too many components");
                mComponentCapLogged = true;
                return;
            }
            AddComponent(object, entry);
        }
    }

    void AddComponent(GameObject& object, const nlohmann::json& entry) {
        const std::string what = "add a component to " + object.Path();
        if (!entry.is_object()) {
            Log::Fail(what, "the entry is " + TemplateValue::KindOf(entry));
            return;
        }
        auto typeIt = entry.find("type");
        auto typeName = typeIt == entry.end() ? std::nullopt : TemplateValue::Read<std::string>(*typeIt);
        if (!typeName) {
            Log::Fail(what, "the entry has no type name");
            return;
        }
        const auto* type = TemplateComponents::Find(*typeName);
        if (!type) {
            Log::Fail(what, "unknown component type \"" + *typeName + "\"");
            return;
        }
        // A type with an empty add function, or one whose add returns null, is logged and not
        // counted.
        Component* component = type->add ? type->add(object) : nullptr;
        if (!component) {
            Log::Fail(what, "the type \"" + *typeName + "\" could not be added");
            return;
        }
        ++mComponents;
        const std::string prefix = "set " + *typeName + ".";
        // Setters run in the type's order, so dependent values (range, then value) land right.
        for (auto& [property, setter] : type->properties) {
            auto it = entry.find(property);
            if (it == entry.end()) continue;
            // A refused value leaves the component in place, and the remaining properties are
            // still applied.
            auto error = setter(*component, *it, *mBuild);
            if (error) Log::Fail(prefix + property + " on " + object.Path(), *error);
        }
        // The loop above looks up only properties the type knows, so this second pass reports
        // misspelt keys. It also applies "enabled", which therefore takes effect after the
        // property setters.
        for (auto& [key, value] : entry.items()) {
            if (key == "type") continue;
            if (key == "enabled") {
                auto on = TemplateValue::Read<bool>(value);
                if (on) component->SetEnabled(*on);
                else Log::Fail(prefix + "enabled on " + object.Path(), "unexpected " + TemplateValue::KindOf(value));
                continue;
            }
            if (!type->Find(key)) Log::Fail(prefix + key + " on " + object.Path(), "unknown property");
        }
    }

    void AddChildren(GameObject& object, const nlohmann::json& list, int depth) {
        const std::string what = "add the children of " + object.Path();
        if (!list.is_array()) {
            Log::Fail(what, "unexpected " + TemplateValue::KindOf(list));
            return;
        }
        if (list.empty()) return;
        // The root has depth 0. A node at depth 48 is still built, but its children would be at 49
        // and are refused; an empty list there has already returned without a message.
        if (depth + 1 > Template::kMaxDepth) {
            Log::Fail(what, "the template nests deeper than " + std::to_string(Template::kMaxDepth) + " levels");
            return;
        }
        for (auto& child : list) {
            // The root is counted too, so a limit of 10000 leaves room for 9999 nodes below it.
            // Nodes already built stay, and the lists further up stop in the same way at their
            // next child.
            if (mNodes >= Template::kMaxNodes) {
                if (!mNodeCapLogged)
                    Log::Fail(what, "the template has more than " + std::to_string(Template::kMaxNodes) + " nodes");
                mNodeCapLogged = true;
                return;
            }
            if (!child.is_object()) {
                Log::Fail(what, "a child is " + TemplateValue::KindOf(child) + ", not a node");
                continue;
            }
            auto name = NameOf(child);
            if (!name) {
                Log::Fail(what, "a child has no name");
                continue;
            }
            // The object is attached to its parent at creation, so Path() in later messages can
            // show where it sits.
            GameObject* created = World::Instance().CreateObject(*name, &object);
            ++mNodes;
            // Can be set before the child is filled, because the root above it is still inactive.
            created->SetActive(ActiveOf(child, *created));
            Fill(*created, child, depth + 1);
        }
    }

    // Only a reference: the picture sources must outlive the Instantiate call, but are not kept
    // after it.
    const TemplateAssets& mAssets;
    TemplateBuild* mBuild = nullptr;
    size_t mNodes = 0;
    size_t mComponents = 0;
    bool mNodeCapLogged = false;
    bool mComponentCapLogged = false;
};

}  // namespace

// Both limits are tested before parsing, so oversized or very deep text never reaches the parser.
// Exactly kMaxBytes is still accepted.
std::optional<nlohmann::json> Template::Parse(std::string_view text, std::string_view what) {
    const std::string w = "parse " + std::string(what);
    if (text.size() > kMaxBytes) {
        Log::Fail(w, "larger than " + std::to_string(kMaxBytes) + " bytes");
        return std::nullopt;
    }
    // Each node level costs two brackets, its object and the "children" array around it. A node at
    // depth 48 opens bracket 97, and the limit of 112 leaves 15 levels for its components and
    // values.
    if (NestingDepth(text, kMaxJsonDepth) > kMaxJsonDepth) {
        Log::Fail(w, "nested too deeply");
        return std::nullopt;
    }
    // No callback and no exceptions: invalid JSON comes back as a discarded value, tested next.
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        Log::Fail(w, "not valid JSON");
        return std::nullopt;
    }
    return root;
}

GameObject* Template::Instantiate(const nlohmann::json& root, GameObject* parent, const TemplateAssets& assets) {
    if (parent && parent->IsDestroying()) {
        Log::Fail("instantiate a template", "its parent is being destroyed");
        return nullptr;
    }
    Builder builder(assets);
    return builder.Build(root, parent);
}

GameObject* Template::Instantiate(const nlohmann::json& root, GameObject* parent) {
    // Static, so the empty sources outlive the reference that the Builder takes.
    static const TemplateAssets none;
    auto* l = loader();
    return Instantiate(root, parent, l ? l->assets() : none);
}

GameObject* Template::Instantiate(std::string_view key, GameObject* parent) {
    auto* l = loader();
    if (!l) {
        Log::Fail("instantiate " + std::string(key), "no template loader is set");
        return nullptr;
    }
    auto root = l->Load(key);
    // A template that cannot be loaded creates no objects.
    if (!root) return nullptr;
    return Instantiate(*root, parent, l->assets());
}

// Replaces the previous loader and drops this share of it, so a raw pointer taken earlier from
// loader() may dangle. Passing null clears it, and instantiating by key then fails with a log
// message.
void Template::SetLoader(std::shared_ptr<TemplateLoader> loader) { Loader() = std::move(loader); }

TemplateLoader* Template::loader() { return Loader().get(); }

}  // namespace engine
