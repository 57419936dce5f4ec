/*
 * Declares an event dialog that knows nothing of the event's rules: it is told what to show and
 * hands back one choice. After Show, each step is filled by the setters and Add methods, closed by
 * EnableTapTextPanel and answered through WaitChoiceAsync, and ResetContent clears the way for the
 * next. The choice passed in with a card comes back when that card is clicked, while buttons
 * report their type.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/board/events/choice_variant.hpp"
#include "presentation/views/base_ui_controller.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace moraine {

class CardStatsView;
class CardView;
class IResourceManager;
class LocaleController;
class Localize;
class SceneObjectFactory;
struct ChangeStatsModel;

// The dialog of an event. It shows what it is given, step by step, and reports the player's choice.
class EventsWindow : public BaseUIController {
    ENGINE_COMPONENT(BaseUIController);

public:
    void Construct(SceneObjectFactory& gameObjectFactory, LocaleController& localeController,
                   IResourceManager& resourceManager);

    using BaseUIController::Show;
    engine::Task<> Show() override;
    engine::Task<> Hide() override;

    // Also forgets the last choice, so call it before filling a step and not between a click and
    // reading its answer.
    void ResetContent();
    void EnableHeader(EventType eventType, const std::string& locKey);
    void InitButton(EventButtonType buttonType, const std::string& locText);
    void DescriptionText(const std::string& locKey);
    void ShowGiveText(bool value);
    // Call it once the step's offers have been added.
    void EnableTapTextPanel(bool value);
    void EnableCardsPanel(bool value);
    void AddCardStatsView(const IChoiceVariant& choiceVariant, const ChangeStatsModel& changeStats);
    void AddCardSkillView(const IChoiceVariant& choiceVariant, const CardModel& card,
                          CardViewType cardViewType);
    engine::Task<IChoiceVariant> WaitChoiceAsync();

    // Public, so other code can make the choice just as a press of the button would.
    void Button1Click();
    void Button2Click();

protected:
    void OnCreate() override;

private:
    void LateUpdate() override;
    // Counts both kinds of card together; this total sets the scale, the dealing order and whether
    // a tap anywhere leaves.
    int CardCount() const { return static_cast<int>(_cardSkillsData.size() + _cardStatsData.size()); }
    void PlaceCard(engine::Node& card);
    void OnCardStatsViewClick(CardStatsView& view);
    void OnCardViewClick(CardView& view);

    engine::Ref<engine::Button> leaveButton, battleButton, agreeButton;
    engine::Ref<engine::Text> leaveButtonText, battleButtonText, agreeButtonText;
    engine::Ref<engine::Node> headerCommon, headerEpic, headerLegendary;
    engine::Ref<engine::Text> headerCommonText, headerEpicText, headerLegendaryText;
    engine::Ref<engine::Text> giveText, descriptionText;
    engine::Ref<engine::Node> cardsPanel, iconPanel, tapTextPanel, cardsRoot;
    engine::PrefabOf<CardView> cardSkillViewPrefab;
    engine::PrefabOf<CardStatsView> cardStatsViewPrefab;
    engine::Ref<engine::Image> _picture;
    engine::Ref<engine::Image> _smallPicture;  // above the cards
    engine::Ref<engine::Node> _descriptionPanel;
    engine::Ref<Localize> _tapText;
    engine::Ref<engine::Button> _tapButton;  // the whole screen

    // Not owned, and null until Construct has run.
    SceneObjectFactory* _gameObjectFactory = nullptr;
    LocaleController* _localeController = nullptr;
    IResourceManager* _resourceManager = nullptr;
    std::vector<std::pair<IChoiceVariant, engine::Ref<CardView>>> _cardSkillsData;
    std::vector<std::pair<IChoiceVariant, engine::Ref<CardStatsView>>> _cardStatsData;
    // Its type is None until the player chooses; WaitChoiceAsync waits on exactly that.
    IChoiceVariant lastChoiceVariant;
    EventButtonType _button1Type = EventButtonType::None;
    bool _cardsAdded = false;  // since the cards were last laid out
};

}  // namespace moraine
