# cmake -DROOT=<project root> -DWORK=<scratch folder> [-DFAULT=<entry>=<value> -DEXPECT=<text>]
#       -P layer_check_test.cmake
# Configures the fixture project (tests/layers/fixture), a sound layer graph declared with the
# project's own functions. Without FAULT the configure must pass and the include check must refuse
# exactly the fixture's includes across a layer; with FAULT (a cache entry that adds one bad
# dependency) the configure must fail and say EXPECT.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
set(configure "${CMAKE_COMMAND}" -G Ninja -S "${ROOT}/tests/layers/fixture" -B "${WORK}")
if(FAULT)
    execute_process(COMMAND ${configure} "-D${FAULT}" RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    string(REGEX REPLACE "[ \n]+" " " said "${err}")
    string(FIND "${said}" "${EXPECT}" at)
    if(code EQUAL 0 OR at EQUAL -1)
        message(FATAL_ERROR "with ${FAULT} the configure step should fail saying \"${EXPECT}\", "
                "but it returned ${code}:\n${err}")
    endif()
    return()
endif()

execute_process(COMMAND ${configure} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the fixture's sound graph did not configure:\n${err}")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DROOT=${ROOT}/tests/layers/fixture -DRULES=${WORK}/layers/rules.txt
            -P "${ROOT}/cmake/check_layers.cmake"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected
    # a module reaching one it does not link, the engine reaching the game (angle brackets)
    "src/engine/low/low.h includes \"engine/high/high.h\" of src/engine/high (target engine_high), which src/engine/low (target engine_low) may not reach"
    "src/engine/low/low.h includes \"game/core/core.h\" of src/game/core (target game_core), which src/engine/low (target engine_low) may not reach"
    # a game module reaching a later one (the lowest reaching the interface, too)
    "src/game/state/state.h includes \"game/world/world.h\" of src/game/world (target game_world), which src/game/state (target game_state) may not reach"
    "src/game/core/core.h includes \"game/ui/ui.h\" of src/game/ui (target game_ui), which src/game/core (target game_core) may not reach"
    # the window library and OpenGL outside their folders, the app included for OpenGL
    "src/engine/low/low.h includes <SDL.h> (SDL), which only src/app, tests/app, src/platform/desktop may include"
    "src/game/core/core.h includes <GL/gl.h> (OpenGL), which only src/engine/render may include"
    "src/app/app.h includes <glad/glad.h> (OpenGL), which only src/engine/render may include"
    # the browser's interfaces outside the web backend, both spellings of their names
    "src/app/app.h includes <emscripten/html5.h> (Emscripten), which only src/app/web may include"
    "src/engine/render/gl.h includes <emscripten.h> (Emscripten), which only src/app/web may include")
if(code EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with includes across the layers:\n${err}")
endif()
string(REGEX MATCHALL "[^\n]* includes [^\n]*" reported "${err}")
foreach(line ${expected})
    string(FIND "${err}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing \"${line}\" in:\n${err}")
    endif()
endforeach()
list(LENGTH reported count)
list(LENGTH expected expected_count)
if(NOT count EQUAL expected_count)
    message(FATAL_ERROR "expected ${expected_count} refused includes, got ${count}:\n${err}")
endif()
