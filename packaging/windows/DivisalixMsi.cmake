# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# divisalix_add_msi(<target> PROGRAM <executable target> VERSION <x.y.z>
#                   OUTPUT <file.msi>)
#
# Builds a Windows Installer package of the given program with wixl, as part
# of the default build. Every package made here shares one upgrade code, so
# that a newer version installs over an older one.
find_program(WIXL_EXECUTABLE wixl)
set(DIVISALIX_MSI_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(divisalix_add_msi target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;VERSION;OUTPUT" "")
    if(NOT arg_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "An MSI version is major.minor.patch, not '${arg_VERSION}'")
    endif()
    math(EXPR _next_patch "${CMAKE_MATCH_3} + 1")
    set(DIVISALIX_MSI_VERSION ${arg_VERSION})
    set(DIVISALIX_MSI_NEXT_VERSION ${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${_next_patch})

    # wixl finds the files a package names beside its .wxs (it takes no
    # absolute paths), so each package is staged in a folder of its own.
    set(_stage ${CMAKE_CURRENT_BINARY_DIR}/${target})
    configure_file(${DIVISALIX_MSI_SOURCE_DIR}/divisalix.wxs.in ${_stage}/divisalix.wxs @ONLY)
    # The program's icon with all its sizes, made with the program
    # (resources/Win32Resources.cmake), so that the shortcut is as sharp as
    # the program's windows at any density.
    set(_icon ${DIVISALIX_WINDOWS_ICON})
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${arg_PROGRAM}> ${_stage}/divisalix.exe
        COMMAND ${CMAKE_COMMAND} -E copy ${_icon} ${_stage}/divisalix.ico
        COMMAND ${WIXL_EXECUTABLE} --arch x64 --output ${arg_OUTPUT} divisalix.wxs
        WORKING_DIRECTORY ${_stage}
        DEPENDS ${arg_PROGRAM} ${_stage}/divisalix.wxs ${_icon}
        COMMENT "Building the installer ${arg_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${arg_OUTPUT})
endfunction()
