# The WebAssembly build (emscripten, preset "web"): compiler switches, the header-only Debian
# libraries from a folder that holds only them, and GoogleTest compiled from Debian's sources.
# Everything is local: nothing is fetched, so emscripten's own ports are never used.

# The engine's guards catch exceptions, which emscripten leaves out unless asked.
# The coroutine shim of cmake/web/include uses the experimental names on purpose.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# <coroutine> (see cmake/web/include) and the header-only libraries, never all of /usr/include.
set(ISLEHEIST_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${ISLEHEIST_WEB_INCLUDE}")
foreach(folder nlohmann glm stb CLI)
    if(NOT EXISTS "/usr/include/${folder}")
        message(FATAL_ERROR "/usr/include/${folder} is missing: install the packages of scripts/lib/packages")
    endif()
    file(CREATE_LINK "/usr/include/${folder}" "${ISLEHEIST_WEB_INCLUDE}/${folder}" SYMBOLIC)
endforeach()
include_directories(SYSTEM "${PROJECT_SOURCE_DIR}/cmake/web/include" "${ISLEHEIST_WEB_INCLUDE}")

# find_package() finds the header-only libraries as interface targets.
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/nlohmann_json-config.cmake"
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "endif()\n")
file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/cli11-config.cmake"
     "if(NOT TARGET CLI11::CLI11)\n  add_library(CLI11::CLI11 INTERFACE IMPORTED)\nendif()\n")

# GoogleTest from libgtest-dev's sources; the unit tests run under node.
if(ISLEHEIST_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake"
         "if(NOT TARGET GTest::gtest)\n"
         "  add_library(GTest::gtest ALIAS gtest)\n"
         "  add_library(GTest::gmock ALIAS gmock)\n"
         "endif()\n")
    # Node 20 cannot load this emscripten's output with its built-in fetch switched on.
    set(CMAKE_CROSSCOMPILING_EMULATOR "node;--no-experimental-fetch")
endif()
