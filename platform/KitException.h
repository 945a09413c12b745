// The kit's failures. Only the entry point catches them, and turns each into
// one message box: Report() is its text, Caption() its title.
#pragma once

#include <string>

class KitException {
public:
    KitException(const wchar_t* file, unsigned int line, std::wstring note);
    virtual ~KitException() = default;

    // The full message: what failed, where in the kit's source, and why.
    virtual std::wstring Report() const;
    // The kind of failure, as a box title.
    virtual std::wstring Caption() const = 0;

private:
    std::wstring note;
    std::wstring file;
    unsigned int line;
};

// Widens a source file name (__FILE__) for a KitException.
#define KIT_WFILE_(s) L##s
#define KIT_WFILE(s) KIT_WFILE_(s)
