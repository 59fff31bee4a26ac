# orvanta_module(<name> [USES <module>...] [PACKAGES <pkg-config name>...] [FOLDER <dir>])
#
# Makes a target of every source file below a folder. Its `*_test.cpp` files go into the test program.
# A module sees its own headers and those of the modules that it USES, and no others: the include path of each
# is a link to its folder alone, so an include that points upward or sideways does not compile.
function(orvanta_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "USES;PACKAGES")
    if(NOT arg_FOLDER)
        set(arg_FOLDER ${CMAKE_CURRENT_SOURCE_DIR})
    endif()

    file(RELATIVE_PATH prefix ${CMAKE_SOURCE_DIR} ${arg_FOLDER})
    string(REGEX REPLACE "^src/" "" prefix ${prefix})
    set(include_root ${CMAKE_BINARY_DIR}/include/${name})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${arg_FOLDER} ${include_root}/${prefix} SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${arg_USES})

    set(packages fmt::fmt)
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED QUIET IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        list(APPEND packages PkgConfig::${name}_packages)
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    set(tests ${sources})
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cpp$")
    if(sources)
        _orvanta_objects(${name}_code "${sources}" "${name};${packages}")
        if(arg_FOLDER MATCHES "^${CMAKE_SOURCE_DIR}/src/")
            set_property(GLOBAL APPEND PROPERTY ORVANTA_CODE ${name}_code)
        else()
            set_property(GLOBAL APPEND PROPERTY ORVANTA_TEST_CODE ${name}_code)
        endif()
    endif()
    if(tests)
        _orvanta_objects(${name}_tests "${tests}" "${name};${packages};test_support")
        target_compile_options(${name}_tests PRIVATE -Og)
        set_property(GLOBAL APPEND PROPERTY ORVANTA_TEST_CODE ${name}_tests)
    endif()
endfunction()

function(_orvanta_objects target sources libraries)
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE ${libraries})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    # A package's own flags can rule the precompiled header out; the compiler then reads the plain one.
    target_compile_options(${target} PRIVATE -Wno-invalid-pch)
endfunction()

# orvanta_program(<name> SOURCES <file>... [USES <target>...])
#
# Links the whole application, every scene included, with a `main`.
function(orvanta_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    get_property(code GLOBAL PROPERTY ORVANTA_CODE)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${code} ${arg_USES} fmt::fmt ${CMAKE_DL_LIBS})
endfunction()
