/*
 * Times code from a stopwatch's construction onwards and prints each figure as one aligned row, in
 * which the target is only text that nothing compares with the value.
 */
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace bench {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

inline void report(const std::string& figure, double value, const char* unit, const char* target = "") {
    std::printf("%-68s %10.6g %-8s %s\n", figure.c_str(), value, unit, target);
    std::fflush(stdout);
}

} // namespace bench
