/*
 * Serves a line-based protocol over a Driver: ServeCommands reads a line, Command splits it into
 * words, Run carries it out and Answer wraps the result in a JSON object. Run returns just the
 * fields that belong to the command, and Answer puts the outcome and the play time before them.
 * Bad arguments and failed actions travel as exceptions up to Answer, which turns them into an
 * answer so that the session goes on, unless the game itself has failed. The state of play lives
 * in the Driver, so a command acts on what the ones before it left.
 */
#include "tools/driver/commands.hpp"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "engine/data/enum_names.hpp"
#include "engine/data/json.hpp"
#include "engine/data/number_text.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/utf8.hpp"
#include "tools/driver/driver.hpp"

namespace moraine {

namespace {

using engine::Json;
using Fields = Json::Object;

struct Command {
    // With two spaces after the name, as in "type  a b", the call to ignore drops one of them:
    // Rest is " a b" and Arguments are "a" and "b". A blank line leaves Name empty.
    explicit Command(const std::string& line) {
        std::istringstream words(line);
        words >> Name;
        words.ignore();
        std::getline(words, Rest);
        std::istringstream rest(Rest);
        for (std::string word; rest >> word;) {
            Arguments.push_back(word);
        }
    }

    // Has to run before an argument is read with operator[], which checks no range.
    void Expect(bool wellFormed, std::string_view usage) const {
        if (!wellFormed) {
            throw std::invalid_argument(fmt::format("Usage: {} {}", Name, usage));
        }
    }

    double Number(std::size_t index) const {
        if (const auto number = engine::ParseDouble(Arguments.at(index))) {
            return *number;
        }
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", Arguments[index]));
    }

    engine::Vec2 Place() const {
        Expect(Arguments.size() == 2, "X Y");
        return {Number(0), Number(1)};
    }

    // Zero passes, and Driver::Step then runs no frame.
    double Seconds(std::size_t index) const {
        const double seconds = Number(index);
        if (seconds < 0) {
            throw std::invalid_argument("Time only goes forward");
        }
        return seconds;
    }

    std::string Name;
    std::string Rest;  // all after the name, with its spaces
    std::vector<std::string> Arguments;
};

// Keeps three decimals: 16.66667 becomes 16.667.
double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

template <class Items, class Describe>
Json ListOf(const Items& items, Describe describe) {
    Json list = Json::MakeArray();
    for (const auto& item : items) {
        list.Push(describe(item));
    }
    return list;
}

Fields DescribeButton(const SeenButton& button) {
    return {
        {"path", button.Path}, {"x", std::lround(button.Position.x)}, {"y", std::lround(button.Position.y)}};
}

Fields DescribeText(const SeenText& text) {
    const auto& [min, size] = text.Bounds;
    // The four numbers are x, y, width and height, each rounded by itself.
    const Json rect =
        ListOf(std::array{min.x, min.y, size.x, size.y}, [](float value) { return std::lround(value); });
    return {{"path", text.Path}, {"text", text.Text}, {"rect", rect}, {"fits", text.Fits}};
}

Fields Look(const Driver& driver) {
    const GameStatus status = driver.Status();
    return {{"scene", engine::EnumName(status.Scene)},
            {"loading", status.Loading},
            {"windows", ListOf(status.Windows, engine::EnumName<Window>)},
            {"panels", ListOf(status.Panels, engine::EnumName<UiPanel>)},
            {"tutorial", status.Tutorial},
            {"errors", status.Errors},
            {"buttons", ListOf(driver.Buttons(), DescribeButton)},
            {"texts", ListOf(driver.Texts(), DescribeText)}};
}

Fields Stats(Driver& driver) {
    const auto describe = [](const Percentiles& times) {
        return Fields{{"p50", Rounded(times.P50)}, {"p99", Rounded(times.P99)}, {"max", Rounded(times.Max)}};
    };
    // Taking the stats clears them, so a second "stats" with no frame in between reports zero
    // frames.
    const FrameStats stats = driver.TakeStats();
    return {{"frames", stats.Frames},
            {"update_ms", describe(stats.Update)},
            {"draw_ms", describe(stats.Draw)},
            {"draw_calls", stats.DrawCalls},
            {"objects", stats.Objects},
            {"tweens", stats.Tweens},
            {"tasks", stats.Tasks}};
}

void Tap(Driver& driver, const Command& command) {
    command.Expect(!command.Arguments.empty(), "PATH, or tap X Y");
    // The number of words decides: one is a path, anything else must be two numbers. A path with a
    // space in it is therefore read as coordinates and refused.
    if (command.Arguments.size() == 1) {
        driver.Tap(command.Arguments[0]);
    } else {
        driver.Tap(command.Place());
    }
}

engine::KeyCode KeyNamed(const std::string& name) {
    for (const engine::KeyCode key : engine::EnumValues<engine::KeyCode>()) {
        if (engine::EqualsIgnoreCase(engine::EnumName(key), name)) {
            return key;
        }
    }
    // The enum calls this key Return, so the other common name is accepted as an alias, after the
    // enum's own names have had their turn.
    if (engine::EqualsIgnoreCase(name, "Enter")) {
        return engine::KeyCode::Return;
    }
    throw std::invalid_argument("Unknown key " + name);
}

Fields Run(Driver& driver, const Command& command) {
    const std::string& name = command.Name;
    const std::size_t count = command.Arguments.size();
    if (name == "look") {
        return Look(driver);
    } else if (name == "stats") {
        return Stats(driver);
    } else if (name == "until") {
        command.Expect(count == 1 || count == 2, "PATH [SECONDS]");
        const std::string& path = command.Arguments[0];
        // Without SECONDS the default of Driver::Until holds, which is 60 s.
        return DescribeButton(count == 1 ? driver.Until(path) : driver.Until(path, command.Seconds(1)));
    } else if (name == "step") {
        command.Expect(count == 1, "SECONDS");
        driver.Step(command.Seconds(0));
    } else if (name == "tap") {
        Tap(driver, command);
    } else if (name == "press") {
        driver.Press(command.Place());
    } else if (name == "move") {
        driver.Move(command.Place());
    } else if (name == "release") {
        driver.Release();
    } else if (name == "type") {
        // Rest and not Arguments, since joining the words again would lose runs of spaces. The
        // file name of "shot" is taken the same way.
        driver.Type(command.Rest);
    } else if (name == "key") {
        command.Expect(count == 1, "NAME");
        driver.Key(KeyNamed(command.Arguments[0]));
    } else if (name == "shot") {
        command.Expect(count > 0, "FILE");
        driver.Shot(command.Rest);
    } else if (name != "quit") {
        throw std::invalid_argument("Unknown command \"" + name + "\"");
    }
    // Commands that only act have no fields of their own. "quit" also ends here, so it is answered
    // like the others before ServeCommands stops.
    return {};
}

Json Answer(Driver& driver, const Command& command) {
    try {
        Fields fields = Run(driver, command);
        // The time is read after Run, so it includes the frames that the command played.
        fields.insert(fields.begin(), {{"ok", true}, {"time", Rounded(driver.Time())}});
        return fields;
    } catch (const std::exception& error) {
        // A game that cannot go on ends the driver as one that cannot be made does.
        if (engine::World::Current().HasFailed()) {
            throw;
        }
        // The message may quote bytes of the command, as KeyNamed does, so it passes through the
        // UTF-8 decoder and encoder before it enters the JSON.
        return Fields{{"ok", false}, {"error", engine::EncodeUtf8(engine::DecodeUtf8(error.what()))}};
    }
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
    for (std::string line; std::getline(input, line);) {
        // Input with CRLF line ends would otherwise leave the carriage return in Rest, and "type"
        // would send it to the game.
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        const Command command(line);
        if (!command.Name.empty()) {
            // std::endl flushes, so a program that waits for this answer before it sends the next
            // command does not hang.
            output << Answer(driver, command).Dump() << std::endl;
        }
        if (command.Name == "quit") {
            return;
        }
    }
}

}  // namespace moraine
