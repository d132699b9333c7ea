/*
 * Plays at random until its time is up, drawing one antic after another from a weighted table. The
 * odds depend on whether the bee can be steered just then, and a short random pause follows each
 * antic. Play must set stopAt first, because the waits, slides and flights all measure their
 * remaining time against it.
 */
#include "playtest/Monkey.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenQuery.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Finger.h"
#include "playtest/Routes.h"
#include "world/field/Cell.h"

namespace {

// The range must not be empty, as there would be no valid index to draw.
template <class Range>
const auto& AnyOf(const Range& range, RandomSource& random) {
    return range[random.Range(0, static_cast<int>(std::size(range)))];
}

/// Something happens when the bee gets there.
bool IsAttraction(CellState state) {
    return IsOfferState(state) || state == CellState::UnactivePortableBeeBase || state == CellState::EndEggOpened;
}

}  // namespace

void Monkey::Play(float seconds) {
    stopAt = Time::RealNow() + seconds;
    while (SecondsLeft() >= Finger::kFrameSeconds) DoSomething();
}

void Monkey::DoSomething() {
    // Each column of weights adds up to 100, the span of the roll. With a smaller sum the walk
    // through the table could run past its end.
    static constexpr Antic kAntics[] = {
        {&Monkey::TapButton, 12, 55}, {&Monkey::MashButton, 4, 15},   {&Monkey::HoldButton, 2, 5},
        {&Monkey::TapAnywhere, 8, 8}, {&Monkey::Scribble, 20, 7},     {&Monkey::Dawdle, 4, 10},
        {&Monkey::VisitCell, 22, 0},  {&Monkey::VisitBuilding, 6, 0}, {&Monkey::PlaySensibly, 22, 0},
    };
    if (Engine::Current().Overlay() && Chance(0.5f)) return SitThroughAdvertisement();

    const auto share = Pilot::CanSteer() ? &Antic::onTheField : &Antic::elsewhere;
    // The weights are subtracted in turn until the roll falls below zero. With weights that begin
    // 55 and 15, a roll of 60 leaves 5 and then -10, which picks the second antic.
    int roll = random.Range(0, 100);
    const Antic* antic = kAntics;
    while ((roll -= antic->*share) >= 0) ++antic;
    (this->*antic->act)();
    // Mostly too short for what the antic set off to come to rest.
    Wait(random.Value() * random.Value() * 0.6f + Finger::kFrameSeconds);
}

void Monkey::TapButton() { TapAt(AnyButton()); }

void Monkey::MashButton() {
    // The point is chosen once, so later taps land on the same spot even if the first one has
    // changed the screen.
    const Vec2 point = AnyButton();
    for (int taps = random.Range(2, 6); taps > 0 && !TimeIsUp(); --taps) {
        TapAt(point);
        Wait(random.Range(0.0f, 0.15f));
    }
}

void Monkey::HoldButton() {
    const Vec2 point = AnyButton();
    finger.Press(point);
    Wait(random.Range(0.0f, 1.5f));
    if (Chance(0.5f)) SlideTo(point, AnyPoint());
    finger.Release();
}

void Monkey::TapAnywhere() { TapAt(AnyPoint()); }

void Monkey::Scribble() {
    Vec2 point = AnyPoint();
    finger.Press(point);
    for (int strokes = random.Range(1, 4); strokes > 0; --strokes) {
        // Up to half a screen beyond the edge, where a mouse can go.
        const Vec2 next =
            Chance(0.2f) ? AnyPoint() * 2.0f - Engine::Current().GetOutside().screen.size / 2.0f : AnyPoint();
        SlideTo(point, next);
        // The next stroke starts where this one was bound for, and the finger stays down between
        // them.
        point = next;
        Wait(random.Range(0.0f, 0.8f));
    }
    finger.Release();
}

void Monkey::Dawdle() { Wait(random.Range(0.0f, 2.0f)); }

void Monkey::VisitBuilding() {
    static constexpr std::string_view kBuildings[] = {"MergeBuilding", "EnchantBuilding"};
    // Neither stands there before its tutorial.
    const SceneObject* building = SceneObject::Find(AnyOf(kBuildings, random));
    if (building) pilot.FlyTo(*building, [this] { return TimeIsUp(); });
}

void Monkey::VisitCell() {
    std::vector<Cell*> discovered, attractions;
    for (Cell* cell : Routes::AllCells()) {
        if (cell->CurrentCellState() != CellState::NotDiscovered) discovered.push_back(cell);
        if (IsAttraction(cell->CurrentCellState())) attractions.push_back(cell);
    }
    // This relies on at least one discovered cell. Attractions get their own draw half of the
    // time, as they would seldom come up among many ordinary cells.
    const Cell& goal = *AnyOf(!attractions.empty() && Chance(0.5f) ? attractions : discovered, random);
    // The flight tests only this one moment, so the end of the playing time has to be part of it.
    const double boredAt = std::min(stopAt, Time::RealNow() + random.Range(2.0f, 12.0f));
    pilot.FlyTo(goal, [boredAt] { return Time::RealNow() >= boredAt; });
}

// The player is made anew each time, so its sense of income starts from nothing and knows only
// what comes in during this spell.
void Monkey::PlaySensibly() {
    // A panel that opens meanwhile is the monkey's to deal with.
    AutoPlayer(finger).Play(std::min(random.Range(2.0f, 20.0f), SecondsLeft()), [] { return Time::Scale() == 0; });
}

void Monkey::SitThroughAdvertisement() {
    finger.WaitUntil([] { return !Engine::Current().Overlay(); }, SecondsLeft());
}

Vec2 Monkey::AnyPoint() { return Engine::Current().GetOutside().screen.size * Vec2{random.Value(), random.Value()}; }

Vec2 Monkey::AnyButton() {
    const std::vector<ScreenQuery::Control> buttons = ScreenQuery::Buttons();
    if (buttons.empty()) return AnyPoint();

    // The least worn of a few, so that a screen's one action is not lost among its many icons.
    const ScreenQuery::Control* choice = &AnyOf(buttons, random);
    // Up to three rivals are drawn, and one wins only with strictly fewer presses. If 5, 2 and 2
    // come up in that order, the second is taken and the third does not replace it.
    for (int rivals = random.Range(0, 4); rivals > 0; --rivals) {
        const ScreenQuery::Control& rival = AnyOf(buttons, random);
        if (presses[rival.name] < presses[choice->name]) choice = &rival;
    }
    ++presses[choice->name];
    return choice->rect.Center();
}

void Monkey::TapAt(Vec2 point) {
    finger.Press(point);
    finger.Release();
}

// The finger covers the way in 1 to 14 equal steps, one a frame. The last lands exactly on the
// goal, unless time runs out first.
void Monkey::SlideTo(Vec2 from, Vec2 to) {
    const int frames = random.Range(1, 15);
    for (int frame = 1; frame <= frames && !TimeIsUp(); ++frame) {
        finger.Drag(glm::mix(from, to, static_cast<float>(frame) / frames));
    }
}

// Once the time is up the remainder is zero or negative, and the finger then lets no frame pass.
void Monkey::Wait(float seconds) { finger.Wait(std::min(seconds, SecondsLeft())); }

float Monkey::SecondsLeft() const { return static_cast<float>(stopAt - Time::RealNow()); }

bool Monkey::TimeIsUp() const { return SecondsLeft() <= 0; }
