# The Debian libraries the game uses; scripts/packages.txt names their packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(System REQUIRED IMPORTED_TARGET sdl2 glesv2 egl freetype2 harfbuzz openal sqlite3 libcurl libpng libzstd fmt)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::System Threads::Threads)
