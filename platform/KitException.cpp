/*
 * Keeps a failure's note and source position, and joins them into a three-line report on request.
 */
#include "KitException.h"

#include <utility>

KitException::KitException(const wchar_t* file, unsigned int line, std::wstring note)
    : note(std::move(note)), file(file), line(line)
{
}

std::wstring KitException::Report() const
{
    return L"Note: " + note + L"\nFile: " + file + L"\nLine: " + std::to_wstring(line);
}
