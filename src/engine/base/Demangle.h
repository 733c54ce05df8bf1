#pragma once

#include <string>

// The source spelling of a name from std::type_info, without any unnamed namespace.
std::string Demangle(const char* mangledName);
