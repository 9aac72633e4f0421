// The 3D meshes and camera masks a scene template declares.
#include <algorithm>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Layers.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/template/Template.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using test::TemplateTest;

// Bounding box that starts inside out, so the first vertex replaces both corners. With no vertices
// it stays inverted and size() is about -2e9 on each axis, which no expected size matches.
struct Extent {
    glm::vec3 min{1e9f}, max{-1e9f};
    glm::vec3 size() const { return max - min; }
};

// Grows the box component by component, so min and max may combine coordinates from different
// vertices.
Extent ExtentOf(const Mesh& mesh) {
    Extent e;
    for (const auto& v : mesh.vertices) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
    }
    return e;
}

// Every triangle's corners carry a normal pointing away from the shape's
// centre, the side the renderer keeps when the camera looks at it.
bool NormalsFaceOut(const Mesh& mesh) {
    // Takes the indices three at a time; the t + 2 bound skips an incomplete group at the end. A
    // mesh without triangles passes trivially.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 centre(0.f), normal(0.f);
        for (size_t k = 0; k < 3; ++k) {
            // Sums instead of averages, since only the sign of the dot product matters.
            centre += mesh.vertices[mesh.indices[t + k]].position;
            normal += mesh.vertices[mesh.indices[t + k]].normal;
        }
        // Measures outward from the origin, so the shape must be centred there. On the seat's +x
        // side, at 0.75, the sums are 2.25 and 3 along x and the dot product is 6.75. A flat quad
        // through the origin gives 0 and would be rejected, which is why the floor is not marked
        // closed.
        if (glm::dot(normal, centre) <= 0.f) return false;
    }
    return true;
}

struct MeshTemplate : TemplateTest {
    std::shared_ptr<ITexture> felt = std::make_shared<TextureRef>("felt", 64, 32);
    TemplateAssets assets;
    void SetUp() override {
        TemplateTest::SetUp();
        assets.texture = [this](const std::string& key) { return key == "felt" ? felt : nullptr; };
    }
    // The text must be well-formed JSON, because parse throws on a syntax error before the
    // template code sees it.
    GameObject* Build(const std::string& text) {
        return Template::Instantiate(nlohmann::json::parse(text), nullptr, assets);
    }
};

// Builds one node per shape and compares measured geometry with the declared size, which means
// full width and not radius or half extent: the top's 9 runs from -4.5 to 4.5.
TEST_F(MeshTemplate, ShapesTakeTheirWholeExtentWithOutwardNormalsAndTheirPictureAndColour) {
    GameObject* root = Build(R"({"name": "table", "children": [
      {"name": "top", "components": [{"type": "MeshRenderer", "texture": "felt", "color": "#ff800080",
        "mesh": {"shape": "Cylinder", "size": [9, 0.1, 6], "segments": 40}}]},
      {"name": "seat", "components": [{"type": "MeshRenderer", "lit": false,
        "mesh": {"shape": "Box", "size": [1.5, 0.2, 1]}}]},
      {"name": "floor", "components": [{"type": "MeshRenderer", "mesh": {"shape": "Quad", "size": [40, 30]}}]}
    ]})");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Failures().empty()) << Failures().front();
    struct Case {
        const char* path;
        glm::vec3 size;
        bool closed;  // a solid, whose every face looks outward
    };
    // The quad takes two numbers and lies flat, so [40, 30] spreads over x and z with no height.
    // The 40 segments divide into quarter turns, letting an evenly spaced rim touch both axes; 41
    // would fall short by more than the tolerance.
    for (const Case& c : {Case{"top", {9.f, 0.1f, 6.f}, true}, Case{"seat", {1.5f, 0.2f, 1.f}, true},
                          Case{"floor", {40.f, 0.f, 30.f}, false}}) {
        SCOPED_TRACE(c.path);
        auto* renderer = root->Find(c.path)->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->mesh, nullptr);
        EXPECT_TRUE(renderer->mesh->Valid());
        const Extent e = ExtentOf(*renderer->mesh);
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(e.size()[a], c.size[a], 1e-4f) << "axis " << a;
            // Opposite bounds cancel out when the shape is centred on this axis.
            EXPECT_NEAR(e.min[a] + e.max[a], 0.f, 1e-4f) << "centred, axis " << a;
        }
        if (c.closed) {
            EXPECT_TRUE(NormalsFaceOut(*renderer->mesh));
        }
    }
    auto* top = root->Find("top")->GetComponent<MeshRenderer>();
    EXPECT_EQ(top->texture, felt);
    EXPECT_NEAR(top->color.r, 1.f, 1e-3f);
    EXPECT_NEAR(top->color.g, 128.f / 255.f, 1e-3f);
    EXPECT_NEAR(top->color.a, 128.f / 255.f, 1e-3f);
    // The top does not declare lit, so this is the default, in contrast to the seat on the next
    // line.
    EXPECT_TRUE(top->lit);
    EXPECT_FALSE(root->Find("seat")->GetComponent<MeshRenderer>()->lit);
    // The floor faces up: every corner's normal is +y.
    for (const auto& v : root->Find("floor")->GetComponent<MeshRenderer>()->mesh->vertices)
        EXPECT_EQ(v.normal, glm::vec3(0.f, 1.f, 0.f));
}

// Each case breaks one mesh description and expects a logged reason, while the node and its
// renderer survive.
TEST_F(MeshTemplate, BadMeshesAreLoggedAndLeaveTheRendererWithoutAMesh) {
    struct Case {
        const char* mesh;
        const char* logged;
    };
    // Segments are tried below and above the accepted range, and the last entry passes a bare
    // string where an object belongs.
    const Case cases[] = {
        {R"({"shape": "Torus"})", "unknown shape \"Torus\""},
        {R"({"size": [1, 1, 1]})", "a mesh needs a shape"},
        {R"({"shape": "Box", "size": [1, "tall", 1]})", "bad size"},
        {R"({"shape": "Cylinder", "segments": 2})", "bad segments"},
        {R"({"shape": "Cylinder", "segments": 100000})", "bad segments"},
        {R"({"shape": "Box", "colour": 1})", "unknown mesh field \"colour\""},
        {R"("Box")", "unexpected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh);
        // Starts a fresh log, so a message from the previous case cannot satisfy this one.
        log.emplace();
        // Splices the case in as raw JSON, so it may be an object or a plain string.
        GameObject* root = Build(std::string(R"({"name": "m", "components": [{"type": "MeshRenderer", "mesh": )") +
                                 c.mesh + "}]}");
        ASSERT_NE(root, nullptr);
        auto* renderer = root->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->mesh, nullptr);
        EXPECT_TRUE(Logged(c.logged)) << (Failures().empty() ? "nothing logged" : Failures().front());
    }
    log.emplace();
    GameObject* missing = Build(R"({"name": "m", "components": [{"type": "MeshRenderer", "texture": "wood"}]})");
    ASSERT_NE(missing, nullptr);
    // The texture callback knows only "felt", so "wood" comes back null and is logged.
    EXPECT_EQ(missing->GetComponent<MeshRenderer>()->texture, nullptr);
    EXPECT_TRUE(Logged("no texture \"wood\""));
}

// A mask has one bit per layer, and listed names are combined with OR.
TEST_F(MeshTemplate, ACamerasMaskNamesTheLayersWhoseMeshesItDraws) {
    GameObject* root = Build(R"({"name": "rig", "children": [
      {"name": "ui", "components": [{"type": "Camera", "cullingMask": ["UI"]}]},
      {"name": "main", "components": [{"type": "Camera", "cullingMask": ["Default", "Water"]}]},
      {"name": "none", "components": [{"type": "Camera", "cullingMask": []}]},
      {"name": "all", "components": [{"type": "Camera"}]},
      {"name": "bad", "components": [{"type": "Camera", "cullingMask": ["Nowhere"]}]}
    ]})");
    ASSERT_NE(root, nullptr);
    auto mask = [&](const char* path) { return root->Find(path)->GetComponent<Camera>()->cullingMask; };
    EXPECT_EQ(mask("ui"), 1 << Layers::NameToLayer("UI"));
    EXPECT_EQ(mask("main"), (1 << 0) | (1 << Layers::NameToLayer("Water")));
    // An empty list means no layers, 0, whereas leaving the field out keeps -1, with all bits set.
    EXPECT_EQ(mask("none"), 0);
    EXPECT_EQ(mask("all"), -1);
    EXPECT_EQ(mask("bad"), -1) << "an unknown layer leaves the mask as it was";
    EXPECT_TRUE(Logged("unknown layer in the mask"));
}

}  // namespace
}  // namespace engine
