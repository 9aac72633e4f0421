/*
 * Builds node trees from JSON and checks both the result and what is logged when the input is bad.
 * Good input goes through Instantiate and is then read back with Find and GetComponent; bad input
 * must leave a "failed to" line, which the fixture collects from the log, while the usable rest of
 * the template is still built. Further tests cover size, nesting and node limits, and the path
 * from an asset key through a loader to a tree. World, loader and log are shared state that the
 * fixture resets around each test, so a test must set the loader it needs.
 */
#include <cctype>
#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>

#include "engine/template/TemplateComponents.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using nlohmann::json;
using test::TemplateTest;

// Used by the first two tests. localScale gives two numbers and localRotation one, to show that
// they end up as a z scale of 1 and a turn in degrees about z.
const char* kPopup = R"({
  "name": "comPopWindow_view",
  "components": [{"type": "Canvas", "sortingOrder": 10000}, {"type": "CanvasGroup"}],
  "children": [
    {"name": "bgmask_tr", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"name": "ViewNode_tr", "rect": {"anchoredPosition": [12, -30], "sizeDelta": [640, 400],
                                     "pivot": [0, 1], "localScale": [0.5, 0.5], "localRotation": 90},
     "children": [
       {"name": "Title", "components": [{"type": "Text", "text": "title_key"}]},
       {"name": "btnClose_tr", "active": false, "children": [{"name": "icon"}]}
     ]}
  ]
})";

TEST_F(TemplateTest, NestedNodesKeepTheirLocalRectsAndAreFoundByPath) {
    GameObject* parent = world.CreateObject("UIRoot");
    // The parent sits off the origin so that a child position converted to world space would
    // differ from the 12, -30 in the template.
    parent->AddComponent<RectTransform>()->anchoredPosition = {500, 500};
    GameObject* view = Template::Instantiate(json::parse(kPopup), parent);
    ASSERT_NE(view, nullptr);
    // An unknown field or component type would be logged, so an empty list shows that all of the
    // popup was understood.
    EXPECT_TRUE(Failures().empty());
    EXPECT_EQ(view->parent(), parent);
    EXPECT_EQ(view->name(), "comPopWindow_view");
    // The root has no "rect" in the JSON and still gets a RectTransform.
    ASSERT_NE(view->GetComponent<RectTransform>(), nullptr);

    GameObject* content = view->Find("ViewNode_tr");
    ASSERT_NE(content, nullptr);
    auto* rt = RectTransform::Of(content);
    EXPECT_EQ(rt->anchoredPosition, glm::vec2(12, -30));  // local, not moved by the parent
    EXPECT_EQ(rt->sizeDelta, glm::vec2(640, 400));
    EXPECT_EQ(rt->pivot, glm::vec2(0, 1));
    EXPECT_EQ(rt->localScale, glm::vec3(0.5f, 0.5f, 1.f));
    // The angle goes from degrees to a quaternion and back in floats, so it is compared with a
    // tolerance.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(rt->localRotation).z), 90.f, 1e-3f);
    auto* stretch = RectTransform::Of(view->Find("bgmask_tr"));
    EXPECT_EQ(stretch->anchorMax, glm::vec2(1, 1));

    auto* title = view->Find("ViewNode_tr/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text(), "title_key");
    // Siblings follow the order of the JSON array, so Title comes before btnClose_tr.
    EXPECT_EQ(title->GetSiblingIndex(), 0);
    // btnClose_tr is inactive, so this also shows that Find walks through inactive nodes.
    EXPECT_NE(view->Find("ViewNode_tr/btnClose_tr/icon"), nullptr);
    EXPECT_FALSE(view->Find("ViewNode_tr/btnClose_tr")->activeSelf());
    EXPECT_TRUE(view->activeInHierarchy());
    EXPECT_TRUE(title->activeInHierarchy());
}

// Both trees come from one parsed value. Changing and then destroying the first must leave the
// second as the template describes it, which would fail if instances shared components.
TEST_F(TemplateTest, TwoInstancesAreIndependentTrees) {
    const json popup = json::parse(kPopup);
    GameObject* a = Template::Instantiate(popup, nullptr);
    GameObject* b = Template::Instantiate(popup, nullptr);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a, b);
    auto* titleA = a->Find("ViewNode_tr/Title")->GetComponent<Text>();
    auto* titleB = b->Find("ViewNode_tr/Title")->GetComponent<Text>();
    ASSERT_NE(titleA, titleB);
    titleA->SetText("changed");
    RectTransform::Of(a->Find("ViewNode_tr"))->anchoredPosition = {0, 0};
    EXPECT_EQ(titleB->text(), "title_key");
    EXPECT_EQ(RectTransform::Of(b->Find("ViewNode_tr"))->anchoredPosition, glm::vec2(12, -30));

    const size_t before = world.ObjectCount();
    // The handle can be asked whether its object is alive, so the test needn't touch a plain
    // pointer that might have been freed along with the other tree.
    Handle<GameObject> keep = b;
    a->Destroy();
    // The count is compared after the cleanup pass, so the test doesn't depend on Destroy freeing
    // objects at once.
    world.CleanupPass();
    EXPECT_LT(world.ObjectCount(), before);
    ASSERT_TRUE(keep.IsAlive());
    EXPECT_EQ(keep->Find("ViewNode_tr/Title")->GetComponent<Text>()->text(), "title_key");
}

// A client component: its key must be set before it wakes, as a view's text
// registers itself with the localisation service when created.
struct LocalizeText : Component {
    std::string localKey;
    // A marker rather than an empty string, so that "not woken" and "woken before the key was set"
    // can be told apart.
    std::string keyAtAwake = "<not woken>";
    int awakeCount = 0;
    void Awake() override {
        keyAtAwake = localKey;
        ++awakeCount;
    }
};

TEST_F(TemplateTest, ClientRegisteredComponentGetsItsPropertiesBeforeItWakes) {
    // Registration ties the type name used in JSON to the component class, and a property name to
    // a setter. It has to come before Instantiate, since a type name that isn't registered is
    // logged as unknown and skipped.
    TemplateComponentType<LocalizeText>("LocalizeText")
        .Property<std::string>("localKey", [](LocalizeText& t, std::string key) { t.localKey = std::move(key); })
        .Register();
    GameObject* root = Template::Instantiate(json::parse(R"({"name": "v", "children": [
        {"name": "label", "components": [{"type": "Text"}, {"type": "LocalizeText", "localKey": "lobby_title"}]},
        {"name": "hidden", "active": false, "components": [{"type": "LocalizeText", "localKey": "later"}]}]})"),
                                             nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Failures().empty());
    auto* label = root->Find("label")->GetComponent<LocalizeText>();
    ASSERT_NE(label, nullptr);
    // Had Awake run as soon as the component was added, it would have copied an empty key here.
    EXPECT_EQ(label->keyAtAwake, "lobby_title");
    EXPECT_EQ(label->awakeCount, 1);
    // The component already exists on the inactive node; just its Awake is held back.
    auto* hidden = root->Find("hidden")->GetComponent<LocalizeText>();
    EXPECT_EQ(hidden->awakeCount, 0);  // wakes when its node is first shown
    // Awake runs inside this call, as the next line reads its effect without stepping a frame.
    root->Find("hidden")->SetActive(true);
    EXPECT_EQ(hidden->keyAtAwake, "later");
}

// The root is inactive but its components are still created and filled in, so the tree is ready
// when it is shown.
TEST_F(TemplateTest, AnInactiveRootStaysInactive) {
    GameObject* root = Template::Instantiate(
        json::parse(R"({"name": "v", "active": false, "components": [{"type": "Text", "text": "x"}]})"), nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->GetComponent<Text>()->text(), "x");
}

// One row of the bad input table: template text, whether a root comes out of it, and a piece of
// the expected log line. The label names the row in reports and becomes the test name.
struct BadCase {
    const char* label;
    const char* text;
    bool built;           // the root exists
    const char* logged;   // part of the failure line
    // Rows that need no look at the tree leave this out; an empty function tests as false and is
    // skipped.
    std::function<void(GameObject*)> check = {};
};

// GoogleTest finds this overload when it prints a parameter, so a failing row shows its label
// instead of raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class BadInput : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

// Runs one row. The text is valid JSON in all rows, so Parse must accept it and the complaint must
// come from Instantiate, which looks at the meaning of the nodes.
TEST_P(BadInput, IsLoggedAndSkipped) {
    const BadCase& c = GetParam();
    auto parsed = Template::Parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.label;
    GameObject* root = Template::Instantiate(*parsed, nullptr);
    EXPECT_EQ(root != nullptr, c.built) << c.label;
    // The message guards the empty case, as indexing an empty failure list would be undefined
    // behaviour.
    EXPECT_TRUE(Logged(c.logged)) << c.label << ": "
                                  << (Failures().empty() ? "nothing logged" : Failures()[0]);
    // Rows that build nothing have a null root, so the check must not run for them.
    if (root && c.check) c.check(root);
}

// The first three rows spoil the top node, and without a named top node there is no tree. In the
// other rows the fault lies in a component, property, field or child, so the root is built and
// just that piece is dropped. Most rows with a check look at a neighbour of the bad piece or at
// the default that stays in place.
INSTANTIATE_TEST_SUITE_P(
    Templates, BadInput,
    ::testing::Values(
        BadCase{"top is an array", R"([{"name": "v"}])", false, "not a node"},
        BadCase{"top without a name", R"({"children": []})", false, "has no name"},
        BadCase{"top name not a string", R"({"name": 5})", false, "has no name"},
        BadCase{"unknown component keeps the rest", R"({"name": "v", "components": [{"type": "Sparkle"},
                 {"type": "Text", "text": "ok"}]})",
                true, "unknown component type \"Sparkle\"",
                [](GameObject* r) { EXPECT_EQ(r->GetComponent<Text>()->text(), "ok"); }},
        BadCase{"component without a type", R"({"name": "v", "components": [{"text": "x"}]})", true,
                "no type name"},
        BadCase{"components not an array", R"({"name": "v", "components": {"type": "Text"}})", true,
                "read the components of v"},
        BadCase{"wrong kind keeps the default and the other values",
                R"({"name": "v", "components": [{"type": "Text", "fontSize": "big", "text": "t"}]})", true,
                "set Text.fontSize on v",
                [](GameObject* r) {
                    // 14 is the default size: the refused "big" leaves it alone, and the text
                    // after it is still applied.
                    EXPECT_EQ(r->GetComponent<Text>()->fontSize(), 14);
                    EXPECT_EQ(r->GetComponent<Text>()->text(), "t");
                }},
        BadCase{"out of range", R"({"name": "v", "components": [{"type": "Text", "fontSize": 0}]})", true,
                "out of range", [](GameObject* r) { EXPECT_EQ(r->GetComponent<Text>()->fontSize(), 14); }},
        BadCase{"fractional integer", R"({"name": "v", "components": [{"type": "Canvas", "sortingOrder": 1.5}]})",
                true, "set Canvas.sortingOrder",
                [](GameObject* r) { EXPECT_EQ(r->GetComponent<Canvas>()->sortingOrder, 0); }},
        BadCase{"unknown enum member", R"({"name": "v", "components": [{"type": "Image", "imageType": "Tiled"}]})",
                true, "no member named \"Tiled\""},
        BadCase{"bad colour", R"({"name": "v", "components": [{"type": "Image", "color": [2, 0, 0]}]})", true,
                "set Image.color",
                [](GameObject* r) { EXPECT_EQ(r->GetComponent<Image>()->color(), Color::White()); }},
        BadCase{"unknown property", R"({"name": "v", "components": [{"type": "Text", "txet": "x"}]})", true,
                "set Text.txet on v: unknown property"},
        BadCase{"reference to a missing node", R"({"name": "v", "components": [{"type": "Button",
                 "targetGraphic": "nowhere"}]})",
                true, "no fitting component at \"nowhere\""},
        BadCase{"sprite without a source", R"({"name": "v", "components": [{"type": "Image", "sprite": "a"}]})",
                true, "no sprite \"a\""},
        BadCase{"zero reference resolution", R"({"name": "v", "components": [{"type": "CanvasScaler",
                 "referenceResolution": [0, 720]}]})",
                true, "not a positive size"},
        BadCase{"nameless child skipped, sibling kept", R"({"name": "v", "children": [{"rect": {}},
                 {"name": "b"}]})",
                true, "a child has no name",
                [](GameObject* r) {
                    // Two children are listed, but the nameless one is skipped without leaving a
                    // gap.
                    EXPECT_EQ(r->childCount(), 1u);
                    EXPECT_NE(r->Find("b"), nullptr);
                }},
        BadCase{"child not an object", R"({"name": "v", "children": [3, {"name": "b"}]})", true,
                "a child is a number", [](GameObject* r) { EXPECT_EQ(r->childCount(), 1u); }},
        BadCase{"rect of the wrong shape", R"({"name": "v", "rect": {"sizeDelta": [1, 2, 3], "pivot": [0, 0]}})",
                true, "\"sizeDelta\" is an array of the wrong shape",
                [](GameObject* r) {
                    // The three-number sizeDelta is refused, so the default of 100 by 100 stays,
                    // while the pivot from the same rect is taken.
                    EXPECT_EQ(RectTransform::Of(r)->sizeDelta, glm::vec2(100, 100));
                    EXPECT_EQ(RectTransform::Of(r)->pivot, glm::vec2(0, 0));
                }},
        BadCase{"active not a boolean", R"({"name": "v", "active": "no"})", true, "read \"active\" of v",
                [](GameObject* r) { EXPECT_TRUE(r->activeSelf()); }},
        BadCase{"unknown node field", R"({"name": "v", "childs": []})", true, "unknown field \"childs\""}),
    [](const ::testing::TestParamInfo<BadCase>& param) {
        // GoogleTest test names may hold just letters, digits and underscores, so "top is an
        // array" becomes top_is_an_array. Labels must still differ after this, because duplicate
        // names are rejected.
        std::string name;
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast.
        for (const char* p = param.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Parse answers with an empty optional, not an exception, for text it refuses, and logs the
// reason.
TEST_F(TemplateTest, TextThatIsNotATemplateIsRefused) {
    EXPECT_FALSE(Template::Parse("{\"name\": ").has_value());
    EXPECT_TRUE(Logged("not valid JSON"));
    // The parser would follow any nesting; the cap refuses it first.
    EXPECT_FALSE(Template::Parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    EXPECT_TRUE(Logged("nested too deeply"));
    EXPECT_FALSE(Template::Parse(std::string(Template::kMaxBytes + 1, ' ')).has_value());
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(Template::Parse(R"({"name": ")" + std::string(1000, '[') + R"("})").has_value());
}

// Builds a single line of nested nodes from the innermost outwards. Chain(2) starts with n2, wraps
// it in n1 and then in n0, so depth counts the links and the result has depth + 1 nodes.
json Chain(int depth) {
    json node = {{"name", "n" + std::to_string(depth)}};
    for (int d = depth - 1; d >= 0; --d) node = json{{"name", "n" + std::to_string(d)}, {"children", {node}}};
    return node;
}

TEST_F(TemplateTest, NestingAndNodeCountAreCapped) {
    // Five links more than the cap allows. The part above the cap must survive, so the root is not
    // null.
    GameObject* root = Template::Instantiate(Chain(Template::kMaxDepth + 5), nullptr);
    ASSERT_NE(root, nullptr);
    int depth = 0;
    // Counts links by following the first child until a node has none; the root itself is depth 0.
    for (GameObject* n = root; n->childCount() > 0; n = n->GetChild(0)) ++depth;
    EXPECT_EQ(depth, Template::kMaxDepth);
    EXPECT_TRUE(Logged("nests deeper than"));

    json wide = {{"name", "wide"}, {"children", json::array()}};
    // With the root this makes kMaxNodes + 11 nodes, so the last 11 children are dropped. They all
    // share the name "c", which is allowed.
    for (size_t i = 0; i < Template::kMaxNodes + 10; ++i) wide["children"].push_back({{"name", "c"}});
    GameObject* w = Template::Instantiate(wide, nullptr);
    ASSERT_NE(w, nullptr);
    // The root counts towards the cap too, hence the extra one.
    EXPECT_EQ(w->childCount() + 1, Template::kMaxNodes);
    // The cap is written out as a number here, so this text must follow if the logged limit
    // changes.
    EXPECT_TRUE(Logged("more than 10000 nodes"));
}

TEST_F(TemplateTest, LoaderFindsTemplatesByAssetKey) {
    const std::string key = TemplateLoader::ViewKey("tipsMessage");
    EXPECT_EQ(key, "Assets/client_res/prefab/ui/tipsMessage.prefab");
    // The fixture clears the loader in SetUp, so a key can't be resolved yet. The result is null
    // and a logged reason, not a crash.
    EXPECT_EQ(Template::Instantiate(key, nullptr), nullptr);
    EXPECT_TRUE(Logged("no template loader is set"));

    std::vector<std::string> asked;
    // Answers in three ways: a good template, text that is not JSON, and no asset. It captures
    // locals by reference, so it may be called just while this test body runs; TearDown drops the
    // loader.
    Template::SetLoader(std::make_shared<TemplateLoader>([&](const std::string& k) -> std::optional<std::string> {
        asked.push_back(k);
        if (k == key) return R"({"name": "tipsMessage", "children": [{"name": "transNode"}]})";
        if (k == "Assets/broken.prefab") return "not json";
        return std::nullopt;
    }));
    GameObject* tips = Template::Instantiate(key, nullptr);
    ASSERT_NE(tips, nullptr);
    EXPECT_NE(tips->Find("transNode"), nullptr);
    // One Instantiate asks the source once, with the key unchanged. The earlier attempt without a
    // loader left no trace here.
    EXPECT_EQ(asked, std::vector<std::string>{key});

    // A missing asset and an unreadable one both give null, but their log lines differ, so the
    // cause can be told from the log.
    EXPECT_EQ(Template::Instantiate("Assets/missing.prefab", nullptr), nullptr);
    EXPECT_TRUE(Logged("load the template Assets/missing.prefab: no such asset"));
    EXPECT_EQ(Template::Instantiate("Assets/broken.prefab", nullptr), nullptr);
    EXPECT_TRUE(Logged("parse Assets/broken.prefab: not valid JSON"));
}

}  // namespace
}  // namespace engine
