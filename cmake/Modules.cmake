# Ordered modules: a static library from the .cpp files of the calling folder, whose headers are
# included by their path below src/ ("engine/<module>/x.h", "<game folder>/x.h"), so a target that
# does not link a module cannot reach its headers by accident. A module names in DEPS only modules
# declared before it, which keeps the graph acyclic and in the order the build adds the folders.
#
# isleheist_module(<name> [DEPS <engine modules...>] [SYSTEM_DEPS <outside targets...>])
#   an engine module; DEPS are engine modules only.
# isleheist_game_module(<name> [DEPS <modules...>] [SYSTEM_DEPS <outside targets...>])
#   a game module; DEPS are game modules, engine modules or engine_all.
function(isleheist_module name)
    _isleheist_ordered_module(${name} engine "engine" ${ARGN})
endfunction()

function(isleheist_game_module name)
    _isleheist_ordered_module(${name} game "engine;game" ${ARGN})
endfunction()

# _isleheist_ordered_module(<name> <kind> <kinds it may link> DEPS ... SYSTEM_DEPS ...)
function(_isleheist_ordered_module name kind linkable)
    cmake_parse_arguments(ARG "" "" "DEPS;SYSTEM_DEPS" ${ARGN})
    if(ARG_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "${name}: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
    endif()
    _isleheist_check_deps(${name} "${linkable}" ${ARG_DEPS})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE isleheist_warnings ${ARG_SYSTEM_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
        target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
    endif()
    set_property(TARGET ${name} PROPERTY ISLEHEIST_MODULE_KIND ${kind})
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    isleheist_layer_folders(${name} "${folder}")
endfunction()

# Each DEPS entry must be a module (or module aggregate) of a kind in `linkable` that is already
# declared: a later module, a target of a higher layer or a misspelt name stops the configure step.
function(_isleheist_check_deps name linkable)
    get_property(declared GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    set(candidates)
    foreach(target ${declared})
        get_target_property(kind ${target} ISLEHEIST_MODULE_KIND)
        if(kind IN_LIST linkable)
            list(APPEND candidates ${target})
        endif()
    endforeach()
    foreach(dep ${ARGN})
        if(NOT dep IN_LIST candidates)
            list(JOIN linkable " or " kinds)
            list(JOIN candidates " " known)
            if(NOT known)
                set(known "none")
            endif()
            message(FATAL_ERROR "${name} names ${dep} in DEPS, which is no ${kinds} module "
                    "declared before it: a module may only link the modules declared before it "
                    "(so far: ${known})")
        endif()
    endforeach()
endfunction()

# isleheist_module_aggregate(<name> <kind> <modules...>): an interface library linking every
# module named, such as engine_all; modules may name it in DEPS like any module of that kind.
function(isleheist_module_aggregate name kind)
    _isleheist_check_deps(${name} ${kind} ${ARGN})
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
    set_property(TARGET ${name} PROPERTY ISLEHEIST_MODULE_KIND ${kind})
    isleheist_layer_folders(${name})
endfunction()
