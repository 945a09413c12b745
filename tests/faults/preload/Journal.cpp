#include "Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace journal {

namespace {

const char* Path() { return std::getenv("TOVI_FAULT_JOURNAL"); }

void AppendEscaped(std::string& line, std::string_view field)
{
    for (const char c : field) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        default: line += c;
        }
    }
}

}  // namespace

bool Enabled() { return Path() != nullptr; }

void Write(std::string_view kind, std::initializer_list<std::string_view> fields)
{
    if (!Enabled()) {
        return;
    }
    std::string line(kind);
    for (const std::string_view field : fields) {
        line += '\t';
        AppendEscaped(line, field);
    }
    line += '\n';
    // Opened per entry and written in one call: every entry is on disk even
    // when the game dies right after it.
    const int fd = open(Path(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
        close(fd);
    }
}

}  // namespace journal
