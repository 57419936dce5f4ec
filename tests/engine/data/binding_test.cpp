/*
 * Reads JSON, MessagePack and CSV into described structures and compares the values, the written
 * form and the exact error texts. Drawing gathers the kinds of members that binding has to handle,
 * and its initial values show which of them were left alone. Most errors are taken through
 * ErrorOf; where misfits are tolerated they are collected as notes in the JsonContext instead.
 */
#include "engine/data/binding.hpp"

#include <map>

#include <gmock/gmock.h>

#include "engine/data/csv.hpp"
#include "engine/data/number_text.hpp"

namespace binding_test {

using namespace engine;

// Colour has consecutive values, while Key jumps from 0 to 10 and 11, so names and values cannot
// be matched by position.
BOOST_DEFINE_ENUM_CLASS(Colour, Red, Green, Blue)
ENGINE_DEFINE_LARGE_ENUM(Key, A, B = 10, C, )

struct Shape {
    virtual ~Shape() = default;
    Colour Fill = Colour::Green;
};
// Binding knows only the members listed here. Circle names Shape as its base, so its Fill is read
// too and written before Radius.
BOOST_DESCRIBE_STRUCT(Shape, (), (Fill))

struct Circle : Shape {
    float Radius = 1;
};
BOOST_DESCRIBE_STRUCT(Circle, (Shape), (Radius))

void ReadJson(const Json& json, std::shared_ptr<Shape>& shape, JsonContext& context) {
    // The JSON does not say which kind of shape it holds, so a new Circle is made for each one.
    // Both overloads stay in this namespace because the binding code finds them through the type
    // Shape.
    auto circle = std::make_shared<Circle>();
    ReadMembers(json, *circle, context);
    shape = circle;
}

Json ToJson(const std::shared_ptr<Shape>& shape) {
    // The pointer must be set, and a shape that is not a Circle makes the cast throw
    // std::bad_cast.
    return WriteMembers(dynamic_cast<const Circle&>(*shape));
}

struct Drawing {
    std::string Name = "untitled";
    int Count = 7;
    // The optional keeps null apart from an empty list.
    std::optional<std::vector<bool>> Flags;
    OrderedMap<Colour, float> Weights;
    std::map<int, std::shared_ptr<Circle>> Layers;
    std::vector<std::shared_ptr<Shape>> Shapes;
};
BOOST_DESCRIBE_STRUCT(Drawing, (), (Name, Count, Flags, Weights, Layers, Shapes))

template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const DataError& error) {
        // Only DataError is turned into text; another exception escapes and fails the test.
        return error.what();
    }
    return "no error";
}

TEST(Binding, ReadsLenientlyAndWritesOneForm) {
    const auto drawing =
        ParseJson<Drawing>(R"({"name": "loose", "Name": "exact", "Unknown": 1, "flags": [true],
        "Weights": {"blue": 0.1, "0": 12.0}, "Layers": {"3": null}, "Shapes": [{"Fill": "Blue", "radius": 2.5}]})");
    // Qualified because the ToJson above hides the general one. An exact member name wins over one
    // that differs in case, and a colour is written by name as a key but by number as a value.
    EXPECT_EQ(engine::ToJson(drawing).Dump(),
              R"({"Name":"exact","Count":7,"Flags":[true],"Weights":{"Blue":0.1,"Red":12},)"
              R"("Layers":{"3":null},"Shapes":[{"Fill":2,"Radius":2.5}]})");
}

TEST(Binding, NullDiffersFromEmpty) {
    EXPECT_FALSE(ParseJson<Drawing>(R"({"Flags": null})").Flags);
    EXPECT_TRUE(ParseJson<Drawing>(R"({"Flags": []})").Flags);
}

TEST(Binding, ErrorsNameTheFileAndTheKey) {
    // The place is built on the way down, from the file through members and indexes, so
    // Shapes[1].Fill is the second shape's colour.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Shapes": [{}, {"Fill": "Pink"}]})",
         R"(a.json: Shapes[1].Fill: expected one of Red, Green, Blue, found "Pink")"},
        {R"({"Count": 1.5})", "a.json: Count: expected a whole number, found 1.5"},
        {R"({"Count": 3000000000})", "a.json: Count: expected -2147483648 to 2147483647, found 3000000000"},
        {R"({"Weights": []})", "a.json: Weights: expected an object, found an array"},
        // A number is taken only where it names a member.
        {R"({"Shapes": [{"Fill": 9}]})", "a.json: Shapes[0].Fill: expected one of Red, Green, Blue, found 9"},
        {R"({"Weights": {"-1": 2}})", R"(a.json: Weights.-1: expected one of Red, Green, Blue, found "-1")"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ErrorOf([&] { ParseJson<Drawing>(test.first, "a.json"); }), test.second);
    }
    EXPECT_TRUE(ErrorOf([] { Json::Parse("{\n,", "a.json"); }).starts_with("a.json: parse error at line 2"));
}

TEST(Binding, CanLetAMemberThatDoesNotFitKeepItsValue) {
    const char* text = R"({"Name": [], "Count": "x", "Flags": [true, 2.5], "Weights": {"Red": 0.5, "Pink": 1},
        "Shapes": [{"Fill": "Pink", "Radius": 3}], "Layers": {"1": {"Radius": 2}}})";
    Drawing drawing;
    // These values differ from the defaults of the type, so a member that was kept can be told
    // from one that was reset.
    drawing.Flags = {false};
    drawing.Weights.Set(Colour::Blue, 2);
    JsonContext context("a.json", JsonContext::Misfit::KeepDefault);
    ReadJson(Json::Parse(text), drawing, context);

    // A key that names no colour is passed over as an unknown member is, and the rest of its map is read.
    EXPECT_EQ(engine::ToJson(drawing).Dump(),
              R"({"Name":"untitled","Count":7,"Flags":[false],"Weights":{"Red":0.5},)"
              R"("Layers":{"1":{"Fill":1,"Radius":2}},"Shapes":[{"Fill":1,"Radius":3}]})");
    // One bad flag rejects the whole list and leaves {false}. A bad colour costs only that member:
    // the shape stays green and still takes the radius 3.
    EXPECT_THAT(
        context.Notes(),
        testing::ElementsAre("a.json: Name: expected a text, found an array; it keeps its default",
                             R"(a.json: Count: expected a whole number, found "x"; it keeps its default)",
                             "a.json: Flags[1]: expected true or false, found 2.5; it keeps its default",
                             R"(a.json: Shapes[0].Fill: expected one of Red, Green, Blue, found "Pink"; )"
                             "it keeps its default"));
    // Without KeepDefault the same text fails at its first misfit.
    EXPECT_EQ(ErrorOf([&] { ParseJson<Drawing>(text, "a.json"); }),
              "a.json: Name: expected a text, found an array");
}

TEST(Binding, WhereMembersKeepTheirValuesANullCollectionDoesNotFit) {
    const char* text = R"({"Weights": null, "Shapes": null, "Flags": null})";
    Drawing drawing;
    drawing.Flags = {true};
    drawing.Weights.Set(Colour::Blue, 2);
    drawing.Shapes = {std::make_shared<Circle>()};
    JsonContext context("a.json", JsonContext::Misfit::KeepDefault);
    ReadJson(Json::Parse(text), drawing, context);
    // Null is a proper value for an optional and empties it, while the collections keep their
    // single entries and leave a note each.
    EXPECT_FALSE(drawing.Flags) << "null is what an optional is written as";
    EXPECT_EQ(drawing.Weights.size(), 1u);
    EXPECT_EQ(drawing.Shapes.size(), 1u);
    EXPECT_THAT(context.Notes(),
                testing::ElementsAre("a.json: Weights: expected an object, found null; it keeps its default",
                                     "a.json: Shapes: expected an array, found null; it keeps its default"));

    // In the default mode null empties a collection without an error.
    const auto emptied = ParseJson<Drawing>(text);
    EXPECT_EQ(emptied.Weights.size(), 0u);
    EXPECT_TRUE(emptied.Shapes.empty());
}

TEST(Json, RefusesHostileInput) {
    // Nesting this deep could exhaust the stack of a recursive reader, so depth has to be limited.
    // In MessagePack the byte 91 opens an array of one element, which nests just as deeply.
    EXPECT_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')), DataError);
    EXPECT_THROW(Json::FromMessagePack(std::string(100000, '\x91')), DataError);
    // The header announces 4294967295 elements, and the next line as many bytes of text, but
    // nothing follows. The length must not be believed before the data is there.
    EXPECT_THROW(Json::FromMessagePack("\xdd\xff\xff\xff\xff"), DataError);
    EXPECT_THROW(Json::FromMessagePack("\xdb\xff\xff\xff\xff"), DataError);
}

TEST(Json, KeepsOrderThroughMessagePack) {
    // The key z appears twice: its last value wins, but it stays in the first one's place.
    const Json json = Json::Parse(R"({"z": 0, "a": [-1, 2.5, null, "氷"], "z": true})");
    EXPECT_EQ(Json::FromMessagePack(json.ToMessagePack()).Dump(), R"({"z":true,"a":[-1,2.5,null,"氷"]})");
}

TEST(EnumNames, CoverBothKindsOfEnumeration) {
    // A value without a name is printed as its number.
    EXPECT_EQ(fmt::format("{} {} {}", Colour::Blue, Key::C, static_cast<Colour>(9)), "Blue C 9");
    EXPECT_EQ(ParseEnum<Key>("c"), Key::C);
    EXPECT_EQ(ParseEnum<Key>("D"), std::nullopt);
    EXPECT_EQ(EnumValues<Key>(), (std::vector{Key::A, Key::B, Key::C}));
}

TEST(NumberText, HasSevenDigitsAndNoTrailingZeros) {
    EXPECT_EQ(FloatText(12), "12");
    // Seven digits hide the rounding error of the float sum, and negative zero loses its sign.
    EXPECT_EQ(FloatText(0.1f + 0.2f), "0.3");
    EXPECT_EQ(FloatText(1 / 3.f), "0.3333333");
    EXPECT_EQ(FloatText(-0.f), "0");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("12x"), std::nullopt);
}

TEST(Csv, BindsColumnsByNameAndNamesABadCell) {
    // The byte order mark and the blank line are skipped, the unknown column Note is ignored, and
    // a quoted comma does not split its cell. In the last row the empty radius keeps its default
    // 1, and 2 is read as Blue.
    const auto circles = ReadCsv<Circle>("\xEF\xBB\xBFradius,Note,Fill\r\n2.5,\"a,b\",Red\r\n\r\n,,2");
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_EQ(circles[0].Radius, 2.5f);
    EXPECT_EQ(circles[1].Radius, 1);
    EXPECT_EQ(circles[1].Fill, Colour::Blue);
    // The header counts as row 1, so the second value stands in row 3.
    EXPECT_EQ(ErrorOf([] { ReadCsv<Circle>("Radius\n1\nwide", "a.csv"); }),
              R"(a.csv, row 3: Radius: expected a number, found "wide")");
    EXPECT_THROW(ParseCsv("a\n\"open"), DataError);
    // A row with fewer cells than the header is refused.
    EXPECT_THROW(ReadCsv<Circle>("Radius,Fill\n1"), DataError);
}

}  // namespace binding_test
