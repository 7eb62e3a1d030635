#include "web/browserlayout.h"

#include <cstdlib>

BrowserControlsLayout ArrangeBrowserControls(int windowWidth, int windowHeight, int statusBarHeight)
{
    using namespace BrowserDesign;
    // Each step reads what the steps before it set; the status bar's height
    // comes off the frame and once more off the page.
    BrowserControlsLayout l;
    l.statusPanel1Width = std::abs(windowWidth / 2);
    l.statusPanel2Width = std::abs(windowWidth / 2);
    l.frameHeight = std::abs(windowHeight - statusBarHeight);
    l.frameWidth = std::abs(windowWidth - 300);
    l.addressWidth = std::abs(l.frameWidth - addressLeft - 300 - goWidth);
    l.goLeft = addressLeft + l.addressWidth + 100;
    l.pageWidth = std::abs(l.frameWidth - pageLeft - 100);
    l.pageHeight = std::abs(l.frameHeight - pageTop - 800 - statusBarHeight);
    return l;
}
