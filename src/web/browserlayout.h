// Where the browser window puts its controls for a given window size.
#pragma once

// Every size and place the browser window's layout sets, in twips. The frame
// stays at the window's top-left corner and everything not listed here keeps
// its design place.
struct BrowserControlsLayout
{
    int statusPanel1Width = 0;
    int statusPanel2Width = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    int addressWidth = 0;
    int goLeft = 0;
    int pageWidth = 0;
    int pageHeight = 0;
};

// The design places the layout reads, in twips, relative to the frame.
namespace BrowserDesign {
constexpr int addressLeft = 540;
constexpr int addressTop = 240;
constexpr int addressHeight = 315;
constexpr int goWidth = 795;
constexpr int pageLeft = 120;
constexpr int pageTop = 1140;
constexpr int statusHeight = 315;
}

// The layout for a window of outer width and height (border and title bar
// included) and a status bar of the given height, all in twips. A size that
// would come out negative is taken as its absolute value, so a window
// smaller than its margins still gets a layout. Pure: same input, same result.
BrowserControlsLayout ArrangeBrowserControls(int windowWidth, int windowHeight, int statusBarHeight);
