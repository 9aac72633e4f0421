// The engine UI components a template may carry, with their properties.
#include <cmath>
#include <map>
#include <memory>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/template/TemplateComponents.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SingleSided.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/ScrollRect.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RawImage.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

namespace {

// Turns template data into live component settings: it describes component types by name, with a
// table of properties whose setters read a JSON value and apply it to a component.
// RegisterBuiltinTemplateComponents builds these descriptions and passes them to Add, which makes
// the type known both to ComponentRegistry and to TemplateComponents. Setters with rules of their
// own return std::nullopt on success or a message saying what was wrong, and change the component
// after the whole value has been checked, so a refused value leaves the old setting in place.
// Sprite and texture keys are resolved through the lookups that TemplateBuild carries.
constexpr int kMaxOptions = 1000;

// Publishes a finished description in two places, the class-name registry and the template table.
// A name already present in ComponentRegistry keeps its existing registration, so Add does not
// register the class there a second time.
template <class T>
void Add(TemplateComponentType<T> type) {
    // Build is called on an rvalue, so `type` is spent after this line and the name has to be read
    // from `built`.
    auto built = std::move(type).Build();
    // Code may also add these by class name.
    if (!ComponentRegistry::IsRegistered(built.name)) ComponentRegistry::Register<T>(built.name);
    // This has to come last: it moves `built` away, and the registry check above still needs
    // `built.name`.
    TemplateComponents::RegisterType(std::move(built));
}

// Adds the properties that Image, RawImage and Text share. T needs a SetColor method and a public
// raycastTarget field. The parameter is a non-const reference, which a temporary cannot bind to,
// so callers keep the description in a named local, extend it here and then move it into Add. The
// same description comes back, so the caller can go on chaining.
template <class T>
TemplateComponentType<T>& GraphicProps(TemplateComponentType<T>& t) {
    // The `template` keyword is required because the type of `t` depends on T; without it the
    // compiler would read the following `<` as a comparison. The same holds for the other helpers
    // here.
    return t.template Property<Color>("color", [](T& g, Color c) { g.SetColor(c); })
        .template Property<bool>("raycastTarget", [](T& g, bool on) { g.raycastTarget = on; });
}

// Adds what Button, Toggle, Slider, Scrollbar, Dropdown and InputField have in common. It works
// like GraphicProps: it edits `t` in place and returns it for further chaining.
template <class T>
TemplateComponentType<T>& SelectableProps(TemplateComponentType<T>& t) {
    // Interactable goes through its setter, while transition and targetGraphic are written
    // straight to the fields. A new Transition value stays unknown to templates until its name is
    // added to this list.
    return t.template Property<bool>("interactable", [](T& s, bool on) { s.SetInteractable(on); })
        .template Enum<Selectable::Transition>("transition",
                                              {{"None", Selectable::Transition::None},
                                               {"ColorTint", Selectable::Transition::ColorTint}},
                                              [](T& s, Selectable::Transition tr) { s.transition = tr; })
        .template Reference<Graphic>("targetGraphic", [](T& s, Graphic* g) { s.targetGraphic = g; });
}

// Adds padding and child alignment, which the horizontal, vertical and grid layout groups share.
// Spacing is left to the callers because its type differs: one float for the linear groups, a
// glm::vec2 for the grid.
template <class T>
TemplateComponentType<T>& LayoutGroupProps(TemplateComponentType<T>& t) {
    // Padding is a Custom property because it takes two JSON shapes. Custom setters receive a
    // plain Component&, and the static_cast to T is unchecked, so such a setter may be run on a
    // component of the registered type and no other.
    return t
        .Custom("padding",
                [](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
                    // [left, right, top, bottom] or an object with those names.
                    RectOffset p;
                    // The four-number form is tried first and fills the sides in order: [10, 20,
                    // 5, 0] gives left 10, right 20, top 5 and bottom 0.
                    if (auto a = TemplateValue::Read<glm::vec4>(v)) {
                        p = {a->x, a->y, a->z, a->w};
                    } else if (v.is_object()) {
                        // These two arrays run in parallel: names[i] is the JSON key for the side
                        // fields[i] points at, so a change to the order of one must be made in the
                        // other.
                        float* fields[] = {&p.left, &p.right, &p.top, &p.bottom};
                        const char* names[] = {"left", "right", "top", "bottom"};
                        for (int i = 0; i < 4; ++i) {
                            // A side that is not given keeps the value RectOffset starts with, so
                            // {"left": 8} sets the left side alone.
                            if (!v.contains(names[i])) continue;
                            auto n = TemplateValue::Read<float>(v[names[i]]);
                            // Leaving here drops the local `p`, so a good left followed by a bad
                            // right does not leave the component with half a padding.
                            if (!n) return std::string("bad ") + names[i];
                            *fields[i] = *n;
                        }
                    } else {
                        return "unexpected " + TemplateValue::KindOf(v);
                    }
                    static_cast<T&>(c).padding = p;
                    return std::nullopt;
                })
        .template Enum<TextAnchor>("childAlignment",
                                   {{"UpperLeft", TextAnchor::UpperLeft},
                                    {"UpperCenter", TextAnchor::UpperCenter},
                                    {"UpperRight", TextAnchor::UpperRight},
                                    {"MiddleLeft", TextAnchor::MiddleLeft},
                                    {"MiddleCenter", TextAnchor::MiddleCenter},
                                    {"MiddleRight", TextAnchor::MiddleRight},
                                    {"LowerLeft", TextAnchor::LowerLeft},
                                    {"LowerCenter", TextAnchor::LowerCenter},
                                    {"LowerRight", TextAnchor::LowerRight}},
                                   [](T& g, TextAnchor a) { g.childAlignment = a; });
}

// Registers a row or column layout group. Both classes have the same field names, so one template
// serves them; the template name is passed in because T does not supply it as text.
template <class T>
void AddLinearLayout(const char* name) {
    TemplateComponentType<T> t(name);
    // The helper returns a reference to `t`, so the chained calls extend `t` itself and their
    // result can be dropped.
    LayoutGroupProps(t)
        .template Property<float>("spacing", [](T& g, float v) { g.spacing = v; })
        .template Property<bool>("childControlWidth", [](T& g, bool v) { g.childControlWidth = v; })
        .template Property<bool>("childControlHeight", [](T& g, bool v) { g.childControlHeight = v; })
        .template Property<bool>("childForceExpandWidth", [](T& g, bool v) { g.childForceExpandWidth = v; })
        .template Property<bool>("childForceExpandHeight", [](T& g, bool v) { g.childForceExpandHeight = v; });
    Add(std::move(t));
}

// The names for Text's alignment; LayoutGroupProps spells out the same nine for childAlignment, so
// a new anchor has to be added in both places. The vector is built during static initialisation,
// so RegisterBuiltinTemplateComponents must not be called from another file's static initialiser,
// where this list may not be constructed yet.
const std::vector<std::pair<std::string, TextAnchor>> kAnchors = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// Slider::Direction and Scrollbar::Direction are separate enums with the same enumerator names.
// Making D a parameter lets one list of names produce the pairs for either, as long as D has all
// four.
template <class D>
std::vector<std::pair<std::string, D>> Directions() {
    return {{"LeftToRight", D::LeftToRight},
            {"RightToLeft", D::RightToLeft},
            {"BottomToTop", D::BottomToTop},
            {"TopToBottom", D::TopToBottom}};
}

// Applies an Image's "sprite" value: null clears the picture, and a string is a key to look up. A
// value of another kind or an unknown key returns a message and the Image keeps the sprite it had.
std::optional<std::string> SetSprite(Image& image, const nlohmann::json& v, TemplateBuild& build) {
    // Null is a meaningful value here, not a missing key, so it is answered before the value is
    // read as a string.
    if (v.is_null()) {
        image.SetSprite(nullptr);
        return std::nullopt;
    }
    auto key = TemplateValue::Read<std::string>(v);
    if (!key) return "unexpected " + TemplateValue::KindOf(v);
    // The lookup itself may be unset. That case yields a null sprite and is reported below in the
    // same way as a key that finds nothing.
    auto sprite = build.assets().sprite ? build.assets().sprite(*key) : nullptr;
    if (!sprite) return "no sprite \"" + *key + "\"";
    image.SetSprite(std::move(sprite));
    return std::nullopt;
}

// The RawImage counterpart of SetSprite: the same three outcomes, but the key goes to the texture
// lookup, so a sprite key is not tried here.
std::optional<std::string> SetTexture(RawImage& raw, const nlohmann::json& v, TemplateBuild& build) {
    if (v.is_null()) {
        raw.SetTexture(nullptr);
        return std::nullopt;
    }
    auto key = TemplateValue::Read<std::string>(v);
    if (!key) return "unexpected " + TemplateValue::KindOf(v);
    // With no texture lookup set, any key ends in the "no texture" message below.
    auto texture = build.assets().texture ? build.assets().texture(*key) : nullptr;
    if (!texture) return "no texture \"" + *key + "\"";
    raw.SetTexture(std::move(texture));
    return std::nullopt;
}

// Replaces a Dropdown's whole option list. An item is either a plain string or an object with a
// text and an optional image key: ["Low", {"text": "High", "image": "star"}] gives two options,
// the first without a picture. An empty array is valid and sets an empty list.
std::optional<std::string> SetOptions(Dropdown& dropdown, const nlohmann::json& v, TemplateBuild& build) {
    if (!v.is_array()) return "unexpected " + TemplateValue::KindOf(v);
    // Checked before anything is built, so an oversized list costs no sprite lookups. The message
    // spells the number out, so it has to change together with kMaxOptions.
    if (v.size() > static_cast<size_t>(kMaxOptions)) return "more than 1000 options";
    std::vector<Dropdown::OptionData> options;
    for (auto& item : v) {
        Dropdown::OptionData option;
        if (auto text = TemplateValue::Read<std::string>(item)) {
            option.text = *text;
        } else if (item.is_object() && item.contains("text")) {
            // The object form needs a readable text. An image without a text falls to the last
            // branch and refuses the list.
            auto t = TemplateValue::Read<std::string>(item["text"]);
            if (!t) return "an option's text is not a string";
            option.text = *t;
            if (item.contains("image")) {
                auto key = TemplateValue::Read<std::string>(item["image"]);
                if (!key) return "an option's image is not a string";
                // Unlike in SetSprite, a key that finds no sprite is not an error here: the option
                // keeps its text and has a null image.
                option.image = build.assets().sprite ? build.assets().sprite(*key) : nullptr;
            }
        } else {
            return "an option is neither a text nor an object with a text";
        }
        options.push_back(std::move(option));
    }
    // Reached after the last item has been read, so one bad option means the Dropdown keeps its
    // previous list.
    dropdown.SetOptions(std::move(options));
    return std::nullopt;
}

// {"shape": "Box" | "Quad" | "Cylinder", "size": [x, y, z] (a quad's [x, z]),
//  "segments": n (a cylinder's, 32 unless given), "uvScale": [u, v]}
std::optional<std::string> SetMesh(MeshRenderer& renderer, const nlohmann::json& v) {
    // Builds a new mesh from the description and swaps it into the renderer at the very end; on
    // the error paths before that, the renderer keeps the mesh it had.
    if (!v.is_object()) return "unexpected " + TemplateValue::KindOf(v);
    // Unknown keys are refused so that a misspelt "segment" is reported instead of quietly giving
    // the default count. The check goes by name alone: "segments" also passes for a box or a quad,
    // where it is not read.
    for (auto& [key, value] : v.items())
        if (key != "shape" && key != "size" && key != "segments" && key != "uvScale")
            return "unknown mesh field \"" + key + "\"";
    // A missing shape and one that is not a string both end up as nullopt and share one message. A
    // string that names no known shape is reported by the last branch instead.
    auto shape = v.contains("shape") ? TemplateValue::Read<std::string>(v["shape"]) : std::nullopt;
    if (!shape) return std::string("a mesh needs a shape");
    glm::vec2 uvScale{1.f, 1.f};
    if (v.contains("uvScale")) {
        auto uv = TemplateValue::Read<glm::vec2>(v["uvScale"]);
        if (!uv) return std::string("bad uvScale");
        uvScale = *uv;
    }
    // Rejects NaN and infinities in any component. A quad has two sizes, so its branch passes 0 as
    // the third, which is finite and cannot affect the answer.
    auto finite = [](glm::vec3 s) { return std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z); };
    Mesh mesh;
    if (*shape == "Quad") {
        // This keeps "not given" apart from "given but unreadable": without a size the quad is 1
        // by 1, while a size that cannot be read leaves the optional empty and fails below. The
        // default is wrapped in an optional so that both arms of the conditional have the same
        // type.
        auto size = v.contains("size") ? TemplateValue::Read<glm::vec2>(v["size"]) : std::optional<glm::vec2>(glm::vec2(1.f));
        if (!size || !finite({size->x, size->y, 0.f})) return std::string("bad size");
        mesh = Mesh::Quad(*size, uvScale);
    } else if (*shape == "Box" || *shape == "Cylinder") {
        // The same rule as for the quad but with three numbers, so a two-number size that suits a
        // quad is not a full size for a box or cylinder.
        auto size = v.contains("size") ? TemplateValue::Read<glm::vec3>(v["size"]) : std::optional<glm::vec3>(glm::vec3(1.f));
        if (!size || !finite(*size)) return std::string("bad size");
        if (*shape == "Box") {
            mesh = Mesh::Box(*size, uvScale);
        } else {
            int segments = 32;
            if (v.contains("segments")) {
                auto n = TemplateValue::Read<int>(v["segments"]);
                // Both limits are inclusive and belong to Mesh, so a change there carries over to
                // templates without an edit here.
                if (!n || *n < Mesh::kMinSegments || *n > Mesh::kMaxSegments) return std::string("bad segments");
                segments = *n;
            }
            mesh = Mesh::Cylinder(*size, segments, uvScale);
        }
    } else {
        return "unknown shape \"" + *shape + "\"";
    }
    // The renderer gets a freshly made mesh, never an edit of the old one: anything still sharing
    // the previous pointer goes on seeing the previous shape. The mesh is const once stored, so a
    // later change also means building another.
    renderer.mesh = std::make_shared<const Mesh>(std::move(mesh));
    return std::nullopt;
}

// A number, or [min, max] for a start value drawn between them.
std::optional<std::string> ReadRange(const nlohmann::json& v, float lowest, ParticleRange& out) {
    // The result is gathered in `r`, and `out`, which is the component's own field, is written
    // after the checks have passed.
    ParticleRange r;
    // A single number becomes a range with equal ends, so 3 is stored as {3, 3}. The test below
    // for min above max lets equal ends through, which this form relies on.
    if (auto n = TemplateValue::Read<float>(v)) {
        r = {*n, *n};
    } else if (auto pair = TemplateValue::Read<glm::vec2>(v)) {
        r = {pair->x, pair->y};
    } else {
        return "unexpected " + TemplateValue::KindOf(v) + ", not a number or [min, max]";
    }
    if (r.min > r.max) return std::string("min above max");
    // Testing min alone is enough because max is already known to be no smaller, so this check has
    // to stay after the one above. The message casts the bound to int, which suits the bounds in
    // use, 0 and -1e9; a fractional bound such as 0.5 would be shown as 0.
    if (r.min < lowest) return "below " + std::to_string(static_cast<int>(lowest));
    out = r;
    return std::nullopt;
}

// A number for the whole life, or [[time, value], ...] with times rising in 0..1.
std::optional<std::string> ReadCurve(const nlohmann::json& v, ParticleCurve& out) {
    // A plain number becomes a curve with a single key at time 0, so readers of the curve deal
    // with one form. For example, 0.5 is stored as the one key (0, 0.5).
    if (auto n = TemplateValue::Read<float>(v)) {
        out = ParticleCurve{{{0.f, *n}}};
        return std::nullopt;
    }
    // An empty list is refused, so a curve stored by this function has at least one key. The
    // message carries the limit as text and must follow it if it changes.
    if (!v.is_array() || v.empty() || v.size() > 64)
        return "unexpected " + TemplateValue::KindOf(v) + ", not a number or 1 to 64 [time, value] keys";
    ParticleCurve curve;
    for (auto& item : v) {
        auto key = TemplateValue::Read<glm::vec2>(item);
        if (!key) return std::string("a key is not [time, value]");
        if (key->x < 0.f || key->x > 1.f) return std::string("a key's time is outside 0..1");
        // Each key is compared with the one before it, and equal times are allowed: 0, 0.5, 0.5
        // passes, while 0, 0.6, 0.5 is refused at the third key. The keys are stored in the order
        // given, with no sorting, so this check is what guarantees rising times.
        if (!curve.keys.empty() && key->x < curve.keys.back().time) return std::string("the keys' times go back");
        curve.keys.push_back({key->x, key->y});
    }
    out = std::move(curve);
    return std::nullopt;
}

// [{"time": t, "count": n}, ...] or [[t, n], ...].
std::optional<std::string> ReadBursts(const nlohmann::json& v, std::vector<ParticleBurst>& out) {
    // An empty list passes and clears the bursts; more than 64 entries are refused before any is
    // read.
    if (!v.is_array() || v.size() > 64) return "unexpected " + TemplateValue::KindOf(v) + ", not a list of bursts";
    std::vector<ParticleBurst> bursts;
    for (auto& item : v) {
        // Both start empty, so an item that is neither a pair nor an object falls through the
        // branches and is caught by the same test as an unreadable time or count.
        std::optional<float> time;
        std::optional<int> count;
        if (item.is_array() && item.size() == 2) {
            time = TemplateValue::Read<float>(item[0]);
            count = TemplateValue::Read<int>(item[1]);
        } else if (item.is_object()) {
            // The field check comes before the reads, so a misspelt "tme" is reported by name and
            // does not turn into the default time.
            for (auto& [key, value] : item.items())
                if (key != "time" && key != "count") return "unknown burst field \"" + key + "\"";
            // Time may be left out and then is 0, but count may not: {"count": 20} is a burst of
            // 20 at time 0, while {"time": 1} is refused.
            time = item.contains("time") ? TemplateValue::Read<float>(item["time"]) : std::optional<float>(0.f);
            count = item.contains("count") ? TemplateValue::Read<int>(item["count"]) : std::nullopt;
        }
        if (!time || !count) return std::string("a burst is not a time and a count");
        if (*time < 0.f) return std::string("a burst's time is negative");
        // The limit applies to one burst at a time; counts are not added up across the list. A
        // count of 0 is accepted.
        if (*count < 0 || *count > ParticleSystem::kMaxParticlesLimit)
            return std::string("a burst's count is out of range");
        bursts.push_back({*time, *count});
    }
    out = std::move(bursts);
    return std::nullopt;
}

// {"name": {"frames": ["sprite key", ...], "frameRate": n, "loop": bool}, ...}:
// every clip whole or none of them, so a bad one never plays half its frames.
std::optional<std::string> ReadFrameClips(const nlohmann::json& v, TemplateBuild& build,
                                          std::map<std::string, FrameClip>& out) {
    // The check below uses this constant but its message repeats the number, so the two go
    // together. An empty object is within the limit and leaves the component with no clips.
    constexpr size_t kMaxClips = 64;
    if (!v.is_object() || v.size() > kMaxClips)
        return "unexpected " + TemplateValue::KindOf(v) + ", not an object of at most 64 animations";
    std::map<std::string, FrameClip> clips;
    for (auto& [name, item] : v.items()) {
        // Prefixed to the messages about this clip, so that with several animations the author of
        // the template can tell which one was refused.
        const std::string where = "animation \"" + name + "\": ";
        if (name.empty()) return std::string("an animation without a name");
        if (!item.is_object()) return where + "unexpected " + TemplateValue::KindOf(item);
        // Starts from FrameClip's own defaults, so a clip that gives frames alone plays at 12
        // frames a second and does not loop.
        FrameClip clip;
        for (auto& [key, value] : item.items()) {
            if (key == "frames") {
                // Both ends of the size are checked before any lookup. The upper limit appears as
                // text in the message and has to match FrameClip::kMaxFrames.
                if (!value.is_array() || value.empty() || value.size() > static_cast<size_t>(FrameClip::kMaxFrames))
                    return where + "frames are not a list of 1 to 1000 sprite keys";
                for (auto& frame : value) {
                    // Keys may repeat, and each mention becomes a frame of its own, which is a way
                    // to hold a picture: ["a", "a", "b"] at 12 frames a second shows "a" for 2/12
                    // of a second and "b" for 1/12.
                    auto sprite_key = TemplateValue::Read<std::string>(frame);
                    if (!sprite_key) return where + "a frame is not a sprite key";
                    auto sprite = build.assets().sprite ? build.assets().sprite(*sprite_key) : nullptr;
                    // One missing sprite refuses the entire set of clips, so the stored frames
                    // hold no null sprite from this function.
                    if (!sprite) return where + "no sprite \"" + *sprite_key + "\"";
                    clip.frames.push_back(std::move(sprite));
                }
            } else if (key == "frameRate") {
                auto n = TemplateValue::Read<float>(value);
                // Written as !(n > 0) and not n <= 0 so that NaN, which fails every ordered
                // comparison, is refused as well. The upper test uses the same constant that
                // SkeletonAnimation::Update clamps to.
                if (!n || !(*n > 0.f) || *n > FrameClip::kMaxFrameRate)
                    return where + "frameRate is not a number above 0 and at most 240";
                clip.frameRate = *n;
            } else if (key == "loop") {
                auto on = TemplateValue::Read<bool>(value);
                if (!on) return where + "loop is not true or false";
                clip.loop = *on;
            } else {
                return where + "unknown field \"" + key + "\"";
            }
        }
        // The size check above runs when a "frames" key is present; this one catches a clip that
        // has none at all, such as {"loop": true}.
        if (clip.frames.empty()) return where + "no frames";
        clips.emplace(name, std::move(clip));
    }
    // Replaces the whole table, so clips from an earlier value do not survive beside the new ones.
    // SkeletonAnimation looks its clip up by name at each use and holds no pointer into the map,
    // so a play whose clip has gone simply ends at its next Update.
    out = std::move(clips);
    return std::nullopt;
}

// A finite number of at least `lowest` (above it when `strictly`).
template <class F>
TemplateComponents::Setter AtLeast(float lowest, bool strictly, F set) {
    // Builds a setter that outlives this call, so the bound, the flag and `set` are captured by
    // value. The cast below ties it to ParticleSystem: registering the result on another component
    // type would compile and then write through a wrong reference.
    return [lowest, strictly, set](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
        auto n = TemplateValue::Read<float>(v);
        if (!n) return "unexpected " + TemplateValue::KindOf(v);
        // Both tests are negated comparisons, so a NaN would fail either one. With a bound of 0,
        // the strict form refuses 0 and the other accepts it: a duration of 0 is out of range, a
        // rateOverTime of 0 is not.
        if (strictly ? !(*n > lowest) : !(*n >= lowest)) return std::string("out of range");
        set(static_cast<ParticleSystem&>(c), *n);
        return std::nullopt;
    };
}

}  // namespace

// Describes the types one after another and hands each to Add. The quoted names are what template
// data is written against, so renaming one breaks the templates that use it, whereas a C++ field
// can be renamed freely. Types that start from a shared helper use a named local in a block of its
// own, which keeps the moved-from description from being used further down.
void RegisterBuiltinTemplateComponents() {
    // A 3D mesh of the scene, drawn by the cameras that see its layer.
    Add(TemplateComponentType<MeshRenderer>("MeshRenderer")
            .Custom("mesh",
                    [](Component& c, const nlohmann::json& v, TemplateBuild&) {
                        // SetMesh already returns the optional message, so this lambda can leave
                        // its return type to be deduced. Those that return both strings and
                        // std::nullopt have to state it.
                        return SetMesh(static_cast<MeshRenderer&>(c), v);
                    })
            .Custom("texture",
                    [](Component& c, const nlohmann::json& v, TemplateBuild& build) -> std::optional<std::string> {
                        // Unlike RawImage's texture, this has no branch for null: the value has to
                        // be a key that resolves, and on failure the renderer keeps its current
                        // texture.
                        auto key = TemplateValue::Read<std::string>(v);
                        if (!key) return "unexpected " + TemplateValue::KindOf(v);
                        auto texture = build.assets().texture ? build.assets().texture(*key) : nullptr;
                        if (!texture) return "no texture \"" + *key + "\"";
                        static_cast<MeshRenderer&>(c).texture = std::move(texture);
                        return std::nullopt;
                    })
            .Property<Color>("color", [](MeshRenderer& m, Color c) { m.color = {c.r, c.g, c.b, c.a}; })
            .Property<bool>("lit", [](MeshRenderer& m, bool on) { m.lit = on; }));
    // What physics raycasts hit, named by its object (the table's "TableTop").
    Add(TemplateComponentType<BoxCollider>("BoxCollider")
            .Property<glm::vec3>("center", [](BoxCollider& b, glm::vec3 v) { b.center = v; })
            .Property<glm::vec3>("size", [](BoxCollider& b, glm::vec3 v) { b.size = v; }));
    // The scene's cameras; each takes its object's pose.
    Add(TemplateComponentType<Camera>("Camera")
            .Property<bool>("orthographic", [](Camera& c, bool v) { c.orthographic = v; })
            .Property<float>("orthographicSize", [](Camera& c, float v) { c.orthographicSize = v; })
            .Property<float>("fieldOfView", [](Camera& c, float v) { c.fieldOfView = v; })
            .Property<float>("depth", [](Camera& c, float v) { c.depth = v; })
            // The layers whose meshes it draws, by name; [] for none.
            .Custom("cullingMask",
                    [](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
                        // Layers are named, not given as a number, so a template does not depend
                        // on which index a layer has. An empty list is valid and is passed on as
                        // an empty set of names.
                        if (!v.is_array()) return "unexpected " + TemplateValue::KindOf(v);
                        std::vector<std::string> names;
                        for (auto& item : v) {
                            auto name = TemplateValue::Read<std::string>(item);
                            // A negative index is how NameToLayer reports an unknown name. One
                            // unknown name refuses the whole mask, since dropping it would leave
                            // the camera quietly not drawing a layer the template asked for.
                            if (!name || Layers::NameToLayer(*name) < 0) return std::string("unknown layer in the mask");
                            names.push_back(*name);
                        }
                        // The names become a mask in one step after the loop, so the camera never
                        // holds a partly built one.
                        static_cast<Camera&>(c).cullingMask = Layers::GetMask(names);
                        return std::nullopt;
                    }));
    // Controller and speed are stored in fields, but "state" calls Play at the moment the property
    // is applied, so it acts and does not just record a name.
    Add(TemplateComponentType<Animator>("Animator")
            .Property<std::string>("controller", [](Animator& a, std::string v) { a.controller = std::move(v); })
            .Property<float>("speed", [](Animator& a, float v) { a.speed = v; })
            .Property<std::string>("state", [](Animator& a, std::string v) { a.Play(v); }));

    // An emitter of sprite particles; local units are its object's.
    {
        using P = ParticleSystem;
        // Makes setters for ParticleRange fields from a lower bound and a pointer to member, so
        // the three start properties share one reader. Both are captured by value because the
        // setter is kept long after this block ends.
        auto range = [](float lowest, ParticleRange P::*field) {
            return [lowest, field](Component& c, const nlohmann::json& v, TemplateBuild&) {
                // ReadRange gets the component's field itself as its output, which works because
                // it leaves that field alone when it fails.
                return ReadRange(v, lowest, static_cast<P&>(c).*field);
            };
        };
        // The same pattern for curves, without a bound: ReadCurve limits the keys' times but not
        // their values, so a negative size or alpha is not refused here.
        auto curve = [](ParticleCurve P::*field) {
            return [field](Component& c, const nlohmann::json& v, TemplateBuild&) {
                return ReadCurve(v, static_cast<P&>(c).*field);
            };
        };
        // The bounds differ on purpose of the field: lifetimes and sizes start at 0, while
        // startSpeed goes down to -1e9, so a range such as [-5, 5] is accepted for speed and
        // refused for size. Limits that fit neither AtLeast nor `range` are written out in place.
        Add(TemplateComponentType<P>("ParticleSystem")
                .Custom("sprite",
                        [](Component& c, const nlohmann::json& v, TemplateBuild& build) -> std::optional<std::string> {
                            auto& ps = static_cast<P&>(c);
                            // Null takes the sprite away and counts as success, as it does for
                            // Image; a key that finds nothing is an error and the old sprite
                            // stays.
                            if (v.is_null()) {
                                ps.sprite = nullptr;
                                return std::nullopt;
                            }
                            auto key = TemplateValue::Read<std::string>(v);
                            if (!key) return "unexpected " + TemplateValue::KindOf(v);
                            auto sprite = build.assets().sprite ? build.assets().sprite(*key) : nullptr;
                            if (!sprite) return "no sprite \"" + *key + "\"";
                            ps.sprite = std::move(sprite);
                            return std::nullopt;
                        })
                .Property<Color>("color", [](P& p, Color c) { p.color = c; })
                .Custom("duration", AtLeast(0.f, true, [](P& p, float v) { p.duration = v; }))
                .Property<bool>("looping", [](P& p, bool v) { p.looping = v; })
                .Custom("rateOverTime", AtLeast(0.f, false, [](P& p, float v) { p.rateOverTime = v; }))
                .Custom("bursts",
                        [](Component& c, const nlohmann::json& v, TemplateBuild&) {
                            // The given list takes the place of the existing bursts; it is not
                            // appended to them.
                            return ReadBursts(v, static_cast<P&>(c).bursts);
                        })
                .Custom("startLifetime", range(0.f, &P::startLifetime))
                .Custom("startSpeed", range(-1e9f, &P::startSpeed))
                .Custom("startSize", range(0.f, &P::startSize))
                .Property<float>("direction", [](P& p, float v) { p.direction = v; })
                .Custom("spread",
                        [](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
                            auto n = TemplateValue::Read<float>(v);
                            if (!n) return "unexpected " + TemplateValue::KindOf(v);
                            // AtLeast has no upper limit, so this range is checked by hand. Both
                            // ends are allowed, so 0 and 360 are valid spreads.
                            if (*n < 0.f || *n > 360.f) return std::string("not within 0..360 degrees");
                            static_cast<P&>(c).spread = *n;
                            return std::nullopt;
                        })
                .Property<glm::vec2>("gravity", [](P& p, glm::vec2 v) { p.gravity = v; })
                .Custom("sizeOverLifetime", curve(&P::sizeOverLifetime))
                .Custom("alphaOverLifetime", curve(&P::alphaOverLifetime))
                .Int("maxParticles", 0, P::kMaxParticlesLimit, [](P& p, int v) { p.maxParticles = v; })
                .Property<bool>("playOnAwake", [](P& p, bool v) { p.playOnAwake = v; })
                .Custom("simulationSpeed", AtLeast(0.f, false, [](P& p, float v) { p.simulationSpeed = v; }))
                .Property<int>("sortingOrder", [](P& p, int v) { p.sortingOrder = v; }));
    }

    // A frame-sequence effect drawn through the Image on its object; its
    // default clip is looked up when it plays.
    Add(TemplateComponentType<SkeletonAnimation>("SkeletonAnimation")
            .Custom("animations",
                    [](Component& c, const nlohmann::json& v, TemplateBuild& build) {
                        // The component's own map is passed as the output. ReadFrameClips assigns
                        // it after the last clip has passed, so a refused value leaves the
                        // existing clips untouched.
                        return ReadFrameClips(v, build, static_cast<SkeletonAnimation&>(c).animations);
                    })
            .Custom("defaultAnimation",
                    [](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
                        // The name is not compared with the clips, so "animations" and
                        // "defaultAnimation" can be applied in either order. A name that matches
                        // no clip shows up as a logged failure when PlayDefault runs.
                        auto name = TemplateValue::Read<std::string>(v);
                        if (!name) return "unexpected " + TemplateValue::KindOf(v);
                        // SkeletonAnimation uses the empty string to mean that no default clip is
                        // named, so an empty name in a template could never play and is reported
                        // here instead.
                        if (name->empty()) return std::string("an empty clip name");
                        static_cast<SkeletonAnimation&>(c).defaultAnimation = std::move(*name);
                        return std::nullopt;
                    })
            .Property<bool>("playOnAwake", [](SkeletonAnimation& a, bool v) { a.playOnAwake = v; }));

    // These setters store the values in plain fields and do nothing further. RenderMode is reached
    // through its three names, so a new mode needs an entry here before a template can select it.
    Add(TemplateComponentType<Canvas>("Canvas")
            .Enum<RenderMode>("renderMode",
                              {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                               {"WorldSpace", RenderMode::WorldSpace}},
                              [](Canvas& c, RenderMode m) { c.renderMode = m; })
            .Property<bool>("overrideSorting", [](Canvas& c, bool v) { c.overrideSorting = v; })
            .Property<int>("sortingOrder", [](Canvas& c, int v) { c.sortingOrder = v; })
            .Property<float>("planeDistance", [](Canvas& c, float v) { c.planeDistance = v; }));

    // The reference resolution has a setter of its own because of its limit on both sides; the
    // other properties are stored as read.
    Add(TemplateComponentType<CanvasScaler>("CanvasScaler")
            .Enum<CanvasScaler::ScaleMode>(
                "uiScaleMode",
                {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                 {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}},
                [](CanvasScaler& s, CanvasScaler::ScaleMode m) { s.uiScaleMode = m; })
            .Custom("referenceResolution",
                    [](Component& c, const nlohmann::json& v, TemplateBuild&) -> std::optional<std::string> {
                        // Both sides are read as one pair: [1920, 1080] is accepted, while [1920,
                        // 0] is refused whole and the scaler keeps its earlier resolution.
                        auto r = TemplateValue::Read<glm::vec2>(v);
                        if (!r) return "unexpected " + TemplateValue::KindOf(v);
                        // It divides the screen size: a zero or negative side is meaningless.
                        if (r->x <= 0.f || r->y <= 0.f) return "not a positive size";
                        static_cast<CanvasScaler&>(c).referenceResolution = *r;
                        return std::nullopt;
                    })
            .Enum<CanvasScaler::ScreenMatchMode>(
                "screenMatchMode",
                {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                 {"Expand", CanvasScaler::ScreenMatchMode::Expand}},
                [](CanvasScaler& s, CanvasScaler::ScreenMatchMode m) { s.screenMatchMode = m; })
            .Property<float>("matchWidthOrHeight", [](CanvasScaler& s, float v) { s.matchWidthOrHeight = v; })
            .Property<float>("scaleFactor", [](CanvasScaler& s, float v) { s.scaleFactor = v; }));

    // There is nothing to configure, but the type still has to be registered for a template to be
    // able to name it.
    Add(TemplateComponentType<GraphicRaycaster>("GraphicRaycaster"));

    Add(TemplateComponentType<CanvasGroup>("CanvasGroup")
            .Property<float>("alpha", [](CanvasGroup& g, float v) { g.alpha = v; })
            .Property<bool>("interactable", [](CanvasGroup& g, bool v) { g.interactable = v; })
            .Property<bool>("blocksRaycasts", [](CanvasGroup& g, bool v) { g.blocksRaycasts = v; })
            .Property<bool>("ignoreParentGroups", [](CanvasGroup& g, bool v) { g.ignoreParentGroups = v; }));

    {
        // Described in a named local because GraphicProps takes an lvalue. Apart from
        // raycastTarget, the values here go through Image's setters and not to its fields, so keep
        // to that when adding a property.
        TemplateComponentType<Image> t("Image");
        GraphicProps(t)
            .Custom("sprite",
                    [](Component& c, const nlohmann::json& v, TemplateBuild& b) {
                        // The build is passed on because SetSprite needs its asset lookup to turn
                        // the key into a sprite.
                        return SetSprite(static_cast<Image&>(c), v, b);
                    })
            // "type" names the component itself, so the image kind goes by another key.
            .Enum<Image::Type>("imageType",
                               {{"Simple", Image::Type::Simple},
                                {"Sliced", Image::Type::Sliced},
                                {"Filled", Image::Type::Filled}},
                               [](Image& i, Image::Type ty) { i.SetType(ty); })
            .Enum<Image::FillMethod>("fillMethod",
                                     {{"Horizontal", Image::FillMethod::Horizontal},
                                      {"Vertical", Image::FillMethod::Vertical},
                                      {"Radial90", Image::FillMethod::Radial90},
                                      {"Radial180", Image::FillMethod::Radial180},
                                      {"Radial360", Image::FillMethod::Radial360}},
                                     [](Image& i, Image::FillMethod m) { i.SetFillMethod(m); })
            .Property<float>("fillAmount", [](Image& i, float v) { i.SetFillAmount(v); })
            .Int("fillOrigin", 0, 3, [](Image& i, int v) { i.SetFillOrigin(v); })
            .Property<bool>("fillClockwise", [](Image& i, bool v) { i.SetFillClockwise(v); })
            .Property<bool>("preserveAspect", [](Image& i, bool v) { i.SetPreserveAspect(v); });
        // `t` is moved from here, so further properties belong above this line.
        Add(std::move(t));
    }

    {
        // The four numbers of uvRect are handed to Rect in the order written, with no range check
        // here.
        TemplateComponentType<RawImage> t("RawImage");
        GraphicProps(t)
            .Custom("texture",
                    [](Component& c, const nlohmann::json& v, TemplateBuild& b) {
                        return SetTexture(static_cast<RawImage&>(c), v, b);
                    })
            .Property<glm::vec4>("uvRect",
                                 [](RawImage& r, glm::vec4 v) { r.SetUVRect(Rect{v.x, v.y, v.z, v.w}); });
        Add(std::move(t));
    }

    {
        // The font is kept as a name in a field, while the other properties go through Text's
        // setters. The three sizes are limited to 1 to 1000 separately; the minimum and maximum
        // for best fit are not compared with each other here.
        TemplateComponentType<Text> t("Text");
        GraphicProps(t)
            .Property<std::string>("font", [](Text& x, std::string v) { x.fontName = std::move(v); })
            .Int("fontSize", 1, 1000, [](Text& x, int v) { x.SetFontSize(v); })
            .Enum<TextAnchor>("alignment", kAnchors, [](Text& x, TextAnchor a) { x.SetAlignment(a); })
            .Property<bool>("richText", [](Text& x, bool v) { x.SetSupportRichText(v); })
            .Property<float>("lineSpacing", [](Text& x, float v) { x.SetLineSpacing(v); })
            .Enum<Text::HorizontalWrap>("horizontalOverflow",
                                        {{"Wrap", Text::HorizontalWrap::Wrap},
                                         {"Overflow", Text::HorizontalWrap::Overflow}},
                                        [](Text& x, Text::HorizontalWrap w) { x.SetHorizontalOverflow(w); })
            .Enum<Text::VerticalWrap>("verticalOverflow",
                                      {{"Truncate", Text::VerticalWrap::Truncate},
                                       {"Overflow", Text::VerticalWrap::Overflow}},
                                      [](Text& x, Text::VerticalWrap w) { x.SetVerticalOverflow(w); })
            .Property<bool>("resizeTextForBestFit", [](Text& x, bool v) { x.SetResizeTextForBestFit(v); })
            .Int("resizeTextMinSize", 1, 1000, [](Text& x, int v) { x.SetResizeTextMinSize(v); })
            .Int("resizeTextMaxSize", 1, 1000, [](Text& x, int v) { x.SetResizeTextMaxSize(v); })
            // A player's own details: logs and reports give its length, not its text.
            .Property<bool>("private", [](Text& x, bool v) { x.SetPrivate(v); })
            .Property<std::string>("text", [](Text& x, std::string v) { x.SetText(std::move(v)); });
        Add(std::move(t));
    }

    {
        // A Button adds nothing to the shared selectable properties. The returned reference can be
        // ignored because the helper has already extended `t`.
        TemplateComponentType<Button> t("Button");
        SelectableProps(t);
        Add(std::move(t));
    }

    Add(TemplateComponentType<ToggleGroup>("ToggleGroup")
            .Property<bool>("allowSwitchOff", [](ToggleGroup& g, bool v) { g.allowSwitchOff = v; }));

    {
        // The graphic is stored in a field, while the group goes through SetGroup. The initial
        // state uses the WithoutNotify setter, as the starting values of Slider, Scrollbar,
        // Dropdown and InputField do; a new starting value should follow the same form.
        TemplateComponentType<Toggle> t("Toggle");
        SelectableProps(t)
            .Reference<Graphic>("graphic", [](Toggle& x, Graphic* g) { x.graphic = g; })
            .Reference<ToggleGroup>("group", [](Toggle& x, ToggleGroup* g) { x.SetGroup(g); })
            .Property<bool>("isOn", [](Toggle& x, bool v) { x.SetIsOnWithoutNotify(v); });
        Add(std::move(t));
    }

    {
        // SetRange takes both ends, so minValue and maxValue each pass the other end as it
        // currently stands: on a slider at 0..1, a maxValue of 10 calls SetRange(0, 10). Applying
        // both properties therefore calls it twice, with a mixed range in between.
        TemplateComponentType<Slider> t("Slider");
        SelectableProps(t)
            .Enum<Slider::Direction>("direction", Directions<Slider::Direction>(),
                                     [](Slider& s, Slider::Direction d) { s.direction = d; })
            .Reference<RectTransform>("fillRect", [](Slider& s, RectTransform* r) { s.fillRect = r; })
            .Reference<RectTransform>("handleRect", [](Slider& s, RectTransform* r) { s.handleRect = r; })
            .Property<float>("minValue", [](Slider& s, float v) { s.SetRange(v, s.maxValue()); })
            .Property<float>("maxValue", [](Slider& s, float v) { s.SetRange(s.minValue(), v); })
            .Property<bool>("wholeNumbers", [](Slider& s, bool v) { s.SetWholeNumbers(v); })
            .Property<float>("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
        Add(std::move(t));
    }

    {
        // Shares its direction names with Slider through Directions, but each instantiation yields
        // values of its own enum. numberOfSteps accepts 0 to 10000.
        TemplateComponentType<Scrollbar> t("Scrollbar");
        SelectableProps(t)
            .Enum<Scrollbar::Direction>("direction", Directions<Scrollbar::Direction>(),
                                        [](Scrollbar& s, Scrollbar::Direction d) { s.direction = d; })
            .Reference<RectTransform>("handleRect", [](Scrollbar& s, RectTransform* r) { s.handleRect = r; })
            .Property<float>("size", [](Scrollbar& s, float v) { s.SetSize(v); })
            .Int("numberOfSteps", 0, 10000, [](Scrollbar& s, int v) { s.SetNumberOfSteps(v); })
            .Property<float>("value", [](Scrollbar& s, float v) { s.SetValueWithoutNotify(v); });
        Add(std::move(t));
    }

    {
        // The caption targets are typed references, so the setters receive a Text or an Image and
        // not just an object. The options need a Custom property because their items come in two
        // forms and may look up sprites.
        TemplateComponentType<Dropdown> t("Dropdown");
        SelectableProps(t)
            .Reference<Text>("captionText", [](Dropdown& d, Text* x) { d.captionText = x; })
            .Reference<Image>("captionImage", [](Dropdown& d, Image* i) { d.captionImage = i; })
            .Property<float>("itemHeight", [](Dropdown& d, float v) { d.itemHeight = v; })
            .Custom("options",
                    [](Component& c, const nlohmann::json& v, TemplateBuild& b) {
                        return SetOptions(static_cast<Dropdown&>(c), v, b);
                    })
            .Int("value", 0, kMaxOptions, [](Dropdown& d, int v) { d.SetValueWithoutNotify(v); });
        Add(std::move(t));
    }

    {
        using IF = InputField;
        // contentType and characterValidation are separate enums with some names in common, such
        // as Alphanumeric and EmailAddress. Each name is looked up in the list of its own
        // property, so the same word in both calls two different setters.
        TemplateComponentType<IF> t("InputField");
        SelectableProps(t)
            .Reference<Text>("textComponent", [](IF& f, Text* x) { f.textComponent = x; })
            .Reference<Graphic>("placeholder", [](IF& f, Graphic* g) { f.placeholder = g; })
            .Enum<IF::ContentType>("contentType",
                                   {{"Standard", IF::ContentType::Standard},
                                    {"IntegerNumber", IF::ContentType::IntegerNumber},
                                    {"DecimalNumber", IF::ContentType::DecimalNumber},
                                    {"Alphanumeric", IF::ContentType::Alphanumeric},
                                    {"Name", IF::ContentType::Name},
                                    {"EmailAddress", IF::ContentType::EmailAddress},
                                    {"Password", IF::ContentType::Password},
                                    {"Pin", IF::ContentType::Pin},
                                    {"Custom", IF::ContentType::Custom}},
                                   [](IF& f, IF::ContentType ct) { f.SetContentType(ct); })
            .Enum<IF::CharacterValidation>("characterValidation",
                                           {{"None", IF::CharacterValidation::None},
                                            {"Integer", IF::CharacterValidation::Integer},
                                            {"Decimal", IF::CharacterValidation::Decimal},
                                            {"Alphanumeric", IF::CharacterValidation::Alphanumeric},
                                            {"Name", IF::CharacterValidation::Name},
                                            {"EmailAddress", IF::CharacterValidation::EmailAddress}},
                                           [](IF& f, IF::CharacterValidation cv) { f.SetCharacterValidation(cv); })
            .Enum<IF::LineType>("lineType",
                                {{"SingleLine", IF::LineType::SingleLine},
                                 {"MultiLineSubmit", IF::LineType::MultiLineSubmit},
                                 {"MultiLineNewline", IF::LineType::MultiLineNewline}},
                                [](IF& f, IF::LineType lt) { f.SetLineType(lt); })
            .Int("characterLimit", 0, 1000000, [](IF& f, int v) { f.SetCharacterLimit(v); })
            .Property<bool>("readOnly", [](IF& f, bool v) { f.readOnly = v; })
            .Property<std::string>("text", [](IF& f, std::string v) { f.SetTextWithoutNotify(v); });
        Add(std::move(t));
    }

    // All of these write plain fields. The two scrollbars arrive as Scrollbar pointers and content
    // and viewport as RectTransform pointers, so a reference has to lead to an object with that
    // component.
    Add(TemplateComponentType<ScrollRect>("ScrollRect")
            .Reference<RectTransform>("content", [](ScrollRect& s, RectTransform* r) { s.content = r; })
            .Reference<RectTransform>("viewport", [](ScrollRect& s, RectTransform* r) { s.viewport = r; })
            .Property<bool>("horizontal", [](ScrollRect& s, bool v) { s.horizontal = v; })
            .Property<bool>("vertical", [](ScrollRect& s, bool v) { s.vertical = v; })
            .Enum<ScrollRect::MovementType>("movementType",
                                            {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                             {"Elastic", ScrollRect::MovementType::Elastic},
                                             {"Clamped", ScrollRect::MovementType::Clamped}},
                                            [](ScrollRect& s, ScrollRect::MovementType m) { s.movementType = m; })
            .Property<float>("elasticity", [](ScrollRect& s, float v) { s.elasticity = v; })
            .Property<bool>("inertia", [](ScrollRect& s, bool v) { s.inertia = v; })
            .Property<float>("decelerationRate", [](ScrollRect& s, float v) { s.decelerationRate = v; })
            .Reference<Scrollbar>("horizontalScrollbar",
                                  [](ScrollRect& s, Scrollbar* b) { s.horizontalScrollbar = b; })
            .Reference<Scrollbar>("verticalScrollbar",
                                  [](ScrollRect& s, Scrollbar* b) { s.verticalScrollbar = b; }));

    // The two linear groups differ in class and name alone, so a property added to AddLinearLayout
    // reaches both at once.
    AddLinearLayout<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    AddLinearLayout<VerticalLayoutGroup>("VerticalLayoutGroup");

    {
        using G = GridLayoutGroup;
        // The grid takes the shared padding and alignment but not AddLinearLayout, as its spacing
        // is a pair and it is given no child control or expand properties here.
        TemplateComponentType<G> t("GridLayoutGroup");
        LayoutGroupProps(t)
            .Property<glm::vec2>("cellSize", [](G& g, glm::vec2 v) { g.cellSize = v; })
            .Property<glm::vec2>("spacing", [](G& g, glm::vec2 v) { g.spacing = v; })
            .Enum<G::Axis>("startAxis", {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}},
                           [](G& g, G::Axis a) { g.startAxis = a; })
            .Enum<G::Constraint>("constraint",
                                 {{"Flexible", G::Constraint::Flexible},
                                  {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                  {"FixedRowCount", G::Constraint::FixedRowCount}},
                                 [](G& g, G::Constraint c) { g.constraint = c; })
            .Int("constraintCount", 1, 10000, [](G& g, int v) { g.constraintCount = v; });
        // Takes the description with both the shared and the grid's own properties.
        // constraintCount starts at 1, so a count of 0 rows or columns is refused, and it is
        // accepted whichever constraint is chosen.
        Add(std::move(t));
    }

    {
        using F = ContentSizeFitter;
        // One list serves both axes, so horizontalFit and verticalFit cannot drift apart in the
        // names they accept.
        const std::vector<std::pair<std::string, F::FitMode>> modes = {
            {"Unconstrained", F::FitMode::Unconstrained},
            {"MinSize", F::FitMode::MinSize},
            {"PreferredSize", F::FitMode::PreferredSize}};
        Add(TemplateComponentType<F>("ContentSizeFitter")
                .Enum<F::FitMode>("horizontalFit", modes, [](F& f, F::FitMode m) { f.horizontalFit = m; })
                .Enum<F::FitMode>("verticalFit", modes, [](F& f, F::FitMode m) { f.verticalFit = m; }));
    }

    // Each size has a property of its own, so a template can override one, say minWidth, and leave
    // the rest at the values the class starts with.
    Add(TemplateComponentType<LayoutElement>("LayoutElement")
            .Property<bool>("ignoreLayout", [](LayoutElement& e, bool v) { e.ignoreLayout = v; })
            .Property<float>("minWidth", [](LayoutElement& e, float v) { e.minWidth = v; })
            .Property<float>("minHeight", [](LayoutElement& e, float v) { e.minHeight = v; })
            .Property<float>("preferredWidth", [](LayoutElement& e, float v) { e.preferredWidth = v; })
            .Property<float>("preferredHeight", [](LayoutElement& e, float v) { e.preferredHeight = v; })
            .Property<float>("flexibleWidth", [](LayoutElement& e, float v) { e.flexibleWidth = v; })
            .Property<float>("flexibleHeight", [](LayoutElement& e, float v) { e.flexibleHeight = v; }));

    // The single property writes a field; the masking itself is left to the component.
    Add(TemplateComponentType<Mask>("Mask").Property<bool>("showMaskGraphic",
                                                           [](Mask& m, bool v) { m.showMaskGraphic = v; }));
    // Registered by name alone, like GraphicRaycaster: adding the component is all a template can
    // say about it.
    Add(TemplateComponentType<RectMask2D>("RectMask2D"));
    Add(TemplateComponentType<SingleSided>("SingleSided"));
}

}  // namespace engine
