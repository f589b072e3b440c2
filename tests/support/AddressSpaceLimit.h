// A test that must show a store takes little memory runs it in a child process whose address
// space is held to what the process holds already and a margin more.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

namespace korva::test {

// Holds the process to the address space it holds now and `more` bytes; false when the limit
// cannot be set.
inline bool LimitAddressSpace(std::uintmax_t more) {
    std::uintmax_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t most = static_cast<rlim_t>(pages * static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE)) + more);
    const struct rlimit limit = {most, most};
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace korva::test
