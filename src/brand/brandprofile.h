// The brand profile: the product's names and website from its version record,
// and the build's appearance choices.
#pragma once

#include <QString>

struct BrandProfile
{
    QString productName; // the version record's product name, exactly as held
    QString companyName; // the version record's company name
    QString website; // the version record's comments: the company's website
    bool useSkin = false;
    bool showBanner = false;
    QString bannerUrl; // address of the page shown in the banner strip
};

// The running program's profile: the three texts from its version record,
// then the build's constants. A default banner page is resolved against the
// program's folder, so a QCoreApplication must exist. Every call gives the
// same values.
BrandProfile LoadBrandProfile();
