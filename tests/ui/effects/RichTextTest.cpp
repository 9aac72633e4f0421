/*
 * Checks the rich text helpers and widgets: picture tags, links and clickable spans. The parsers
 * turn text into vertex indices at four vertices per UTF-16 unit, and later steps use those
 * indices on a mesh to place pictures or to build tap boxes. Many tests therefore feed a hand-made
 * line of quads, where expected positions can be worked out by hand. The QuadText tests run the
 * whole path on a real widget, from setting a text through the mesh build to the child images.
 */
#include <string>
#include <utility>
#include <vector>

#include "client/ui/effects/HyperLinkText.h"
#include "client/ui/effects/HypertextBase.h"
#include "client/ui/effects/LinkImageText.h"
#include "client/ui/effects/TFRText.h"
#include "client/ui/effects/TFRichTextProxy.h"
#include "client/ui/effects/UIRenderUtil.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/effects/EffectsTestSupport.h"

namespace poke {
namespace {

using poke::HrefInfo;
using poke::HyperLinkText;
using poke::TFRichTextProxy;
using test::Effects;

// Four vertices per UTF-16 unit in the engine's order (lower-left,
// upper-left, upper-right, lower-right), laid out on one line: unit i spans
// x in [10i, 10i+8] and y in [y, y+10].
std::vector<engine::UIVertex> QuadLine(int units, float y = 0.f, float x0 = 0.f) {
    std::vector<engine::UIVertex> v(units * 4);
    for (int i = 0; i < units; ++i) {
        // Units advance by 10 but are 8 wide, so neighbours leave a gap of 2 and a box over n
        // units is 10n - 2 wide.
        float x = x0 + 10.f * i;
        v[i * 4 + 0].position = {x, y, 0.f};
        v[i * 4 + 1].position = {x, y + 10.f, 0.f};
        v[i * 4 + 2].position = {x + 8.f, y + 10.f, 0.f};
        v[i * 4 + 3].position = {x + 8.f, y, 0.f};
    }
    return v;
}

// Plain ASCII, so its size in bytes is also its length in UTF-16 units. The index sums below
// depend on that.
const std::string kQuad = "<quad name=coin size_x=20 size_y=30 x=0.5 y=0.2 size=24 width=1 />";

using RichText = Effects;

// The expected index is the last vertex of the tag's first unit: units before the tag times 4,
// plus 3. After \"ab\" that is 2 * 4 + 3 = 11. In the two-tag case the first tag's own 66
// characters count too, so the second one has 68 units before it and gets 275.
TEST_F(RichText, QuadTagVertexIndices) {
    struct Case {
        std::string text;
        std::vector<int> indices;
    } cases[] = {
        {kQuad, {3}},
        {"ab" + kQuad, {2 * 4 + 3}},
        {"a" + kQuad + "b" + kQuad, {4 + 3, (1 + static_cast<int>(kQuad.size()) + 1) * 4 + 3}},
        // Two-byte and four-byte characters count as one and two UTF-16 units.
        {"é" + kQuad, {4 + 3}},
        {"\xF0\x9F\x98\x80" + kQuad, {2 * 4 + 3}},
        // Attributes out of order or a pivot without a digit are not tags.
        {"<quad name=coin size_y=30 size_x=20 x=0.5 y=0.2 size=24 width=1 />", {}},
        {"<quad name=coin size_x=20 size_y=30 x=0.5 y=0. size=24 width=1 />", {}},
        {"no pictures", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> got;
        for (const auto& q : TFRichTextProxy::FindQuads(c.text)) got.push_back(q.vertexIndex);
        EXPECT_EQ(got, c.indices) << c.text;
    }
}

TEST_F(RichText, QuadTagAttributesAreRead) {
    auto quads = TFRichTextProxy::FindQuads("x" + kQuad);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].name, "coin");
    // The picture's size comes from size_x and size_y; the tag's size=24 does not enter into it.
    EXPECT_EQ(quads[0].size, glm::vec2(20.f, 30.f));
    EXPECT_FLOAT_EQ(quads[0].pivot.x, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].pivot.y, 0.2f);
    EXPECT_EQ(TFRichTextProxy::SpritePath("coin"), "Assets/client_res/ui_atlas/img_textfix/coin.asset");
}

TEST_F(RichText, PlacingCollapsesThePlaceholderAndSkipsIndicesPastTheMesh) {
    auto verts = QuadLine(3);
    // Three units make vertices 0 to 11, so 7 and 11 close units 1 and 2 while 99 lies past the
    // end. The result keeps one entry per index, with an empty one for 99, so entries still line
    // up with the pictures they belong to.
    auto placed = TFRichTextProxy::PlaceImages({7, 11, 99}, {{20.f, 30.f}, {4.f, 4.f}, {1.f, 1.f}}, verts);
    ASSERT_EQ(placed.size(), 3u);
    // Vertex 7 closes unit 1, whose lower-left corner is (10, 0): the
    // picture's middle sits half its size from there.
    ASSERT_TRUE(placed[0].has_value());
    EXPECT_EQ(*placed[0], glm::vec2(20.f, 15.f));
    // All four corners of the placeholder move onto its lower-left one. The quad has no area left
    // and draws nothing, but the vertex count and the indices after it stay as they were.
    for (int k = 4; k < 8; ++k) EXPECT_EQ(verts[k].position, glm::vec3(10.f, 0.f, 0.f)) << k;
    ASSERT_TRUE(placed[1].has_value());
    EXPECT_FALSE(placed[2].has_value());
    EXPECT_EQ(verts[1].position, glm::vec3(0.f, 10.f, 0.f));  // other glyphs untouched
}

// Ranges count units of the output, and the opening colour tag is 12 units long. For \"go\" that
// gives units 12 and 13, vertices 48 to 55, with the end included. In the second case \"here\"
// ends at unit 20; 8 for the closing tag, 5 for \" and \" and 12 for the next opening tag put
// \"there\" at 45.
TEST_F(RichText, AnchorTagsBecomeBlueTextWithVertexRanges) {
    struct Case {
        std::string text;
        std::string output;
        std::vector<HrefInfo> links;
    } cases[] = {
        {"<a href=x>go</a>", "<color=blue>go</color>", {{12 * 4, 14 * 4 - 1, "x", {}}}},
        {"see <a href=https://a.b/c?d=1>here</a> and <a href=y>there</a>!",
         "see <color=blue>here</color> and <color=blue>there</color>!",
         {{16 * 4, 20 * 4 - 1, "https://a.b/c?d=1", {}}, {45 * 4, 50 * 4 - 1, "y", {}}}},
        // Lazy: the first closing tag ends the link.
        {"<a href=a>1</a>2</a>", "<color=blue>1</color>2</a>", {{12 * 4, 13 * 4 - 1, "a", {}}}},
        // A link does not span lines; a target with a blank is no tag.
        {"<a href=a>x\ny</a>", "<a href=a>x\ny</a>", {}},
        {"<a href=a b>x</a>", "<a href=a b>x</a>", {}},
        {"plain", "plain", {}},
    };
    for (const auto& c : cases) {
        std::vector<HrefInfo> links;
        EXPECT_EQ(HyperLinkText::GetOutputText(c.text, links), c.output) << c.text;
        // Stops here on a wrong count, because the loop below indexes both lists.
        ASSERT_EQ(links.size(), c.links.size()) << c.text;
        for (size_t i = 0; i < links.size(); ++i) {
            EXPECT_EQ(links[i].startIndex, c.links[i].startIndex) << c.text;
            EXPECT_EQ(links[i].endIndex, c.links[i].endIndex) << c.text;
            EXPECT_EQ(links[i].name, c.links[i].name) << c.text;
        }
    }
}

TEST_F(RichText, WrappedLinkHasTwoBoxesAndBothReportTheTarget) {
    // Units 0..3 on the first line, 4..7 on the next (starting left again).
    auto verts = QuadLine(4, 20.f);
    auto second = QuadLine(4, 0.f);
    verts.insert(verts.end(), second.begin(), second.end());
    // The link covers units 2 to 5: two at the end of the first line and two at the start of the
    // second.
    std::vector<HrefInfo> infos{{2 * 4, 6 * 4 - 1, "t", {}}};
    // No line numbers are passed, so the break has to show in the positions: after x 30 the next
    // unit is back at x 0, left of where the link began.
    HyperLinkText::CalcBoxes(infos, verts);
    ASSERT_EQ(infos[0].boxes.size(), 2u);
    // Units 2 and 3 reach from x 20 to 38, hence a width of 18. Units 4 and 5 give the same width
    // from x 0.
    EXPECT_EQ(infos[0].boxes[0], (engine::Rect{20.f, 20.f, 18.f, 10.f}));
    EXPECT_EQ(infos[0].boxes[1], (engine::Rect{0.f, 0.f, 18.f, 10.f}));

    EXPECT_EQ(HyperLinkText::HitTest(infos, {25.f, 25.f})->name, "t");
    EXPECT_EQ(HyperLinkText::HitTest(infos, {5.f, 5.f})->name, "t");
    // The lines cover y 20 to 30 and y 0 to 10. One box around both would wrongly catch this
    // point.
    EXPECT_EQ(HyperLinkText::HitTest(infos, {5.f, 15.f}), nullptr);  // between the lines
    EXPECT_EQ(HyperLinkText::HitTest(infos, {60.f, 5.f}), nullptr);
}

TEST_F(RichText, LineNumbersSplitALinkThatWrapsBackToTheMargin) {
    // Both lines start at x 0: only the layout's line numbers tell them apart.
    auto verts = QuadLine(4, 20.f);
    auto second = QuadLine(4, 0.f);
    verts.insert(verts.end(), second.begin(), second.end());
    std::vector<HrefInfo> infos{{0, 6 * 4 - 1, "t", {}}};
    HyperLinkText::CalcBoxes(infos, verts, {0, 0, 0, 0, 1, 1, 1, 1});
    ASSERT_EQ(infos[0].boxes.size(), 2u);
    // Four units, x 0 to 38, on the first line; the link's last two units, x 0 to 18, on the
    // second. Merged into one box they would also cover the point tested below.
    EXPECT_EQ(infos[0].boxes[0], (engine::Rect{0.f, 20.f, 38.f, 10.f}));
    EXPECT_EQ(infos[0].boxes[1], (engine::Rect{0.f, 0.f, 18.f, 10.f}));
    EXPECT_EQ(HyperLinkText::HitTest(infos, {35.f, 5.f}), nullptr);  // after the link on line 2
}

TEST_F(RichText, LinksPastTheMeshGetNoBoxes) {
    // Five units make 20 vertices, 0 to 19, so a link at 40 to 47 has no quad at all. It must
    // yield no box rather than a zero one, which the tap at the origin would expose.
    std::vector<HrefInfo> infos{{40, 47, "far", {}}};
    HyperLinkText::CalcBoxes(infos, QuadLine(5));
    EXPECT_TRUE(infos[0].boxes.empty());
    EXPECT_EQ(HyperLinkText::HitTest(infos, {0.f, 0.f}), nullptr);
}

TEST_F(RichText, OnlyWebAddressesMayBeOpened) {
    struct Case {
        const char* target;
        bool ok;
    } cases[] = {{"http://a.b", true},          {"HTTPS://a.b/x", true},        {"https://", false},
                 {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"x", false}};
    for (const auto& c : cases) EXPECT_EQ(HyperLinkText::IsOpenableLink(c.target), c.ok) << c.target;
    // The recorder stands in for really opening an address, and lets the test see what would have
    // been opened.
    engine::Application::UseUrlRecorder();
    EXPECT_FALSE(HyperLinkText::OpenLink("mailto:a@b.c"));
    EXPECT_TRUE(HyperLinkText::OpenLink("https://a.b"));
    // A single entry shows that the refused address never reached the opener.
    EXPECT_EQ(engine::Application::RecordedUrls(), std::vector<std::string>{"https://a.b"});
    engine::Application::SetUrlOpener({});
}

// 2000 opening tags and no closing one make 20,000 characters. A search that ran from each opening
// tag to the end of the text would read about 20 million. With no link complete, the text must
// come back unchanged.
TEST_F(RichText, HostileTextDoesNotStallTheLinkSearch) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "<a href=x>";
    std::vector<HrefInfo> links;
    EXPECT_EQ(HyperLinkText::GetOutputText(text, links), text);
    EXPECT_TRUE(links.empty());
}

// A span text with fixed spans, fed hand-made quad streams.
class SpanText : public poke::HypertextBase {
public:
    struct Add {
        int start, length;
    };
    // Set after the widget's own mesh has been built, so the first build registers nothing and
    // ApplySpans on the hand-made stream does.
    std::vector<Add> adds;
    std::vector<std::string> clicked;
    // One entry per add, in the same order, telling whether OnClick accepted the span.
    std::vector<bool> results;

protected:
    // Reached through ApplySpans, which is why tests fill in adds before calling it and read
    // results after.
    void AddListeners() override {
        for (auto a : adds)
            results.push_back(OnClick(a.start, a.length, engine::Color{1.f, 0.f, 0.f, 1.f},
                                      [this](const std::string& s) { clicked.push_back(s); }));
    }
};

// A widget on its own object, its own mesh built once so that a tap does
// not rebuild over the hand-made stream.
template <class T>
T& NewWidget() {
    auto* go = engine::World::Instance().CreateObject("widget");
    // The width leaves the short test strings room on one line.
    go->AddComponent<engine::RectTransform>()->sizeDelta = {2000.f, 100.f};
    auto* t = go->AddComponent<T>();
    return *t;
}

TEST_F(RichText, VisibleCharMapSkipsTagsAndBlanks) {
    SpanText& t = NewWidget<SpanText>();
    t.SetText("a <b>cd</b>");
    // An entry gives the visible glyphs before that character. The c stands at index 5; the blank
    // takes off 1 and the tag 3, leaving 1. Characters within mark-up repeat the value reached so
    // far.
    t.GenerateVisibleCharIndexMap(true);
    // a=0, blank, tag <b> lowers by 3, c=1, d=2, </b> ...
    std::vector<int> expect{0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2};
    EXPECT_EQ(t.VisibleCharIndexMap(), expect);
    // Without rich text the tag is ordinary text, so c loses just the blank: 5 - 1 = 4.
    t.SetSupportRichText(false);
    t.GenerateVisibleCharIndexMap(true);
    EXPECT_EQ(t.VisibleCharIndexMap()[5], 4);  // only the blank is skipped
    // With false nothing is skipped and a character's entry is its own index.
    t.GenerateVisibleCharIndexMap(false);
    EXPECT_EQ(t.VisibleCharIndexMap()[5], 5);
}

TEST_F(RichText, SpanAfterAColourTagColoursTheRightGlyphs) {
    SpanText& t = NewWidget<SpanText>();
    t.SetText("<color=red>ab</color>cd");
    // Builds the widget's own mesh while adds is still empty, so a later tap finds it up to date
    // and keeps the spans made from the hand-made stream.
    t.vertices();
    // Spans are given in positions of the raw text: 11 for the opening tag, 2 for \"ab\" and 8 for
    // the closing tag put c at 21. The visible map turns that into glyph 2 of the stream.
    t.adds = {{21, 2}};         // "cd"
    auto stream = QuadLine(4);  // a b c d: a layout that emits nothing for mark-up
    t.ApplySpans(stream);
    ASSERT_EQ(t.Spans().size(), 1u);
    EXPECT_EQ(stream[2 * 4].color, (engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(stream[3 * 4 + 3].color, (engine::Color{1.f, 0.f, 0.f, 1.f}));
    // The neighbour keeps its colour, so the span starts neither early nor on the raw index.
    EXPECT_EQ(stream[1 * 4].color, engine::Color::White());
    ASSERT_EQ(t.Spans()[0].BoundingBoxes.size(), 1u);
    EXPECT_EQ(t.Spans()[0].BoundingBoxes[0], (engine::Rect{20.f, 0.f, 18.f, 10.f}));
    t.ClickAt({25.f, 5.f});
    t.ClickAt({5.f, 5.f});
    EXPECT_EQ(t.clicked, std::vector<std::string>{"cd"});
}

TEST_F(RichText, SpanArgumentsAreChecked) {
    SpanText& t = NewWidget<SpanText>();
    t.SetText("abcd");
    t.vertices();
    // In order: a negative start, a start at the length, an empty span, and one that would end at
    // 5 in a text of 4. The last two are good: the final character alone, and the whole text,
    // although these overlap.
    t.adds = {{-1, 1}, {4, 1}, {0, 0}, {2, 3}, {3, 1}, {0, 4}};
    auto stream = QuadLine(4);
    t.ApplySpans(stream);
    EXPECT_EQ(t.results, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(t.Spans().size(), 2u);
    // One complaint for each of the four refusals and none for the accepted spans.
    EXPECT_EQ(Complaints().size(), 4u);
}

TEST_F(RichText, RegexSpansFindAddressesAndTags) {
    auto& t = NewWidget<poke::RegexHypertext>();
    std::vector<std::string> logged;
    t.SetText("visit https://x.org now #fun");
    t.vertices();
    // An empty pattern and a missing callback are both turned away, so neither leaves an entry
    // that could match later.
    t.OnClick("", [](const std::string&) {});
    t.OnClick("abc", nullptr);
    EXPECT_TRUE(t.Entries().empty());
    t.OnClick(poke::RegexExample::RegexUrl, engine::Color{0.f, 1.f, 1.f, 1.f},
              [&](const std::string& s) { logged.push_back(s); });
    t.OnClick(poke::RegexExample::RegexHashtag, engine::Color{0.f, 1.f, 0.f, 1.f},
              [&](const std::string& s) { logged.push_back(s); });
    // One quad per character, blanks included. The text is ASCII, so its byte count is the number
    // of units.
    std::vector<engine::UIVertex> stream = QuadLine(static_cast<int>(t.text().size()));
    t.ApplySpans(stream);
    ASSERT_EQ(t.Spans().size(), 2u);
    // \"visit \" is 6 long and the address 13, so it ends at 19; \" now\" takes it to 23, where
    // the blank before the tag begins.
    EXPECT_EQ(t.Spans()[0].StartIndex, 6);
    EXPECT_EQ(t.Spans()[0].Length, 13);
    EXPECT_EQ(t.Spans()[1].StartIndex, 23);  // the blank before the tag is part of the match
    // Quad i begins at x 10i, so 65 falls on character 6, the first of the address, and 245 on
    // character 24, the # itself.
    t.ClickAt({65.f, 5.f});
    t.ClickAt({245.f, 5.f});
    EXPECT_EQ(logged, (std::vector<std::string>{"https://x.org", " #fun"}));
    t.RemoveListeners();
    EXPECT_TRUE(t.Entries().empty());
    EXPECT_TRUE(t.Spans().empty());
}

}  // namespace

namespace {

// Adds a rich text widget to the common set-up, with a loader that records each path and names the
// sprite after its file, so a test can tell pictures apart by sprite name.
struct QuadText : test::Effects {
    std::vector<std::string> loads;
    poke::TFRText* txt = nullptr;
    void SetUp() override {
        Effects::SetUp();
        TFRichTextProxy::SetSpriteLoader([this](const std::string& path) {
            loads.push_back(path);
            auto s = std::make_shared<engine::Sprite>();
            // Cuts out the file name: the count leaves off the folder, the slash and the six
            // characters of \".asset\". For \"a/coin.asset\" that is 12 - 1 - 7 = 4 characters,
            // \"coin\".
            s->name = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 7);
            return s;
        });
        auto* go = engine::World::Instance().CreateObject("text");
        go->AddComponent<engine::RectTransform>()->sizeDelta = {2000.f, 100.f};
        txt = go->AddComponent<poke::TFRText>();
    }
    void TearDown() override {
        // The loader writes to this fixture's list, so it is removed before the fixture goes away.
        TFRichTextProxy::SetSpriteLoader(nullptr);
        Effects::TearDown();
    }
    // Lists the pictures in child order, disabled ones included. A child without an Image would
    // give a null entry.
    std::vector<engine::Image*> Pictures() const {
        std::vector<engine::Image*> out;
        for (auto* c : txt->gameObject()->children()) out.push_back(c->GetComponent<engine::Image>());
        return out;
    }
};

TEST_F(QuadText, PoolGrowsByWhatIsMissingAndDisablesWhatIsNotNeeded) {
    // A picture that is already there before the text is set. Two tags then need one new child,
    // not two.
    auto* existing = engine::World::Instance().CreateObject("old", txt->gameObject());
    existing->AddComponent<engine::RectTransform>();
    existing->AddComponent<engine::Image>();
    std::string two =
        "a<quad name=coin size_x=20 size_y=30 x=0.5 y=0.5 size=24 width=1 />b"
        "<quad name=gem size_x=10 size_y=10 x=0.5 y=0.5 size=24 width=1 />";
    txt->SetRichText(two);
    auto pics = Pictures();
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_EQ(pics[0]->sprite()->name, "coin");
    EXPECT_EQ(pics[1]->sprite()->name, "gem");
    EXPECT_EQ(engine::RectTransform::Of(pics[0]->gameObject())->sizeDelta, glm::vec2(20.f, 30.f));
    EXPECT_EQ(loads.size(), 2u);

    // One tag for two pictures: the first is used again and the second is switched off but kept as
    // a child, ready for a longer text.
    txt->SetRichText("<quad name=coin size_x=100 size_y=30 x=0.5 y=0.5 size=24 width=1 />");
    pics = Pictures();
    ASSERT_EQ(pics.size(), 2u);
    EXPECT_TRUE(pics[0]->enabled());
    EXPECT_FALSE(pics[1]->enabled());
    EXPECT_EQ(loads.size(), 2u);  // same name: no reload
    // Keeping the sprite must not keep the old size: the tag now asks for 100 instead of 20.
    EXPECT_EQ(engine::RectTransform::Of(pics[0]->gameObject())->sizeDelta, glm::vec2(100.f, 30.f));
}

TEST_F(QuadText, MeshBuildCollapsesTheTagGlyphAndPlacesThePicture) {
    txt->SetRichText("ab<quad name=coin size_x=20 size_y=30 x=0.5 y=0.5 size=24 width=1 />");
    // Two units before the tag give 2 * 4 + 3 = 11. Setting the text stores the index, and the
    // mesh build below uses it up.
    ASSERT_EQ(txt->m_ImagesVertexIndex, std::vector<int>{11});
    const auto& verts = txt->vertices();
    // Vertex 11 is read below, so the mesh must reach beyond it.
    ASSERT_GT(verts.size(), 11u);
    EXPECT_EQ(verts[8].position, verts[11].position);
    EXPECT_EQ(verts[9].position, verts[8].position);
    EXPECT_TRUE(txt->m_ImagesVertexIndex.empty());  // the next rebuild needs a new update
    // The picture's pivot (its middle here) is half its size from the
    // placeholder's lower-left corner, where the layout put the tag.
    auto* rt = engine::RectTransform::Of(Pictures()[0]->gameObject());
    engine::Rect r = txt->rectTransform()->rect();
    // The tag starts at unit 2, so box 2 of a layout with the same width and rectangle is the
    // place it was given. Half of 20 by 30 is added to reach the middle.
    engine::Rect place = txt->LayoutText(r.width, true, r).boxes[2];
    EXPECT_EQ(rt->localPosition(), glm::vec3(place.xMin() + 10.f, place.yMin() + 15.f, 0.f));
}

// Any rebuild finds the tags again: a narrower rectangle that wraps the
// picture's place onto the next line takes the picture with it.
TEST_F(QuadText, ANewWidthMovesThePicturesWithTheirPlaces) {
    txt->SetText("one two three four <quad name=coin size_x=20 size_y=20 x=0.5 y=0.5 size=24 width=1 /> end");
    // The text is ASCII, so this byte offset is also the index of the tag's box.
    const size_t tag = txt->text().find("<quad");
    // Returns where the picture is and where it should be. It asks for the mesh first, since that
    // rebuild is what moves the picture, and lays the text out again with the current rectangle
    // for comparison.
    auto placed = [&] {
        txt->vertices();
        auto* rt = engine::RectTransform::Of(Pictures()[0]->gameObject());
        engine::Rect r = txt->rectTransform()->rect();
        engine::Rect place = txt->LayoutText(r.width, true, r).boxes[tag];
        return std::pair{glm::vec2(rt->localPosition()), glm::vec2(place.xMin() + 10.f, place.yMin() + 10.f)};
    };
    txt->vertices();
    ASSERT_EQ(Pictures().size(), 1u) << "a text set the plain way gets its picture";
    auto [wide, wideWant] = placed();
    EXPECT_EQ(wide, wideWant);
    // Nothing but the width changes: the text is not set again, so the picture can follow only if
    // the rebuild itself looks for the tags.
    txt->rectTransform()->sizeDelta.x = 120.f;
    auto [narrow, narrowWant] = placed();
    EXPECT_EQ(narrow, narrowWant);
    EXPECT_LT(narrow.y, wide.y) << "the place went down a line";
    // A new text set the plain way is found too.
    txt->SetText("<quad name=gem size_x=20 size_y=20 x=0.5 y=0.5 size=24 width=1 />");
    txt->vertices();
    // The picture already there is used for the new tag, with its sprite changed from coin to gem.
    ASSERT_EQ(Pictures().size(), 1u);
    ASSERT_NE(Pictures()[0]->sprite(), nullptr);
    EXPECT_EQ(Pictures()[0]->sprite()->name, "gem");
}

// While a tutorial runs, the pictures are highlighted with their text.
TEST_F(QuadText, PicturesAreHighlightedOnlyWhileATutorialRuns) {
    for (bool guided : {false, true}) {
        SCOPED_TRACE(guided ? "in a tutorial" : "outside one");
        // The check takes its answer by value, so it does not depend on the loop variable.
        TFRichTextProxy::SetTutorialCheck([guided] { return guided; });
        // The leading letter differs between the passes, so the second one sets a text unlike the
        // first.
        txt->SetText(std::string(guided ? "b" : "a") + "<quad name=coin size_x=9 size_y=9 x=0.5 y=0.5 size=24 width=1 />");
        txt->vertices();
        ASSERT_EQ(Pictures().size(), 1u);
        auto* picture = Pictures()[0];
        // A picture without a material of its own is passed as null, which here has to read as not
        // highlighted.
        const int flags = UIRenderUtil::GetCurrentInfo(picture->hasCustomMaterial() ? picture->material().get() : nullptr);
        EXPECT_EQ((flags & UIRenderUtil::eNoControl) != 0, guided);
    }
    // The fixture's TearDown removes the sprite loader but not this check, so the test clears it
    // itself.
    TFRichTextProxy::SetTutorialCheck(nullptr);
}

}  // namespace

namespace {

// Links are rewritten before pictures are counted. The source has 16 units before the picture tag,
// which would give 67; the output has 12 + 2 + 8 = 22, giving 91. An index from the source would
// point into the wrong glyph of the mesh.
TEST_F(RichText, PicturesAndLinksCountCharactersOfTheOutputText) {
    auto& t = NewWidget<poke::LinkImageText>();
    t.SetText("<a href=u>ok</a><quad name=gem-1 size=24 width=1 />");
    // "<color=blue>ok</color>" is 22 units: the picture's glyph is unit 22.
    ASSERT_EQ(t.quads().size(), 1u);
    EXPECT_EQ(t.quads()[0].name, "gem-1");
    // This tag form has no size_x or size_y; size=24 with width=1 gives 24 both ways.
    EXPECT_EQ(t.quads()[0].size, glm::vec2(24.f, 24.f));
    EXPECT_EQ(t.quads()[0].vertexIndex, 22 * 4 + 3);
    ASSERT_EQ(t.hrefInfos().size(), 1u);
    EXPECT_EQ(t.hrefInfos()[0].startIndex, 12 * 4);
    // A size that is not a number makes the whole tag plain text instead of a picture of size 0.
    EXPECT_EQ(poke::LinkImageText::FindQuads("<quad name=a size=x width=1 />").size(), 0u);
}

}  // namespace
}  // namespace poke
