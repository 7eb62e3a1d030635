#include "ui/helpviewer.h"

#include "core/naming/namehelpers.h"
#include "models/storedvalue.h"
#include "rtf/rtfreader.h"
#include "ui/captions.h"
#include "ui/desktopbrowser.h"
#include "ui/keyboardhabits.h"
#include "ui/ontop.h"
#include "ui/programstate.h"
#include "ui/screenplacement.h"
#include "ui/skin/controlkind.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QString kHelpFileName = QStringLiteral("Help.rtf");

// The file FileExists found, which may differ from the asked name in letter
// case: the exact name when it is a file, else the first match by name.
QString foundHelpFile(const QString &folder)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(kHelpFileName);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList matches = dir.entryList({kHelpFileName}, QDir::Files, QDir::Name);
    return matches.isEmpty() ? exact : dir.filePath(matches.first());
}

// The help in the user's language when the folder has it ("Help.de.rtf",
// "Help.pt_BR.rtf"), else the help file itself.
QString helpFileForLanguage(const QString &folder)
{
    const QDir dir(folder);
    for (const QString &language : QLocale().uiLanguages()) {
        QString name = language;
        name.replace(u'-', u'_');
        for (const QString &tried : {name, name.section(u'_', 0, 0)}) {
            const QString path = dir.filePath(QStringLiteral("Help.%1.rtf").arg(tried));
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return foundHelpFile(folder);
}

// Replaces the document's content with the help file's. False, leaving the
// document as it was, when the file can't be read. Damaged rich text shows
// what the reader could make of it.
bool loadHelpFile(const QString &path, QTextDocument &document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray rtf = file.read(RtfLimits::kMaxInputBytes);
    if (file.error() != QFileDevice::NoError)
        return false;
    ReadRtf(rtf, document);
    return true;
}

} // namespace

HelpViewer::HelpViewer(SettingsAccess &settings, ProgramState &program, const QString &helpFolder)
    // A tool window stays out of the taskbar on X11 desktops; without a
    // parent it is still a window of its own.
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_program(program)
    , m_helpFolder(helpFolder)
    , m_helpText(new QTextBrowser(this))
    , m_showAtStartupBox(new QCheckBox(this))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(tr("Readme/Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(TwipsSize(10290, 7920));

    m_helpText->setObjectName(QStringLiteral("rtf1"));
    SetControlKind(m_helpText, "RichTextBox");
    m_helpText->setGeometry(TwipsRect(0, 0, 10275, 7515));
    m_helpText->setReadOnly(true);
    // Links never navigate inside the viewer; openLink decides what leaves it.
    m_helpText->setOpenLinks(false);
    connect(m_helpText, &QTextBrowser::anchorClicked, this, &HelpViewer::openLink);

    m_showAtStartupBox->setObjectName(QStringLiteral("Check1"));
    SetControlKind(m_showAtStartupBox, "CheckBox");
    m_showAtStartupBox->setGeometry(TwipsRect(60, 7620, 1995, 255));
    m_showAtStartupBox->setText(tr("Show at Startup"));
    m_showAtStartupBox->setChecked(true);
    connect(m_showAtStartupBox, &QCheckBox::stateChanged, this, &HelpViewer::storeShowAtStartup);
    // A stored greyed state shows as greyed; the user's click turns the box
    // into a plain two-state box again.
    connect(m_showAtStartupBox, &QCheckBox::clicked, m_showAtStartupBox,
            [this] { m_showAtStartupBox->setTristate(false); });

    CloseOnEscape(this);
    GrowCaptionsToFit(this);
    CenterOnScreen(this);
}

bool HelpViewer::load()
{
    if (m_program.profile.useSkin)
        m_program.skinWindow(this);

    if (!FileExists(m_program.files, m_helpFolder + u'/' + kHelpFileName)
        || !loadHelpFile(helpFileForLanguage(m_helpFolder), *m_helpText->document())) {
        close();
        return false;
    }
    // Reading leaves the cursor, and so the view, at the end of the text.
    m_helpText->moveCursor(QTextCursor::Start);

    SetTopMost(this, true);

    if (const std::optional<Qt::CheckState> state = StoredCheckState(m_settings.value(SettingKeys::ShowHelp)))
        m_showAtStartupBox->setCheckState(*state);
    return true;
}

void HelpViewer::storeShowAtStartup()
{
    m_settings.setValue(SettingKeys::ShowHelp, StoredCheckStateText(m_showAtStartupBox->checkState()));
}

void HelpViewer::openLink(const QUrl &url)
{
    // The help file is outside input: only web and mail links leave the
    // viewer, never local files or programs behind other schemes.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        OpenInDesktopBrowser(this, m_program.profile.productName, url);
}
