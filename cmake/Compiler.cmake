set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The release build is optimised across files too (ThinLTO): a board's frame runs through many small functions of
# the engine and the game, and a spawning board of 1,000 arrows needs them inlined to keep its frame budget.
set(CMAKE_CXX_FLAGS_RELEASE "-O3")
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    include(CheckIPOSupported)
    check_ipo_supported(RESULT ipo_supported OUTPUT ipo_output)
    if(NOT ipo_supported)
        message(FATAL_ERROR "Optimising across files needs the compiler's own archiver, from Debian's llvm-16. If it is "
                            "installed, this build folder was set up before it was: remove the folder and build again."
                            "\n${ipo_output}")
    endif()
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # Each program's link compiles the whole of it; what an earlier link compiled the same way is taken from here.
    add_link_options(LINKER:--thinlto-cache-dir=${PROJECT_BINARY_DIR}/thinlto-cache)
endif()
set(CMAKE_CXX_FLAGS_DEV "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -fno-sanitize-recover=all \
-fsanitize=address,undefined,float-cast-overflow")

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Werror
    -Wno-missing-field-initializers # options are given by designated initialisers, most of them left out
    -Wno-unused-parameter           # overrides keep their parameters' names
    -ffp-contract=off               # the same arithmetic, and so the same game, on every processor
    -fdebug-compilation-dir=. "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

# The usual hardening of a program that reads outside data; scripts/check-hardening checks the built game for it.
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection=full)
add_compile_definitions($<$<CONFIG:Release>:_FORTIFY_SOURCE=2>) # the checks need the optimiser
add_link_options(LINKER:-z,relro,-z,now)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
