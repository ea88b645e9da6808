# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The registry file that stands in for HKEY_LOCAL_MACHINE.

# A text as a registry export writes it between the quotes of a string
# value: its backslashes and quotes escaped.
function(registry_string text out)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Installed (and packaged): hklm.reg.in from the sources, naming the
# system-information program of the Debian release it is configured on
# (SysinfoProgram.cmake), whatever the building machine has installed, unless
# the build names another.
include(${CMAKE_CURRENT_LIST_DIR}/SysinfoProgram.cmake)
divisalix_sysinfo_program(/etc/os-release _release_sysinfo)
set(DIVISALIX_SYSINFO_PROGRAM ${_release_sysinfo} CACHE FILEPATH
    "The system-information program that the installed registry file names")
message(STATUS "System information program of the installed registry file: ${DIVISALIX_SYSINFO_PROGRAM}")
registry_string("${DIVISALIX_SYSINFO_PROGRAM}" _sysinfo_value)
configure_file(hklm.reg.in hklm.reg @ONLY)
# It goes where the installed program will look for it: the configuration
# folder of the prefix it is installed under, /etc for /usr (the FHS's, as
# GNUInstallDirs has it too), PREFIX/etc for any other. The prefix can still
# change at install time (cmake --install --prefix), so the folder is chosen
# then, by this rule, which registry::registryFileFor states for the program
# and registrylocation_test holds the two to.
install(CODE "set(DIVISALIX_HKLM_SOURCE \"${CMAKE_CURRENT_BINARY_DIR}/hklm.reg\")")
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(_etc /etc)
    else()
        set(_etc "${CMAKE_INSTALL_PREFIX}/etc")
    endif()
    file(INSTALL DESTINATION "${_etc}/divisalix" TYPE FILE FILES "${DIVISALIX_HKLM_SOURCE}")
]])

# The build tree's own, read by build/bin/divisalix: it names whichever
# system-information program this machine has, so that trying the program
# from the build tree starts something.
find_program(_sysinfo_tool NAMES hardinfo hardinfo2 kinfocenter gnome-system-monitor xfce4-taskmanager NO_CACHE)
set(_hklm_text "Windows Registry Editor Version 5.00\n\n")
if(_sysinfo_tool)
    registry_string("${_sysinfo_tool}" _tool)
    string(APPEND _hklm_text
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
        "\"PATH\"=\"${_tool}\"\n")
    message(STATUS "System information program: ${_sysinfo_tool}")
else()
    string(APPEND _hklm_text "; No system-information program was found when Divisalix was built.\n")
    message(STATUS "System information program: none found")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/etc/divisalix/hklm.reg CONTENT "${_hklm_text}" @ONLY)
