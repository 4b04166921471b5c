#pragma once
// The fuzz targets' own rules. A broken one prints the rule and where it is, then aborts, so
// libFuzzer keeps the input as a crash and the log says which rule it broke without a debugger.
#include <cstdio>
#include <cstdlib>

#define FUZZ_REQUIRE(condition) \
    ((condition) ? static_cast<void>(0) : ::tv::fuzz::Broken(#condition, __FILE__, __LINE__))

namespace tv::fuzz {

[[noreturn]] inline void Broken(const char* rule, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken rule: %s\n", file, line, rule);
    std::abort();
}

}  // namespace tv::fuzz
