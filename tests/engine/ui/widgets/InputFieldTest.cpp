/*
 * Types into an input field through injected clicks, text and keys, and compares the text it keeps
 * with what its label shows and its events report. A click focuses the field, and typing counts
 * only from then on; Return, Escape or a press elsewhere ends the edit. Typed text and text set
 * from code are held to the same rules, whether these come from the content type, the character
 * limit or a callback.
 */
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using engine::InputField;
using engine::KeyCode;
using test::UiTest;
using CT = InputField::ContentType;

// A 300x40 field at the screen centre, so At(0, 0) is inside it. The label and the placeholder are
// children stretched over it. The lists changes and ends collect the texts reported by the two
// events, in order.
struct InputFieldTest : UiTest {
    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Graphic* placeholder = nullptr;
    std::vector<std::string> changes, ends;
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* go = MakeWidget("field", canvas->gameObject(), {0, 0}, {300, 40});
        auto* labelGo = world.CreateObject("Text", go);
        labelGo->AddComponent<engine::RectTransform>()->StretchToParent();
        label = labelGo->AddComponent<engine::Text>();
        // Keeps the label from being the target of presses that are meant for the field below it.
        label->raycastTarget = false;
        auto* phGo = world.CreateObject("Placeholder", go);
        phGo->AddComponent<engine::RectTransform>()->StretchToParent();
        placeholder = phGo->AddComponent<engine::Text>();
        field = go->AddComponent<InputField>();
        field->textComponent = engine::Handle<engine::Text>(label);
        field->placeholder = engine::Handle<engine::Graphic>(placeholder);
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }
    void Type(const std::string& s) { events->InjectTextInput(s); }
    void Key(KeyCode k) {
        events->InjectKey(k, true);
        events->InjectKey(k, false);
    }
};

TEST_F(InputFieldTest, EachContentTypeKeepsOnlyWhatItsValidationAllows) {
    struct Case {
        CT type;
        const char* typed;
        const char* kept;
    };
    // The inputs mix allowed characters with ones to be dropped. Numbers keep a minus only in
    // front and decimals only their first point. Names drop a leading or doubled space and a
    // second apostrophe, and set the case themselves: the first letter and the one after a space
    // become capitals, the rest small, so " mARY" gives "Mary". The address drops its leading
    // point, the second @, the doubled point and the space.
    const Case cases[] = {
        {CT::Standard, "any thing: 1!", "any thing: 1!"}, {CT::IntegerNumber, "-12-3a.4", "-1234"},
        {CT::DecimalNumber, "-1.2.3-", "-1.23"},          {CT::Alphanumeric, "ab_c 9!\xC3\xA9", "abc9"},
        {CT::Name, "john  o'ne'il", "John O'neil"},       {CT::Name, " mARY", "Mary"},
        {CT::EmailAddress, ".a@b@c..d e", "a@bc.de"},     {CT::Pin, "12a4", "124"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        field->SetContentType(c.type);
        // Empties the field first, as rules such as the leading minus depend on the text already
        // there.
        field->SetText("");
        events->InjectClick(At(0, 0));
        ASSERT_TRUE(field->isFocused());
        // Split by character and not by byte, so a character of several bytes arrives as one key.
        for (char32_t ch : engine::Utf8::Decode(c.typed)) {
            std::string one;
            engine::Utf8::Append(one, ch);
            Type(one);  // one key at a time, as a keyboard types
        }
        EXPECT_EQ(field->text(), c.kept);
        // Text set from code passes the same checks.
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
    // Relies on the pin case being the last in the table: text() holds "124" while the label has
    // one star for each digit.
    EXPECT_EQ(label->text(), "***") << "a pin shows masked";
}

TEST_F(InputFieldTest, TheCharacterLimitCountsUtf16UnitsAndNeverSplitsACharacter) {
    field->SetCharacterLimit(4);
    events->InjectClick(At(0, 0));
    // The emoji takes four bytes but two units, so 2 + 2 reaches the limit of 4 and the z is
    // dropped.
    Type("ab\xF0\x9F\x98\x80z");  // a, b, an emoji (two units): full
    EXPECT_EQ(field->text(), "ab\xF0\x9F\x98\x80");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab") << "backspace removes the whole emoji";
    Type("c\xF0\x9F\x98\x80");
    EXPECT_EQ(field->text(), "abc") << "one unit left: the emoji does not fit";
    // Five characters of three bytes and one unit each: the limit of 4 keeps four of them, which a
    // count in bytes would not.
    field->SetText("\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD");
    EXPECT_EQ(field->text(), "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87");
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->text(), "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD")
        << "lowering the limit shortens the text";
}

TEST_F(InputFieldTest, EditingRunsFromSelectionToReturnOrEscape) {
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "no typing before the field is selected";
    EXPECT_TRUE(placeholder->enabled());
    events->InjectClick(At(0, 0));
    EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
    Type("hello");
    EXPECT_FALSE(placeholder->enabled());
    EXPECT_EQ(label->text(), "hello");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hello"}));
    EXPECT_EQ(changes.back(), "hello");

    // Escape gives the text back as it was when editing began.
    events->InjectClick(At(0, 0));
    // Moves the caret to the front, so the typed text goes before "hello" and Escape has a visible
    // change to undo.
    Key(KeyCode::Home);
    Type("say ");
    EXPECT_EQ(field->text(), "say hello");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(ends.back(), "hello");

    // Pressing elsewhere ends the edit too.
    events->InjectClick(At(0, 0));
    Type("!");
    // The field reaches only 150 to the right and 20 up from the centre, so this press lands
    // outside it.
    events->InjectClick(At(500, 300));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "hello!");

    // A single-line field drops line breaks from text set in code.
    field->SetText("a\nb");
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, AValidationCallbackDecidesInsteadOfTheContentType) {
    // Decimal accepts a leading minus; this callback takes digits and one point only.
    field->SetContentType(CT::DecimalNumber);
    // The callback holds a reference to this local list, so it must not run once the test body has
    // ended.
    std::vector<std::string> seen;
    field->onValidateInput = [&seen](const std::string& text, char32_t ch) -> char32_t {
        seen.push_back(text);
        if (ch >= '0' && ch <= '9') return ch;
        if (ch == '.' && text.find('.') == std::string::npos) return ch;
        if (ch == ',') return '.';  // what it returns is what goes in
        return 0;
    };
    events->InjectClick(At(0, 0));
    // The minus is refused, the comma goes in as a point, and the real point after the 5 is
    // refused because the text then has one: "12.57".
    for (const char* key : {"-", "1", "2", ",", "5", ".", "x", "7"}) Type(key);
    EXPECT_EQ(field->text(), "12.57");
    EXPECT_EQ(label->text(), "12.57");
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "") << "the text before the typed character is handed in";

    // Text set from code passes the callback too, and clearing it brings the type's check back.
    field->SetText("-3.1.4");
    EXPECT_EQ(field->text(), "3.14");
    field->onValidateInput = nullptr;
    field->SetText("-3.1.4");
    // The same input under the decimal rule keeps the leading minus and drops only the second
    // point.
    EXPECT_EQ(field->text(), "-3.14");
}

}  // namespace
}  // namespace engine
