// Design units: positions and sizes of the windows are laid out in twips, 1/1440 inch.
#pragma once

#include <QRect>
#include <QSize>

// 15 twips a logical pixel (96 dots per inch). Qt's high-DPI scaling takes
// logical pixels further.
constexpr int kTwipsPerPixel = 15;

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int Twips(int twips)
{
    return twips >= 0 ? (2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel)
                      : -((-2 * twips + kTwipsPerPixel) / (2 * kTwipsPerPixel));
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(Twips(width), Twips(height));
}
