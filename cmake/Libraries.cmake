# The third-party libraries. All come from the packages in scripts/packages.txt, except Box2D.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED QUIET IMPORTED_TARGET
    egl freetype2 fribidi glesv2 harfbuzz libcrypto libcurl libssl libzip ogg openal pugixml sdl2 SDL2_image sndfile
    theoradec zlib libpng libdeflate x11)
pkg_check_modules(SERVER_LIBRARIES REQUIRED QUIET IMPORTED_TARGET sqlite3)
pkg_check_modules(ASSET_LIBRARIES REQUIRED QUIET IMPORTED_TARGET librsvg-2.0 ogg pugixml sndfile libpng)
pkg_check_modules(BENCH_LIBRARIES REQUIRED QUIET IMPORTED_TARGET glesv2)

# Sets `root` to the newest unpacked source of Debian's package `name` that scripts/install-packages fetched, found by
# the path of one of its files within it.
function(slingcart_debian_source root name file)
    file(GLOB found ${SLINGCART_CACHE_DIR}/${name}/*/${file})
    if(NOT found)
        message(FATAL_ERROR "The source of ${name} is missing from ${SLINGCART_CACHE_DIR}/${name}: run scripts/install-packages")
    endif()
    list(SORT found COMPARE NATURAL)
    list(POP_BACK found newest)
    string(LENGTH "${newest}" whole)
    string(LENGTH "/${file}" tail)
    math(EXPR length "${whole} - ${tail}")
    string(SUBSTRING "${newest}" 0 ${length} newest)
    set(${root} ${newest} PARENT_SCOPE)
endfunction()

# Box2D is built from Debian's own source of the version that it packages, which scripts/install-packages fetches,
# with the game's floating-point flags: Debian builds it with fused multiply-adds for some processors and not for
# others, and then the same seed and input play a different game on a phone. Optimised as Debian builds it, in every
# preset, and left out of the sanitizers' and the fuzzer's instrumentation, as Debian's library was.
slingcart_debian_source(box2d_root box2d include/box2d/box2d.h)
file(GLOB_RECURSE box2d_sources ${box2d_root}/src/*.cpp)
add_library(box2d SHARED ${box2d_sources})
set_target_properties(box2d PROPERTIES OUTPUT_NAME slingcart-box2d)
target_include_directories(box2d SYSTEM PUBLIC ${box2d_root}/include PRIVATE ${box2d_root}/src)
target_compile_options(box2d PRIVATE -O2 -w -fno-sanitize=all)

# libvorbis, which encodes the game's sounds, is built the same way from Debian's source, for the same reason: Debian
# builds it with fast and fused arithmetic, and then one sound is encoded to other bytes on ARM. Its objects go into the
# engine, whose symbols come before those of Debian's library, so that libsndfile encodes and decodes with this one.
if(NOT CMAKE_C_COMPILER)
    string(REPLACE "clang++" "clang" CMAKE_C_COMPILER ${CMAKE_CXX_COMPILER})
endif()
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
enable_language(C)
slingcart_debian_source(vorbis_root libvorbis lib/vorbisenc.c)
# The library's own list, less the tools and the tests that lie beside it.
set(vorbis_sources mdct smallft block envelope window lsp lpc analysis synthesis psy info floor1 floor0 res0 mapping0
    registry codebook sharedbook lookup bitrate vorbisenc)
list(TRANSFORM vorbis_sources PREPEND ${vorbis_root}/lib/)
list(TRANSFORM vorbis_sources APPEND .c)
add_library(vorbis OBJECT ${vorbis_sources})
target_include_directories(vorbis SYSTEM PRIVATE ${vorbis_root}/include ${vorbis_root}/lib)
target_compile_options(vorbis PRIVATE -O2 -w -fno-sanitize=all)

# cairo, which draws the sprites under the SVG library and films the videos, is built from Debian's source too: Debian's
# build fuses multiply-adds on ARM, and then a sprite's edge differs by a shade. It is built as Debian configures it,
# less the X11 surfaces, and put beside the game's own libraries, where the asset tool finds it before the system's,
# and so does the SVG library that it loads.
include(ExternalProject)
slingcart_debian_source(cairo_root cairo src/cairo.c)
set(cairo_compiler ${CMAKE_C_COMPILER})
set(cairo_host)
if(CMAKE_C_COMPILER_TARGET)
    string(APPEND cairo_compiler " --target=${CMAKE_C_COMPILER_TARGET} -fuse-ld=${SLINGCART_LINKER}")
    set(cairo_host --host=${CMAKE_C_COMPILER_TARGET})
endif()
set(cairo_library ${CMAKE_LIBRARY_OUTPUT_DIRECTORY}/libcairo.so.2)
# The unpacked source is newer than its generated files, which its makefiles would otherwise make anew.
set(cairo_no_autotools ACLOCAL=true AUTOMAKE=true AUTOCONF=true AUTOHEADER=true)
ExternalProject_Add(cairo-source
    SOURCE_DIR ${cairo_root}
    CONFIGURE_COMMAND ${cairo_root}/configure ${cairo_host} --quiet "CC=${cairo_compiler}"
        "CFLAGS=-O2 -ffp-contract=off -w" PKG_CONFIG=${PKG_CONFIG_EXECUTABLE}
        --enable-png --enable-pdf --enable-ps --enable-svg --enable-tee --enable-ft --enable-fc
        --disable-xlib --disable-xcb --disable-gl --disable-gtk-doc --disable-trace --disable-interpreter
        --disable-symbol-lookup --disable-silent-rules --disable-maintainer-mode
    BUILD_COMMAND make -s -C src libcairo.la ${cairo_no_autotools}
    INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/src/.libs/libcairo.so.2 ${cairo_library}
    BUILD_BYPRODUCTS ${cairo_library}
    LOG_CONFIGURE ON LOG_BUILD ON LOG_OUTPUT_ON_FAILURE ON)
add_library(cairo SHARED IMPORTED)
set_target_properties(cairo PROPERTIES IMPORTED_LOCATION ${cairo_library} IMPORTED_SONAME libcairo.so.2)
add_dependencies(cairo cairo-source)

# libtheora's encoder, which films the videos, is compiled from Debian's source as plain C for every processor: Debian's
# build takes its own x86 assembly, whose block measures steer the encoder to other choices than its C does on ARM, and
# the same film came out at another size there. It stays within the asset tool, beside Debian's decoder in the game.
slingcart_debian_source(theora_root libtheora lib/encode.c)
# libtheoraenc's own list, less its x86 assembly, and the decoder's info.c, which it takes from libtheoradec.
set(theora_sources apiwrapper fragment idct internal state quant analyze fdct encfrag encapiwrapper encinfo encode
    enquant huffenc mathops mcenc rate tokenize info)
list(TRANSFORM theora_sources PREPEND ${theora_root}/lib/)
list(TRANSFORM theora_sources APPEND .c)
add_library(theora-encoder OBJECT ${theora_sources})
target_include_directories(theora-encoder SYSTEM PRIVATE ${theora_root}/include ${theora_root}/lib)
target_compile_options(theora-encoder PRIVATE -O2 -w -fno-sanitize=all -fvisibility=hidden)
