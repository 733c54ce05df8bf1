# The third-party libraries. All come from the packages in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ENGINE_LIBRARIES REQUIRED QUIET IMPORTED_TARGET
    box2d egl freetype2 fribidi glesv2 harfbuzz libcrypto libcurl libssl libzip ogg openal pugixml sdl2 SDL2_image sndfile
    theoradec zlib libpng libdeflate x11)
pkg_check_modules(SERVER_LIBRARIES REQUIRED QUIET IMPORTED_TARGET sqlite3)
pkg_check_modules(ASSET_LIBRARIES REQUIRED QUIET IMPORTED_TARGET librsvg-2.0 ogg pugixml sndfile theoraenc libpng)
pkg_check_modules(BENCH_LIBRARIES REQUIRED QUIET IMPORTED_TARGET box2d glesv2)
