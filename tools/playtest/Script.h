#pragma once

#include <iosfwd>
#include <string>

#include "playtest/Milestones.h"
#include "playtest/Monkey.h"
#include "playtest/Pilot.h"

/// Carries out the commands of a playtest script on the running game. docs/playtest.md lists them.
class Script {
public:
    Script(Finger& finger, std::ostream& out);

    /// Blank lines and those that begin with # do nothing. Throws when the command cannot be done.
    void Run(const std::string& line);

private:
    class Arguments;

    void Boot();
    void Fly(Arguments& arguments);
    void Autoplay(float seconds);
    void ListButtons() const;
    void ListTexts() const;

    Finger& finger;
    Pilot pilot;
    Monkey monkey;
    Milestones milestones;
    std::ostream& out;
};
