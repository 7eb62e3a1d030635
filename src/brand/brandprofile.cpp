/*
 * Builds the brand profile afresh on each call, joining texts from the program's version record
 * with constants fixed at build time. The banner setting becomes a full address on the way.
 */
#include "brand/brandprofile.h"

#include "brand/installation.h"
#include "brand/versionrecord.h"
#include "brandbuildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {

// The build names either a web address or a page beside the program.
QString bannerUrl()
{
    const QString setting = QStringLiteral(BRAND_BANNER_URL);
    // A bare page name such as "banner.html" has no scheme, so it falls through to be looked up as
    // a local file.
    const QString scheme = QUrl(setting).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"))
        return setting;
    const QString page = QDir(DataFolder(setting)).filePath(setting);
    // Turned into a file: address, so bannerUrl holds a URL in both cases.
    return QUrl::fromLocalFile(page).toString();
}

} // namespace

BrandProfile LoadBrandProfile()
{
    const VersionRecord record = ReadOwnVersionRecord();
    BrandProfile profile;
    profile.productName = record.productName;
    profile.companyName = record.companyName;
    profile.website = record.comments;
    profile.useSkin = BRAND_USE_SKIN;
    profile.showBanner = BRAND_SHOW_BANNER;
    profile.bannerUrl = bannerUrl();
    return profile;
}
