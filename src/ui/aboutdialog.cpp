/*
 * Builds the About window in two steps. The constructor creates and places all the labels at fixed
 * design positions given in twips and keeps pointers to the four that show values. load() then
 * fills those from the version record and, when the profile asks for it, applies the skin. The
 * caller has to run load() after construction, since until then the title and the values are
 * empty.
 */
#include "ui/aboutdialog.h"

#include "ui/brandartwork.h"
#include "ui/captions.h"
#include "ui/keyboardhabits.h"
#include "ui/programstate.h"
#include "ui/screenplacement.h"
#include "ui/skin/controlkind.h"
#include "ui/skin/skinlabel.h"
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
    // Closing this box must not end the program, even when it is the last window open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set before the children are made: the notice label is given font(), which is this one.
    setFont(verdana(8.25, false));
    // Fixed: the notice label below the visible area stays out of sight.
    setFixedSize(TwipsSize(7455, 2925));

    auto *picture1 = new QLabel(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    SetControlKind(picture1, "PictureBox");
    // 7515 twips is wider than the window's 7455, so the strip runs past the right edge and leaves
    // no gap there.
    picture1->setGeometry(TwipsRect(0, 0, 7515, 1035));
    picture1->setAutoFillBackground(true);
    picture1->setBackgroundRole(QPalette::Base);
    // The strip is painted to the label's size, so the geometry has to be set first.
    picture1->setPixmap(AboutPictureStrip(picture1->size(), devicePixelRatioF()));

    const QFont title = verdana(14.25, true);
    const QFont value = verdana(12, true);
    // The four values are skinnable labels from the start; the captions are
    // plain labels that get skinnable copies when the window is skinned.
    m_productLabel = addLabel(new SkinLabel(this), "Label1", TwipsRect(120, 1200, 7095, 435), title);
    addLabel(plainLabel(), "Label2", TwipsRect(180, 1680, 2295, 315), value, tr("Version:"));
    m_versionLabel = addLabel(new SkinLabel(this), "lblVersion", TwipsRect(2580, 1680, 4635, 315), value);
    addLabel(plainLabel(), "Label3", TwipsRect(180, 2100, 2295, 315), value, tr("Owned By:"));
    m_companyLabel = addLabel(new SkinLabel(this), "lblCompany", TwipsRect(2580, 2100, 4635, 315), value);
    addLabel(plainLabel(), "Label4", TwipsRect(180, 2520, 2295, 315), value, tr("Website:"));
    m_websiteLabel = addLabel(new SkinLabel(this), "lblWebsite", TwipsRect(2580, 2520, 4635, 315), value);
    // Its top, 2940, lies below the window's height of 2925, so it stays out of view; load() hands
    // it over as the model for the captions' copies.
    m_captionSkinPrototype = SkinLabel::prototype(this, QStringLiteral("SkinLabel1"), TwipsRect(480, 2940, 555, 195));
    QLabel *noticeLabel = addLabel(plainLabel(), "Label5", TwipsRect(120, 3300, 7215, 1275), font(),
                                   tr("This program is protected by copyright law. Copying or passing on "
                                      "this program, or any part of it, without the owner's permission is "
                                      "not allowed."));
    noticeLabel->setWordWrap(true);

    CloseOnEscape(this);
    // Runs once texts and fonts are set, as it measures both. The value labels are still empty, so
    // only captions can grow here, each up to the value beside it.
    GrowCaptionsToFit(this);
    CenterOnScreen(this);
}

QLabel *AboutDialog::plainLabel()
{
    auto *label = new QLabel(this);
    SetControlKind(label, "Label");
    return label;
}

// Takes a label of either sort, already a child of the window, and returns the same pointer so
// that the caller can keep it.
QLabel *AboutDialog::addLabel(QLabel *label, const char *name, const QRect &geometry, const QFont &font,
                              const QString &text)
{
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    // The values come from the version record, which a re-labeller writes:
    // shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

void AboutDialog::load()
{
    setWindowTitle(tr("About %1").arg(m_program.profile.productName));
    m_productLabel->setText(m_record.productName);
    m_companyLabel->setText(m_record.companyName);
    m_versionLabel->setText(m_record.fileVersion.majorMinorText());
    m_websiteLabel->setText(m_record.comments);
    if (m_program.profile.useSkin) {
        // The captions' skinnable copies are made first, so that they exist when the window is
        // skinned.
        SubstituteSkinLabels(this, {m_captionSkinPrototype}, false);
        m_program.skinWindow(this);
    }
}
