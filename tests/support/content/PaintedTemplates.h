#pragma once

// What the content tests share: the UI templates built as the view manager
// builds them, with the pictures the build paints, and the check that a
// template holds every part a game's code finds in it, by path and of the
// kind the code takes it as.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/BuiltinAssetLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/log/LogCapture.h"

namespace poke::test {

// The painted file of a picture's key ("Assets/client_res/x.asset" is x`ext`
// in the folder the build paints into).
inline std::filesystem::path PaintedFile(const std::string& key, const char* ext) {
    const std::string prefix = "Assets/", suffix = ".asset";
    std::string path = key.size() > prefix.size() + suffix.size() ? key.substr(prefix.size()) : std::string();
    if (!path.empty()) path.resize(path.size() - suffix.size());
    return std::filesystem::path(BuiltinAssetLoader::DevelopmentRoots().back()) / (path + ext);
}

// The pictures the build paints; any other key is refused, so a picture that
// is not painted fails the build of the template.
inline std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& key) {
    if (key.rfind("Assets/client_res/", 0) != 0 || key.size() < 6 || key.substr(key.size() - 6) != ".asset") return nullptr;
    if (!std::filesystem::is_regular_file(PaintedFile(key, ".png"))) return nullptr;
    auto s = std::make_shared<engine::Sprite>();
    s->name = key;
    s->texture = std::make_shared<engine::TextureRef>(key, 64, 64);
    return s;
}

// Templates of assets/client_res/prefab/ui (the tests run from the source
// folder) built with the painted pictures; whatever the build refuses or
// cannot find is a failure line. The roots stay until DestroyAll.
class PaintedTemplates {
public:
    ~PaintedTemplates() { DestroyAll(); }

    // A template of prefab/ui, named as its file.
    engine::GameObject* Build(const std::string& name) { return Load("ui/" + name, name); }
    // A template anywhere under prefab ("effect/x"), named by that path.
    engine::GameObject* BuildFile(const std::string& path) { return Load(path, path); }

    void DestroyAll() {
        for (engine::GameObject* root : mRoots) engine::World::Instance().Destroy(root);
        mRoots.clear();
    }

private:
    engine::GameObject* Load(const std::string& path, const std::string& name) {
        std::ifstream in("assets/client_res/prefab/" + path + ".prefab");
        EXPECT_TRUE(in) << path << " is missing (run from the source folder)";
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LogCapture log;
        auto json = engine::Template::Parse(text, name);
        if (!json) return nullptr;
        engine::GameObject* root = engine::Template::Instantiate(*json, nullptr, engine::TemplateAssets{&PaintedSprite, {}});
        for (const auto& line : log.Lines()) ADD_FAILURE() << path << ": " << line.text;
        if (root) mRoots.push_back(root);
        return root;
    }

    std::vector<engine::GameObject*> mRoots;
};

// How the code takes a part it finds. Off: a template the code copies and
// shows, or a part it shows when due. Switch: the switch widget, which slides
// its knob. Shrunk: a part the code shows by scaling it to one. Clear: a mark
// it shows by making it white and scaling it to one. Faded: a part shown
// through its alpha group, transparent at the start.
enum class PartKind { Node, Text, Image, Fill, Button, Switch, Off, Shrunk, Clear, Faded };

struct TemplatePart {
    std::string path;
    PartKind kind;
};

// Why the part is not what the code takes it as; empty when it is.
inline std::string PartFault(engine::GameObject* root, const TemplatePart& part) {
    engine::GameObject* node = root->Find(part.path);
    if (!node) return "missing";
    auto* rect = engine::RectTransform::Of(node);
    if (!rect) return "no rectangle";
    auto* image = node->GetComponent<engine::Image>();
    switch (part.kind) {
        case PartKind::Node: return "";
        case PartKind::Text: return node->GetComponent<engine::Text>() ? "" : "no text";
        case PartKind::Image: return image ? "" : "no image";
        case PartKind::Fill: return image && image->type() == engine::Image::Type::Filled ? "" : "not a filled image";
        // A wrapped button needs a picture that catches the touch.
        case PartKind::Button: return image && image->raycastTarget ? "" : "catches no touch";
        case PartKind::Switch:
            if (!image || !image->raycastTarget) return "catches no touch";
            return node->Find("dropdown_purple") && node->Find("dropdown_purple")->GetComponent<engine::Image>()
                       ? ""
                       : "no knob";
        case PartKind::Off: return node->activeSelf() ? "shown at the start" : "";
        case PartKind::Shrunk:
            if (!node->activeSelf()) return "inactive: scaling it to one would not show it";
            return rect->localScale.x == 0.f && rect->localScale.y == 0.f ? "" : "shown at the start";
        case PartKind::Clear:
            if (!node->activeSelf() || !image) return "no active image";
            return rect->localScale.x == 0.f && image->color().a == 0.f ? "" : "shown at the start";
        case PartKind::Faded: {
            auto* group = node->GetComponent<engine::CanvasGroup>();
            return group && group->alpha == 0.f ? "" : "not transparent through its alpha group";
        }
    }
    return "";
}

// The template built, named as its file (views are found by their
// template's name) and holding every part; a failure line for each that is not.
inline void ExpectParts(PaintedTemplates& templates, const std::string& name, const std::vector<TemplatePart>& parts) {
    SCOPED_TRACE(name);
    engine::GameObject* root = templates.Build(name);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), name) << "views are found by their template's name";
    for (const TemplatePart& part : parts) {
        const std::string why = PartFault(root, part);
        EXPECT_TRUE(why.empty()) << part.path << ": " << why;
    }
}

}  // namespace poke::test
