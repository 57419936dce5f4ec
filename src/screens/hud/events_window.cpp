/*
 * Shows an event one step at a time and turns the player's clicks into a single stored choice. A
 * caller fills a step with a description, buttons or cards, then calls EnableTapTextPanel and
 * awaits WaitChoiceAsync, which polls lastChoiceVariant until a click has set it. ResetContent
 * empties the window for the next step and clears that choice. Cards live in two lists that pair
 * each view with the choice it stands for, and their layout is put off to LateUpdate so that it is
 * done once per batch.
 */
#include "screens/hud/events_window.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "engine/data/enum_names.hpp"
#include "engine/scene/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/text.hpp"
#include "foundation/factories/scene_object_factory.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/board/level/change_stats_model.hpp"
#include "online/locale/locale_controller.hpp"
#include "presentation/resources/i_resource_manager.hpp"
#include "presentation/widgets/localize.hpp"
#include "screens/hud/cards/card_stats_view.hpp"
#include "screens/hud/cards/card_view.hpp"
#include "screens/hud/cards/deal_animation.hpp"

namespace moraine {
namespace {

using StringExtensions::ReplaceAll;

constexpr int FullSizeCards = 3;  // more are shrunk into the room of so many

// Derives the sprite's name from the enum's: BanishEnemies becomes event_banish_enemies. Renaming
// an enum value therefore changes the sprite that is looked up.
std::string PictureName(EventType eventType) {
    std::string name = "event";
    // Unsigned, because std::isupper and std::tolower are undefined for negative char values.
    for (const unsigned char letter : engine::EnumName(eventType)) {
        if (std::isupper(letter)) {
            name += '_';
        }
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

// One line for each term of the description, filled with the stat at the same position.
std::string DescriptionOf(const ChangeStatsModel& changeStats, const LocaleController& locale) {
    const std::vector<std::string> terms = StringExtensions::Split(changeStats.Description, '|');
    const std::vector<std::string> stats = changeStats.GetStatsStrings();
    std::string text;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const std::string line = locale.GetTranslation(terms[i]);
        // With two terms and one stat, the first line gets the stat; the second logs an error if
        // it has a placeholder, which is then left blank. A term without a placeholder needs no
        // stat.
        if (i >= stats.size() && line.find("{0}") != std::string::npos) {
            engine::Log::Error(changeStats.Id + " has no stat for " + terms[i]);
        }
        text += (i > 0 ? "\n" : "") + ReplaceAll(line, "{0}", i < stats.size() ? stats[i] : "");
    }
    return text;
}

}  // namespace

ENGINE_REGISTER(EventsWindow, leaveButton, battleButton, agreeButton, leaveButtonText, battleButtonText,
                agreeButtonText, headerCommon, headerEpic, headerLegendary, headerCommonText, headerEpicText,
                headerLegendaryText, giveText, descriptionText, cardsPanel, iconPanel, tapTextPanel,
                cardsRoot, cardSkillViewPrefab, cardStatsViewPrefab, _picture, _smallPicture,
                _descriptionPanel, _tapText, _tapButton);

void EventsWindow::Construct(SceneObjectFactory& gameObjectFactory, LocaleController& localeController,
                             IResourceManager& resourceManager) {
    _gameObjectFactory = &gameObjectFactory;
    _localeController = &localeController;
    _resourceManager = &resourceManager;
}

void EventsWindow::OnCreate() {
    BaseUIController::OnCreate();
    // Headers are switched off here and not in ResetContent, so the title stays while the steps
    // change. Since EnableHeader only switches one on, a window serves one event.
    for (const auto& header : {headerCommon, headerEpic, headerLegendary}) {
        header->SetActive(false);
    }
    ResetContent();
}

engine::Task<> EventsWindow::Show() {
    co_await BaseUIController::Show();
    // Subscribed only after the base has finished showing, so the buttons do not answer while the
    // window opens.
    leaveButton->OnClick.Subscribe(*this, &EventsWindow::Button2Click);
    _tapButton->OnClick.Subscribe(*this, &EventsWindow::Button2Click);
    battleButton->OnClick.Subscribe(*this, &EventsWindow::Button1Click);
    agreeButton->OnClick.Subscribe(*this, &EventsWindow::Button1Click);
    // Drops a choice made during the opening, such as a click on a card, whose callback does not
    // wait for Show.
    lastChoiceVariant = {};
}

engine::Task<> EventsWindow::Hide() {
    for (const auto& button : {leaveButton, _tapButton, battleButton, agreeButton}) {
        // Undoes what Show subscribed, so that a window shown again does not handle a click twice.
        button->OnClick.Unsubscribe(*this);
    }
    ResetContent();
    return BaseUIController::Hide();
}

void EventsWindow::ResetContent() {
    for (const auto& button : {leaveButton, _tapButton, battleButton, agreeButton}) {
        button->GetNode().SetActive(false);
    }
    DescriptionText({});
    ShowGiveText(false);
    for (const auto& panel : {cardsPanel, iconPanel, tapTextPanel}) {
        panel->SetActive(false);
    }
    _smallPicture->GetNode().SetActive(false);
    for (const auto& card : cardsRoot->Children()) {
        card->SetActive(false);  // out of the layout at once
        card->Destroy();
    }
    // Goes together with destroying the views, which these entries refer to. It also brings
    // CardCount to 0, so the next step starts without offers.
    _cardSkillsData.clear();
    _cardStatsData.clear();
    lastChoiceVariant = {};
}

void EventsWindow::EnableHeader(EventType eventType, const std::string& locKey) {
    // The checks below rely on the order of the enum: up to Angel is common, then up to Nest epic,
    // then up to BanishEnemies legendary. A new event has to be placed inside its band, and a new
    // last one needs this limit moved.
    if (eventType < EventType::Lighthouse || eventType > EventType::BanishEnemies) {
        throw std::out_of_range("eventType");
    }
    if (eventType <= EventType::Angel) {
        headerCommon->SetActive(true);
    } else if (eventType <= EventType::Nest) {
        headerEpic->SetActive(true);
    } else {
        headerLegendary->SetActive(true);
    }
    const std::string title = _localeController->GetTranslation(locKey);
    // All three get the title, as just the header switched on above is seen.
    for (const auto& text : {headerCommonText, headerEpicText, headerLegendaryText}) {
        text->Value = title;
    }
    _picture->Sprite = _resourceManager->GetSpriteByName(PictureName(eventType), ResourceGroup::core_icons);
    _smallPicture->Sprite = _picture->Sprite;
}

void EventsWindow::InitButton(EventButtonType buttonType, const std::string& locText) {
    const auto show = [&](engine::Button& button, engine::Text& label) {
        button.GetNode().SetActive(true);
        label.Value = _localeController->GetTranslation(locText);
    };
    switch (buttonType) {
        case EventButtonType::None:
            return;
        case EventButtonType::Leave:
            return show(*leaveButton, *leaveButtonText);
        case EventButtonType::Battle:
            // Battle and Agree share Button1Click, which reports this type. If a step showed both,
            // either click would report the one set up last.
            _button1Type = buttonType;
            return show(*battleButton, *battleButtonText);
        case EventButtonType::Agree:
            _button1Type = buttonType;
            return show(*agreeButton, *agreeButtonText);
    }
    throw std::out_of_range("buttonType");
}

void EventsWindow::DescriptionText(const std::string& locKey) {
    // An empty key hides the panel and skips the lookup.
    _descriptionPanel->SetActive(!locKey.empty());
    descriptionText->Value = locKey.empty() ? "" : _localeController->GetTranslation(locKey);
}

void EventsWindow::ShowGiveText(bool value) {
    giveText->GetNode().SetActive(value);
}

void EventsWindow::EnableTapTextPanel(bool value) {
    // Counts the cards added so far, which is why the offers must come first. With two cards the
    // text asks for a choice and the full-screen button stays off, leaving the taps to the cards;
    // with none the big icon replaces the cards, even if value is false.
    const bool hasOffers = CardCount() > 0;
    tapTextPanel->SetActive(value);
    _tapText->SetTerm(hasOffers ? "event_tap_choose" : "event_tap_continue");
    // With nothing to choose from, a tap anywhere leaves the step.
    _tapButton->GetNode().SetActive(value && !hasOffers);
    if (!hasOffers) {
        EnableCardsPanel(false);
        ShowGiveText(false);
    }
}

void EventsWindow::EnableCardsPanel(bool value) {
    cardsPanel->SetActive(value);
    _smallPicture->GetNode().SetActive(value);
    // The icon panel and the cards with their small picture exclude each other. After ResetContent
    // both are off until this is called.
    iconPanel->SetActive(!value);
}

void EventsWindow::AddCardStatsView(const IChoiceVariant& choiceVariant,
                                    const ChangeStatsModel& changeStats) {
    EnableCardsPanel(true);
    CardStatsView& view = _gameObjectFactory->Create(cardStatsViewPrefab, cardsRoot.Get());
    view.Initialize(
        changeStats.Id, _resourceManager->GetSpriteByName(changeStats.IconKey, ResourceGroup::core_icons),
        changeStats.IsAllNegativeStats() ? CardViewType::Take : CardViewType::Give,
        _localeController->GetTranslation(changeStats.Title), DescriptionOf(changeStats, *_localeController),
        [this](CardStatsView& clicked) { OnCardStatsViewClick(clicked); });
    _cardStatsData.emplace_back(choiceVariant, view);
    PlaceCard(view.GetNode());
}

void EventsWindow::AddCardSkillView(const IChoiceVariant& choiceVariant, const CardModel& card,
                                    CardViewType cardViewType) {
    // Unlike AddCardStatsView, this leaves the cards panel as it is, so the caller has to turn it
    // on.
    CardView& view = _gameObjectFactory->Create(cardSkillViewPrefab, cardsRoot.Get());
    view.ShowCard(card, [this](CardView& clicked) { OnCardViewClick(clicked); }, cardViewType);
    _cardSkillsData.emplace_back(choiceVariant, view);
    PlaceCard(view.GetNode());
}

void EventsWindow::PlaceCard(engine::Node& card) {
    _cardsAdded = true;
    // The card must already be in its list: the index is the count less one, so the first card
    // gets 0 and the numbering runs on across both kinds.
    DealIn(card, CardCount() - 1);
}

// Once for all the cards that a step adds, however many they are, and before the frame is laid out and drawn.
void EventsWindow::LateUpdate() {
    // The flag is cleared even when no cards are left, as when a step adds some and is reset
    // within the same frame.
    if (!std::exchange(_cardsAdded, false) || CardCount() == 0) {
        return;
    }
    // Has to come first, as the height read below must already include the new cards.
    engine::RebuildLayout(*cardsRoot);
    // Up to three cards keep full size; four are scaled to 0.75 and six to 0.5. The panel takes
    // the scaled height, so a row 400 high becomes 300 with four cards.
    const float scale = std::min(1.f, FullSizeCards / static_cast<float>(CardCount()));
    cardsRoot->Scale = engine::Vec2(scale);
    cardsPanel->Size.y = cardsRoot->Size.y * scale;
}

engine::Task<IChoiceVariant> EventsWindow::WaitChoiceAsync() {
    // The old choice is not cleared here, so one already made is returned without waiting. Between
    // steps ResetContent has to be called, or the next wait would end with the last answer.
    while (TypeOf(lastChoiceVariant) == ChoiceVariantType::None) {
        co_await engine::NextFrame();
    }
    co_return lastChoiceVariant;
}

void EventsWindow::Button1Click() {
    lastChoiceVariant =
        ChoiceVariant<EventButtonType>{.Type = ChoiceVariantType::Variant1, .Item = _button1Type};
}

void EventsWindow::Button2Click() {
    // Shared by the leave button and the full-screen tap, so a caller sees both as the same
    // answer.
    lastChoiceVariant =
        ChoiceVariant<EventButtonType>{.Type = ChoiceVariantType::Variant2, .Item = EventButtonType::Leave};
}

void EventsWindow::OnCardStatsViewClick(CardStatsView& view) {
    for (const auto& [choice, shown] : _cardStatsData) {
        // Views are matched by address; a view that is not in the list leaves the choice
        // unchanged.
        if (shown.Get() == &view) {
            lastChoiceVariant = choice;
        }
    }
}

void EventsWindow::OnCardViewClick(CardView& view) {
    for (const auto& [choice, shown] : _cardSkillsData) {
        if (shown.Get() == &view) {
            lastChoiceVariant = choice;
        }
    }
}

}  // namespace moraine
