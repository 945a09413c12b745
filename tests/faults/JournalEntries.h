// The preloaded library's journal, read back by the tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct JournalEntry {
    std::string kind;
    std::vector<std::string> fields;
};

// Every entry, in the order the game made them; none when there is no file.
std::vector<JournalEntry> ReadJournal(const std::filesystem::path& path);

// A message box the game asked for.
struct RecordedBox {
    unsigned long flags = 0;
    bool owned = false;  // a parent window was given
    std::string caption;
    std::string text;
};
std::vector<RecordedBox> Boxes(const std::vector<JournalEntry>& journal);

// How many entries of a kind there are, in all or before the first of
// another kind.
int Count(const std::vector<JournalEntry>& journal, const std::string& kind);
int CountAfterFirst(const std::vector<JournalEntry>& journal, const std::string& first, const std::string& kind);
