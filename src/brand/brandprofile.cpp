#include "brand/brandprofile.h"

#include "brand/versionrecord.h"
#include "brandbuildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

BrandProfile g_brandProfile;

namespace {

// The build names either a web address or a page beside the program.
QString bannerUrl()
{
    const QString setting = QStringLiteral(BRAND_BANNER_URL);
    const QString scheme = QUrl(setting).scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("file"))
        return setting;
    const QString page = QDir(QCoreApplication::applicationDirPath()).filePath(setting);
    return QUrl::fromLocalFile(page).toString();
}

} // namespace

void LoadBrandProfile()
{
    const VersionRecord record = ReadOwnVersionRecord();
    g_brandProfile.strProductName = record.productName;
    g_brandProfile.strCompanyName = record.companyName;
    g_brandProfile.strWebsite = record.comments;
    g_brandProfile.blnUseSkin = BRAND_USE_SKIN;
    g_brandProfile.blnShowBanner = BRAND_SHOW_BANNER;
    g_brandProfile.strBannerURL = bannerUrl();
}
