/*
 * Feeds hand-made seat records to a head's money, avatar and turn ring widgets and checks what
 * they put on real UI objects. Money and avatar take their record through Fresh, while a ring
 * takes its image, its seconds and a turn flag through SetData. Time moves only when a test steps
 * the engine, so the state between a call and its animation can be checked. Ring warnings are
 * counted off the message bus. One test instead measures the painted ring against the head
 * templates, which it reads by paths relative to the working directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "client/content/assets/IHeadImage.h"
#include "client/content/lua/BuiltinAssetLoader.h"
#include "client/core/MsgMgr.h"
#include "client/table/HeadTimeShow.h"
#include "client/table/UIHeadGold.h"
#include "client/table/UIHeadImg.h"
#include "client/ui/NumberShowAni.h"
#include "engine/assets/Asset.h"
#include "engine/assets/PngCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/template/Template.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "tests/support/log/LogCapture.h"

namespace poke {
namespace {

void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) engine::Engine::Instance().Step(1.0 / 30);
}

engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* ob = engine::World::Instance().CreateObject(name, parent);
    ob->AddComponent<engine::RectTransform>();
    return ob;
}

// A seat's money as its owner hands it over.
struct GoldRecord : IHeadGoldData {
    std::string id;
    engine::Text* text = nullptr;
    int32_t gold = 0;
    std::string mID() override { return id; }
    void mID(const std::string& v) override { id = v; }
    engine::Text* mGoldText() override { return text; }
    int32_t mGold() override { return gold; }
};

// Keeps the pointer it is given and draws nothing, so a test can compare by identity which sprite
// the avatar widget set.
struct HeadImageStub : IHeadImage {
    std::shared_ptr<engine::SpriteAsset> sprite;
    void SetHeadSprite(std::shared_ptr<engine::SpriteAsset> s) override { sprite = std::move(s); }
    std::shared_ptr<engine::SpriteAsset> HeadSprite() const override { return sprite; }
};

// Starts as a vacant seat, since empty is true until a test changes it.
struct ImageRecord : IHeadImgData {
    IHeadImage* img = nullptr;
    bool empty = true;
    IHeadImage* mImg() override { return img; }
    bool mEmpty() override { return empty; }
    int32_t mIcon() override { return 0; }
    std::string mAvator() override { return ""; }
};

TEST(HeadGoldTest, TheSamePlayerRollsToANewAmountAndANewPlayerShowsAtOnce) {
    GoldRecord record;
    record.text = UiObject("gold_txt")->AddComponent<engine::Text>();
    UIHeadGold gold;

    record.id = "role-1";
    record.gold = 1500;
    gold.Fresh(&record);
    EXPECT_EQ(record.text->text(), "1,500") << "the first refresh shows the amount at once";

    // Same id, other amount: this pair is what starts a roll. The text may change only once frames
    // run, and 1.5 s is 45 frames, enough for the roll to end.
    record.gold = 2500;
    gold.Fresh(&record);
    EXPECT_EQ(record.text->text(), "1,500") << "the roll has not run yet";
    Advance(1.5);
    EXPECT_EQ(record.text->text(), "2,500");

    record.id = "role-2";
    // The id changes together with the amount, so the text must be right as soon as Fresh returns.
    // It also crosses into the short form: 3,500,000 reads 3.5M, while 2,500 is written out.
    record.gold = 3500000;
    gold.Fresh(&record);
    EXPECT_EQ(record.text->text(), "3.5M") << "another player: no roll";
    // The number the next roll starts from has to move as well, or role-2's next change would
    // count up from role-1's money.
    EXPECT_EQ(NumberShowAni::Get(record.text->gameObject())->GetFromNum(), Decimal::FromInt(3500000));
    Advance(1.5);
    EXPECT_EQ(record.text->text(), "3.5M");
}

TEST(HeadGoldTest, TheGetterFedMoneyHidesItsHolderWhileTheSeatIsEmpty) {
    engine::GameObject* holder = UiObject("gold");
    auto* text = UiObject("gold_txt", holder)->AddComponent<engine::Text>();
    std::string id;
    int32_t amount = 0;
    // The getters capture by reference, so Fresh sees whatever id and amount hold at that moment,
    // and the null passed to it carries no data. The captured locals are declared before the
    // widget and therefore outlive it.
    UIHeadGoldV1 gold([&] { return id; }, [&] { return text; }, [&] { return engine::RectTransform::Of(holder); },
                      [&] { return amount; });
    gold.Fresh(nullptr);
    // Hiding is done by scale, 0 for hidden and 1 for shown, so the check reads localScale and not
    // the active flag.
    EXPECT_EQ(engine::RectTransform::Of(holder)->localScale, glm::vec3(0.f));
    id = "role-9";
    amount = 120;
    gold.Fresh(nullptr);
    EXPECT_EQ(engine::RectTransform::Of(holder)->localScale, glm::vec3(1.f));
    EXPECT_EQ(text->text(), "120");
    EXPECT_EQ(gold.preRoleId, "role-9");
}

TEST(HeadGoldTest, TheAddOnlyMoneyIsWrittenAtOnceEveryTime) {
    GoldRecord record;
    record.text = UiObject("gold_txt")->AddComponent<engine::Text>();
    record.id = "role-1";
    UIHeadGoldOnlyAdd gold;
    // No frames run between Fresh and the check, so a roll would still show the previous amount.
    // The step from 2000 down to 5 shows that a falling amount is written too. Only 2000 needs a
    // thousands comma; the others equal their plain digits.
    for (int32_t amount : {10, 2000, 5}) {
        record.gold = amount;
        gold.Fresh(&record);
        EXPECT_EQ(record.text->text(), amount == 2000 ? "2,000" : std::to_string(amount));
    }
}

TEST(HeadGoldTest, ARefreshOfTheWrongKindIsLoggedAndChangesNothing) {
    GoldRecord gold;
    gold.id = "role-1";
    gold.gold = 700;
    gold.text = UiObject("gold_txt")->AddComponent<engine::Text>();
    gold.text->SetText("before");
    ImageRecord image;
    image.img = UiObject("head")->AddComponent<HeadImageStub>();
    const auto sprite = std::make_shared<engine::SpriteAsset>("player", nullptr, engine::SpriteInfo{});
    image.img->SetHeadSprite(sprite);

    test::LogCapture log;
    UIHeadGold money;
    // Each widget gets a record of the other kind. Three refused refreshes must give three log
    // lines, one each, and leave text, remembered role and sprite alone.
    money.Fresh(&image);
    UIHeadGoldOnlyAdd added;
    added.Fresh(&image);
    UIHeadImg avatar;
    avatar.Fresh(&gold);
    EXPECT_EQ(log.Count("cast type error"), 3);
    EXPECT_EQ(gold.text->text(), "before");
    EXPECT_EQ(money.mRoleId_, "");
    EXPECT_EQ(image.img->HeadSprite(), sprite);

    // None is simply nothing.
    money.Fresh(nullptr);
    avatar.Fresh(nullptr);
    EXPECT_EQ(log.Count("cast type error"), 3);

    // An empty seat replaces the avatar with the no-user picture.
    avatar.Fresh(&image);
    EXPECT_EQ(image.img->HeadSprite(), UIHeadImg::NoUserSprite());
}

// Counts eTurnTimeWarn.
struct WarnCounter : IMsg {
    int warns = 0;
    // Registering happens on construction, so a test makes its counter before it starts a ring.
    WarnCounter() { MsgMgr::Instance().Regist(eMsg::eTurnTimeWarn, this); }
    bool HandleMsg(int32_t, eMsg, const std::any&) override {
        ++warns;
        return false;
    }
};

engine::Image* Ring(const std::string& name) { return UiObject(name)->AddComponent<engine::Image>(); }

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rectangle sizes of a template's named direct children.
nlohmann::json ChildRect(const nlohmann::json& root, const std::string& name) {
    for (const auto& child : root.value("children", nlohmann::json::array()))
        if (child.value("name", "") == name) return child.value("rect", nlohmann::json::object());
    // Null is not an object, so the caller's is_object assertion stops at a missing child.
    return nullptr;
}

// The turn ring as the shipped heads draw it: the painted ring stretched
// over the ring image, under the head picture drawn on top of it. Its band
// must lie outside the picture and be thick enough to read.
TEST(HeadTimeTest, TheShippedRingsBandShowsOutsideTheHeadPictureInEveryHeadTemplate) {
    const std::string ringFile = BuiltinAssetLoader::DevelopmentRoots().back() + "/client_res/ui_atlas/common/spinner.png";
    auto ring = engine::PngCodec::Decode(ReadAll(ringFile));
    ASSERT_TRUE(ring) << ringFile << " is painted by the build";
    ASSERT_GT(ring->width, 0);
    // The band along the ray from the centre to the left edge, where the arc
    // is near its solid head: its first and last opaque pixel.
    const int cy = ring->height / 2;
    int inner = -1, outer = -1;
    // Walks outwards from the centre. In a ring 128 pixels wide, r = 0 reads column 63 and r = 63
    // reads column 0.
    for (int r = 0; r < ring->width / 2; ++r) {
        const int x = ring->width / 2 - 1 - r;
        const uint8_t alpha = ring->pixels[static_cast<size_t>((cy * ring->width + x) * 4 + 3)];
        // Pixels less than half opaque count as clear, so a soft edge does not widen the band.
        // After that, inner keeps the first hit and outer moves on to the last.
        if (alpha < 128) continue;
        if (inner < 0) inner = r;
        outer = r;
    }
    ASSERT_GE(inner, 0) << "the ring shows on its left";
    for (const char* name : {"gin13_head", "ginpool13_head", "prix_head"}) {
        SCOPED_TRACE(name);
        // With exceptions off, malformed text gives a discarded value. A file that cannot be
        // opened reads as empty text and ends the same way, at the assertion below.
        const auto head = nlohmann::json::parse(ReadAll(std::string("assets/client_res/prefab/ui/") + name + ".prefab"),
                                                nullptr, false);
        ASSERT_FALSE(head.is_discarded());
        const nlohmann::json ringRect = ChildRect(head, "timeImg"), picture = ChildRect(head, "headImg");
        ASSERT_TRUE(ringRect.is_object() && picture.is_object());
        EXPECT_EQ(ringRect.value("anchoredPosition", nlohmann::json::array({0, 0})),
                  picture.value("anchoredPosition", nlohmann::json::array({0, 0})))
            << "the ring is centred on the picture";
        const float ringSide = ringRect["sizeDelta"][0].get<float>();
        const float pictureHalf = picture["sizeDelta"][0].get<float>() * 0.5f;
        // Say the ring is 100 pixels wide and drawn 200 units wide: a pixel is 2 units. Opaque
        // pixels 40 to 47 then make a band from 80 to 96, the + 1 counting the last pixel's own
        // width. Around a picture 150 wide, whose half is 75, that band passes with 16 units
        // showing.
        const float unit = ringSide / static_cast<float>(ring->width);  // template units a ring pixel
        const float bandIn = static_cast<float>(inner) * unit, bandOut = static_cast<float>(outer + 1) * unit;
        EXPECT_GE(bandIn, pictureHalf) << "the band starts outside the picture's edge";
        // The check above does not end the test, so max leaves out any part of the band the
        // picture covers.
        EXPECT_GE(bandOut - std::max(bandIn, pictureHalf), 8.f) << "a band, not a hairline, beside the picture";
    }
}

TEST(HeadTimeTest, ATenSecondRingTurnsRedAndWarnsAfterEightAndIsEmptyAtTen) {
    WarnCounter bus;
    engine::Image* ring = Ring("timeImg");
    HeadTimeShow show;
    show.SetData({ring, 10.f}, true);
    Advance(1.0 / 30);
    EXPECT_EQ(ring->color(), HeadTimeShow::kStartColor);
    EXPECT_NEAR(ring->fillAmount(), 1.f, 0.01f);
    // Now 7.83 s have run, just short of the warning at 8 s. The fill is 1 - 0.783 = 0.217, inside
    // the tolerance.
    Advance(7.8);
    EXPECT_NEAR(ring->fillAmount(), 0.2f, 0.02f);
    EXPECT_EQ(bus.warns, 0);
    EXPECT_EQ(ring->color(), HeadTimeShow::kStartColor);
    // This takes the ring to 8.13 s, past the threshold.
    Advance(0.3);
    EXPECT_EQ(bus.warns, 1);
    EXPECT_EQ(ring->color(), HeadTimeShow::kWarnColor);
    Advance(2.0);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.f);
    EXPECT_EQ(ring->color(), HeadTimeShow::kWarnColor) << "the last colour stays";
    // Two more seconds of frames beyond the threshold bring no second warning.
    EXPECT_EQ(bus.warns, 1);
}

TEST(HeadTimeTest, AnotherHeadsTurnEmptiesTheRingAndAZeroTimeLeavesARunningRing) {
    WarnCounter bus;
    engine::Image* ring = Ring("timeImg");
    HeadTimeShow show;
    show.SetData({ring, 10.f}, true);
    Advance(2.0);
    // A time of zero must not touch the countdown. After 4 s of 10 the fill is 0.6; a restart here
    // would leave 0.8.
    show.SetData({ring, 0.f}, true);
    Advance(2.0);
    EXPECT_NEAR(ring->fillAmount(), 0.6f, 0.02f) << "still running";

    // The false flag ends the turn even though a full time is given, and the ring is empty before
    // another frame runs.
    show.SetData({ring, 10.f}, false);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.f) << "at once";
    // That is 12 s after the start, well past the point where a ring still running would have
    // warned.
    Advance(8.0);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.f);
    EXPECT_EQ(bus.warns, 0) << "the stopped ring never warns";
}

TEST(HeadTimeTest, AmongHeadsSharingOneGroupOnlyTheRingSetLastRuns) {
    WarnCounter bus;
    auto common = std::make_shared<commonData>();
    engine::Image* first = Ring("first");
    engine::Image* second = Ring("second");
    // Sharing one commonData is what makes them a group: starting a ring stops the one it records
    // as current.
    HeadTimeSingleShow a(common), b(common);
    a.SetData({first, 10.f}, true);
    Advance(1.0);
    b.SetData({second, 10.f}, true);
    Advance(1.0);
    EXPECT_FLOAT_EQ(first->fillAmount(), 0.f);
    EXPECT_NEAR(second->fillAmount(), 0.9f, 0.02f);
    // The second ring has now run 10.5 s. The first began a second earlier, so if it had kept
    // running there would be two warnings.
    Advance(9.5);
    EXPECT_EQ(bus.warns, 1) << "only the running ring warns";

    // A head whose ring is gone leaves the group without it.
    {
        // The inner scope destroys this head while its ring is the current one. Its destructor has
        // to clear mCurrentShow, or the next SetData in the group would reach a dead object.
        HeadTimeSingleShow c(common);
        c.SetData({Ring("third"), 5.f}, true);
    }
    EXPECT_EQ(common->mCurrentShow, nullptr);
    a.SetData({first, 3.f}, true);
    Advance(1.0);
    EXPECT_NEAR(first->fillAmount(), 2.f / 3.f, 0.03f);
}

TEST(HeadTimeTest, DisposingAfterTheRingsObjectIsGoneDoesNothing) {
    engine::Image* ring = Ring("timeImg");
    HeadTimeShow show;
    show.SetData({ring, 10.f}, true);
    // The frames after Destroy let the object go while its ring is still running. Reaching the end
    // without a crash is the whole check.
    engine::World::Instance().Destroy(ring->gameObject());
    Advance(0.1);
    show.Dispose();  // the handle sees the image is gone
    SUCCEED();
}

}  // namespace
}  // namespace poke
