// Prints the running program's version record and brand profile, one "key=value" a line.
#include "brand/brandprofile.h"
#include "brand/versionrecord.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const BrandProfile profile = LoadBrandProfile();
    const FileVersion version = ReadOwnVersionRecord().fileVersion;
    // One arg() call fills in all the texts at once. With chained calls, a product name holding
    // "%2" would itself be replaced by the company.
    const QString text = QStringLiteral("product=%1\ncompany=%2\nwebsite=%3\nversion=%4\nfileVersion=%5\n")
                             .arg(profile.productName, profile.companyName, profile.website, version.majorMinorText(),
                                  version.toString());
    // The text is converted to UTF-8 explicitly, so the output does not depend on the locale.
    std::fputs(text.toUtf8().constData(), stdout);
    return 0;
}
