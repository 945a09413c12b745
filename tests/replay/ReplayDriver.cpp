/*
 * Plays held keys into a World one frame at a time and prints its state as text. The window is
 * declared before the world, so it exists when the World is built on it.
 */
#include "ReplayDriver.h"

#include <sstream>

#include "play/PumpMessages.h"
#include "tests/support/KitFixture.h"

ReplayDriver::ReplayDriver(std::uint32_t seed) : world(std::make_unique<World>(window))
{
    // Seeding comes first, so that the new food is drawn from this seed.
    world->randomGenerator.seed(seed);
    PlaceFood(world->food, world->randomGenerator, world->serpent);
}

void ReplayDriver::RunFrame(const HeldKeys& next)
{
    // Only changes are queued, before the pump, so this frame takes them: Enter held for 3 frames
    // gives one press, then one release in the fourth.
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next.test(i) != held.test(i)) {
            testkit::PushKey(window, KeyScancode(static_cast<ScriptKey>(i)), next.test(i));
        }
    }
    held = next;
    MSG msg;
    PumpMessages(msg);
    world->graphics.ClearFrame();
    world->Advance();
    world->Paint();
    ++frame;
}

std::string ReplayDriver::StateLine() const
{
    const World& w = *world;
    std::ostringstream line;
    line << "frame " << frame << " started " << w.hasStarted << " ended " << w.hasEnded << " pace "
         << w.framesPerStep << " step " << w.stepTimer << " haste " << w.hasteTimer << " heading "
         << w.heading.x << ',' << w.heading.y << " food " << w.food.cell.x << ',' << w.food.cell.y
         << " length " << w.serpent.length << " cells";
    for (int i = 0; i < w.serpent.length; ++i) {
        line << ' ' << w.serpent.segments[i].position.x << ',' << w.serpent.segments[i].position.y;
    }
    return line.str();
}
