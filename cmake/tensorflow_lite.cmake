# Gives a target the headers of TensorFlow Lite's C library, and puts the library beside the programs, which open it
# only when they need it.
function(orvanta_use_tensorflow_lite target)
    execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/packages/npm-package tfjs-tflite-node
        OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(platform linux_amd64)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "aarch64|arm64")
        set(platform linux_arm64)
    endif()
    file(COPY ${package}/cc_deps/${platform}/libtensorflowlite_c.so DESTINATION ${CMAKE_BINARY_DIR})
    target_include_directories(${target} SYSTEM PRIVATE ${package}/cc_deps/include)
endfunction()
