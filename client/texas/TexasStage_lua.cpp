/*
 * Opens the hold'em animation steps, table stages and head card displays to Lua. For each class a
 * declare function registers the methods and then puts a New function into the global table of
 * that name. Small helpers do the shared work: they pull arguments, wrap script functions as C++
 * callbacks and push new objects whose life is tied to the Lua value. Failures travel back as a
 * TextError returned from the callback body. The step classes are declared once in the process,
 * while their New functions are set again for each state that is opened.
 */
#include "client/texas/TexasStage_lua.h"

#include <memory>
#include <string>
#include <utility>

#include "client/core/Result.h"
#include "engine/lua/LuaStack.h"
#include "client/texas/DealOtherCards.h"
#include "client/texas/TexasFlameFrameAni.h"
#include "client/texas/TexasHeadCardShow.h"
#include "client/texas/TexasStageMgrSystem.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaKeepAlive.h"
#include "engine/lua/LuaObject.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/luabind/SceneValues_lua.h"
#include "engine/luabind/ScriptCallbacks.h"
#include "engine/scene/GameObject.h"

namespace poke {

namespace {

using engine::LuaCallbackResult;
using engine::TextError;

// A C++ object made for a script lives as long as the script holds it.
template <class T>
int PushOwned(lua_State* L, std::shared_ptr<T> object) {
    // The push leaves the new value on top of the stack, which is what -1 names in the next call,
    // so nothing may be pushed between the two. The 1 returned is the number of Lua results.
    engine::LuaPush(L, object);
    engine::LuaKeepAlive(L, -1, object);
    return 1;
}

// Argument `index` (self is #1 for methods).
template <class V>
Result<V> Arg(lua_State* L, int index, std::string_view what) {
    // An empty answer means the Lua value does not fit V. It becomes an error that carries the
    // position and `what`, and callers must test for it before they dereference the result.
    std::optional<V> out = engine::LuaStack<V>::Pull(L, index);
    if (!out) return TextError{engine::detail::BadArgument(L, index, index, what, engine::LuaStack<V>::kName)};
    return std::move(*out);
}

// A member that reads its own arguments: `self` is alive for the call.
template <class T>
using MemberBody = std::function<LuaCallbackResult(lua_State* L, T& self)>;

// Wraps a method body that reads the Lua stack itself. `cls` is captured as a bare pointer, so the
// class info has to outlive the callback. The qualified name, for instance
// poke.SequenceAni.InsertAni, is built once and put in front of an error about self.
template <class T>
engine::LuaCallback Member(const engine::LuaClassInfo* cls, const std::string& name, MemberBody<T> body) {
    std::string qualified = cls->name + "." + name;
    return engine::LuaCallback::Body(
        [cls, qualified = std::move(qualified), body = std::move(body)](lua_State* L) -> LuaCallbackResult {
            // Declared outside the check so that whatever CheckObject stores in it lasts until
            // `body` has returned, even if the script drops its last reference meanwhile.
            std::shared_ptr<const void> keep;
            Result<void*> raw = engine::detail::CheckObject(L, 1, cls, keep);
            if (!raw) return TextError{"calling '" + qualified + "': " + raw.error().message};
            return body(L, *static_cast<T*>(*raw));
        });
}

// A script function i -> object (nil past the last) as a node function; a
// failing or wrong answer reads as none.
Result<std::shared_ptr<engine::LuaRef>> Function(lua_State* L, int index, const char* what) {
    // There are two ways to fail: the conversion itself reports an error, or it succeeds with an
    // empty pointer. The second is turned into an error as well, so callers get a reference they
    // can call.
    auto cb = engine::ScriptCallback(engine::LuaRef::At(L, index), what);
    if (!cb) return TextError{cb.error().message};
    if (!*cb) return TextError{std::string(what) + ": a function expected"};
    return *cb;
}

TexasNodeAt NodeAt(std::shared_ptr<engine::LuaRef> fn) {
    // The lambda owns the reference, so the Lua function stays reachable as long as the step that
    // holds the lambda. The node it returns is a bare pointer and carries no ownership.
    return [fn = std::move(fn)](int32_t i) -> engine::GameObject* {
        auto got = fn->Call<engine::SceneArg<engine::GameObject>>(i);
        return got ? got.value().get() : nullptr;
    };
}

// Like NodeAt but without an index. Nothing is cached: the script is asked at each call and may
// answer with a different node.
TexasNodeGet NodeGet(std::shared_ptr<engine::LuaRef> fn) {
    return [fn = std::move(fn)]() -> engine::GameObject* {
        auto got = fn->Call<engine::SceneArg<engine::GameObject>>();
        return got ? got.value().get() : nullptr;
    };
}

// Setting New again on the same state replaces the earlier function, so opening twice does not
// pile anything up in the table.
void SetNew(engine::LuaState& state, const char* name, engine::LuaCallback::Body body) {
    state.Library(name).Set("New", state.MakeCallbackFunction(engine::LuaCallback::Body(std::move(body))));
}

// BeginAni (no argument), GetAniTime and EndAni.
template <class T>
engine::LuaClass<T> StepClass(const char* name) {
    // For the name DealOtherCards the class is poke.DealOtherCards. The methods are attached by
    // the chained calls, so a caller may ignore the returned binder, as DeclareSteps does.
    engine::LuaClass<T> cls(std::string("poke.") + name);
    cls.Method("BeginAni", [](T& a) { return a.BeginAni({}); })
        .Method("GetAniTime", [](T& a) { return a.GetAniTime(); })
        .Method("EndAni", [](T& a) { a.EndAni(); });
    return cls;
}

// Any of the steps, as the sequencer holds them; none for nil.
Result<std::shared_ptr<ICustomAni>> AnyStep(lua_State* L, int index) {
    // Nil is a success with an empty pointer, which differs from the error at the end for a value
    // of another kind. The classes are tried one after another, and a match is converted to the
    // shared base pointer, so the sequence shares ownership with the script. A new step class has
    // to be added here too, or InsertAni will refuse it.
    if (lua_isnil(L, index)) return std::shared_ptr<ICustomAni>();
    if (auto a = engine::LuaStack<std::shared_ptr<DealOtherCards>>::Pull(L, index)) return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<DeskCardsTurnShow>>::Pull(L, index))
        return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<SingleCardShowAni>>::Pull(L, index))
        return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<DoubleCardsFlipAni>>::Pull(L, index))
        return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<DoubleCardMoveupFlipAni>>::Pull(L, index))
        return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<SequenceAni>>::Pull(L, index)) return std::shared_ptr<ICustomAni>(*a);
    if (auto a = engine::LuaStack<std::shared_ptr<MoveTurnGold>>::Pull(L, index)) return std::shared_ptr<ICustomAni>(*a);
    return TextError{"InsertAni: a hold'em animation step expected"};
}

void DeclareSteps(engine::LuaState& state) {
    // A function-local static is initialised once, so the class declarations run at the first open
    // in the process and are skipped for later states. The New functions further down live in a
    // particular state and therefore stay outside this block.
    static const bool declared = [] {
        StepClass<DealOtherCards>("DealOtherCards");
        StepClass<DeskCardsTurnShow>("DeskCardsTurnShow");
        StepClass<SingleCardShowAni>("SingleCardShowAni");
        StepClass<DoubleCardsFlipAni>("DoubleCardsFlipAni");
        StepClass<DoubleCardMoveupFlipAni>("DoubleCardMoveupFlipAni");
        StepClass<MoveTurnGold>("MoveTurnGold");
        StepClass<SequenceAni>("SequenceAni");
        // InsertAni takes a step of several possible classes and InsertCallBack a script function,
        // so both read the stack through Member rather than through a typed Method.
        engine::LuaClassInfo* info = engine::LuaClassRegistry::Instance().Declare<SequenceAni>("poke.SequenceAni");
        info->methods["InsertAni"] = std::make_unique<engine::LuaCallback>(Member<SequenceAni>(
            info, "InsertAni",
            [](lua_State* L, SequenceAni& self) -> LuaCallbackResult {
                // Self is at position 1, so the script's own arguments start at 2: in
                // seq:InsertAni(0.5, step) the time is at 2 and the step at 3.
                auto time = Arg<float>(L, 2, "InsertAni");
                if (!time) return time.error();
                auto step = AnyStep(L, 3);
                if (!step) return step.error();
                self.InsertAni(*time, *step);
                // Returns self instead of a new value, so calls can be chained: seq:InsertAni(0,
                // a):InsertAni(0.5, b).
                lua_pushvalue(L, 1);
                return 1;
            }));
        info->methods["InsertCallBack"] = std::make_unique<engine::LuaCallback>(Member<SequenceAni>(
            info, "InsertCallBack",
            [](lua_State* L, SequenceAni& self) -> LuaCallbackResult {
                auto time = Arg<float>(L, 2, "InsertCallBack");
                if (!time) return time.error();
                // Both arguments are checked before the sequence is touched, so a refused call
                // leaves it unchanged.
                auto fn = Function(L, 3, "InsertCallBack");
                if (!fn) return fn.error();
                self.InsertCallBack(*time, engine::ScriptFunction<>(*fn));
                lua_pushvalue(L, 1);
                return 1;
            }));
        engine::LuaClass<TexasFlameFrameAni>("poke.TexasFlameFrameAni")
            .Method("Kill", [](TexasFlameFrameAni& a) { a.Kill(); })
            .Method("IsPlaying", [](TexasFlameFrameAni& a) { return a.IsPlaying(); });
        engine::LuaClassInfo* flame =
            engine::LuaClassRegistry::Instance().Declare<TexasFlameFrameAni>("poke.TexasFlameFrameAni");
        // Goes through Member so that it can answer with the object itself, as the sequence's
        // insert methods do.
        flame->methods["Play"] = std::make_unique<engine::LuaCallback>(Member<TexasFlameFrameAni>(
            flame, "Play",
            [](lua_State* L, TexasFlameFrameAni& self) -> LuaCallbackResult {
                auto time = Arg<float>(L, 2, "Play");
                if (!time) return time.error();
                self.Play(*time);
                lua_pushvalue(L, 1);
                return 1;
            }));
        return true;
    }();
    (void)declared;

    // New is a plain table function without self, so its arguments start at 1 and scripts call it
    // with a dot. A colon call would put the table at 1 and shift the rest by one.
    SetNew(state, "DealOtherCards", [](lua_State* L) -> LuaCallbackResult {
        auto fn = Function(L, 1, "DealOtherCards.New");
        if (!fn) return fn.error();
        return PushOwned(L, std::make_shared<DealOtherCards>(NodeAt(*fn)));
    });
    SetNew(state, "DeskCardsTurnShow", [](lua_State* L) -> LuaCallbackResult {
        auto count = Arg<int32_t>(L, 1, "DeskCardsTurnShow.New");
        if (!count) return count.error();
        auto fn = Function(L, 2, "DeskCardsTurnShow.New");
        if (!fn) return fn.error();
        return PushOwned(L, std::make_shared<DeskCardsTurnShow>(*count, NodeAt(*fn)));
    });
    SetNew(state, "SingleCardShowAni", [](lua_State* L) -> LuaCallbackResult {
        auto slope = Arg<float>(L, 1, "SingleCardShowAni.New");
        auto scale = Arg<float>(L, 2, "SingleCardShowAni.New");
        if (!slope) return slope.error();
        if (!scale) return scale.error();
        // The script function is stored, not called, at this point; the node is looked up when the
        // step asks for it.
        auto fn = Function(L, 3, "SingleCardShowAni.New");
        if (!fn) return fn.error();
        return PushOwned(L, std::make_shared<SingleCardShowAni>(*slope, *scale, NodeGet(*fn)));
    });
    SetNew(state, "DoubleCardsFlipAni", [](lua_State* L) -> LuaCallbackResult {
        auto slope = Arg<float>(L, 1, "DoubleCardsFlipAni.New");
        auto scale = Arg<float>(L, 2, "DoubleCardsFlipAni.New");
        if (!slope) return slope.error();
        if (!scale) return scale.error();
        // One getter for each card, in the order the constructor takes them; both must be
        // functions, and nil is refused for either.
        auto c0 = Function(L, 3, "DoubleCardsFlipAni.New");
        auto c1 = Function(L, 4, "DoubleCardsFlipAni.New");
        if (!c0) return c0.error();
        if (!c1) return c1.error();
        return PushOwned(L, std::make_shared<DoubleCardsFlipAni>(*slope, *scale, NodeGet(*c0), NodeGet(*c1)));
    });
    SetNew(state, "DoubleCardMoveupFlipAni", [](lua_State* L) -> LuaCallbackResult {
        // endY leads the list, so the others sit one place further on than in DoubleCardsFlipAni:
        // slope at 2, scale at 3 and the card functions at 4 and 5.
        auto endY = Arg<float>(L, 1, "DoubleCardMoveupFlipAni.New");
        auto slope = Arg<float>(L, 2, "DoubleCardMoveupFlipAni.New");
        auto scale = Arg<float>(L, 3, "DoubleCardMoveupFlipAni.New");
        if (!endY) return endY.error();
        if (!slope) return slope.error();
        if (!scale) return scale.error();
        auto c0 = Function(L, 4, "DoubleCardMoveupFlipAni.New");
        auto c1 = Function(L, 5, "DoubleCardMoveupFlipAni.New");
        if (!c0) return c0.error();
        if (!c1) return c1.error();
        return PushOwned(L, std::make_shared<DoubleCardMoveupFlipAni>(*endY, *slope, *scale, NodeGet(*c0),
                                                                      NodeGet(*c1)));
    });
    SetNew(state, "SequenceAni", [](lua_State* L) -> LuaCallbackResult {
        // A new sequence has just its time; the steps and callbacks are added afterwards through
        // the two insert methods.
        auto time = Arg<float>(L, 1, "SequenceAni.New");
        if (!time) return time.error();
        return PushOwned(L, std::make_shared<SequenceAni>(*time));
    });
    SetNew(state, "MoveTurnGold",
           [](lua_State* L) -> LuaCallbackResult { return PushOwned(L, std::make_shared<MoveTurnGold>()); });
    // Captures nothing, so the same lambda can be copied into both New and GetAni below. The
    // object comes from the class's own factory rather than from make_shared as for the other
    // steps.
    auto flameNew = [](lua_State* L) -> LuaCallbackResult {
        auto node = Arg<engine::SceneArg<engine::GameObject>>(L, 1, "TexasFlameFrameAni.GetAni");
        if (!node) return node.error();
        return PushOwned(L, TexasFlameFrameAni::GetAni(node->get()));
    };
    SetNew(state, "TexasFlameFrameAni", flameNew);
    state.Library("TexasFlameFrameAni").Set("GetAni", state.MakeCallbackFunction(engine::LuaCallback::Body(flameNew)));
}

// stageName, begin and end.
template <class T>
void StageClass(engine::LuaState& state, const char* name) {
    // T must be constructible without arguments, because New passes none. A stage made that way
    // stands apart from a manager's list: calling its begin() does the stage's real work but does
    // not change which stage a manager holds as current.
    engine::LuaClass<T>(std::string("poke.") + name)
        .Method("stageName", [](T& s) { return s.stageName(); })
        .Method("begin", [](T& s) { s.begin(); })
        .Method("end", [](T& s) { s.end(); });
    SetNew(state, name, [](lua_State* L) -> LuaCallbackResult { return PushOwned(L, std::make_shared<T>()); });
}

// A script error or an answer that is not a number gives -1, which lies outside the seat
// positions, as these start at 0.
std::function<int32_t()> SeatGet(std::shared_ptr<engine::LuaRef> fn) {
    return [fn = std::move(fn)]() -> int32_t {
        auto got = fn->Call<int32_t>();
        return got ? got.value() : -1;
    };
}

std::function<bool()> FlagGet(std::shared_ptr<engine::LuaRef> fn) {
    return [fn = std::move(fn)]() -> bool {
        auto got = fn->Call<bool>();
        // The test of `got` has to come first, since a failed call has no value to read. A failure
        // and a plain false look the same to the caller.
        return got && got.value();
    };
}

template <class T>
void HeadCardsClass(engine::LuaState& state, const char* name) {
    // Fresh is bound with null for its argument, so scripts pass nothing but the object.
    engine::LuaClass<T>(std::string("poke.") + name).Method("Fresh", [](T& h) { h.Fresh(nullptr); });
    SetNew(state, name, [](lua_State* L) -> LuaCallbackResult {
        auto fn = Function(L, 1, "New");
        if (!fn) return fn.error();
        return PushOwned(L, std::make_shared<T>(SeatGet(*fn)));
    });
    // InitCards needs no object, so it goes into the global table beside New and is called as
    // SelfHeadTexasCardShow.InitCards(c0, c1).
    state.SetFunction(state.Library(name), "InitCards",
                      [](engine::SceneArg<engine::GameObject> c0, engine::SceneArg<engine::GameObject> c1) {
                          T::InitCards(c0.get(), c1.get());
                      });
}

template <class T>
void RobotClass(engine::LuaState& state, const char* name) {
    engine::LuaClass<T>(std::string("poke.") + name).Method("Fresh", [](T& h) { h.Fresh(nullptr); });
    SetNew(state, name, [](lua_State* L) -> LuaCallbackResult {
        // The node function is read before the flag function, and both are required. They are kept
        // as callbacks, so their answers may change during the object's life.
        auto node = Function(L, 1, "New");
        if (!node) return node.error();
        auto flag = Function(L, 2, "New");
        if (!flag) return flag.error();
        return PushOwned(L, std::make_shared<T>(NodeGet(*node), FlagGet(*flag)));
    });
}

void DeclareHeads(engine::LuaState& state) {
    HeadCardsClass<SelfHeadTexasCardShow>(state, "SelfHeadTexasCardShow");
    HeadCardsClass<OtherHeadTexasCardShow>(state, "OtherHeadTexasCardShow");
    RobotClass<SelfHeadShowRobot>(state, "SelfHeadShowRobot");
    RobotClass<OtherHeadShowRobot>(state, "OtherHeadShowRobot");
}

// Scripts get a number rather than an object, so they cannot keep a pointer to a stage whose list
// has been freed. The number is the stage's eTexasStage value, while GetStage takes a list
// position; the two need not be equal.
int32_t NameOf(IGameStage* stage) { return stage ? stage->stageName() : -1; }

void DeclareStages(engine::LuaState& state) {
    StageClass<TexasEnterGame>(state, "TexasEnterGame");
    StageClass<TexasDealingCard>(state, "TexasDealingCard");
    StageClass<TexasSettlement>(state, "TexasSettlement");
    // GetStage(3) is past the end of the three stages and answers -1, so a script can loop from 0
    // to count - 1.
    engine::LuaClass<TexasStage>("poke.TexasStage")
        .Method("GetStage", [](TexasStage& s, int32_t i) { return NameOf(s.GetStage(i)); })
        .Property("count", [](TexasStage& s) { return static_cast<int64_t>(s.mStages.size()); });
    SetNew(state, "TexasStage",
           [](lua_State* L) -> LuaCallbackResult { return PushOwned(L, std::make_shared<TexasStage>()); });
    // Stages are answered by name (-1 for none): they belong to the manager.
    engine::LuaClass<TexasStageMgrSystem>("poke.TexasStageMgrSystem")
        .Method("PlayStage", [](TexasStageMgrSystem& m, int32_t id) { m.PlayStage(id); })
        .Method("EndStage", [](TexasStageMgrSystem& m) { m.EndStage(); })
        .Method("GetCurrentStage", [](TexasStageMgrSystem& m) { return NameOf(m.GetCurrentStage()); })
        .Method("GetStage", [](TexasStageMgrSystem& m, int32_t id) { return NameOf(m.GetStage(id)); })
        .Method("RegistMsg", [](TexasStageMgrSystem& m) { m.RegistMsg(); })
        .Method("UnRegistMsg", [](TexasStageMgrSystem& m) { m.UnRegistMsg(); })
        .Property("listening", [](TexasStageMgrSystem& m) { return m.IsListening(); });
    // The constructor already registers for the stage messages, so a fresh manager reports
    // listening as true without a RegistMsg call. Once the last reference is dropped, its
    // destructor ends the registration.
    SetNew(state, "TexasStageMgrSystem",
           [](lua_State* L) -> LuaCallbackResult { return PushOwned(L, std::make_shared<TexasStageMgrSystem>()); });
}

}  // namespace

// The three calls fill separate tables and do not use each other's results, so their order is
// free.
void OpenTexasStageLua(engine::LuaState& state) {
    DeclareSteps(state);
    DeclareStages(state);
    DeclareHeads(state);
}

}  // namespace poke
