/*
 * Turns the journal's text back into entries and answers the tests' questions about them.
 * ReadJournal splits each line into a kind and its fields, undoing the escapes; the other
 * functions only search the resulting list, relying on its file order.
 */
#include "JournalEntries.h"

#include <algorithm>
#include <fstream>

namespace {

std::vector<std::string> SplitFields(const std::string& line)
{
    // Starts with one empty field, so even an empty line yields a kind and fields.front() is
    // valid.
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\' && i + 1 < line.size()) {
            // Skips the backslash and decodes what follows: n and t become line feed and tab,
            // anything else stands for itself. An escaped tab thus never splits a field.
            const char e = line[++i];
            fields.back() += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

std::vector<JournalEntry> ReadJournal(const std::filesystem::path& path)
{
    std::vector<JournalEntry> journal;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields = SplitFields(line);
        journal.push_back({fields.front(), {fields.begin() + 1, fields.end()}});
    }
    return journal;
}

std::vector<RecordedBox> Boxes(const std::vector<JournalEntry>& journal)
{
    std::vector<RecordedBox> boxes;
    for (const JournalEntry& e : journal) {
        // Checked before indexing: an entry without exactly four fields is passed over.
        if (e.kind == "box" && e.fields.size() == 4) {
            boxes.push_back({std::stoul(e.fields[0]), e.fields[1] == "owned", e.fields[2], e.fields[3]});
        }
    }
    return boxes;
}

int Count(const std::vector<JournalEntry>& journal, const std::string& kind)
{
    return static_cast<int>(std::count_if(journal.begin(), journal.end(),
                                          [&](const JournalEntry& e) { return e.kind == kind; }));
}

int CountAfterFirst(const std::vector<JournalEntry>& journal, const std::string& first, const std::string& kind)
{
    auto start = std::find_if(journal.begin(), journal.end(), [&](const JournalEntry& e) { return e.kind == first; });
    if (start == journal.end()) {
        return 0;
    }
    // Counts from the found entry itself, so equal kinds would include it.
    return static_cast<int>(std::count_if(start, journal.end(), [&](const JournalEntry& e) { return e.kind == kind; }));
}
