# Compiler flags, the compiler cache and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/scripts/compile)

# No fused or reordered arithmetic: the same seed and input must give the same run on every machine.
set(SLINGCART_CODE_FLAGS -fPIC -fno-semantic-interposition -ffp-contract=off -pthread)
add_compile_options(${SLINGCART_CODE_FLAGS} -fdebug-compilation-dir=.
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers)

# Types register themselves from their own source file, so a library counts as used even if nothing names it.
set(SLINGCART_LINKER mold CACHE STRING "The linker, as clang's -fuse-ld names it")
add_link_options(-fuse-ld=${SLINGCART_LINKER} LINKER:--no-as-needed)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_link_options(LINKER:--no-undefined)
endif()

if(DEFINED ENV{XDG_CACHE_HOME})
    set(SLINGCART_CACHE_DIR $ENV{XDG_CACHE_HOME}/slingcart)
else()
    set(SLINGCART_CACHE_DIR $ENV{HOME}/.cache/slingcart)
endif()

# Precompiles the given headers as one and sets `result` to the compiler options that use them.
#
# CMake's own precompiled header lives in the build tree, and its path defeats the compiler cache between checkouts.
# This one lives in the user's cache folder, under a hash of the flags and of every line that goes into it.
function(slingcart_precompile result)
    set(text "")
    foreach(header ${ARGN})
        file(READ ${header} part)
        string(APPEND text "${part}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    endforeach()

    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    list(APPEND flags -std=c++20 ${SLINGCART_CODE_FLAGS} -DFMT_SHARED)
    if(CMAKE_CXX_COMPILER_TARGET)
        list(PREPEND flags --target=${CMAKE_CXX_COMPILER_TARGET})
    endif()
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${result}.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -E -P -x c++-header ${CMAKE_CURRENT_BINARY_DIR}/${result}.h
        OUTPUT_VARIABLE expanded COMMAND_ERROR_IS_FATAL ANY)
    string(MD5 hash "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${text} ${expanded}")
    # An upgrade of the system's headers makes another one, rather than leave the build on one that the compiler refuses.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -M -x c++-header ${CMAKE_CURRENT_BINARY_DIR}/${result}.h
        OUTPUT_VARIABLE included COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "^[^:]*:" "" included "${included}")
    string(REGEX REPLACE "[ \t\r\n\\]+" ";" included "${included}")
    list(FILTER included INCLUDE REGEX "^/")
    # The compiler names a header by the path that reached it, "glm/./ext/../ext/x.hpp"; Ninja takes two paths to one
    # file for two rules that make it.
    set(normal)
    foreach(header ${included})
        cmake_path(NORMAL_PATH header)
        list(APPEND normal ${header})
    endforeach()
    list(REMOVE_DUPLICATES normal)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${normal})
    # A package upgrade keeps a header's date, which Ninja goes by: scripts/build also compares these files' sizes and
    # inodes with what they were when the build was configured.
    list(JOIN normal "\n" lines)
    file(WRITE ${CMAKE_BINARY_DIR}/${result}.includes "${lines}\n")

    set(folder ${SLINGCART_CACHE_DIR}/precompiled/${hash})
    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${folder}/headers.pch)
        file(WRITE ${folder}/headers.h "${text}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -x c++-header headers.h -o headers.pch WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/headers.h)
    set(${result} -include-pch ${folder}/headers.pch PARENT_SCOPE)
endfunction()

slingcart_precompile(SLINGCART_STANDARD_HEADERS ${CMAKE_SOURCE_DIR}/cmake/StandardHeaders.h)
