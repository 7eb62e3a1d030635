#include "ui/aboutdialog.h"

#include "ui/brandartwork.h"
#include "ui/programstate.h"
#include "ui/screenplacement.h"
#include "ui/twips.h"

#include <QLabel>

namespace {

QFont verdana(qreal points, bool bold)
{
    QFont font;
    // DejaVu Sans has Verdana's wide shapes where Verdana isn't installed.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

AboutDialog::AboutDialog(ProgramState &program, const VersionRecord &record)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_program(program)
    , m_record(record)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(verdana(8.25, false));
    // Fixed: the notice label below the visible area stays out of sight.
    setFixedSize(TwipsSize(7455, 2925));

    auto *picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(TwipsRect(0, 0, 7515, 1035));
    picture1->setAutoFillBackground(true);
    picture1->setBackgroundRole(QPalette::Base);
    picture1->setPixmap(AboutPictureStrip(picture1->size(), devicePixelRatioF()));

    const QFont title = verdana(14.25, true);
    const QFont value = verdana(12, true);
    m_productLabel = addLabel("Label1", TwipsRect(120, 1200, 7095, 435), title);
    addLabel("Label2", TwipsRect(180, 1680, 2295, 315), value, tr("Version:"));
    m_versionLabel = addLabel("lblVersion", TwipsRect(2580, 1680, 4635, 315), value);
    addLabel("Label3", TwipsRect(180, 2100, 2295, 315), value, tr("Owned By:"));
    m_companyLabel = addLabel("lblCompany", TwipsRect(2580, 2100, 4635, 315), value);
    addLabel("Label4", TwipsRect(180, 2520, 2295, 315), value, tr("Website:"));
    m_websiteLabel = addLabel("lblWebsite", TwipsRect(2580, 2520, 4635, 315), value);
    QLabel *label5 = addLabel("Label5", TwipsRect(120, 3300, 7215, 1275), font(),
                              tr("This program is protected by copyright law. Copying or passing on "
                                 "this program, or any part of it, without the owner's permission is "
                                 "not allowed."));
    label5->setWordWrap(true);

    CenterOnScreen(this);
}

QLabel *AboutDialog::addLabel(const char *name, const QRect &geometry, const QFont &font, const QString &text)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    // The values come from the version record, which a re-labeller writes:
    // shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void AboutDialog::Load()
{
    setWindowTitle(tr("About %1").arg(m_program.profile.productName));
    m_productLabel->setText(m_record.productName);
    m_companyLabel->setText(m_record.companyName);
    m_versionLabel->setText(m_record.fileVersion.majorMinorText());
    m_websiteLabel->setText(m_record.comments);
    if (m_program.profile.useSkin)
        m_program.skinWindow(this);
}
