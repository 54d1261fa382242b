# The layer rules and their checks. A layer target (a library, test or benchmark executable with
# the folders that hold its files) may include only the folders of what it links, and may link
# only layer targets declared before it; families of outside headers (the window library, OpenGL)
# belong to the folders declared for them. The links are checked when CMake configures, the
# includes by check_layers.cmake before anything compiles.

# isleheist_layer_folders(<target> [<folders...>]): declares a layer target and the folders
# (below the project root) whose files belong to it. An aggregate without files of its own
# (engine_all) names no folder.
function(isleheist_layer_folders target)
    get_property(declared GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    if(target IN_LIST declared)
        message(FATAL_ERROR "the layer target ${target} is declared twice")
    endif()
    set_property(TARGET ${target} PROPERTY ISLEHEIST_FOLDERS ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ISLEHEIST_LAYER_TARGETS ${target})
endfunction()

# isleheist_layer_headers(<family> [PATTERN <regex>] FOLDERS <folders...>): the outside headers
# whose include path matches the pattern may be included only below the folders. Called again for
# the same family, it adds folders (a platform backend that also speaks to the window library).
function(isleheist_layer_headers family)
    cmake_parse_arguments(ARG "" "PATTERN" "FOLDERS" ${ARGN})
    get_property(families GLOBAL PROPERTY ISLEHEIST_HEADER_FAMILIES)
    if(ARG_PATTERN)
        set_property(GLOBAL PROPERTY "ISLEHEIST_HEADER_PATTERN_${family}" "${ARG_PATTERN}")
    endif()
    if(NOT family IN_LIST families)
        set_property(GLOBAL APPEND PROPERTY ISLEHEIST_HEADER_FAMILIES ${family})
    endif()
    set_property(GLOBAL APPEND PROPERTY "ISLEHEIST_HEADER_FOLDERS_${family}" ${ARG_FOLDERS})
endfunction()

# The window library belongs to the app and its tests (and to a platform backend, when one is
# added), OpenGL and its loaders to the renderer.
isleheist_layer_headers(SDL PATTERN "^(SDL2/|SDL(_[A-Za-z0-9_]+)?\\.h$)" FOLDERS src/app tests/app)
isleheist_layer_headers(OpenGL PATTERN "^(GL/|GLES[0-9]*/|EGL/|KHR/|glad/|glad\\.h$)"
                        FOLDERS src/engine/render)
# The browser's interfaces (emscripten's html5.h and the like) belong to its platform backend.
isleheist_layer_headers(Emscripten PATTERN "^emscripten(/|\\.h$)" FOLDERS src/app/web)

# Every project target that `target` links or uses (ISLEHEIST_LAYER_USES: what a target may
# include without linking it, such as the test helpers of lower layers), itself included, walking
# through aggregates such as engine_all. $<LINK_ONLY:x> is unwrapped; outside targets are left out.
function(_isleheist_link_closure target out)
    set(seen)
    set(todo ${target})
    while(todo)
        list(POP_FRONT todo current)
        if(current IN_LIST seen OR NOT TARGET ${current})
            continue()
        endif()
        get_target_property(imported ${current} IMPORTED)
        if(imported)
            continue()
        endif()
        list(APPEND seen ${current})
        _isleheist_direct_links(${current} links)
        get_target_property(uses ${current} ISLEHEIST_LAYER_USES)
        if(uses)
            list(APPEND links ${uses})
        endif()
        list(APPEND todo ${links})
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# What `target` links itself, privately or publicly, $<LINK_ONLY:x> unwrapped and other
# generator expressions left out.
function(_isleheist_direct_links target out)
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    set(result)
    foreach(link ${links} ${interface_links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^\\$<" AND NOT link MATCHES "-NOTFOUND$")
            list(APPEND result ${link})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES result)
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# A layer target may link only the layer targets declared before it, so the graph stays acyclic
# and in the order the build declares; every name it links must be a target (or a system library
# that CMake names, CMAKE_DL_LIBS), so a misspelt target stops the configure step. Outside targets
# ("GTest::gtest") may be imported in a folder this scope cannot see; CMake itself refuses a
# missing name with "::".
function(_isleheist_check_links)
    get_property(order GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    set(before)
    set(problems)
    foreach(target ${order})
        _isleheist_direct_links(${target} links)
        foreach(link ${links})
            if(link IN_LIST order AND NOT link IN_LIST before)
                list(APPEND problems "${target} links ${link}, which is declared after it")
            elseif(NOT TARGET ${link} AND NOT link IN_LIST CMAKE_DL_LIBS AND NOT link MATCHES "^[-/]|::")
                list(APPEND problems "${target} links ${link}, which is no target")
            endif()
        endforeach()
        list(APPEND before ${target})
    endforeach()
    if(problems)
        list(JOIN problems "\n  " text)
        message(FATAL_ERROR "the layers link out of order:\n  ${text}\n"
                "a layer may only link the layer targets declared before it")
    endif()
endfunction()

# The rules file that check_layers.cmake reads: "<folder>=<target>=<allowed folders>" per folder,
# "@<family>=<pattern>=<folders>" per family of outside headers.
function(_isleheist_write_rules rules_file files_out)
    get_property(targets GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    set(rules "")
    set(files)
    foreach(target ${targets})
        get_target_property(own ${target} ISLEHEIST_FOLDERS)
        if(NOT own)
            continue()  # an aggregate, with no files of its own
        endif()
        _isleheist_link_closure(${target} closure)
        set(allowed)
        foreach(linked ${closure})
            get_target_property(folders ${linked} ISLEHEIST_FOLDERS)
            if(folders)
                list(APPEND allowed ${folders})
            endif()
        endforeach()
        foreach(folder ${own})
            string(APPEND rules "${folder}=${target}=${allowed}\n")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h"
                 "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
            list(APPEND files ${found})
        endforeach()
    endforeach()
    get_property(families GLOBAL PROPERTY ISLEHEIST_HEADER_FAMILIES)
    foreach(family ${families})
        get_property(pattern GLOBAL PROPERTY "ISLEHEIST_HEADER_PATTERN_${family}")
        get_property(folders GLOBAL PROPERTY "ISLEHEIST_HEADER_FOLDERS_${family}")
        string(APPEND rules "@${family}=${pattern}=${folders}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${rules_file}" CONTENT "${rules}")
    set(${files_out} ${files} PARENT_SCOPE)
endfunction()

# isleheist_layer_check(): checks the links, writes the rules and adds the include check, which
# every layer target waits for. Call once, after every target is declared.
function(isleheist_layer_check)
    _isleheist_check_links()
    set(rules_file "${PROJECT_BINARY_DIR}/layers/rules.txt")
    _isleheist_write_rules("${rules_file}" files)
    set(stamp "${PROJECT_BINARY_DIR}/layers/checked.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" -DROOT=${PROJECT_SOURCE_DIR} -DRULES=${rules_file}
                -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_layers.cmake"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files} "${rules_file}" "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_layers.cmake"
        COMMENT "Checking that every include stays within its layer"
        VERBATIM)
    add_custom_target(layer_check ALL DEPENDS "${stamp}")
    get_property(targets GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            add_dependencies(${target} layer_check)
        endif()
    endforeach()
endfunction()
