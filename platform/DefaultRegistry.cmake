# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# Writes the registry file that comes with the program. When this machine has
# a system-information program, the registry file names it where Windows
# names its own, so that "Info. del sistema..." starts it.
find_program(DIVISALIX_SYSINFO_TOOL
    NAMES hardinfo kinfocenter gnome-system-monitor xfce4-taskmanager
    NO_CACHE)

set(_hklm_text "Windows Registry Editor Version 5.00\n\n")
if(DIVISALIX_SYSINFO_TOOL)
    string(REPLACE "\\" "\\\\" _tool "${DIVISALIX_SYSINFO_TOOL}")
    string(REPLACE "\"" "\\\"" _tool "${_tool}")
    string(APPEND _hklm_text
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n"
        "\"PATH\"=\"${_tool}\"\n")
    message(STATUS "System information program: ${DIVISALIX_SYSINFO_TOOL}")
else()
    string(APPEND _hklm_text
        "; No system-information program was found when Divisalix was built.\n")
    message(STATUS "System information program: none found")
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/share/divisalix/hklm.reg CONTENT "${_hklm_text}" @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/share/divisalix/hklm.reg DESTINATION ${CMAKE_INSTALL_DATADIR}/divisalix)
