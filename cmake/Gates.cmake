# Compiler gates: warnings as errors and the address/undefined-behaviour
# sanitizers. Included from the top-level CMakeLists.txt before any target, so
# every library, the program, the tests and the benchmarks get the same flags.

# clang-tidy (scripts/check --tidy) reads the compile commands of a build.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(ORBELLE_WERROR)
    add_compile_options(-Werror)
endif()

if(ORBELLE_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "ORBELLE_SANITIZE needs GCC or Clang")
    endif()
    # No recovery from undefined behaviour: the first finding ends the program,
    # so a test that meets one fails instead of printing and passing.
    set(ORBELLE_SANITIZE_FLAGS
        -fsanitize=address,undefined
        -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_compile_options(${ORBELLE_SANITIZE_FLAGS})
    add_link_options(${ORBELLE_SANITIZE_FLAGS})
endif()
