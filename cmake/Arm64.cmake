# Builds for 64-bit ARM Linux on an x86-64 Debian, with Debian's arm64 libraries beside the machine's own, and runs
# what it built under user-mode emulation. scripts/check-arm64 installs all of it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_C_COMPILER clang-16)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
# Debian keeps each processor's libraries and their CMake and pkg-config files in a folder of its own.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE /usr/bin/aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)

# Debian's mold stops on a link of this size for ARM, and the compiler's check links before the project names its
# linker, so both are told here.
set(SLINGCART_LINKER lld CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -fuse-ld=lld)
