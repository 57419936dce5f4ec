#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "foundation/utils/serializable_dictionary.hpp"
#include "game/battle/model/view_status_type.hpp"

namespace moraine {

class LocaleController;
class StatusItem;

using StatusColorDictionary = SerializableDictionary<ViewStatusType, engine::Color>;
using StatusLocaleDictionary = SerializableDictionary<ViewStatusType, std::string>;

// Lets short texts float up over the hero, one a second; the fight's `FloatingStack` keeps each above the one
// after it.
class StatusPanel : public engine::Component {
    ENGINE_COMPONENT(engine::Component);

public:
    static constexpr float DelayBetweenTexts = 1;

    void Construct(LocaleController& localeController);
    void ShowText(ViewStatusType type, float value);

private:
    struct Entry {
        ViewStatusType Type;
        float Value;
    };

    void Update() override;
    void Display(Entry entry);

    std::vector<engine::Ref<StatusItem>> _statusItems;
    StatusColorDictionary _statusColor;
    StatusLocaleDictionary _statusLocaleKey;
    StatusLocaleDictionary _statusLocale;
    std::deque<Entry> _taskQueue;
    float _delayTimer = 0;
};

}  // namespace moraine
