#pragma once

#include <cstddef>

// How many times this thread has taken memory from the heap so far.
std::size_t AllocationCount();
