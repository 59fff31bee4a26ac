set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# These settings let several checkouts share one cache, precompiled header included.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

add_compile_definitions(GLM_FORCE_CTOR_INIT FMT_SHARED _REENTRANT)
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -ffunction-sections -Wno-missing-field-initializers
    # GCC 12 reports these inside the standard library, for correct code.
    -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
add_link_options(-fuse-ld=mold -Wl,--gc-sections -Wl,--as-needed)

if(ORVANTA_CHECKED)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_compile_options(-Og -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize=vptr
        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O1)
endif()

# One precompiled header serves every target. It holds no header of ours, so it is built once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The cache identifies the precompiled header by this file instead of by its bytes, which differ at every build.
execute_process(COMMAND dpkg-query --show g++-12 libc6-dev libfmt-dev libglm-dev OUTPUT_VARIABLE versions ERROR_QUIET)
get_target_property(headers precompiled PRECOMPILE_HEADERS)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum
    CONTENT "${versions} ${headers}")
