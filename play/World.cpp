#include "World.h"

#include <stdexcept>

namespace {

// One value from the nondeterministic device. Any failure of the device,
// whether it cannot be opened or cannot be read, is the one failure the
// entry point reports for it.
std::uint32_t ReadRandomDevice()
{
    try {
        std::random_device device;
        return static_cast<std::uint32_t>(device());
    } catch (const std::exception&) {
        throw std::out_of_range("invalid random_device value");
    }
}

}  // namespace

World::World(MainWindow& window)
    : randomGenerator(ReadRandomDevice()), gridGraphics(graphics), window(window), graphics(window)
{
    for (int i = 0; i < MaxSegments; ++i) {
        serpent.segments[i].color = SegmentColor(i);
    }
    serpent.length = StartLength;
    for (int i = 0; i < StartLength; ++i) {
        serpent.segments[i].position = {StartHead.x - i, StartHead.y};
    }
    PlaceFood(food, randomGenerator, serpent);
}
