/*
 * Reads a tutorials table from JSON into its model types. The lists of highlights and start
 * conditions hold several kinds of object, so a converter looks at each element's `type`, builds
 * the matching derived type through `ReadAs`, and gives null for a kind it does not know.
 * `ReadListWith` leaves those nulls out, so the lists hold only real objects. The readers of a
 * step and a tutorial then compare the list's length in the JSON with what was kept, and store the
 * difference for the rules to judge.
 */
#include "tutorial/model/tutorials_model.hpp"

#include "engine/data/binding.hpp"
#include "foundation/config/system_model.hpp"

namespace moraine {

using engine::Json;
using engine::JsonContext;

namespace {

template <class T>
std::shared_ptr<T> ReadAs(const Json& json, JsonContext& context) {
    auto value = std::make_shared<T>();
    engine::ReadMembers(json, *value, context);
    return value;
}

// Reads `highlights`; an element of any other type is skipped.
struct TutorialStepsConvertor {
    static std::shared_ptr<StepHighlight> Read(const Json& json, JsonContext& context) {
        const Json* type = json.Find("type");
        // An element without a `type` also ends at the null return and is counted as unread, while
        // a start condition without one is reported as a failure.
        if (type && *type == Json("gui")) {
            return ReadAs<GuiHighlight>(json, context);
        }
        if (type && *type == Json("geometry")) {
            return ReadAs<GeometryHighlight>(json, context);
        }
        return nullptr;
    }
};

// Reads `startConditions`; an element whose type is an unknown number is skipped.
struct TutorialStartConditionConverter {
    static std::shared_ptr<StartCondition> Read(const Json& json, JsonContext& context) {
        std::optional<StartConditionType> type;
        engine::ReadKind(json, "type", type, context);
        // The switch below dereferences `type`, so nothing may pass this point without a value.
        if (!type) {
            context.FailExpected("a start condition with a type", json);
        }
        switch (*type) {
            case StartConditionType::world:
                return ReadAs<WorldStartCondition>(json, context);
            case StartConditionType::ui:
                return ReadAs<UiStartCondition>(json, context);
            case StartConditionType::custom:
                return ReadAs<CustomEventStartCondition>(json, context);
            case StartConditionType::uiPanel:
                return ReadAs<UiPanelStartCondition>(json, context);
        }
        return nullptr;
    }
};

template <class Converter, class Base>
void ReadListWith(const Json& json, std::vector<std::shared_ptr<Base>>& items, JsonContext& context) {
    items.clear();
    if (json.IsNull()) {
        return;
    }
    if (!json.IsArray()) {
        context.FailExpected("an array", json);
    }
    std::size_t index = 0;
    for (const Json& item : json.Items()) {
        // The index also advances over skipped elements, so a failure is placed by its position in
        // the JSON: after one skipped element, the item at 2 is stored at 1.
        const JsonContext::Step step(context, index++);
        if (auto value = Converter::Read(item, context)) {
            items.push_back(std::move(value));
        }
    }
}

}  // namespace

static void ReadJson(const Json& json, std::vector<std::shared_ptr<StepHighlight>>& items,
                     JsonContext& context) {
    ReadListWith<TutorialStepsConvertor>(json, items, context);
}

static void ReadJson(const Json& json, std::vector<std::shared_ptr<StartCondition>>& items,
                     JsonContext& context) {
    ReadListWith<TutorialStartConditionConverter>(json, items, context);
}

// How many items of the list `key` the list's reader skipped, to be judged by the table's rules.
static int Unread(const Json& json, std::string_view key, std::size_t read) {
    const Json* list = json.IsObject() ? json.FindIgnoreCase(key) : nullptr;
    return list && list->IsArray() ? static_cast<int>(list->Items().size() - read) : 0;
}

static void ReadJson(const Json& json, Step& step, JsonContext& context) {
    // The qualified call picks the engine's generic reader; an unqualified one could come back to
    // this overload. It has to run first, since the count below needs the filled list: 3 elements
    // read into 2 highlights leave 1 unread.
    engine::ReadJson<Step>(json, step, context);
    step.unreadHighlights = Unread(json, "highlights", step.highlights.size());
}

static void ReadJson(const Json& json, TutorialModel& tutorial, JsonContext& context) {
    engine::ReadJson<TutorialModel>(json, tutorial, context);
    tutorial.unreadStartConditions = Unread(json, "startConditions", tutorial.startConditions.size());
}

// A JSON null gives a null model, not an empty table.
void ReadJson(const Json& json, std::shared_ptr<TutorialsModel>& model, JsonContext& context) {
    model = json.IsNull() ? nullptr : ReadAs<TutorialsModel>(json, context);
}

}  // namespace moraine
