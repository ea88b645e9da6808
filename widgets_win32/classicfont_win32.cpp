// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
#include "widgets_win32/classicfont_win32.h"

#include "layout/classicfont.h"
#include "widgets_win32/text.h"

namespace widgets_win32 {

HFONT classicFont(int pointSize, int dpi)
{
    LOGFONTW font{};
    font.lfHeight = -MulDiv(pointSize, dpi, 72); // the character height, without the leading
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(font.lfFaceName, wide(layout::ClassicFontFace).c_str(), LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

} // namespace widgets_win32
