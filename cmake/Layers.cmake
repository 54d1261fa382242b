# The layer check: every #include must point at a folder of the including file's own target or
# of a target that one links (directly or through others), so a file that reaches a layer above
# its own fails the build, and within the engine the module graph that the modules declare holds.
#
# isleheist_layer_folders(<target> <folders...>): the folders (below the project root) whose
# files belong to the target.
function(isleheist_layer_folders target)
    set_property(TARGET ${target} APPEND PROPERTY ISLEHEIST_FOLDERS ${ARGN})
    set_property(GLOBAL APPEND PROPERTY ISLEHEIST_LAYER_TARGETS ${target})
endfunction()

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
        get_target_property(type ${current} TYPE)
        set(links)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(links ${current} LINK_LIBRARIES)
        endif()
        get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
        get_target_property(uses ${current} ISLEHEIST_LAYER_USES)
        foreach(link ${links} ${interface_links} ${uses})
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
            if(NOT link MATCHES "^\\$<" AND NOT link MATCHES "-NOTFOUND$")
                list(APPEND todo ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# isleheist_layer_check(): writes the rules and adds the check, which every layer target waits
# for. Call once, after every target is declared.
function(isleheist_layer_check)
    get_property(targets GLOBAL PROPERTY ISLEHEIST_LAYER_TARGETS)
    set(rules "")
    set(files)
    foreach(target ${targets})
        _isleheist_link_closure(${target} closure)
        set(allowed)
        foreach(linked ${closure})
            get_target_property(folders ${linked} ISLEHEIST_FOLDERS)
            if(folders)
                list(APPEND allowed ${folders})
            endif()
        endforeach()
        get_target_property(own ${target} ISLEHEIST_FOLDERS)
        foreach(folder ${own})
            string(APPEND rules "${folder}=${target}=${allowed}\n")
            file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h"
                 "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
            list(APPEND files ${found})
        endforeach()
    endforeach()
    set(rules_file "${PROJECT_BINARY_DIR}/layers/rules.txt")
    file(CONFIGURE OUTPUT "${rules_file}" CONTENT "${rules}")
    set(stamp "${PROJECT_BINARY_DIR}/layers/checked.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" -DROOT=${PROJECT_SOURCE_DIR} -DRULES=${rules_file}
                -P "${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake"
        COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
        DEPENDS ${files} "${rules_file}" "${PROJECT_SOURCE_DIR}/cmake/check_layers.cmake"
        COMMENT "Checking that every include stays within its layer"
        VERBATIM)
    add_custom_target(layer_check ALL DEPENDS "${stamp}")
    foreach(target ${targets})
        add_dependencies(${target} layer_check)
    endforeach()
endfunction()
