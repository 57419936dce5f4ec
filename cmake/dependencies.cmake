find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)
pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl libzip zlib libpng libwebp libmd sqlite3)
pkg_check_modules(pictures REQUIRED IMPORTED_TARGET libpng libwebp)

add_library(moraine-dependencies INTERFACE)
target_link_libraries(moraine-dependencies INTERFACE PkgConfig::libraries fmt::fmt ${CSV_LIBRARY} Threads::Threads)
