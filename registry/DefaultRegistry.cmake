# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The registry file that stands in for HKEY_LOCAL_MACHINE.
#
# Installed (and packaged): hklm.reg from the sources, naming Debian's
# system-information program, the same whoever builds it. It goes where the
# installed program will look for it (registrylocation.h), which depends on
# the prefix chosen at install time: the install script asks the program's
# own rule.
add_executable(printregistrylocation printregistrylocation.cpp)
target_link_libraries(printregistrylocation PRIVATE divisalix_registry)
install(CODE "set(DIVISALIX_HKLM_SOURCE \"${CMAKE_CURRENT_SOURCE_DIR}/hklm.reg\")")
install(CODE "set(DIVISALIX_PRINT_LOCATION \"$<TARGET_FILE:printregistrylocation>\")")
install(CODE "set(DIVISALIX_BINDIR \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
    execute_process(
        COMMAND "${DIVISALIX_PRINT_LOCATION}" "${CMAKE_INSTALL_PREFIX}/${DIVISALIX_BINDIR}/divisalix"
        OUTPUT_VARIABLE _folder COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL DESTINATION "${_folder}" TYPE FILE FILES "${DIVISALIX_HKLM_SOURCE}")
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
