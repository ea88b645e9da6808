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
# system-information program of the Debian release the program is built
# for, the same whatever the building machine has installed: Debian 12's
# hardinfo unless the build names another (Debian 13's package names
# hardinfo2, which replaced it there). It goes where the installed program
# will look for it (registrylocation.h), which depends on the prefix chosen
# at install time: the install script asks the program's own rule.
set(DIVISALIX_SYSINFO_PROGRAM /usr/bin/hardinfo CACHE FILEPATH
    "The system-information program that the installed registry file names")
registry_string("${DIVISALIX_SYSINFO_PROGRAM}" _sysinfo_value)
configure_file(hklm.reg.in hklm.reg @ONLY)
add_executable(printregistrylocation printregistrylocation.cpp)
target_link_libraries(printregistrylocation PRIVATE divisalix_registry)
install(CODE "set(DIVISALIX_HKLM_SOURCE \"${CMAKE_CURRENT_BINARY_DIR}/hklm.reg\")")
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
