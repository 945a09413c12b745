// libstdc++'s std::random_device, interposed at the two members its inline
// constructor and call operator reach: opening the device and reading it.
// Either throws std::runtime_error when its fault is chosen, as the real
// ones do when the device is missing or unreadable.
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "Fault.h"
#include "Journal.h"

// The members' mangled names: the game's calls bind to these.
#define OPEN_NAME "_ZNSt13random_device7_M_initERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE"
#define READ_NAME "_ZNSt13random_device9_M_getvalEv"

extern "C" {
void RandomDeviceOpen(void* device, const std::string& token) __asm__(OPEN_NAME);
unsigned int RandomDeviceRead(void* device) __asm__(READ_NAME);
}

void RandomDeviceOpen(void* device, const std::string& token)
{
    static const auto real = reinterpret_cast<void (*)(void*, const std::string&)>(dlsym(RTLD_NEXT, OPEN_NAME));
    journal::Write("random-open");
    if (fault::Is("random-open")) {
        throw std::runtime_error("random_device could not be opened (injected)");
    }
    real(device, token);
}

unsigned int RandomDeviceRead(void* device)
{
    static const auto real = reinterpret_cast<unsigned int (*)(void*)>(dlsym(RTLD_NEXT, READ_NAME));
    journal::Write("random-read");
    if (fault::Is("random-read")) {
        throw std::runtime_error("random_device could not be read (injected)");
    }
    return real(device);
}
