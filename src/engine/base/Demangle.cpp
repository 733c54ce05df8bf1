#include "engine/base/Demangle.h"

#include <cxxabi.h>
#include <cstdlib>
#include <string_view>

std::string Demangle(const char* mangledName) {
    char* buffer = abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr);
    std::string name = buffer ? buffer : mangledName;
    std::free(buffer);

    constexpr std::string_view unnamed = "(anonymous namespace)::";
    for (auto at = name.find(unnamed); at != std::string::npos; at = name.find(unnamed)) {
        name.erase(at, unnamed.size());
    }
    return name;
}
