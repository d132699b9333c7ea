/*
 * Reads one line of a playtest script, looks up its first word and carries it out through the
 * finger, the pilot, the monkey or an AutoPlayer. Arguments hands out the remaining words in
 * order, and each command takes what it needs. Failures are thrown as exceptions, while lists and
 * milestones go to the output stream. That stream and the finger are held by reference and must
 * outlive the Script.
 */
#include "playtest/Script.h"

#include <map>
#include <sstream>

#include <fmt/format.h>

#include "platform/device/Screenshot.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenQuery.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Finger.h"
#include "world/field/Field.h"
#include "world/state/SingletoneMain.h"

namespace {

/// A script counts pixels from the top of the window, the engine from the bottom.
Vec2 Flipped(Vec2 point) { return {point.x, Engine::Current().GetOutside().screen.size.y - point.y}; }

}  // namespace

/// The words of a command, taken one by one.
class Script::Arguments {
public:
    explicit Arguments(const std::string& line) : words(line) {}

    bool Empty() { return (words >> std::ws).eof(); }
    // At the end of the line peek gives EOF, which is no digit. Neither is a minus sign, so "fly
    // -1 2" is taken for a name.
    bool NumberIsNext() { return std::isdigit((words >> std::ws).peek()) != 0; }

    template <class T>
    T Take() {
        T value{};
        // Reads only as far as the type allows: "5x" taken as a number gives 5 and leaves "x",
        // which Run then reports as one argument too many.
        if (!(words >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }

    // In a window 960 high, "100 200" becomes (100, 760).
    Vec2 TakePoint() {
        const auto x = Take<float>();
        return Flipped({x, Take<float>()});
    }

    /// All that is left, for a name that may hold blanks.
    std::string TakeRest() {
        std::string rest;
        if (!std::getline(words >> std::ws, rest)) throw std::runtime_error("an argument is missing");
        // The carriage return goes too, so that a script with Windows line ends still finds its
        // names.
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

private:
    std::istringstream words;
};

Script::Script(Finger& finger, std::ostream& out)
    : finger(finger),
      pilot(finger),
      monkey(finger, Engine::Current().GetOutside().seed),
      milestones([&out](double seconds, const std::string& what) {
          // Uses the constructor's parameter, since the member of the same name is initialised
          // last. The flush shows a milestone at once, even in the middle of a long run.
          out << fmt::format("milestone {:.1f} {}\n", seconds, what) << std::flush;
      }),
      out(out) {}

void Script::Run(const std::string& line) {
    Arguments arguments(line);
    if (arguments.Empty()) return;
    const auto name = arguments.Take<std::string>();
    if (name.starts_with('#')) return;

    // Built anew for each line, because the entries refer to that line's arguments.
    const std::map<std::string_view, std::function<void()>> commands{
        {"wait", [&] { finger.Wait(arguments.Take<float>()); }},
        {"boot", [&] { Boot(); }},
        {"press", [&] { finger.Press(arguments.TakePoint()); }},
        {"drag", [&] { finger.Drag(arguments.TakePoint()); }},
        {"release", [&] { finger.Release(); }},
        {"tap", [&] { finger.Tap(arguments.TakeRest()); }},
        {"fly", [&] { Fly(arguments); }},
        {"autoplay", [&] { Autoplay(arguments.Take<float>()); }},
        {"monkey", [&] { monkey.Play(arguments.Take<float>()); }},
        {"background", [] { Engine::Current().SetPaused(true); }},
        {"foreground", [] { Engine::Current().SetPaused(false); }},
        {"buttons", [&] { ListButtons(); }},
        {"texts", [&] { ListTexts(); }},
        {"shot", [&] { Screenshot::Save(arguments.TakeRest()); }},
    };
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::runtime_error("there is no such command");
    command->second();
    // Known only after the command has taken its share, so by now it has already been carried out.
    if (!arguments.Empty()) throw std::runtime_error("there are too many arguments");
}

void Script::Boot() {
    constexpr float kLongestBoot = 60;
    const auto levelStands = [] { return Engine::Current().SceneIndex() == SingletoneMain::kLevelScene; };
    if (levelStands()) throw std::runtime_error("the level has been loaded already");
    // A scene is built at the end of a frame, so the level's objects are made and its first frame has not run.
    if (!finger.WaitUntil(levelStands, kLongestBoot)) throw std::runtime_error("the level did not load");
}

void Script::Fly(Arguments& arguments) {
    if (!Pilot::CanSteer()) throw std::runtime_error("the joystick cannot be reached");
    Pilot::Outcome outcome{};
    if (arguments.NumberIsNext()) {
        const int row = arguments.Take<int>();
        const Cell* cell = Field::Instance->ReturnCell(row, arguments.Take<int>());
        if (!cell) throw std::runtime_error("there is no such cell");
        outcome = pilot.FlyTo(*cell);
    } else {
        // Any object found by name is flown to as a plaza building, by way of the first cell and
        // the bridge.
        const SceneObject* object = SceneObject::Find(arguments.TakeRest());
        if (!object) throw std::runtime_error("there is no such object");
        outcome = pilot.FlyTo(*object);
    }
    // Interrupted is no error: a panel that opens on the way is something the script can go on
    // from.
    if (outcome == Pilot::Outcome::Lost) throw std::runtime_error("the bee cannot get there");
}

void Script::Autoplay(float seconds) {
    // Milestones are looked for only during autoplay, including the way out below. The member
    // outlives the call, so a later autoplay uses the same one.
    const Subscription watching = finger.Stepped.Subscribe([this] { milestones.Look(); });
    AutoPlayer(finger).Play(seconds);
    // So that the next command does not depend on what happened to be open.
    constexpr float kLongestWayOut = 60;
    AutoPlayer(finger).Play(kLongestWayOut, Pilot::CanSteer);
    finger.Stepped.Unsubscribe(watching);
}

void Script::ListButtons() const {
    for (const ScreenQuery::Control& button : ScreenQuery::Buttons()) {
        // The largest y is the top edge for the engine. Scripts get the top left corner and the
        // size, so a press on the middle must add half of each.
        const Vec2 corner = Flipped({button.rect.min.x, button.rect.max.y}), size = button.rect.Size();
        out << fmt::format("button {} {:.0f} {:.0f} {:.0f} {:.0f}\n", button.name, corner.x, corner.y, size.x, size.y);
    }
}

void Script::ListTexts() const {
    for (ScreenQuery::Text& text : ScreenQuery::Texts()) {
        // Keeps each text on one output line.
        std::ranges::replace(text.text, '\n', ' ');
        out << "text " << text.text << '\n';
    }
}
