# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The system-information program of each Debian release, named here alone:
# the installed registry file names it (DefaultRegistry.cmake), the package
# recommends its package (debian/rules), and the package's tests expect it
# (tests/package). Debian 12 has hardinfo; Debian 13 replaced it with
# hardinfo2, and left hardinfo a package that only brings hardinfo2 in. The
# release is read from os-release, as Debian's own tools read it; testing
# and unstable, which have no number, are after Debian 13.
#
# Included: divisalix_sysinfo_program(OS_RELEASE_FILE OUT) sets OUT to the
# program's full path. Run as a script, it prints the package's name:
#   cmake [-DOS_RELEASE=FILE] -P registry/SysinfoProgram.cmake
function(divisalix_sysinfo_program os_release out)
    set(id "")
    set(version "")
    if(EXISTS "${os_release}")
        file(STRINGS "${os_release}" lines REGEX "^(ID|VERSION_ID)=")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^([A-Z_]+)=\"?([^\"]*)\"?$" "\\1;\\2" pair "${line}")
            list(GET pair 0 key)
            list(LENGTH pair length)
            set(value "")
            if(length GREATER 1)
                list(GET pair 1 value)
            endif()
            if(key STREQUAL "ID")
                set(id "${value}")
            else()
                set(version "${value}")
            endif()
        endforeach()
    endif()
    if(id STREQUAL "debian" AND version MATCHES "^[0-9]+$" AND version LESS_EQUAL 12)
        set(${out} /usr/bin/hardinfo PARENT_SCOPE)
    else()
        set(${out} /usr/bin/hardinfo2 PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(NOT DEFINED OS_RELEASE)
        set(OS_RELEASE /etc/os-release)
    endif()
    divisalix_sysinfo_program("${OS_RELEASE}" program)
    get_filename_component(package "${program}" NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${package}")
endif()
