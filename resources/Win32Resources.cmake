# SPDX-FileCopyrightText: 2026 Divisalix developers
# SPDX-License-Identifier: MIT
#
# The Windows program's resources (divisalix_win32.rc). The pictures go in
# as Windows bitmaps and an icon file made from the committed ones when
# building, so that the program shows them without decoding a JPEG or PNG
# (only the icon's largest image, for Explorer, is a PNG).
# The background is cut as for the Linux program (CMakeLists.txt).
find_program(DIVISALIX_IMAGEMAGICK NAMES convert-im6.q16 magick REQUIRED
    DOC "ImageMagick, which turns the pictures into the formats a Windows program carries")
set(_pictures)
foreach(picture background.jpg:background.bmp:${background_crop}
                background@2x.jpg:background@2x.bmp:${background_crop_2x})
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
# The program's icon, one for the executable, its windows and its installer,
# with an image for each usual screen density, so that Windows shows each size
# as drawn rather than stretched from another: the classic 32 and 16 pixel
# images in 16 colours, byte for byte as they are in divisalix.ico; 20, 24, 40
# and 48 pixels for 120 and 144 dots per inch, reduced from the 256-pixel
# drawing, and the committed 64, in full colour with transparency; and the
# drawing itself at 256 pixels, which an icon holds as PNG, for Explorer.
find_program(DIVISALIX_PYTHON NAMES python3 REQUIRED DOC "Python, which joins the icon's images")
set(_reduced)
foreach(size 20 24 40 48)
    list(APPEND _reduced "(" ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-256.png -resize ${size}x${size} ")")
endforeach()
# The 256-pixel image is made a PNG file of its own, 8 bits a channel as an
# icon wants it (the drawing is committed with 16), and joined in as it is:
# whether ImageMagick's icon writer packs that size as PNG or as a bitmap
# differs from one of its versions to the next. Without its time chunks, so
# that two builds give the same bytes.
add_custom_command(OUTPUT divisalix-windows.ico
    COMMAND ${DIVISALIX_IMAGEMAGICK} ${_reduced} ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-64.png
            -depth 8 divisalix-full-colour.ico
    COMMAND ${DIVISALIX_IMAGEMAGICK} ${CMAKE_CURRENT_SOURCE_DIR}/divisalix-256.png -depth 8 -strip
            -define png:exclude-chunks=date,time PNG32:divisalix-explorer.png
    COMMAND ${DIVISALIX_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/joinicons.py divisalix-windows.ico
            ${CMAKE_CURRENT_SOURCE_DIR}/divisalix.ico divisalix-full-colour.ico divisalix-explorer.png
    DEPENDS divisalix.ico divisalix-64.png divisalix-256.png joinicons.py
    COMMENT "Making divisalix-windows.ico"
    VERBATIM)
list(APPEND _pictures ${CMAKE_CURRENT_BINARY_DIR}/divisalix-windows.ico)
# The installer gives the Start menu shortcut and the installed programs'
# entry the same icon (packaging/windows).
set(DIVISALIX_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/divisalix-windows.ico PARENT_SCOPE)

add_library(divisalix_resources_win32 OBJECT divisalix_win32.rc divisalix.manifest)
# The version record (divisalix.rc, made from divisalix.rc.in) is compiled as
# part of divisalix_win32.rc, not on its own.
set_source_files_properties(divisalix.manifest PROPERTIES HEADER_FILE_ONLY ON)
target_include_directories(divisalix_resources_win32 PRIVATE ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
set_source_files_properties(divisalix_win32.rc PROPERTIES OBJECT_DEPENDS
    "${_pictures};${CMAKE_CURRENT_BINARY_DIR}/divisalix.rc;${CMAKE_CURRENT_SOURCE_DIR}/divisalix.manifest")
