#pragma once

#include <functional>
#include <vector>

// Times are processor time in milliseconds, which other programs on the machine disturb far less than the clock's.
namespace Meters {

// Of all threads, the software rasteriser's and the local server's included, since the process began.
double ProcessMilliseconds();
double ProcessCostOf(const std::function<void()>& work);
double ThreadCostOf(const std::function<void()>& work);

double PeakMegabytes();
// After the allocator has handed back what is free.
double ResidentMegabytes();
// The most that has been resident since the process began, or since the last call of ForgetHighestResident.
double HighestResidentMegabytes();
void ForgetHighestResident();

double Mean(const std::vector<double>& samples);
double Median(std::vector<double> samples);

} // namespace Meters
