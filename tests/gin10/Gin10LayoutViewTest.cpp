// The gin layout view opened by name as a script would: its bound elements,
// its table layout on the scene anchors when the enter stage ends, the
// layout without anchors, and its members as scripts set them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/content/lua/view_effect.h"
#include "client/gin10/gin10_view.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/EngineClasses.h"
#include "engine/luabind/SceneValues_lua.h"
#include "tests/support/log/LogCapture.h"
#include "tests/table/GameViewScene.h"

namespace poke {
namespace {

// Stands in for the effect settings. Only "tableOffset" gives a real value; other vectors are
// zero, floats and drop numbers are 0 and audio numbers are -1. The offset is non-zero so that its
// effect on the layout can be measured.
struct OffsetEffects : view_effect {
    glm::vec3 offset{12.f, -40.f, 0.f};
    int GetDropNumber(bool) override { return 0; }
    float GetFloat(const std::string&) override { return 0.f; }
    int GetAudioInt(const std::string&) override { return -1; }
    glm::vec3 GetVector3(const std::string& name) override { return name == "tableOffset" ? offset : glm::vec3(0.f); }
};

// Opens the view through UIManager by its registered name and supplies what the layout reads:
// effects from a source function and, where a test wants them, anchors built from the scene's
// poses. The view starts without anchors, so a test has to assign m3DPoses_ itself before a layout
// can move anything.
struct LayoutView : test::GameViewScene {
    std::shared_ptr<OffsetEffects> effects = std::make_shared<OffsetEffects>();
    void SetUp() override {
        GameViewScene::SetUp();
        gin10_view::Register();
        // The source is set on the class, not on one view, and its lambda captures this fixture.
        // TearDown clears it first, since a source left behind would point at a destroyed fixture.
        gin10_view::SetEffectsSource([this] { return effects; });
    }
    void TearDown() override {
        gin10_view::SetEffectsSource(nullptr);
        GameViewScene::TearDown();
    }
    // Uses EXPECT because ASSERT can't return from a function that yields a value. A failed open
    // therefore still reaches the return, and callers check the pointer for null.
    gin10_view* OpenLayout() {
        auto opened = UIManager::Instance().OpenView(gin10_view::kViewName);
        EXPECT_TRUE(opened.ok());
        Frame();
        return gin10_view::mIns();
    }
    std::shared_ptr<Gin3DPosModel> Anchors() {
        auto model = std::make_shared<Gin3DPosModel>();
        EXPECT_TRUE(model->Init(scenePoses));
        return model;
    }
    // The enum value is itself the index into mPoses, so the order of the poses must match e3DPos.
    glm::vec3 Pose(e3DPos p) const { return scenePoses->mPoses[static_cast<size_t>(p)]->pos; }
    // Compares world positions by distance. A null transform ends only this helper, and the
    // calling test goes on.
    static void ExpectAt(const engine::RectTransform* rt, glm::vec3 at, const char* what) {
        ASSERT_NE(rt, nullptr) << what;
        EXPECT_NEAR(glm::length(rt->position() - at), 0.f, 1e-4f) << what;
    }
};

TEST_F(LayoutView, OpenedByNameItBindsEveryElementAndLetsGoOfTheBusWhenClosed) {
    gin10_view* view = OpenLayout();
    ASSERT_NE(view, nullptr);
    // The fields have different widget types, so they are held as const void* to fit one list; the
    // name beside each tells which binding failed.
    const std::vector<std::pair<const char*, const void*>> bound = {
        {"secondView_tr", view->secondView_tr},     {"ThrowRangeLB_tr", view->ThrowRangeLB_tr},
        {"ThrowRangeRT_tr", view->ThrowRangeRT_tr}, {"TableBtn_tr", view->TableBtn_tr},
        {"RemainCard_txt", view->RemainCard_txt},   {"pileCardInfo_tr", view->pileCardInfo_tr},
        {"check_tr", view->check_tr},               {"Head1_tr", view->Head1_tr},
        {"headFront1_img", view->headFront1_img},   {"Time1_img", view->Time1_img},
        {"Time1_tr", view->Time1_tr},               {"emoji1_tr", view->emoji1_tr},
        {"DeclareRangeLB_tr", view->DeclareRangeLB_tr}, {"DeclareRangeRT_tr", view->DeclareRangeRT_tr},
        {"Declare2_txt", view->Declare2_txt},       {"declareTime_txt", view->declareTime_txt},
        {"Clock_txt", view->Clock_txt},             {"GroupPos_tr", view->GroupPos_tr},
        {"firstView_tr", view->firstView_tr},       {"Point_txt", view->Point_txt},
        {"Coin_txt", view->Coin_txt},               {"headFront0_img", view->headFront0_img},
        {"Time0_img", view->Time0_img},             {"bar0_tr", view->bar0_tr},
        {"chatPop_txt", view->chatPop_txt},         {"NotifyBegin_txt", view->NotifyBegin_txt},
        {"switchVib_tr", view->switchVib_tr},       {"BtnInBox_tr", view->BtnInBox_tr},
        {"boxRedPoint_txt", view->boxRedPoint_txt}, {"BtnExitLobby_tr", view->BtnExitLobby_tr},
        {"BtnSwitchTable_tr", view->BtnSwitchTable_tr}, {"popLeft_tr", view->popLeft_tr},
        {"popRight_tr", view->popRight_tr},         {"Item4_tr", view->Item4_tr},
        {"WaitRival_txt", view->WaitRival_txt},     {"ChipNum_tr", view->ChipNum_tr},
        {"throwBack_img", view->throwBack_img}};
    for (const auto& [name, field] : bound) EXPECT_NE(field, nullptr) << name;
    EXPECT_EQ(view->BtnInBox_tr->gameObject()->parent()->name(), "DownBtns");

    UIManager::Instance().CloseView(gin10_view::kViewName);
    // One frame lets the close finish before mIns() is expected to be null. The local view pointer
    // must not be used from here on.
    Frame();
    EXPECT_EQ(gin10_view::mIns(), nullptr);
    // A stage end after the close reaches no released view.
    test::LogCapture log;
    Post(eMsg::eEnterGameStageEnd);
    EXPECT_TRUE(log.Texts(engine::LogType::Error).empty());
}

TEST_F(LayoutView, TheEnterStagesEndLaysTheTableOntoTheAnchorsWithTheTableInfoOffset) {
    gin10_view* view = OpenLayout();
    ASSERT_NE(view, nullptr);
    // The anchors have to be in place before the message is posted, because the layout runs in
    // answer to it.
    view->m3DPoses_ = Anchors();
    const glm::vec3 rivalHeadBefore = view->Head0_tr->position();
    Post(eMsg::eEnterGameStageEnd);

    ExpectAt(view->pileCard_tr, Pose(e3DPos::centerPos), "the pile at the centre");
    ExpectAt(view->Joker_tr, Pose(e3DPos::jokePos), "joker");
    ExpectAt(view->Table_tr, Pose(e3DPos::throwCardPos), "open pile");
    ExpectAt(view->area_declare_tr, Pose(e3DPos::declareCardPos), "declare area");
    // The pointer shares the centre anchor with the pile and the lock but sits 0.049 higher on y.
    ExpectAt(view->Pointer_tr, Pose(e3DPos::centerPos) + glm::vec3(0.f, 0.049f, 0.f), "pointer raised");
    ExpectAt(view->circleBlure_tr, Pose(e3DPos::throwCardPos), "glow");
    ExpectAt(view->GinLock_tr, Pose(e3DPos::centerPos), "lock");
    const glm::quat tableRot = scenePoses->mPoses[static_cast<size_t>(e3DPos::throwCardPos)]->rot;
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(view->Table_tr->rotation(), tableRot)), 1.f, 1e-4f);

    // Both roots cover the open pile on screen, then shift: the buttons left, the info by the offset.
    const glm::vec3 btn = view->TableBtnRoot_tr->localPosition();
    const glm::vec3 info = view->TableInfoRoot_tr->localPosition();
    // Takes each root's own shift back out: 80 to the right for the buttons, and 12 left and 40 up
    // for the info. If both started from the same screen point, their world positions now agree.
    view->TableBtnRoot_tr->SetLocalPosition(btn - glm::vec3(-80.f, 0.f, 0.f));
    view->TableInfoRoot_tr->SetLocalPosition(info - effects->offset);
    EXPECT_NEAR(glm::length(view->TableBtnRoot_tr->position() - view->TableInfoRoot_tr->position()), 0.f, 1e-3f)
        << "both cover the same screen point";
    // Compares the copies taken before the shifts were undone, showing that the two roots really
    // were moved apart.
    EXPECT_NE(btn, info);
    EXPECT_EQ(view->Head0_tr->position(), rivalHeadBefore) << "only the rival's head is placed";
}

TEST_F(LayoutView, WithoutAnchorsTheLayoutLogsOnceAndMovesNothing) {
    gin10_view* view = OpenLayout();
    ASSERT_NE(view, nullptr);
    const glm::vec3 pile = view->pileCard_tr->position();
    const glm::vec3 head = view->Head1_tr->position();
    test::LogCapture log;
    Post(eMsg::eEnterGameStageEnd);
    // A second message that reaches the layout. The log must still hold exactly one error, so the
    // complaint isn't repeated on each attempt.
    Post(eMsg::eFreshPlayer);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{"failed to lay out gin10_view: it has no scene anchors"});
    EXPECT_EQ(view->pileCard_tr->position(), pile);
    EXPECT_EQ(view->Head1_tr->position(), head);
}

TEST_F(LayoutView, AScriptGivesTheViewItsAnchorsAndCentreAndTakesThemBack) {
    gin10_view* view = OpenLayout();
    ASSERT_NE(view, nullptr);
    engine::LuaState lua;
    // The library has to be opened on this state before a script can name gin10_view.
    gin10_view::OpenLuaLibrary(lua);
    std::vector<std::string> errors;
    // Collects messages that reach the state's error hook, in addition to the result checked after
    // each script, so the end of the test can require that there were none.
    lua.SetErrorHook([&](std::string_view, const engine::LuaError& e) { errors.push_back(e.message); });
    engine::GameObject* centre = world.CreateObject("centre_panel");
    // The assertion leaves only this lambda, so a failed script is reported but the test carries
    // on to the checks after it.
    auto run = [&](const std::string& code) {
        auto r = lua.DoString(code);
        ASSERT_TRUE(r.ok()) << r.error().message;
    };
    // The script calls the layout directly, with no stage message. v is a global and stays
    // available to the second script.
    run(R"(
        v = gin10_view.mIns()
        v.m3DPoses_ = gin10_view.New3DPosModel()
        pile = v.m3DPoses_:GetPos(0)
        v:SetTableScenePos()
    )");
    ASSERT_NE(view->m3DPoses_, nullptr);
    ExpectAt(view->Table_tr, Pose(e3DPos::throwCardPos), "laid out from the script's anchors");
    // If pile is missing or not a vector, the fallback of -1 stands in for it and the comparison
    // fails instead of reading an empty value. It also ties the script's plain 0 to
    // e3DPos::pilePos.
    EXPECT_NEAR(lua.Global("pile").As<glm::vec3>().value_or(glm::vec3(-1.f)).x, Pose(e3DPos::pilePos).x, 1e-4f);

    // The object is handed over wrapped in SceneArg, so the script can store it in mCenter_ and
    // C++ reads the same object back through Get().
    lua.SetGlobal("centre", engine::SceneArg<engine::GameObject>{centre});
    run("v.mCenter_ = centre; same = v.mCenter_ == centre; v.m3DPoses_ = nil");
    EXPECT_EQ(view->mCenter_.Get(), centre);
    // Assigning nil from the script empties the C++ pointer, which puts the view back in the state
    // without anchors.
    EXPECT_EQ(view->m3DPoses_, nullptr);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace poke
