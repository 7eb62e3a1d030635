// Design positions and sizes are in twips; 15 twips make one logical pixel.
#pragma once

#include <QRect>

constexpr int Twips(int twips)
{
    return (twips + 7) / 15;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}
