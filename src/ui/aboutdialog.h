// The About box: product name, version, company and website of the running program.
#pragma once

#include "brand/versionrecord.h"

#include <QWidget>

class ProgramState;
class QLabel;
class SkinLabel;

// Design name: frmAbout.
//
// Closing the window destroys it (it is created with Qt::WA_DeleteOnClose),
// so the next opening builds a fresh one and runs load() again.
class AboutDialog : public QWidget
{
    Q_OBJECT

public:
    // The caption and the skin choice come from the program's profile, the
    // four values from the version record (the same texts, as the profile is
    // filled from it). `program` must outlive the box.
    AboutDialog(ProgramState &program, const VersionRecord &record);

    // The load steps: caption, product name, company, version as
    // "major.minor", website, then the skin when the profile asks for one.
    void load();

private:
    QLabel *plainLabel();
    QLabel *addLabel(QLabel *label, const char *name, const QRect &geometry, const QFont &font,
                     const QString &text = QString());

    ProgramState &m_program;
    VersionRecord m_record;
    QLabel *m_productLabel;
    QLabel *m_versionLabel;
    QLabel *m_companyLabel;
    QLabel *m_websiteLabel;
    SkinLabel *m_captionSkinPrototype; // prototype of the captions' skin copies
};
