# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The registry file that stands in for HKEY_LOCAL_MACHINE.
#
# Installed (and packaged): hklm.reg from the sources, naming Debian's
# system-information program, the same whoever builds it. It goes to the
# configuration folder of the installation prefix: /etc for /usr, else
# PREFIX/etc. A path given to install(FILES) cannot depend on the prefix
# chosen at install time, hence the install script.
install(CODE "set(DIVISALIX_HKLM_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}/hklm.reg\")")
install(CODE [[
    if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(_etc "/etc")
    else()
        set(_etc "${CMAKE_INSTALL_PREFIX}/etc")
    endif()
    file(INSTALL DESTINATION "${_etc}/divisalix" TYPE FILE FILES "${DIVISALIX_HKLM_SOURCE}")
]])

# The build tree's own, read by build/bin/divisalix: it names whichever
# system-information program this machine has, so that trying the program
# from the build tree starts something.
find_program(_sysinfo_tool NAMES hardinfo kinfocenter gnome-system-monitor xfce4-taskmanager NO_CACHE)
set(_hklm_text "Windows Registry Editor Version 5.00\n\n")
if(_sysinfo_tool)
    string(REPLACE "\\" "\\\\" _tool "${_sysinfo_tool}")
    string(REPLACE "\"" "\\\"" _tool "${_tool}")
    string(APPEND _hklm_text
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
        "\"PATH\"=\"${_tool}\"\n")
    message(STATUS "System information program: ${_sysinfo_tool}")
else()
    string(APPEND _hklm_text "; No system-information program was found when Divisalix was built.\n")
    message(STATUS "System information program: none found")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/etc/divisalix/hklm.reg CONTENT "${_hklm_text}" @ONLY)
