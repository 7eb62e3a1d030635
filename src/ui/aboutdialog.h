// The About box: product name, version, company and website of the running program.
#pragma once

#include "brand/brandprofile.h"
#include "brand/versionrecord.h"
#include "ui/skinhook.h"

#include <QWidget>

class QLabel;

// Closing the window destroys it (it is created with Qt::WA_DeleteOnClose),
// so the next opening builds a fresh one and runs Load() again.
class AboutDialog : public QWidget
{
    Q_OBJECT

public:
    // The caption and the skin choice come from the profile, the four values
    // from the version record (the same texts, as the profile is filled from it).
    AboutDialog(const BrandProfile &profile, const VersionRecord &record, SkinWindowHook skinWindow = {});

    // The load steps: caption, product name, company, version as
    // "major.minor", website, then the skin when the profile asks for one.
    void Load();

private:
    QLabel *addLabel(const char *name, const QRect &geometry, const QFont &font, const QString &text = QString());

    const BrandProfile &m_profile;
    VersionRecord m_record;
    SkinWindowHook m_skinWindow;
    QLabel *m_label1;
    QLabel *m_lblVersion;
    QLabel *m_lblCompany;
    QLabel *m_lblWebsite;
};
