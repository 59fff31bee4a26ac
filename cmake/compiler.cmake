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

# A precompiled header holds no header of ours, so it is built once. Its users must share its optimisation level.
execute_process(COMMAND dpkg-query --show g++-12 libc6-dev libfmt-dev libglm-dev libgtest-dev nlohmann-json3-dev
    OUTPUT_VARIABLE header_versions ERROR_QUIET)
function(orvanta_precompiled name)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # The cache identifies the header by this file instead of by its bytes, which differ at every build.
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum
        CONTENT "${header_versions} ${ARGN}")
endfunction()

set(common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
orvanta_precompiled(precompiled ${common_headers})
orvanta_precompiled(precompiled_for_tests ${common_headers} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
target_compile_options(precompiled_for_tests PRIVATE -O0)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock)
