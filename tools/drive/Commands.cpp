/*
 * Runs script lines against the game by looking up their first word in a table. RunCommand splits
 * off the name, launches the game if the command needs it and it is not running, and calls the
 * command's function. That function takes its arguments from the remaining words, in the order
 * they were typed, and adds what it prints to the call's output. Missing or malformed arguments
 * are thrown as a DriveError, which passes through to the caller.
 */
#include "drive/Commands.h"

#include "Velkit/Configurations/Systems.h"
#include "Velkit/UI/IUISystem.h"
#include "engine/device/Device.h"

namespace drive {
namespace {

/// What is left of a command line.
class Words {
public:
    explicit Words(std::string_view line) : _rest(Trim(line)) {}

    bool AtEnd() const { return _rest.empty(); }
    // Looks at the next word without taking it, so a command can choose how to read its arguments.
    bool NextIsNumber() const { return ParseNumber<float>(_rest.substr(0, _rest.find(' '))).has_value(); }
    // Takes everything left, spaces included, and leaves nothing behind. Unlike Word, it accepts
    // an empty remainder.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }

    std::string_view Word() {
        if (AtEnd()) {
            throw DriveError("an argument is missing");
        }
        const auto word = _rest.substr(0, _rest.find(' '));
        // Trimming again lets several spaces in a row count as one separator.
        _rest = Trim(_rest.substr(word.size()));
        return word;
    }

    template <class T = float> T Number() {
        const auto word = Word();
        // A leading plus is dropped before parsing, so "+30" reads as 30; the error still quotes
        // the word as typed.
        return Known(ParseNumber<T>(word.substr(word.starts_with('+') ? 1 : 0)), word, "a number");
    }

    /// Scripts count pixels from the top left corner, as a screenshot does.
    Vec2 Point() {
        // Takes x before y, as they are typed, and turns y over, since the engine counts it from
        // the bottom. On a screen 1170 high, "100 170" becomes 100, 1000. This needs a current
        // engine.
        const float x = Number();
        return {x, static_cast<float>(Engine::Current().ScreenSize().y) - Number()};
    }

    Views View() {
        const auto word = Word();
        return Known(ParseEnum<Views>(word), word, "a view");
    }

    DateTime Moment(DateTime now) {
        // A sign makes the time relative to now: "+90" is a minute and a half ahead, "-90" as far
        // back. Anything else must be a full time in a single word.
        if (_rest.starts_with('+') || _rest.starts_with('-')) {
            return now.AddSeconds(Number<double>());
        }
        const auto word = Word();
        return Known(DateTime::Parse(word), word, "a time");
    }

private:
    // The one place where a failed parse becomes an error that names the offending word and what
    // was wanted.
    template <class T> static T Known(std::optional<T> value, std::string_view word, std::string_view kind) {
        if (!value) {
            throw DriveError(fmt::format("{} is not {}", word, kind));
        }
        return *value;
    }

    // A view into the caller's text, which must outlive this object and the words taken from it.
    std::string_view _rest;
};

/// One command being carried out.
struct Call {
    Player& Game;
    Words Arguments;
    std::string Output;

    template <class List> void Print(const List& lines) {
        for (const auto& line : lines) {
            Output += fmt::format("{}\n", line);
        }
    }
};

// The first word of Usage is also the name that RunCommand matches, so changing the help text
// there renames the command. NeedsGame defaults to true; entries that must not cause a launch say
// false.
struct Command {
    std::string_view Usage;
    std::string_view Help;
    void (*Run)(Call&);
    bool NeedsGame = true;
};

void Tap(Call& call) {
    // The first word decides. "tap 100 200" is a point, while other text is taken whole, so a
    // button's name may hold spaces. A name that begins with a number cannot be given this way.
    if (call.Arguments.NextIsNumber()) {
        call.Game.TapAt(call.Arguments.Point());
    } else {
        call.Game.Tap(call.Arguments.Rest());
    }
}

void Drag(Call& call, bool flick) {
    // The points are read in statements of their own, because C++ does not fix the order in which
    // a call's arguments are evaluated.
    const Vec2 from = call.Arguments.Point();
    const Vec2 to = call.Arguments.Point();
    // Without a duration a flick takes 0.1 s and a drag 0.3 s.
    call.Game.Drag(from, to, call.Arguments.AtEnd() ? (flick ? 0.1f : 0.3f) : call.Arguments.Number(), flick);
}

void ListArrows(Call& call) {
    for (const auto& arrow : call.Game.Arrows()) {
        call.Output += fmt::format("{} {} at {},{} {} {}\n", arrow.Id, arrow.Kind, arrow.Head.x, arrow.Head.y,
                                   arrow.Heading, arrow.IsFree ? "free" : "blocked");
    }
}

void Set(Call& call) {
    const auto key = call.Arguments.Word();
    const std::string text = call.Arguments.Rest();
    // The variable's present type decides how the text is read. For "12", one that holds a string
    // gets the text, and any other gets the number 12. Strings therefore need no quotes, while
    // other values must be JSON.
    const Json value = call.Game.Get(key).IsString() ? Json(text) : Json::Parse(text);
    call.Game.Set(key, value);
}

void Configure(Call& call) {
    const auto name = call.Arguments.Word();
    // Parsing and dumping means that what is handed on has been through the JSON parser here, not
    // at the next launch.
    call.Game.Configure(name, Json::Parse(call.Arguments.Rest()).Dump());
}

void Remote(Call& call) {
    // Taken before the call, since the payload is whatever follows the topic.
    const auto topic = call.Arguments.Word();
    call.Game.Remote(topic, call.Arguments.Rest());
}

void Service(Call& call) {
    const auto name = call.Arguments.Word();
    call.Game.Service(name, call.Arguments.Word());
}

// Declared ahead because the table refers to Help, and Help walks the table.
void Help(Call& call);

const Command Commands[] = {
    {"wait SECONDS", "let time pass", [](Call& c) { c.Game.Wait(c.Arguments.Number()); }},
    {"until VIEW", "wait for a view to show", [](Call& c) { c.Game.Until(c.Arguments.View()); }},
    {"tap NAME | X Y", "tap a button, or a pixel counted from the top left", Tap},
    {"hold NAME SECONDS", "press a button and lift the finger later",
     [](Call& c) {
         // The name has to be taken before the number, so it cannot be an argument expression
         // beside it.
         const std::string name(c.Arguments.Word());
         c.Game.Hold(name, c.Arguments.Number());
     }},
    {"drag X Y X Y [SECONDS]", "drag, and rest before lifting", [](Call& c) { Drag(c, false); }},
    {"flick X Y X Y [SECONDS]", "drag, and lift on the move", [](Call& c) { Drag(c, true); }},
    {"pinch FACTOR", "above 1 zooms in", [](Call& c) { c.Game.Pinch(c.Arguments.Number()); }},
    {"type TEXT", "type into the selected field", [](Call& c) { c.Game.Type(c.Arguments.Rest()); }},
    {"open VIEW", "show a view that nothing in the game opens, without a model",
     [](Call& c) { velkit::Systems().UISystem().ShowView({c.Arguments.View()}); }},
    {"views", "list the views that are showing", [](Call& c) { c.Print(c.Game.OpenViews()); }},
    {"buttons", "list what can be tapped", [](Call& c) { c.Print(c.Game.Buttons()); }},
    {"texts", "list the texts that are showing", [](Call& c) { c.Print(c.Game.Texts()); }},
    {"blockers", "list the reasons the board takes no input", [](Call& c) { c.Print(c.Game.Blockers()); }},
    {"cut-texts", "list the texts that do not fit, or are too small to read",
     [](Call& c) {
         c.Game.UntilEntered();
         c.Print(c.Game.CutTexts());
     }},
    {"small-taps", "list the buttons with touch areas under a fingertip",
     [](Call& c) {
         c.Game.UntilEntered();
         c.Print(c.Game.SmallTouchAreas());
     }},
    {"arrows", "list the arrows on the board", ListArrows},
    {"tap-arrow ID", "tap an arrow", [](Call& c) { c.Game.TapArrow(c.Arguments.Number<int>()); }},
    {"blunder", "tap a blocked arrow", [](Call& c) { c.Game.Blunder(); }},
    {"solve", "clear the board", [](Call& c) { c.Game.Solve(); }},
    {"board", "deal with what is open until a level is ready", [](Call& c) { c.Game.ReachBoard(); }},
    {"play N", "win N levels", [](Call& c) { c.Game.Play(c.Arguments.Number<int>()); }},
    {"get KEY", "print a saved variable", [](Call& c) { c.Output = c.Game.Get(c.Arguments.Word()).Dump() + "\n"; }},
    {"set KEY VALUE", "change a saved variable; relaunch to be sure it is read", Set},
    {"remote TOPIC JSON", "publish a remote payload", Remote, false},
    {"service NAME STATE", "make a service, or all, online, slow, offline or failing", Service, false},
    {"config NAME JSON", "merge over assets/config/NAME.json from the next launch on", Configure, false},
    {"device-language CODE", "make the device speak a language, such as de, until the game is killed",
     [](Call& c) { Device::Get().EditFacts().LanguageCode = c.Arguments.Word(); }},
    {"clock +SECONDS | ISO-TIME", "set the clock", [](Call& c) { c.Game.SetClock(c.Arguments.Moment(c.Game.Clock())); },
     false},
    {"background SECONDS", "leave the game and come back", [](Call& c) { c.Game.Background(c.Arguments.Number()); }},
    {"start", "launch without waiting for loading to end", [](Call& c) { c.Game.Start(); }, false},
    {"kill", "end the game with no warning", [](Call& c) { c.Game.Kill(); }, false},
    {"relaunch", "kill the game and launch it again", [](Call& c) { c.Game.Relaunch(); }, false},
    {"shot FILE.png", "take a screenshot", [](Call& c) { c.Game.Shot(c.Arguments.Rest()); }},
    {"expect-error TEXT", "let an error whose line contains TEXT be logged without failing the run",
     [](Call& c) { c.Game.ExpectError(c.Arguments.Rest()); }, false},
    {"help", "print this list", Help, false},
};

void Help(Call& call) {
    for (const Command& command : Commands) {
        // Usages are padded to 28 columns. One of 28 characters or more would run straight into
        // its help text.
        call.Output += fmt::format("{:28}{}\n", command.Usage, command.Help);
    }
}

} // namespace

std::string RunCommand(Player& game, std::string_view line) {
    Call call{game, Words(line)};
    if (call.Arguments.AtEnd() || Trim(line).starts_with('#')) {
        return {};
    }
    const auto name = call.Arguments.Word();
    for (const Command& command : Commands) {
        // Only the whole first word matches: "tap" does not find "tap-arrow", whatever their order
        // in the table.
        if (Words(command.Usage).Word() == name) {
            // The launch waits until the name is known, so a mistyped command does not start the
            // game.
            if (command.NeedsGame && !game.IsRunning()) {
                game.Launch();
            }
            command.Run(call);
            return call.Output;
        }
    }
    throw DriveError(fmt::format("there is no command {}; try help", name));
}

} // namespace drive
