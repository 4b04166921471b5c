#pragma once
// This process's memory as the kernel accounts it, for the benchmarks' memory counters.
#include <cstdlib>
#include <fstream>
#include <string>

namespace tv::bench {

// A field of /proc/self/status given in kB ("VmRSS", "VmHWM"), in megabytes; 0 when absent.
inline double StatusMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024;
    return 0;
}

}  // namespace tv::bench
