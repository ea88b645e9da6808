// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The font the Qt windows were laid out in, with the stand-ins for systems
// that lack it.
#pragma once

#include "layout/classicfont.h"

#include <QFont>
#include <QStringList>

namespace widgets_qt {

// The face the windows were laid out with (layout/classicfont.h), asked for
// by name. Where it is not installed, a sans-serif of the same point size stands
// in: first those as narrow as Arial, so that captions such as "Info. del
// sistema..." still fit their keys, then whatever the system's sans-serif is.
inline QFont classicFont(int pointSize)
{
    const QString classic =
        QString::fromLatin1(layout::ClassicFontFace.data(), qsizetype(layout::ClassicFontFace.size()));
    QFont font(classic, pointSize);
    font.setFamilies({classic, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The windows' own font, for every control that does not choose another.
inline QFont classicWindowFont()
{
    return classicFont(layout::WindowPointSize);
}

} // namespace widgets_qt
