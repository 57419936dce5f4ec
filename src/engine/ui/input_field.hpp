#pragma once

#include <string>

#include "engine/core/event.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace engine {

// A text that the player types after tapping it.
class InputField : public Selectable {
    ENGINE_COMPONENT(Selectable);

public:
    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    bool IsFocused() const { return _focused; }

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;  // by Return, Escape or a press elsewhere
    Ref<Text> Label;
    Ref<Node> Placeholder;   // active while the value is empty
    int CharacterLimit = 0;  // 0: none
    bool Multiline = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Edit();
    void SetFocused(bool focused);
    void Show();

    std::string _value;
    bool _focused = false;
};

}  // namespace engine
