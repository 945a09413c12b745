// The environment that runs the game with the fault library preloaded.
#pragma once

#include <filesystem>
#include <string>

#include "GameRun.h"

#ifndef TOVI_FAULT_PRELOAD
#error "TOVI_FAULT_PRELOAD names the fault library"
#endif

struct FaultChoice {
    std::string fault;      // empty: none, only the journal
    int framesBefore = 0;   // presented before a present-time fault strikes
    bool gpu = false;       // have the kit take its accelerated path
    bool boxThrows = false; // the first message box fails as it is shown
};

inline EnvironmentChanges FaultEnvironment(const std::filesystem::path& journal, const FaultChoice& choice = {})
{
    EnvironmentChanges env{{"LD_PRELOAD", TOVI_FAULT_PRELOAD}, {"TOVI_FAULT_JOURNAL", journal.string()}};
    if (!choice.fault.empty()) {
        env.emplace_back("TOVI_FAULT", choice.fault);
        env.emplace_back("TOVI_FAULT_AFTER", std::to_string(choice.framesBefore));
    }
    if (choice.boxThrows) {
        env.emplace_back("TOVI_FAULT_BOX_THROWS", "1");
    }
    if (choice.gpu) {
        env.emplace_back("TOVI_FAULT_GPU", "1");
    }
    return env;
}
