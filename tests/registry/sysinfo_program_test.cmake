# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The system-information program that each release's os-release gives
# (registry/SysinfoProgram.cmake): hardinfo up to Debian 12, hardinfo2 on
# Debian 13 and on testing and unstable, which have no VERSION_ID.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P sysinfo_program_test.cmake
include(${SOURCE_DIR}/registry/SysinfoProgram.cmake)
function(expect name text program)
    set(file ${WORK_DIR}/os-release-${name})
    file(WRITE ${file} "${text}")
    divisalix_sysinfo_program(${file} got)
    if(NOT got STREQUAL program)
        message(SEND_ERROR "${name}: ${got}, not ${program}")
    endif()
endfunction()
expect(debian11 "PRETTY_NAME=\"Debian GNU/Linux 11 (bullseye)\"\nVERSION_ID=\"11\"\nID=debian\n" /usr/bin/hardinfo)
expect(debian12 "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n" /usr/bin/hardinfo)
expect(debian13 "PRETTY_NAME=\"Debian GNU/Linux 13 (trixie)\"\nVERSION_ID=\"13\"\nID=debian\n" /usr/bin/hardinfo2)
expect(testing "PRETTY_NAME=\"Debian GNU/Linux forky/sid\"\nNAME=\"Debian GNU/Linux\"\nVERSION_CODENAME=forky\nID=debian\n" /usr/bin/hardinfo2)
expect(unquoted "ID=debian\nVERSION_ID=12\n" /usr/bin/hardinfo)
