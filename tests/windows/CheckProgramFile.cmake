# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# cmake -DPROGRAM=divisalix.exe -DOBJDUMP=objdump -P CheckProgramFile.cmake
# Fails unless the program imports only DLLs that every Windows has, and is
# under 2 MB.
cmake_minimum_required(VERSION 3.25)
set(system_dlls advapi32 comctl32 comdlg32 gdi32 kernel32 msvcrt ole32 oleaut32 shell32 shlwapi user32 uxtheme version)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
    message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
set(foreign)
foreach(import IN LISTS imports)
    string(REGEX REPLACE "DLL Name: ([^ ]+)\\.[dD][lL][lL].*" "\\1" name "${import}")
    string(TOLOWER "${name}" name)
    if(NOT name IN_LIST system_dlls)
        list(APPEND foreign ${name})
    endif()
endforeach()
if(foreign)
    message(FATAL_ERROR "${PROGRAM} needs DLLs that Windows does not have: ${foreign}")
endif()
file(SIZE ${PROGRAM} size)
math(EXPR limit "2 * 1024 * 1024")
if(size GREATER_EQUAL limit)
    message(FATAL_ERROR "${PROGRAM} is ${size} bytes, not under 2 MB (${limit})")
endif()
message(STATUS "${PROGRAM}: ${size} bytes; imports: ${imports}")
