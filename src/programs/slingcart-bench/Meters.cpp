/*
 * Reads processor clocks, getrusage and the kernel's files under /proc/self, and reduces samples
 * to a mean or a median. A cost is the difference between two readings of one clock around the
 * work, which runs once, on the caller's thread.
 */
#include "programs/slingcart-bench/Meters.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>

namespace Meters {
namespace {

constexpr double Kilo = 1024;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double CostOf(clockid_t clock, const std::function<void()>& work) {
    const double before = Milliseconds(clock);
    work();
    return Milliseconds(clock) - before;
}

} // namespace

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ProcessCostOf(const std::function<void()>& work) {
    return CostOf(CLOCK_PROCESS_CPUTIME_ID, work);
}

// Processor time that the work causes on other threads is left out here, while ProcessCostOf
// counts it.
double ThreadCostOf(const std::function<void()>& work) {
    return CostOf(CLOCK_THREAD_CPUTIME_ID, work);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / Kilo;
}

double ResidentMegabytes() {
    malloc_trim(0);
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    // The file counts in pages: 51200 resident pages of 4096 bytes make 200 megabytes.
    return residentPages * getpagesize() / Kilo / Kilo;
}

double HighestResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        double kilobytes = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %lf kB", &kilobytes) == 1) return kilobytes / Kilo;
    }
    return 0;
}

void ForgetHighestResident() {
    // Resets the kernel's VmHWM to the present resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Mean(const std::vector<double>& samples) {
    // An empty list gives NaN, from zero divided by zero.
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    // Of an even count this takes the upper middle sample, 3 for {1, 2, 3, 4}; an empty list
    // throws std::out_of_range.
    return samples.at(samples.size() / 2);
}

} // namespace Meters
