// The brand profile: the product's names and website from its version record,
// and the build's appearance choices.
#pragma once

#include <QString>

struct BrandProfile
{
    QString strProductName; // the version record's product name, exactly as held
    QString strCompanyName; // the version record's company name
    QString strWebsite; // the version record's comments: the company's website
    bool blnUseSkin = false;
    bool blnShowBanner = false;
    QString strBannerURL; // address of the page shown in the banner strip
};

// The program's one profile. Empty texts and false flags until
// LoadBrandProfile first runs; only LoadBrandProfile writes it.
extern BrandProfile g_brandProfile;

// Fills g_brandProfile: the three texts from the running program's version
// record, then the build's constants. A default banner page is resolved
// against the program's folder, so a QCoreApplication must exist. Calling it
// again gives the same values.
void LoadBrandProfile();
