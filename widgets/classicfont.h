// SPDX-FileCopyrightText: 2026 Divisalix developers
// SPDX-License-Identifier: MIT
//
// The font the Qt windows were laid out in, with the stand-ins for systems
// that lack it.
#pragma once

#include <QFont>
#include <QStringList>

namespace widgets {

// "MS Sans Serif", the font the windows were laid out with, asked for by
// name. Where it is not installed, a sans-serif of the same point size stands
// in: first those as narrow as Arial, so that captions such as "Info. del
// sistema..." still fit their keys, then whatever the system's sans-serif is.
inline QFont classicFont(int pointSize)
{
    QFont font(QStringLiteral("MS Sans Serif"), pointSize);
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The windows' own font, for every control that does not choose another.
inline QFont classicWindowFont()
{
    return classicFont(8);
}

} // namespace widgets
