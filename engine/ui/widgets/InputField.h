#pragma once

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line (or multi-line) text entry. It takes keyboard input while it
// is the selected object; every character is checked by the validation of
// its content type, or by `onValidateInput` when that is set, and the
// character limit counts UTF-16 units and never cuts inside a character.
// Text set from code passes the same checks. Main thread.
class InputField : public Selectable, public IPointerClickHandler, public IKeyboardInputHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin,
        Custom
    };
    enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    bool readOnly = false;
    char32_t asteriskChar = '*';

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;
    // Given the text so far and a typed character: the character to insert,
    // or 0 to refuse it. When set it decides instead of the validation.
    std::function<char32_t(const std::string& text, char32_t ch)> onValidateInput;

    const std::string& text() const { return mText; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    ContentType contentType() const { return mContentType; }
    // Sets the validation, line type and masking that go with the type.
    void SetContentType(ContentType type);
    CharacterValidation characterValidation() const { return mValidation; }
    void SetCharacterValidation(CharacterValidation validation);
    LineType lineType() const { return mLineType; }
    void SetLineType(LineType type) { mLineType = type; }
    // In UTF-16 units; 0 means no limit. Shortens the current text.
    int characterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return mFocused; }
    // Caret in code points from the start.
    size_t caretPosition() const { return mCaret; }
    void SetCaretPosition(size_t position);
    void ActivateInputField();
    void DeactivateInputField();

    // The character to insert for `ch` typed at code point `pos` of `text`,
    // or 0 when the validation refuses it.
    static char32_t Validate(CharacterValidation validation, const std::u32string& text, size_t pos,
                             char32_t ch);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect(PointerEventData* data) override;
    void OnDeselect(PointerEventData* data) override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyDown(KeyCode key) override;
    void OnEnable() override;

private:
    bool Insert(char32_t ch);
    char32_t Check(const std::u32string& text, size_t pos, char32_t ch) const;
    std::string Sanitised(const std::string& text) const;
    void Apply(std::u32string cps, bool notify);
    void UpdateLabel();
    bool masked() const;

    std::string mText;
    std::u32string mCps;
    std::string mOriginal;  // text at activation, restored by Escape
    ContentType mContentType = ContentType::Standard;
    CharacterValidation mValidation = CharacterValidation::None;
    LineType mLineType = LineType::SingleLine;
    int mCharacterLimit = 0;
    bool mFocused = false;
    size_t mCaret = 0;
};

}  // namespace engine
