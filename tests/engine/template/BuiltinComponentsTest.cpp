/*
 * Builds node trees from JSON through Template::Instantiate and reads the resulting live
 * components back with typed lookups. The fixture supplies the asset callbacks, so sprite and
 * texture keys resolve without real files, and it finds nodes by slash-separated paths from the
 * root. One large template exercises property parsing and references between nodes; a second test
 * goes through the component registry by name, and a third covers numeric enums and a component
 * that starts disabled. The JSON and the expectations have to be edited together, because each
 * expected value is copied by hand from the template text.
 */
#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/template/TemplateComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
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
#include "tests/engine/template/TemplateTestSupport.h"

namespace engine {
namespace {

using test::TemplateTest;

// One node per component type, every property set away from its default.
const char* kEveryType = R"({
  "name": "all_view",
  "components": [
    {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "sortingOrder": 25000,
     "overrideSorting": true, "planeDistance": 40},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
     "matchWidthOrHeight": 1, "screenMatchMode": "Expand"},
    {"type": "GraphicRaycaster"},
    {"type": "CanvasGroup", "alpha": 0.4, "interactable": false, "blocksRaycasts": false,
     "ignoreParentGroups": true}
  ],
  "children": [
    {"name": "bg", "components": [{"type": "Image", "sprite": "ui_atlas/common/bg", "color": "#ff000080",
      "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.25, "fillOrigin": 1,
      "fillClockwise": false, "preserveAspect": true, "raycastTarget": false}]},
    {"name": "photo", "components": [{"type": "RawImage", "texture": "head", "uvRect": [0, 0, 0.5, 0.5]}]},
    {"name": "title", "components": [{"type": "Text", "text": "<b>Hi</b>", "fontSize": 30,
      "alignment": "MiddleCenter", "richText": false, "color": [0, 1, 0], "lineSpacing": 1.5,
      "horizontalOverflow": "Overflow", "font": "Arial", "verticalOverflow": "Truncate",
      "resizeTextForBestFit": true, "resizeTextMinSize": 12, "resizeTextMaxSize": 30, "private": true}]},
    {"name": "btn", "components": [{"type": "Image"},
      {"type": "Button", "interactable": false, "transition": "None", "targetGraphic": "btn"}]},
    {"name": "tabs", "components": [{"type": "ToggleGroup", "allowSwitchOff": true}]},
    {"name": "tog", "components": [{"type": "Toggle", "isOn": true, "graphic": "tog/check", "group": "tabs"}],
     "children": [{"name": "check", "components": [{"type": "Image"}]}]},
    {"name": "slider", "components": [{"type": "Slider", "minValue": 10, "maxValue": 20, "wholeNumbers": true,
      "value": 15, "direction": "BottomToTop", "fillRect": "slider/fill"}],
     "children": [{"name": "fill"}]},
    {"name": "bar", "components": [{"type": "Scrollbar", "value": 0.5, "size": 0.3, "numberOfSteps": 4,
      "direction": "TopToBottom", "handleRect": "bar/handle"}], "children": [{"name": "handle"}]},
    {"name": "drop", "components": [{"type": "Dropdown", "options": ["a", {"text": "b"}, "c"], "value": 2,
      "itemHeight": 30, "captionText": "drop/label"}],
     "children": [{"name": "label", "components": [{"type": "Text"}]}]},
    {"name": "input", "components": [{"type": "InputField", "contentType": "IntegerNumber",
      "characterLimit": 6, "text": "12", "readOnly": true, "textComponent": "input/txt"}],
     "children": [{"name": "txt", "components": [{"type": "Text"}]}]},
    {"name": "scroll", "components": [{"type": "ScrollRect", "content": "scroll/view/content",
      "viewport": "scroll/view", "horizontal": false, "movementType": "Clamped", "inertia": false,
      "elasticity": 0.2, "decelerationRate": 0.5, "verticalScrollbar": "bar"}, {"type": "RectMask2D"}],
     "children": [{"name": "view", "components": [{"type": "Image"}, {"type": "Mask", "showMaskGraphic": false}],
       "children": [{"name": "content", "components": [
         {"type": "VerticalLayoutGroup", "spacing": 8, "padding": [1, 2, 3, 4], "childAlignment": "UpperCenter",
          "childControlWidth": false, "childForceExpandHeight": false},
         {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]},
    {"name": "row", "components": [{"type": "HorizontalLayoutGroup", "spacing": 4,
      "padding": {"left": 5}, "childControlHeight": false, "childForceExpandWidth": false},
      {"type": "LayoutElement", "preferredWidth": 480, "minHeight": 40, "flexibleWidth": 1, "ignoreLayout": true}]},
    {"name": "grid", "components": [{"type": "GridLayoutGroup", "cellSize": [120, 160], "spacing": [6, 8],
      "startAxis": "Vertical", "constraint": "FixedColumnCount", "constraintCount": 4}]}
  ]
})";

// Base fixture plus the two asset callbacks the templates need. The texture callback captures
// this, so assets must not be used after the fixture is gone.
struct BuiltinComponents : TemplateTest {
    // Kept as a member so that the test can compare pointers and prove the component holds this
    // very texture, not an equal one.
    std::shared_ptr<ITexture> head = std::make_shared<TextureRef>("head", 64, 64);
    TemplateAssets assets;
    void SetUp() override {
        // The override hides the base version, so it has to be called explicitly or the base
        // fixture's preparation is skipped.
        TemplateTest::SetUp();
        // Makes a new Sprite on every successful call, so a test can compare the sprite's name but
        // not its address. A key other than the one background path yields null.
        assets.sprite = [](const std::string& key) -> std::shared_ptr<Sprite> {
            if (key != "ui_atlas/common/bg") return nullptr;
            return Sprite::Create("bg", std::make_shared<TextureRef>("common", 32, 32));
        };
        // Hands out the shared member for "head" and null for other keys, which is what makes the
        // pointer comparison on the RawImage possible.
        assets.texture = [this](const std::string& key) { return key == "head" ? head : nullptr; };
    }
    // Looks up a component by node path, with "." standing for the root itself. A missing node and
    // a missing component both come back as null, so the result alone does not tell which of the
    // two went wrong.
    template <class T>
    T* On(GameObject* root, const std::string& path) {
        GameObject* node = path == "." ? root : root->Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

// Walks the big template node by node and checks each component against the values declared there.
// Pointers fetched early, such as tabs and bar, are reused later as the expected targets of
// references.
TEST_F(BuiltinComponents, EveryTypeBecomesALiveComponentWithItsProperties) {
    GameObject* root = Template::Instantiate(nlohmann::json::parse(kEveryType), nullptr, assets);
    ASSERT_NE(root, nullptr);
    // The streamed message is evaluated only when the expectation fails, that is when the list has
    // entries, so front() is not called on an empty list.
    EXPECT_TRUE(Failures().empty()) << Failures().front();

    auto* canvas = On<Canvas>(root, ".");
    // ASSERT ends the test here, where EXPECT would carry on into the dereferences below.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->sortingOrder, 25000);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_FLOAT_EQ(canvas->planeDistance, 40.f);
    auto* scaler = On<CanvasScaler>(root, ".");
    // A two-number array becomes a vec2. The match value on the next line is written as the
    // integer 1 in the JSON and still has to arrive as a float.
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1280, 720));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.f);
    EXPECT_EQ(scaler->screenMatchMode, CanvasScaler::ScreenMatchMode::Expand);
    // This entry declares no properties, so its presence on the node is the whole check.
    EXPECT_NE(On<GraphicRaycaster>(root, "."), nullptr);
    auto* group = On<CanvasGroup>(root, ".");
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_TRUE(group->ignoreParentGroups);

    auto* bg = On<Image>(root, "bg");
    ASSERT_NE(bg->sprite(), nullptr);
    // Compared by name because the callback creates a fresh sprite for each request.
    EXPECT_EQ(bg->sprite()->name, "bg");
    // Eight hex digits carry alpha in the last byte: 0x80 is 128, giving 128/255 or about 0.502,
    // while ff, 00, 00 give 1, 0, 0.
    EXPECT_EQ(bg->color(), (Color{1.f, 0.f, 0.f, 128.f / 255.f}));
    EXPECT_EQ(bg->type(), Image::Type::Filled);
    EXPECT_EQ(bg->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bg->fillAmount(), 0.25f);
    EXPECT_EQ(bg->fillOrigin(), 1);
    EXPECT_FALSE(bg->fillClockwise());
    EXPECT_TRUE(bg->preserveAspect());
    EXPECT_FALSE(bg->raycastTarget);

    auto* photo = On<RawImage>(root, "photo");
    EXPECT_EQ(photo->texture(), head);
    EXPECT_EQ(photo->uvRect(), (Rect{0.f, 0.f, 0.5f, 0.5f}));

    auto* title = On<Text>(root, "title");
    // The tags stay in the stored string; turning rich text off does not strip them.
    EXPECT_EQ(title->text(), "<b>Hi</b>");
    EXPECT_EQ(title->fontSize(), 30);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    // Template keys and member names may differ: "richText" lands in supportRichText, and
    // "private" further down in isPrivate.
    EXPECT_FALSE(title->supportRichText());
    // A colour array of three numbers leaves alpha at 1.
    EXPECT_EQ(title->color(), (Color{0.f, 1.f, 0.f, 1.f}));
    EXPECT_FLOAT_EQ(title->lineSpacing(), 1.5f);
    EXPECT_EQ(title->horizontalOverflow(), Text::HorizontalWrap::Overflow);
    EXPECT_EQ(title->fontName, "Arial");
    EXPECT_EQ(title->verticalOverflow(), Text::VerticalWrap::Truncate);
    EXPECT_TRUE(title->resizeTextForBestFit());
    EXPECT_EQ(title->resizeTextMinSize(), 12);
    EXPECT_EQ(title->resizeTextMaxSize(), 30);
    EXPECT_TRUE(title->isPrivate());

    auto* btn = On<Button>(root, "btn");
    EXPECT_FALSE(btn->interactable());
    EXPECT_EQ(btn->transition, Selectable::Transition::None);
    // Reference paths start at the template's root, not at the node that holds them, so the button
    // names its own node as "btn". The same path yields the Image here because the field wants a
    // graphic.
    EXPECT_EQ(btn->targetGraphic.Get(), On<Image>(root, "btn"));

    auto* tabs = On<ToggleGroup>(root, "tabs");
    EXPECT_TRUE(tabs->allowSwitchOff);
    auto* tog = On<Toggle>(root, "tog");
    EXPECT_TRUE(tog->isOn());
    // The check node is a child of the toggle that refers to it, so references can be resolved
    // only once the children exist.
    EXPECT_EQ(tog->graphic.Get(), On<Image>(root, "tog/check"));
    EXPECT_EQ(tog->group(), tabs);

    auto* slider = On<Slider>(root, "slider");
    EXPECT_FLOAT_EQ(slider->minValue(), 10.f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 20.f);
    EXPECT_TRUE(slider->wholeNumbers());
    // 15 is a whole number inside 10..20, so neither the range nor wholeNumbers has a reason to
    // alter it.
    EXPECT_FLOAT_EQ(slider->value(), 15.f);  // set after the range, whatever the file's order
    EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
    // The fill node lists no components in the template; the expected target is the RectTransform
    // the node has without asking for one.
    EXPECT_EQ(slider->fillRect.Get(), On<RectTransform>(root, "slider/fill"));

    auto* bar = On<Scrollbar>(root, "bar");
    EXPECT_FLOAT_EQ(bar->size(), 0.3f);
    EXPECT_EQ(bar->numberOfSteps(), 4);
    EXPECT_EQ(bar->direction, Scrollbar::Direction::TopToBottom);
    EXPECT_EQ(bar->handleRect.Get(), On<RectTransform>(root, "bar/handle"));

    auto* drop = On<Dropdown>(root, "drop");
    // Options may be plain strings or objects with a text field, and the list mixes both. The size
    // is asserted first because the next line indexes into it.
    ASSERT_EQ(drop->options().size(), 3u);
    EXPECT_EQ(drop->options()[1].text, "b");
    // The value is a zero-based index, so 2 selects "c", the last of the three options.
    EXPECT_EQ(drop->value(), 2);
    EXPECT_FLOAT_EQ(drop->itemHeight, 30.f);
    EXPECT_EQ(drop->captionText.Get(), On<Text>(root, "drop/label"));

    auto* input = On<InputField>(root, "input");
    EXPECT_EQ(input->contentType(), InputField::ContentType::IntegerNumber);
    EXPECT_EQ(input->characterLimit(), 6);
    // The text "12" satisfies both the integer content type and the limit of six characters, so it
    // comes through unchanged.
    EXPECT_EQ(input->text(), "12");
    EXPECT_TRUE(input->readOnly);
    EXPECT_EQ(input->textComponent.Get(), On<Text>(root, "input/txt"));

    auto* scroll = On<ScrollRect>(root, "scroll");
    EXPECT_EQ(scroll->content.Get(), On<RectTransform>(root, "scroll/view/content"));
    EXPECT_EQ(scroll->viewport.Get(), On<RectTransform>(root, "scroll/view"));
    EXPECT_FALSE(scroll->horizontal);
    // The template does not mention vertical, so this checks that switching horizontal off leaves
    // the other axis at its default.
    EXPECT_TRUE(scroll->vertical);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(scroll->inertia);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.2f);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.5f);
    // The scrollbar lives in a sibling branch, outside the scroll node's own subtree, which a path
    // from the root can still reach.
    EXPECT_EQ(scroll->verticalScrollbar.Get(), bar);
    EXPECT_NE(On<RectMask2D>(root, "scroll"), nullptr);
    EXPECT_FALSE(On<Mask>(root, "scroll/view")->showMaskGraphic);

    auto* column = On<VerticalLayoutGroup>(root, "scroll/view/content");
    EXPECT_FLOAT_EQ(column->spacing, 8.f);
    // Padding as an array of four starts with left and ends with bottom: [1, 2, 3, 4] gives left 1
    // and bottom 4.
    EXPECT_FLOAT_EQ(column->padding.left, 1.f);
    EXPECT_FLOAT_EQ(column->padding.bottom, 4.f);
    EXPECT_EQ(column->childAlignment, TextAnchor::UpperCenter);
    EXPECT_FALSE(column->childControlWidth);
    EXPECT_FALSE(column->childForceExpandHeight);
    EXPECT_EQ(On<ContentSizeFitter>(root, "scroll/view/content")->verticalFit,
              ContentSizeFitter::FitMode::PreferredSize);

    auto* row = On<HorizontalLayoutGroup>(root, "row");
    // Padding can also be an object naming single sides; the ones left out, like right below, stay
    // 0.
    EXPECT_FLOAT_EQ(row->padding.left, 5.f);
    EXPECT_FLOAT_EQ(row->padding.right, 0.f);
    EXPECT_FALSE(row->childControlHeight);
    EXPECT_FALSE(row->childForceExpandWidth);
    auto* element = On<LayoutElement>(root, "row");
    EXPECT_FLOAT_EQ(element->preferredWidth, 480.f);
    EXPECT_FLOAT_EQ(element->minHeight, 40.f);
    EXPECT_FLOAT_EQ(element->flexibleWidth, 1.f);
    EXPECT_TRUE(element->ignoreLayout);

    auto* grid = On<GridLayoutGroup>(root, "grid");
    EXPECT_EQ(grid->cellSize, glm::vec2(120, 160));
    EXPECT_EQ(grid->spacing, glm::vec2(6, 8));
    EXPECT_EQ(grid->startAxis, GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 4);
}

// Checks two separate things for each type: that the registry lists its name, and that the name
// alone is enough to create it. The check runs one way, so a registered type absent from this list
// goes unnoticed until it is added here.
TEST_F(BuiltinComponents, EveryBuiltinTypeIsNamedAndAddableByClassName) {
    auto names = TemplateComponents::Names();
    for (const char* expected :
         {"Canvas", "CanvasScaler", "GraphicRaycaster", "CanvasGroup", "Image", "RawImage", "Text", "Button",
          "Toggle", "ToggleGroup", "Slider", "Scrollbar", "Dropdown", "InputField", "ScrollRect",
          "HorizontalLayoutGroup", "VerticalLayoutGroup", "GridLayoutGroup", "ContentSizeFitter",
          "LayoutElement", "Mask", "RectMask2D"}) {
        // EXPECT lets the loop go on, so one run reports every type that is missing, each with its
        // name.
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
        // The prefix gives each object a distinct name, and a new object per type keeps the
        // components from meeting on one node.
        auto* go = world.CreateObject(std::string("by_name_") + expected);
        go->AddComponent<RectTransform>();
        // The type is known only as text here, so this takes the overload that looks a class up by
        // name instead of the template used on the line before.
        EXPECT_NE(go->AddComponent(std::string(expected)), nullptr) << expected;
    }
}

// Numbers stand in for enum names: imageType 1 reads as Sliced and renderMode 2 as WorldSpace.
TEST_F(BuiltinComponents, EnumsAcceptTheirNumbersAndAComponentCanStartDisabled) {
    GameObject* root = Template::Instantiate(nlohmann::json::parse(R"({"name": "n", "components": [
        {"type": "Image", "imageType": 1},
        {"type": "Canvas", "renderMode": 2, "enabled": false}]})"),
                                             nullptr, assets);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Image>()->type(), Image::Type::Sliced);
    EXPECT_EQ(root->GetComponent<Canvas>()->renderMode, RenderMode::WorldSpace);
    // A component declared with enabled false is still created and found by GetComponent; it
    // merely starts switched off.
    EXPECT_FALSE(root->GetComponent<Canvas>()->enabled());
}

}  // namespace
}  // namespace engine
