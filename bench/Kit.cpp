/*
 * Builds the shared window and World on the first call and keeps them until they are released.
 */
#include "Kit.h"

#include <memory>
#include <string>

#include "platform/Utf8.h"

namespace bench {
namespace {
std::unique_ptr<Kit> kit;
}

Kit* TheKit(benchmark::State& state)
{
    // A failed attempt leaves `kit` empty, so the next benchmark tries again and reports its own
    // error.
    if (!kit) {
        try {
            kit = std::make_unique<Kit>();
        } catch (const KitException& e) {
            state.SkipWithError(Utf8FromWide(e.Report()).c_str());
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
    return kit.get();
}

void ReleaseKit() { kit.reset(); }

}  // namespace bench
