/*
 * Holds the value of a text field, follows its focus and turns input events into edits. `Update`
 * takes the focus from the input module's selection and runs `Edit` only while focused. Edits go
 * through `SetValue`, which filters and shortens the text, shows it and raises `OnValueChanged`
 * only if it differs.
 */
#include "engine/ui/input_field.hpp"

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/scene/register.hpp"
#include "engine/text/utf8.hpp"

namespace engine {

ENGINE_REGISTER(InputField, Label, Placeholder, CharacterLimit, Multiline);

void InputField::SetValue(std::string value) {
    std::u32string characters = DecodeUtf8(value);
    // Drops control characters, tabs included; a newline stays only in a multiline field.
    std::erase_if(characters, [this](char32_t c) { return c < U' ' && !(Multiline && c == U'\n'); });
    if (CharacterLimit > 0 && std::ssize(characters) > CharacterLimit) {
        // The limit counts code points, not bytes, so no character is cut in two.
        characters.resize(CharacterLimit);
    }
    value = EncodeUtf8(characters);
    if (value != _value) {
        // Stored and shown before the event, so that handlers already see the new value.
        _value = value;
        Show();
        OnValueChanged.Raise(std::move(value));
    }
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Ends the focus without raising `OnEndEdit`.
    SetFocused(false);
}

void InputField::Update() {
    const InputModule* module = InputModule::Current();
    const bool selected = module && module->Selected == &GetNode() && IsInteractable();
    if (selected != _focused) {
        SetFocused(selected);
        if (!selected) {
            OnEndEdit.Raise(_value);
        }
    }
    if (_focused) {
        Input::Current().WantsText = true;
        Edit();
    }
}

void InputField::Edit() {
    for (const InputEvent& event : Input::Current().Events()) {
        const auto pressed = [&event](KeyCode key) {
            return event.Type == InputEvent::Kind::KeyDown && event.Key == key;
        };
        if (event.Type == InputEvent::Kind::Text) {
            SetValue(_value + event.Text);
        } else if (pressed(KeyCode::Backspace) && !_value.empty()) {
            // Removes a whole code point, as dropping one byte could leave a broken sequence.
            std::u32string characters = DecodeUtf8(_value);
            characters.pop_back();
            SetValue(EncodeUtf8(characters));
        } else if (pressed(KeyCode::Return) && Multiline) {
            // Tested before the branch that ends editing, so in a multiline field Return adds a
            // line and Escape ends.
            SetValue(_value + '\n');
        } else if (pressed(KeyCode::Return) || pressed(KeyCode::Escape)) {
            if (InputModule* module = InputModule::Current()) {
                // Without this the next `Update` would find the node still selected and focus it
                // again.
                module->Selected = nullptr;
            }
            // Cleared here so that `Update` sees no change and does not raise `OnEndEdit` a second
            // time. Later events of this frame are left unread.
            SetFocused(false);
            OnEndEdit.Raise(_value);
            return;
        }
    }
}

void InputField::SetFocused(bool focused) {
    _focused = focused;
    if (Label) {
        Label->ShowCaret = focused;
    }
}

void InputField::Show() {
    if (Label) {
        Label->Value = _value;
    }
    if (Placeholder) {
        Placeholder->SetActive(_value.empty());
    }
}

}  // namespace engine
