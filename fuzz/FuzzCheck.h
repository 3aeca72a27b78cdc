#pragma once

#include <cstdio>
#include <cstdlib>

// A property that every input must keep: when it does not, the fuzzer stops
// here and keeps the input that broke it.
inline void fuzzCheck(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}
