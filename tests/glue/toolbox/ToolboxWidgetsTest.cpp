/*
 * Drives the LuaHelper functions that tie scripts to widgets, by running Lua snippets against
 * engine objects and then working the widgets from C++. Each test makes named objects with Widget,
 * lets the script look them up with find, triggers the widget or calls the helper, and checks the
 * outcome. Script globals carry over from one Run to the next within a test, so a later count can
 * build on an earlier one. Calls that must raise a script error go through Fails.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/ui/widgets/ButtonWarp.h"
#include "client/ui/widgets/EventListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/RecyclingList.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Scrollbar.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/glue/toolbox/ToolboxFixture.h"

namespace poke {
namespace {

using test::ToolboxFixture;
using ToolboxWidgetsTest = ToolboxFixture;

// Calls the relay's callback directly with default pointer data, so no hit testing takes part. The
// ASSERT macros return from this helper alone; the calling test carries on after a failure here.
void Click(engine::GameObject* o) {
    auto* relay = o->GetComponent<EventListener>();
    ASSERT_NE(relay, nullptr);
    ASSERT_TRUE(relay->onClick);
    engine::PointerEventData data;
    relay->onClick(data, o);
}

TEST_F(ToolboxWidgetsTest, ValueBindingsReplaceEveryListener) {
    struct Case {
        const char* function;
        std::function<int(engine::GameObject*)> addWithOwnListener;  // gives nothing; counts via `own`
        std::function<void(engine::GameObject*)> change;
        const char* want;
    };
    // Counts calls to the listeners added from C++, which capture it by reference. It must stay 0
    // once a script has bound its own function.
    int own = 0;
    const Case cases[] = {
        {"OnToggleClick",
         [&](engine::GameObject* o) {
             auto* t = o->AddComponent<engine::Toggle>();
             // Starts switched on, so the first flip reports false.
             t->SetIsOnWithoutNotify(true);
             t->onValueChanged.AddListener([&](bool) { ++own; });
             return 0;
         },
         [](engine::GameObject* o) {
             auto* t = o->GetComponent<engine::Toggle>();
             t->SetIsOn(!t->isOn());
         },
         "false"},
        {"OnSliderClick",
         [&](engine::GameObject* o) {
             o->AddComponent<engine::Slider>()->onValueChanged.AddListener([&](float) { ++own; });
             return 0;
         },
         [](engine::GameObject* o) { o->GetComponent<engine::Slider>()->SetValue(0.25f); }, "0.25"},
        {"OnScrollbarClick",
         [&](engine::GameObject* o) {
             o->AddComponent<engine::Scrollbar>()->onValueChanged.AddListener([&](float) { ++own; });
             return 0;
         },
         [](engine::GameObject* o) { o->GetComponent<engine::Scrollbar>()->SetValue(0.5f); }, "0.5"},
        {"OnDropDownValueChanged",
         [&](engine::GameObject* o) {
             auto* d = o->AddComponent<engine::Dropdown>();
             // Three options make 2, the index that change selects, the last one in range.
             d->AddOptions(std::vector<std::string>{"a", "b", "c"});
             d->onValueChanged.AddListener([&](int) { ++own; });
             return 0;
         },
         [](engine::GameObject* o) { o->GetComponent<engine::Dropdown>()->SetValue(2); }, "2"},
    };
    for (const auto& c : cases) {
        own = 0;
        auto* o = Widget(c.function);
        c.addWithOwnListener(o);
        std::string f = c.function;
        // Binds twice in a row. If binding added instead of replacing, got would also hold the
        // first function's bare value: "false,second:false" rather than "second:false".
        Run("got = {} LuaHelper." + f + "(find('" + f + "'), function(v) got[#got + 1] = tostring(v) end)" +
            " LuaHelper." + f + "(find('" + f +
            "'), function(v) got[#got + 1] = 'second:' .. tostring(v) end)");
        c.change(o);
        EXPECT_EQ(own, 0) << f;
        EXPECT_EQ(Eval("r = table.concat(got, ',')"), std::string("second:") + c.want) << f;
        // nil drops the script's listener as well.
        Run("got = {} LuaHelper." + f + "(find('" + f + "'), nil)");
        c.change(o);
        EXPECT_EQ(Eval("r = #got"), "0") << f;
        // Nothing for a missing object or an object without the widget.
        Widget("plain");
        // print is a valid function, so only the missing object or widget is tried here. The 42
        // below must fail even though the object lacks the widget.
        Run("LuaHelper." + f + "(nil, print) LuaHelper." + f + "(find('plain'), print)");
        EXPECT_TRUE(Fails("LuaHelper." + f + "(find('plain'), 42)")) << f;
        engine::World::Instance().Destroy(engine::World::Instance().FindByName("plain", true));
    }
}

TEST_F(ToolboxWidgetsTest, ButtonClickThroughTheWrapperPlaysItsSoundAndReplaces) {
    auto* o = Widget("btn");
    // The first function would add 100, so a count of 1 shows that the second took its place.
    // select('#', ...) counts the arguments it was given: none.
    Run("n = 0 LuaHelper.OnBtnClick(find('btn'), function() n = n + 100 end, false)"
        " LuaHelper.OnBtnClick(find('btn'), function(...) n = n + 1 args = select('#', ...) end, false)");
    Click(o);
    EXPECT_EQ(Eval("r = n .. ':' .. args"), "1:0");
    EXPECT_EQ(sounds, std::vector<int>{2});

    // The relay's own click: no wrapper, no sound.
    sounds.clear();
    // The counter goes on from 1. Only the new function running gives 11; the earlier one running
    // too would give 12.
    Run("LuaHelper.OnBtnClick(find('btn'), function() n = n + 10 end, true)");
    Click(o);
    EXPECT_EQ(Eval("r = n"), "11");
    EXPECT_TRUE(sounds.empty());
    Run("LuaHelper.OnBtnClick(nil, function() end, true)");
}

TEST_F(ToolboxWidgetsTest, RegisteredWrappersComeFirstAndStatesAreChecked) {
    auto* o = Widget("btn");
    // Key 7 differs from the 2 that an unregistered object's wrapper reports below, so reading 7
    // shows that the entry stored under the instance id was used.
    auto own = ButtonWarp::Get(o, 7);
    LuaHelper::buttons[o->InstanceId()] = own;
    EXPECT_EQ(Eval("r = LuaHelper.GetButtonWarp(find('btn')).mAudioKey"), "7");
    Widget("other");
    EXPECT_EQ(Eval("r = LuaHelper.GetButtonWarp(find('other')).mAudioKey"), "2");

    std::vector<std::string> greyed;
    ButtonWarp::SetGrayer(
        [&](engine::GameObject* ob, bool gray) { greyed.push_back(ob->name() + (gray ? "+" : "-")); });
    // State 1 is eDisable, and setting it also greys the object, noted as "btn+". A number such as
    // 5 raises a script error.
    Run("LuaHelper.SetBtnState(find('btn'), 1)");
    EXPECT_EQ(own->mState(), ButtonWarp::eDisable);
    EXPECT_EQ(greyed, std::vector<std::string>{"btn+"});
    EXPECT_TRUE(Fails("LuaHelper.SetBtnState(find('btn'), 5)"));

    // A disabled registered wrapper refuses the click the script binds.
    Run("n = 0 LuaHelper.OnBtnClick(find('btn'), function() n = n + 1 end, false)");
    Click(o);
    EXPECT_EQ(Eval("r = n"), "0");
}

TEST_F(ToolboxWidgetsTest, ButtonEnableAndScrollListLoads) {
    auto* o = Widget("btn");
    auto* button = o->AddComponent<engine::Button>();
    Run("LuaHelper.SetButtonEnable(LuaHelper.GetComponent(find('btn'), 'engine.Button'), false)");
    EXPECT_FALSE(button->enabled());
    Run("LuaHelper.SetButtonEnable(nil, true)");
    // The function wants the button component: nil passes quietly, but the game object that owns
    // the button is refused.
    EXPECT_TRUE(Fails("LuaHelper.SetButtonEnable(find('btn'), true)"));

    auto* listObject = Widget("list");
    auto* list = listObject->AddComponent<engine::RecyclingList>();
    auto* item = Widget("row7");
    Run("loads = {} LuaHelper.AddScrollListLoadListener(LuaHelper.GetComponent(find('list'), "
        "'engine.RecyclingList'),"
        " function(item, i) loads[#loads + 1] = item.name .. '#' .. i end)");
    // The index reaches Lua unchanged, with no shift to counting from one.
    list->onItemLoad.Invoke(item, 7);
    EXPECT_EQ(Eval("r = table.concat(loads, ',')"), "row7#7");
}

}  // namespace
}  // namespace poke
