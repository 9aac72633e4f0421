/*
 * Turns keyboard events and strings set from code into checked text, then shows it in a label. The
 * text is held twice: mCps as code points, which the caret indexes and the key handlers edit, and
 * mText as its UTF-8 form. Editing handlers change mCps first and then call Apply, which checks
 * the whole text again, brings mText back in step, updates the label and reports a change. Keys
 * and typed text have an effect only between ActivateInputField and DeactivateInputField, and the
 * latter fires onEndEdit.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/widgets/Text.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLower(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool IsAsciiLetter(char32_t c) {
    return IsLower(c) || IsUpper(c);
}
// Letters beyond ASCII are taken as letters without case rules.
bool IsLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
    // letters; 0xFFFD is the Unicode replacement character.
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD);
}

std::u32string ToU32(const std::string& s) {
    auto v = Utf8::Decode(s);
    return std::u32string(v.begin(), v.end());
}

std::string ToUtf8(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) Utf8::Append(out, c);
    return out;
}

size_t Utf16Units(const std::u32string& s) {
    size_t n = 0;
    for (char32_t c : s) n += Utf8::Utf16Units(c);
    return n;
}

}  // namespace

char32_t InputField::Validate(CharacterValidation validation, const std::u32string& text, size_t pos,
                              char32_t ch) {
    using V = CharacterValidation;
    if (ch == 0) return 0;
    pos = std::min(pos, text.size());
    // A space stands in for the missing character at the start, so the start of the text counts as
    // the start of a word.
    char32_t prev = pos > 0 ? text[pos - 1] : U' ';
    switch (validation) {
        case V::None:
            return ch;
        case V::Integer:
        case V::Decimal: {
            // In front of a leading minus a digit is refused, as typing 5 there would turn -3 into
            // 5-3.
            if (IsDigit(ch)) return (pos == 0 && !text.empty() && text[0] == '-') ? 0 : ch;
            if (ch == '-') return (pos == 0 && (text.empty() || text[0] != '-')) ? ch : 0;
            if (ch == '.' && validation == V::Decimal) {
                if (text.find(U'.') != std::u32string::npos) return 0;
                return (pos == 0 && !text.empty() && text[0] == '-') ? 0 : ch;
            }
            return 0;
        }
        case V::Alphanumeric:
            return IsAsciiLetter(ch) || IsDigit(ch) ? ch : 0;
        case V::Name: {
            if (IsLetter(ch)) {
                // Capitals start words; the rest of a word is lower case.
                if (IsLower(ch) && (pos == 0 || prev == ' ')) return ch - 'a' + 'A';
                // After an apostrophe the case stays as typed, so both O'Brien and O'brien stand,
                // while ANNA becomes Anna.
                if (IsUpper(ch) && pos > 0 && prev != ' ' && prev != '\'') return ch - 'A' + 'a';
                return ch;
            }
            if (ch == '\'') {
                if (pos == 0 || prev == ' ' || prev == '\'' || text.find(U'\'') != std::u32string::npos)
                    return 0;
                return ch;
            }
            if (ch == ' ') {
                if (pos == 0 || prev == ' ' || prev == '\'') return 0;
                // Looks ahead as well, since a space typed in front of an existing one would also
                // make a double.
                if (pos < text.size() && text[pos] == ' ') return 0;
                return ch;
            }
            return 0;
        }
        case V::EmailAddress: {
            if (IsAsciiLetter(ch) || IsDigit(ch)) return ch;
            if (ch == '@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            static const std::u32string kSpecial = U"!#$%&'*+-/=?^_`{|}~";
            if (kSpecial.find(ch) != std::u32string::npos) return ch;
            if (ch == '.') {
                // The newline only marks the end of the text: it is not a dot, so a dot may be
                // typed last.
                char32_t next = pos < text.size() ? text[pos] : U'\n';
                return (pos > 0 && prev != '.' && next != '.') ? ch : 0;
            }
            return 0;
        }
    }
    return 0;
}

void InputField::SetContentType(ContentType type) {
    mContentType = type;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            mValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
        case ContentType::Pin:
            mValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            mValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            mValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            mValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            mValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Custom:
            // Custom keeps the current validation and line type, and the text is not checked
            // again.
            return;
    }
    // Of the types that get here, Standard alone keeps a multi-line setting. This has to come
    // before Apply, which drops line breaks from single-line text.
    if (type != ContentType::Standard) mLineType = LineType::SingleLine;
    Apply(ToU32(mText), false);
}

void InputField::SetCharacterValidation(CharacterValidation validation) {
    mValidation = validation;
    // masked() goes by the content type, so a password or pin field is no longer masked once Apply
    // has updated the label.
    mContentType = ContentType::Custom;
    Apply(ToU32(mText), false);
}

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = std::max(0, limit);
    Apply(ToU32(mText), false);
}

bool InputField::masked() const {
    return mContentType == ContentType::Password || mContentType == ContentType::Pin;
}

void InputField::SetText(const std::string& text) {
    Apply(ToU32(text), true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Apply(ToU32(text), false);
}

// Re-types the text one character at a time through the same checks as the keyboard.
void InputField::Apply(std::u32string cps, bool notify) {
    // cps is the function's own copy, so callers can pass mCps, which is replaced below. Each
    // character is judged against what was accepted before it, so an edit can alter later ones:
    // with Name validation, deleting the space in Ann Bo gives Annbo, because the B now follows a
    // letter.
    std::u32string accepted;
    size_t units = 0;
    for (char32_t c : cps) {
        if (mLineType == LineType::SingleLine && (c == '\n' || c == '\r')) continue;
        char32_t v = Check(accepted, accepted.size(), c);
        if (v == 0) continue;
        // Stops at the first character that does not fit instead of skipping it: with a limit of
        // 3, the input a, b, a two-unit emoji and c gives ab, though c alone would still fit.
        if (mCharacterLimit > 0 && units + Utf8::Utf16Units(v) > static_cast<size_t>(mCharacterLimit)) break;
        units += Utf8::Utf16Units(v);
        accepted.push_back(v);
    }
    std::string utf8 = ToUtf8(accepted);
    // Compared with mText and not mCps, because the editing handlers have already changed mCps by
    // now.
    bool changed = utf8 != mText;
    mCps = std::move(accepted);
    mText = std::move(utf8);
    mCaret = std::min(mCaret, mCps.size());
    if (!mFocused) mCaret = mCps.size();
    UpdateLabel();
    // Comes last so that listeners find the text, caret and label already up to date.
    if (changed && notify) onValueChanged.Invoke(mText);
}

char32_t InputField::Check(const std::u32string& text, size_t pos, char32_t ch) const {
    // The callback gets the whole text but no position, and a 0 character never reaches it.
    if (!onValidateInput) return Validate(mValidation, text, pos, ch);
    if (ch == 0) return 0;
    return onValidateInput(ToUtf8(text), ch);
}

// Puts one checked character at the caret, in mCps only. mText, the label and onValueChanged wait
// for the caller's Apply, so a run of characters gives one notification. False means that nothing
// was inserted.
bool InputField::Insert(char32_t ch) {
    char32_t v = Check(mCps, mCaret, ch);
    if (v == 0) return false;
    if (mCharacterLimit > 0 && Utf16Units(mCps) + Utf8::Utf16Units(v) > static_cast<size_t>(mCharacterLimit))
        return false;
    mCps.insert(mCps.begin() + static_cast<std::ptrdiff_t>(mCaret), v);
    ++mCaret;
    return true;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        // One mask character per code point, the same measure as the caret, whatever the length in
        // UTF-8 bytes.
        if (masked())
            label->SetText(ToUtf8(std::u32string(mCps.size(), asteriskChar)));
        else
            label->SetText(mText);
    }
    if (Graphic* p = placeholder.Get()) p->SetEnabled(mCps.empty());
}

void InputField::SetCaretPosition(size_t position) {
    // The clamp keeps the caret a valid place for Insert; mCps.size() itself is allowed and means
    // the end.
    mCaret = std::min(position, mCps.size());
}

void InputField::ActivateInputField() {
    // Returning early when already focused keeps mOriginal from being overwritten in mid-edit,
    // which would spoil Escape.
    if (!IsInteractable() || mFocused) return;
    mFocused = true;
    mOriginal = mText;
    mCaret = mCps.size();
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the event, so a listener that calls DeactivateInputField again does not raise
    // onEndEdit a second time.
    mFocused = false;
    onEndEdit.Invoke(mText);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable()) return;
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject(), &data);
    // Does nothing if selecting has already led to OnSelect, and still gives focus when there is
    // no current event system.
    ActivateInputField();
}

void InputField::OnSelect(PointerEventData* data) {
    Selectable::OnSelect(data);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData* data) {
    DeactivateInputField();
    Selectable::OnDeselect(data);
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!mFocused || readOnly) return;
    bool changed = false;
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c == '\n' || c == '\r') {
            if (mLineType == LineType::MultiLineNewline) {
                changed |= Insert('\n');
                continue;
            }
            // Apply runs before the edit ends, so onValueChanged comes before onEndEdit. If an
            // empty field gets ab, a newline and cd in one call, both events carry ab and cd is
            // dropped.
            if (changed) Apply(mCps, true);
            changed = false;
            DeactivateInputField();
            return;
        }
        changed |= Insert(c);
    }
    if (changed) Apply(mCps, true);
}

void InputField::OnKeyDown(KeyCode key) {
    if (!mFocused) return;
    switch (key) {
        case KeyCode::Backspace:
            if (!readOnly && mCaret > 0) {
                mCps.erase(mCaret - 1, 1);
                --mCaret;
                Apply(mCps, true);
            }
            break;
        case KeyCode::Delete:
            if (!readOnly && mCaret < mCps.size()) {
                mCps.erase(mCaret, 1);
                Apply(mCps, true);
            }
            break;
        case KeyCode::LeftArrow:
            if (mCaret > 0) --mCaret;
            break;
        case KeyCode::RightArrow:
            if (mCaret < mCps.size()) ++mCaret;
            break;
        case KeyCode::Home:
            mCaret = 0;
            break;
        case KeyCode::End:
            mCaret = mCps.size();
            break;
        case KeyCode::Return:
            if (mLineType == LineType::MultiLineNewline) {
                if (!readOnly && Insert('\n')) Apply(mCps, true);
            } else {
                DeactivateInputField();
            }
            break;
        case KeyCode::Escape:
            // Abandons the edit: the text goes back to what it was.
            SetText(mOriginal);
            // Follows SetText, so onEndEdit carries the restored text.
            DeactivateInputField();
            break;
        default:
            break;
    }
}

}  // namespace engine
