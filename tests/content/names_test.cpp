/*
 * Follows names in the shipped data to what they should lead to: templates are brought to life on
 * a level's canvas, terms are looked up in both language files, characters in two fonts, and ids,
 * sprites and templates among the loaded records and the catalogue. The records come from
 * `ShippedContent::Get()`, which loads them once and shares them between the tests. Each test also
 * keeps a rig of its own alive while it asks the catalogue. Expectations outnumber assertions, so
 * that one run lists many missing names instead of stopping at the first.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.hpp"
#include "engine/animation/skeleton_data.hpp"
#include "engine/assets/catalogue.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/text/font_face.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/utils/string_extensions.hpp"
#include "game/battle/characters/base_character.hpp"
#include "presentation/resources/resource_group.hpp"
#include "presentation/views/view_manager.hpp"
#include "tests/content/shipped_content.hpp"
#include "tests/support/level_rig.hpp"

namespace moraine::test {
namespace {

using namespace testing;
using engine::AssetKind;
using engine::Catalogue;

// The two that the level runs in already, and the bases that only the characters built on them complete.
const std::set<std::string> Skipped{"RootScene", "Core", "CharacterBody", "Enemy"};

// The terms that a template names: those of its `Localize` components and of term tables like the status
// panel's.
void CollectTemplateTerms(const engine::Json& json, std::set<std::string>& terms) {
    // Walks the whole document depth first. A string, number or null matches neither branch and
    // ends the recursion.
    if (json.IsArray()) {
        for (const engine::Json& item : json.Items()) {
            CollectTemplateTerms(item, terms);
        }
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members()) {
            // An empty `mTerm` falls through to the last branch, where a string adds nothing. So
            // {"mTerm": "Play", "children": [{"mTerm": ""}]} yields just "Play".
            if (key == "mTerm" && value.IsString() && !value.AsString().empty()) {
                terms.insert(value.AsString());
            } else if (key.ends_with("LocaleKey") && value.IsObject()) {
                // In a term table the values are the terms, whatever their keys are:
                // {"StateLocaleKey": {"a": "x", "b": "y"}} adds x and y. A key with this ending
                // whose value is no object is walked like other members.
                for (const auto& [_, term] : value.Members()) {
                    terms.insert(term.AsString());
                }
            } else {
                CollectTemplateTerms(value, terms);
            }
        }
    }
}

// An empty field means that the record names no term. Left in, it would be looked up in the
// dictionaries as a term of its own and reported as lacking. The set absorbs terms that several
// records share.
void AddTerm(std::set<std::string>& terms, const std::string& term) {
    if (!term.empty()) {
        terms.insert(term);
    }
}

// The terms that the configuration and the level files name.
std::set<std::string> DataTerms(const ShippedContent& content) {
    std::set<std::string> terms;
    const MoraineSystemModel& model = *content.Model;
    // The list holds pointers, since an initializer list of the vectors themselves would copy each
    // of them.
    for (const auto* cards : {&model.CardsModel.Cards, &model.CardsModel.PlaceholderCards}) {
        for (const CardModel& card : *cards) {
            AddTerm(terms, card.NameLocale);
            AddTerm(terms, card.DescriptionLocale);
        }
    }
    for (const LocationModel& location : model.LocationsModel.Locations) {
        AddTerm(terms, location.NameKey);
    }
    for (const MetaTabInfo& tab : model.MetaTabsConfig.MetaTabInfos) {
        AddTerm(terms, tab.LocaleKey);
        AddTerm(terms, tab.DescriptionKey);
    }
    for (const auto* items : {&model.BankModel.Items, &model.BankModel.FirstItems}) {
        for (const BankItemModel& item : *items) {
            AddTerm(terms, item.NameKey);
        }
    }
    // Shared by the ordinary and the healing events, which are kept in two tables but have the
    // same header, steps and buttons.
    const auto addEvent = [&terms](const EventModel& event) {
        AddTerm(terms, event.HeaderText);
        for (const std::optional<EventStepModel>& step : event.Steps) {
            AddTerm(terms, step->DescriptionText);
            for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
                // A side is optional, so a step with one button leaves the other empty and adds no
                // term for it.
                if (*side) {
                    AddTerm(terms, (*side)->ButtonText);
                }
            }
        }
    };
    for (const ShippedLocation& location : content.Locations) {
        for (const auto& [_, event] : location.Events) {
            addEvent(*event);
        }
        for (const auto& [_, event] : location.HealEvents) {
            addEvent(*event);
        }
        for (const auto& [_, change] : location.ChangeStats) {
            AddTerm(terms, change->Title);
            // One description can hold several terms joined by a bar: "a|b" is looked up as a and
            // as b, not as one term.
            for (const std::string& line : StringExtensions::Split(change->Description, '|')) {
                AddTerm(terms, line);
            }
        }
        for (const auto& [_, game] : location.MiniGames) {
            AddTerm(terms, game->Title);
        }
    }
    return terms;
}

// Those of the catalogue that the game knows.
std::vector<ResourceGroup> AllGroups() {
    std::vector<ResourceGroup> groups;
    // Goes by the enum, so a group that exists in the catalogue alone is left out, and an enum
    // value without a group is dropped before anything tries to load or locate it. The result
    // keeps the enum's order.
    for (const ResourceGroup group : engine::EnumValues<ResourceGroup>()) {
        if (Catalogue::Current().HasGroup(engine::EnumName(group))) {
            groups.push_back(group);
        }
    }
    return groups;
}

// What a wide button of one kind looks like: its template's sprites and tint, and its label's font, colours
// and outline.
struct ButtonLook {
    // Sprites are held by name, empty where there is none. The resting sprite has no field here,
    // because it is the key under which `ButtonKinds` files the look.
    std::string Pressed;
    engine::Color Tint;
    std::string Font;
    engine::Color LabelColor;
    engine::Color OutlineColor;
};

// Gives a missing asset the empty name, so that a button without a pressed sprite fails the
// comparison with its kind instead of dereferencing null.
std::string NameOf(const auto& asset) {
    return asset ? asset->Name : "";
}

// By sprite, as the templates of the kit draw them.
std::map<std::string, ButtonLook> ButtonKinds(engine::Node& canvas) {
    // Two kinds that drew the same sprite would share one entry, and the later would replace the
    // earlier. The caller therefore checks that five entries came out.
    std::map<std::string, ButtonLook> kinds;
    for (const char* kind :
         {"MainButton", "ConfirmButton", "DeclineButton", "NeutralButton", "VioletButton"}) {
        // Read from a live copy, as the windows' buttons are later, so both sides of the
        // comparison have gone through the same instantiation. The templates come from the "core"
        // group, which the test loads beforehand.
        engine::Node& button =
            engine::Prefab(engine::Require<engine::TemplateAsset>(kind, "core")).Instantiate(&canvas);
        const auto& image = button.RequireComponent<engine::Image>();
        const auto& label = button.Find("Label")->RequireComponent<engine::Text>();
        // The names and colours are copied into the map here, so nothing in it refers to the node
        // that is destroyed next.
        kinds[NameOf(image.Sprite)] = {NameOf(button.RequireComponent<engine::Button>().PressedSprite),
                                       image.Color, label.Font, label.Color, label.OutlineColor};
        button.Destroy();
    }
    return kinds;
}

// A window may size a button and name its label, but a button that shows a kind's sprite looks like every
// other button of that kind.
void ExpectButtonsOfTheirKind(const engine::Node& copy, const std::map<std::string, ButtonLook>& kinds) {
    for (const engine::Button* button : copy.GetComponentsInChildren<engine::Button>(true)) {
        const engine::Image* image = button->TargetGraphic.Get();
        // A button without a target graphic, or with a sprite that belongs to no kind, ends up at
        // `kinds.end()` and may look as it likes.
        const auto kind = image ? kinds.find(NameOf(image->Sprite)) : kinds.end();
        if (kind == kinds.end()) {
            continue;
        }
        SCOPED_TRACE(button->GetNode().Path());
        const ButtonLook& look = kind->second;
        EXPECT_EQ(NameOf(button->PressedSprite), look.Pressed);
        EXPECT_EQ(image->Color, look.Tint);
        const engine::Node* label = button->GetNode().Find("Label");
        // A failed assertion returns from this helper alone: the remaining buttons of the copy go
        // unchecked, but the test goes on with its other checks of the same template.
        ASSERT_TRUE(label && label->GetComponent<engine::Text>());
        const engine::Text& text = *label->GetComponent<engine::Text>();
        EXPECT_EQ(text.Font, look.Font);
        EXPECT_EQ(text.Color, look.LabelColor);
        EXPECT_EQ(text.OutlineColor, look.OutlineColor);
        EXPECT_GT(text.Outline, 0);  // sized to the label, which may be smaller than the kind's
    }
}

// Every template of every group is copied onto the canvas of a level in both languages and lives for a
// second: no unknown component, field, node, asset, skin or animation, and no error. Every wide button looks
// like the others of its kind. A character's dictionary names only animations that its skeleton has. Every
// skeleton compiles, including those that are only bases.
TEST(ShippedContent, EveryTemplateComesToLifeInEveryLanguage) {
    // The language is fixed when the rig is built, so each language gets a fresh rig and a fresh
    // level, and all templates run again in it.
    for (const char* language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        // In a level, since the board's panels take the hero and the level from it.
        LevelRig rig({.Language = language});
        // The level has to be running before the other groups are loaded and its canvas is asked
        // for, since the copies are hung on that canvas.
        rig.Start(0);
        rig.Load(AllGroups());
        engine::Node& canvas = rig.Views().GetCanvas().GetNode();
        const std::map<std::string, ButtonLook> buttonKinds = ButtonKinds(canvas);
        // With a kind missing from the map, its buttons would be passed over in silence rather
        // than compared.
        ASSERT_EQ(buttonKinds.size(), 5u);
        int count = 0;
        for (const ResourceGroup groupId : AllGroups()) {
            const std::string group = engine::EnumName(groupId);
            for (const engine::AssetLocation& asset : Catalogue::Current().Locate(group)) {
                if (asset.Kind != AssetKind::Template || Skipped.contains(asset.Address)) {
                    continue;
                }
                SCOPED_TRACE(group + "/" + asset.Address);
                // Remembers how many errors were logged before this template, so that only its own
                // are reported. With three logged earlier and one new, the range checked below
                // starts at the fourth and holds one message.
                const std::size_t errors = rig.Errors.size();
                // An exception fails this template under its trace and lets the loop go on to the
                // next. A template that throws is not counted.
                try {
                    engine::Node& copy =
                        engine::Prefab(engine::Require<engine::TemplateAsset>(asset.Address, group))
                            .Instantiate(&canvas);
                    // Compared before the first frame, so that the buttons are seen as the
                    // template draws them, not as running components may have changed them.
                    ExpectButtonsOfTheirKind(copy, buttonKinds);
                    rig.Frames(2);
                    for (const BaseCharacter* character : copy.GetComponentsInChildren<BaseCharacter>(true)) {
                        // These five have to be in the dictionary of each character. A walk is not
                        // asked for.
                        for (const AnimationKey key :
                             {AnimationKey::Idle, AnimationKey::Attack, AnimationKey::TakeDamage,
                              AnimationKey::Die, AnimationKey::Action}) {
                            EXPECT_TRUE(character->AnimationDictionary().ContainsKey(key))
                                << engine::EnumName(key);
                        }
                        // The other direction: each name that the dictionary holds must be found
                        // in the skeleton. The walk is let through before the lookup, so an entry
                        // for it may name an animation that the skeleton lacks.
                        for (const auto& [key, name] : character->AnimationDictionary()) {
                            // A character without a walk stands still.
                            EXPECT_TRUE(key == AnimationKey::Walk ||
                                        character->SkeletonAnimation().FindDuration(name))
                                << engine::EnumName(key) << " " << name;
                        }
                    }
                    // Gives components time to fail in later frames as well as at the start.
                    rig.Seconds(1);
                    copy.Destroy();
                    // One more frame after the destruction, while errors still count for this
                    // template, so that what goes wrong in taking it down is blamed on it and not
                    // on the next.
                    rig.Frames();
                    ++count;
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                }
                // Stands after the try block, so it also runs for a template that threw. Comparing
                // the messages themselves, rather than their number, puts their text in the
                // failure.
                EXPECT_THAT(std::vector(rig.Errors.begin() + errors, rig.Errors.end()), IsEmpty());
            }
            // Goes through the skeletons by themselves, so one that no template uses is compiled
            // too.
            for (const engine::AssetLocation& asset : Catalogue::Current().Locate(group)) {
                if (asset.Kind == AssetKind::Skeleton) {
                    EXPECT_NO_THROW(engine::SkeletonData::Of(
                        *engine::Require<engine::SkeletonAsset>(asset.Address, group)))
                        << group << "/" << asset.Address;
                }
            }
        }
        // Guards against a pass with nothing checked: if the catalogue listed no templates, the
        // loops above would find no fault. The count starts anew for each language.
        EXPECT_GT(count, 150);
    }
}

// Joins the terms of the data with those of the templates into one set, then looks up each of them
// in each language file.
TEST(ShippedContent, EveryNamedTermHasATextInEveryLanguage) {
    const ShippedContent& content = ShippedContent::Get();
    const ScreenRig rig;
    std::set<std::string> terms = DataTerms(content);
    for (const ResourceGroup groupId : AllGroups()) {
        const std::string group = engine::EnumName(groupId);
        for (const engine::AssetLocation& asset : Catalogue::Current().Locate(group)) {
            if (asset.Kind == AssetKind::Template) {
                // Reads the template's raw document instead of a live copy, so no component has to
                // run for its term to be found.
                CollectTemplateTerms(engine::Require<engine::TemplateAsset>(asset.Address, group)->Document,
                                     terms);
            }
        }
    }
    EXPECT_GT(terms.size(), 250u);
    ASSERT_EQ(content.Languages.size(), 2u);
    for (const auto& [code, source] : content.Languages) {
        // Each language file has its own list of columns. The first language of the list is read
        // from column 0 and the other from the last column of its file: in a file with two columns
        // that is index 1.
        const std::size_t position =
            code == content.Languages.front().first ? 0 : source.Languages.size() - 1;
        for (const std::string& term : terms) {
            const auto found = source.Dictionary.find(term);
            // The order matters: the row must exist before its length is read, and be long enough
            // before it is indexed. A row with an empty text counts as lacking.
            EXPECT_TRUE(found != source.Dictionary.end() && position < found->second.Languages.size() &&
                        !found->second.Languages[position].empty())
                << code << " lacks " << term;
        }
    }
}

// The fonts come from their package, so a text could name a character that neither has.
TEST(ShippedContent, EveryCharacterOfEveryTextHasAGlyphInBothFonts) {
    const ShippedContent& content = ShippedContent::Get();
    const ScreenRig rig;
    for (const char* font : {"Mplus1-Black", "Mplus1-Bold"}) {
        engine::FontFace& face = engine::FontFace::Of(font);
        // Gathered for each font, so that one failure lists all its gaps. As a set it names a
        // character once for each term and language, however often the text repeats it.
        std::set<std::string> missing;
        for (const auto& [code, source] : content.Languages) {
            for (const auto& [term, data] : source.Dictionary) {
                // Goes through all columns of the row, not just the one that belongs to the file's
                // language.
                for (const std::string& text : data.Languages) {
                    for (const char32_t character : engine::DecodeUtf8(text)) {
                        // A line break is not drawn and needs no glyph.
                        if (character != '\n' && !face.HasGlyph(character)) {
                            // The code point is encoded back to UTF-8, so the message shows the
                            // character itself beside its term and language.
                            missing.insert(fmt::format("{} in {} ({})",
                                                       engine::EncodeUtf8(std::u32string(1, character)), term,
                                                       code));
                        }
                    }
                }
            }
        }
        EXPECT_THAT(missing, IsEmpty()) << font;
    }
}

// Asks the whole catalogue, whichever group the sprite is in.
bool HasSprite(const std::string& name) {
    return Catalogue::Current().Contains(AssetKind::Sprite, name);
}

// Looks in one group only, by exact address. Callers that also accept a template from elsewhere
// ask the catalogue as well.
bool HasTemplate(const std::string& name, const std::string& group) {
    for (const engine::AssetLocation& asset : Catalogue::Current().Locate(group)) {
        if (asset.Kind == AssetKind::Template && asset.Address == name) {
            return true;
        }
    }
    return false;
}

// What a flow or an event names is among the records of its kind, and what a record names is in the content.
TEST(ShippedContent, EveryNamedIdSpriteAndTemplateExists) {
    const ShippedContent& content = ShippedContent::Get();
    const ScreenRig rig;
    // The records below were built by that load, so an error logged during it fails the test
    // first.
    EXPECT_THAT(content.Errors, IsEmpty());
    const MoraineSystemModel& model = *content.Model;
    for (const auto* cards : {&model.CardsModel.Cards, &model.CardsModel.PlaceholderCards}) {
        for (const CardModel& card : *cards) {
            EXPECT_TRUE(HasSprite(card.IconKey)) << "card " << card.Id << " " << card.IconKey;
        }
    }
    for (const LocationModel& location : model.LocationsModel.Locations) {
        const std::string group(engine::EnumName(location.ResourceGroup));
        EXPECT_TRUE(HasSprite(location.ImageKey)) << location.ImageKey;
        // A background has to be in the location's own group; unlike the chips below, it is not
        // accepted from another.
        EXPECT_TRUE(HasTemplate(location.BackgroundKey, group)) << group << " " << location.BackgroundKey;
    }

    for (const ShippedLocation& location : content.Locations) {
        SCOPED_TRACE(fmt::format("location {}", location.Index));
        const LevelConfig& config = location.Config;
        const std::string group(engine::EnumName(config.ResourceGroup));
        for (const std::string* name :
             {&config.FieldName, &config.PlayerPinViewName, &config.EnemyChip, &config.MiniBossChip,
              &config.BossChip, &config.ChangeStatsChip, &config.EventChip, &config.EventHealChip,
              &config.MiniGameChip, &config.StartChip}) {
            // The location's own group is asked first, then the whole catalogue, so a shared chip
            // passes too.
            EXPECT_TRUE(HasTemplate(*name, group) ||
                        Catalogue::Current().Contains(AssetKind::Template, *name))
                << *name;
        }
        // Chooses the table in which an id of this cell type has to be. A type without a case
        // gives false, so a flow that lists ids under it fails.
        const auto known = [&location](CellPropertyType type, const std::string& id) {
            switch (type) {
                case CellPropertyType::Start:
                    return location.StartRewards.Contains(id);
                case CellPropertyType::ChangeStats:
                    return location.ChangeStats.Contains(id);
                case CellPropertyType::EventHeal:
                    return location.HealEvents.Contains(id);
                case CellPropertyType::Event:
                    return location.Events.Contains(id);
                case CellPropertyType::MiniGame:
                    return location.MiniGames.Contains(id);
                case CellPropertyType::Enemy:
                    return location.Battles.Contains(id);
                case CellPropertyType::MiniBoss:
                    return location.MiniBosses.Contains(id);
                default:
                    return false;
            }
        };
        for (const auto& [flowId, flow] : location.Field.Flows) {
            for (const auto& [type, lists] : flow) {
                for (const std::vector<std::string>& ids : lists) {
                    // An empty list would slip through the loop below without a single check, so
                    // it is refused here.
                    EXPECT_THAT(ids, Not(IsEmpty())) << flowId << " " << engine::EnumName(type);
                    for (const std::string& id : ids) {
                        EXPECT_TRUE(known(type, id)) << flowId << " " << engine::EnumName(type) << " " << id;
                    }
                }
            }
        }
        // A seed refers to its flow by id, so the flow must be in the same field file.
        for (const SeedModel& seed : location.Field.Seeds) {
            EXPECT_TRUE(location.Field.Flows.Contains(seed.FlowId)) << seed.FlowId;
        }
        const auto checkEvent = [&](const EventModel& event) {
            for (const std::optional<EventStepModel>& step : event.Steps) {
                // Returns from the lambda alone: the rest of this event is skipped, and the next
                // one is still checked. The lines below may then dereference the step.
                ASSERT_TRUE(step) << event.Id;
                for (const auto* side : {&step->StepVariant1, &step->StepVariant2}) {
                    if (!*side) {
                        continue;
                    }
                    // What a choice gives and what it takes are both optional, and each may name
                    // stat changes and a battle.
                    for (const auto* action : {&(*side)->ActionGive, &(*side)->ActionTake}) {
                        if (!*action) {
                            continue;
                        }
                        for (const std::string& id : (*action)->ChangeStatsIds) {
                            EXPECT_TRUE(location.ChangeStats.Contains(id)) << event.Id << " " << id;
                        }
                        // An empty id means that the action starts no battle.
                        if (!(*action)->BattleId.empty()) {
                            EXPECT_TRUE(location.Battles.Contains((*action)->BattleId))
                                << event.Id << " " << (*action)->BattleId;
                        }
                    }
                }
            }
        };
        for (const auto& [_, event] : location.Events) {
            checkEvent(*event);
        }
        for (const auto& [_, event] : location.HealEvents) {
            checkEvent(*event);
        }
        for (const auto& [id, change] : location.ChangeStats) {
            // A stat change may go without an icon, but one that it names must exist.
            EXPECT_TRUE(change->IconKey.empty() || HasSprite(change->IconKey))
                << id << " " << change->IconKey;
        }
        // An enemy's template is named after its type, in the location's group or a shared one.
        std::vector<const BattleEnemyModel*> fights{location.Boss.get()};
        // Collects bosses, battles and mini-bosses as plain pointers of one type for a single
        // check. The shared content owns the models and outlives the test.
        for (const auto& [_, enemy] : location.Battles) {
            fights.push_back(enemy.get());
        }
        for (const auto& [_, enemy] : location.MiniBosses) {
            fights.push_back(enemy.get());
        }
        for (const BattleEnemyModel* enemy : fights) {
            const std::string name(engine::EnumName(enemy->Type));
            EXPECT_TRUE(HasTemplate(name, group) || Catalogue::Current().Contains(AssetKind::Template, name))
                << enemy->Id << " " << name;
        }
    }
}

}  // namespace
}  // namespace moraine::test
