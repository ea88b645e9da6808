# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The Windows program's resources (divisalix_win32.rc). The pictures go in
# as Windows bitmaps and an icon file made from the committed ones when
# building, so that the program shows them without decoding a JPEG or PNG.
# The background only as far as the converter window shows it: the window
# is 331 x 252 pixels at 96 dots per inch and cannot be resized.
find_program(DIVISALIX_IMAGEMAGICK NAMES convert-im6.q16 magick REQUIRED
    DOC "ImageMagick, which turns the pictures into the formats a Windows program carries")
set(_pictures)
foreach(picture background.jpg:background.bmp:331x252 background@2x.jpg:background@2x.bmp:662x504)
    string(REPLACE ":" ";" picture ${picture})
    list(GET picture 0 from)
    list(GET picture 1 to)
    list(GET picture 2 size)
    add_custom_command(OUTPUT ${to}
        COMMAND ${DIVISALIX_IMAGEMAGICK} ${CMAKE_CURRENT_SOURCE_DIR}/${from} -crop ${size}+0+0 +repage
                -type TrueColor BMP3:${to}
        DEPENDS ${from}
        COMMENT "Making ${to}")
    list(APPEND _pictures ${CMAKE_CURRENT_BINARY_DIR}/${to})
endforeach()
# The icon's 16- and 32-pixel images as in divisalix.ico, and the 64-pixel one
# for screens at twice the usual density.
add_custom_command(OUTPUT divisalix-all-sizes.ico
    COMMAND ${DIVISALIX_IMAGEMAGICK} ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-16.png
            ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-32.png ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-64.png
            divisalix-all-sizes.ico
    DEPENDS divisalix-16.png divisalix-32.png divisalix-64.png
    COMMENT "Making divisalix-all-sizes.ico")
list(APPEND _pictures ${CMAKE_CURRENT_BINARY_DIR}/divisalix-all-sizes.ico)

add_library(divisalix_resources_win32 OBJECT divisalix_win32.rc divisalix.manifest)
# The version record (divisalix.rc, made from divisalix.rc.in) is compiled as
# part of divisalix_win32.rc, not on its own.
set_source_files_properties(divisalix.manifest PROPERTIES HEADER_FILE_ONLY ON)
target_include_directories(divisalix_resources_win32 PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
set_source_files_properties(divisalix_win32.rc PROPERTIES OBJECT_DEPENDS
    "${_pictures};${CMAKE_CURRENT_BINARY_DIR}/divisalix.rc;${CMAKE_CURRENT_SOURCE_DIR}/divisalix.manifest;${CMAKE_CURRENT_SOURCE_DIR}/divisalix.ico")
