# cmake -DCHECK=<check_layers.cmake> -DFIXTURE=<fixture folder> -P check_layers_test.cmake
# The layer check must refuse exactly the fixture's two includes from above: a module reaching a
# module it does not link, and the engine reaching the game (in angle brackets, which the compiler
# finds all the same). Allowed includes (a lower module, a sibling header, a system header, a
# test's relative path) pass.
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DROOT=${FIXTURE} -DRULES=${FIXTURE}/rules.txt -P "${CHECK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(expected
    "src/engine/low/low.h includes \"engine/high/high.h\" of src/engine/high (target engine_high), which engine_low does not link"
    "src/engine/low/low.h includes \"game/game.h\" of src/game (target game_all), which engine_low does not link")
if(code EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with includes from above:\n${err}")
endif()
foreach(line ${expected})
    string(FIND "${err}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "missing \"${line}\" in:\n${err}")
    endif()
endforeach()
string(REGEX MATCHALL "[^\n]* includes \"[^\n]*" reported "${err}")
list(LENGTH reported count)
if(NOT count EQUAL 2)
    message(FATAL_ERROR "expected two refused includes, got ${count}:\n${err}")
endif()
