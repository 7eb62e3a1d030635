// Design units: positions and sizes of the windows are laid out in twips, 1/1440 inch.
#pragma once

#include <QRect>
#include <QSize>

// Twips to logical pixels, 15 twips a pixel (96 dots per inch), rounded to
// the nearest pixel. Qt's high-DPI scaling takes logical pixels further.
constexpr int Twips(int twips)
{
    return twips >= 0 ? (2 * twips + 15) / 30 : -((-2 * twips + 15) / 30);
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(Twips(width), Twips(height));
}
