#include "ui/skin/skin.h"

#include "brand/installation.h"
#include "core/filesystem/fileoperations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A style sheet is text of a few kilobytes; more is not a style sheet.
constexpr qint64 kMaxStyleSheetBytes = 1024 * 1024;

// Stricter than QColor, which would also take "red" or "#abc": only six hex digits after the #
// pass, as in "#1a2B3c".
std::optional<QColor> readColor(const QSettings &ini, const char *key)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = ini.value(QLatin1String("Colors/") + QLatin1String(key)).toString().trimmed();
    if (!hex.match(text).hasMatch())
        return std::nullopt;
    return QColor(text);
}

// Something other than a plain file (a pipe, a device) where the sheet names
// an image: drawing would wait on it for ever.
bool isSpecialFile(FileOperations &files, const QString &path)
{
    struct stat st;
    return !path.startsWith(u':') && files.statAt(AT_FDCWD, QFile::encodeName(path), true, st) == 0
        && !S_ISREG(st.st_mode);
}

// url(images/x.png) in the sheet names a file of the skin's folder.
QString resolveUrls(FileOperations &files, QString sheet, const QString &folder)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*["']?([^"')]+)["']?\s*\))"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : url.globalMatch(sheet)) {
        const QString path = match.captured(1).trimmed();
        const bool absolute = path.startsWith(u'/') || path.startsWith(u':');
        const QString resolved = absolute ? path : folder + u'/' + path;
        out += QStringView(sheet).mid(last, match.capturedStart() - last);
        if (isSpecialFile(files, resolved)) {
            qWarning("The skin's image %s is not a plain file; it is left out.", qPrintable(resolved));
            out += QStringLiteral("none");
        } else {
            out += QStringLiteral("url(\"%1\")").arg(resolved);
        }
        last = match.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

// Disabled controls and menu items look dimmer under any skin, a reseller's
// that styles only the enabled look too: their text is halfway between the
// skin's text and back colours. The skin's own ":disabled" rules come after
// these and win.
QString disabledLook(const SkinColors &colors)
{
    const QColor &fore = colors.controlForeColor;
    const QColor &back = colors.controlBackColor;
    const QColor dimmed((fore.red() + back.red()) / 2, (fore.green() + back.green()) / 2,
                        (fore.blue() + back.blue()) / 2);
    return QStringLiteral("QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QGroupBox:disabled, "
                          "QPushButton:disabled, QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled, "
                          "QAbstractItemView:disabled, QMenuBar::item:disabled, QMenu::item:disabled "
                          "{ color: %1; }\n")
        .arg(dimmed.name());
}

} // namespace

std::optional<Skin> Skin::fromFolder(FileOperations &files, const QString &folder, QString *error)
{
    const auto fail = [error](const QString &reason) -> std::optional<Skin> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString iniPath = folder + QStringLiteral("/skin.ini");
    if (!QFile::exists(iniPath))
        return fail(QStringLiteral("no skin.ini"));
    // The bundled skin is a resource; a folder's files are checked to be
    // plain files before anything reads them, so a pipe can't hang the start.
    const bool onDisk = !folder.startsWith(u':');
    QByteArray bytes;
    if (onDisk && files.readPlainFile(QFile::encodeName(iniPath), kMaxStyleSheetBytes, bytes) != 0)
        return fail(QStringLiteral("skin.ini can't be read"));
    const QSettings ini(iniPath, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return fail(QStringLiteral("skin.ini can't be read"));

    Skin skin;
    skin.m_folder = folder;
    const auto back = readColor(ini, "controlBackColor");
    const auto fore = readColor(ini, "controlForeColor");
    const auto picture = readColor(ini, "pictureBackColor");
    if (!back || !fore || !picture)
        return fail(QStringLiteral("a colour is missing or not #rrggbb"));
    skin.m_colors = {*back, *fore, *picture};

    const QString sheetName = ini.value(QStringLiteral("Style/styleSheet")).toString();
    // The sheet lies in the skin's folder, never elsewhere.
    if (sheetName.isEmpty() || sheetName.contains(u'/') || sheetName == QLatin1String("..")
        || sheetName == QLatin1String("."))
        return fail(QStringLiteral("no style sheet named"));
    const QString sheetPath = folder + u'/' + sheetName;
    if (onDisk) {
        if (files.readPlainFile(QFile::encodeName(sheetPath), kMaxStyleSheetBytes, bytes) != 0)
            return fail(QStringLiteral("the style sheet can't be read"));
    } else {
        QFile sheet(sheetPath);
        if (!sheet.open(QIODevice::ReadOnly) || sheet.size() > kMaxStyleSheetBytes)
            return fail(QStringLiteral("the style sheet can't be read"));
        bytes = sheet.read(kMaxStyleSheetBytes);
    }
    skin.m_styleSheet = disabledLook(skin.m_colors) + resolveUrls(files, QString::fromUtf8(bytes), folder);
    return skin;
}

std::optional<Skin> Skin::forProgram(FileOperations &files, const QString &programFolder)
{
    const QStringList folders{
        programFolder + QStringLiteral("/skin"),
        DataFolder(QStringLiteral("skin"), programFolder) + QStringLiteral("/skin"),
        bundledFolder(),
    };
    for (const QString &folder : folders) {
        if (auto skin = fromFolder(files, folder))
            return skin;
    }
    return std::nullopt;
}

void Skin::draw(QWidget *window) const
{
    // Replaces whatever sheet the window had. Its child controls take the sheet from it, except
    // where a sheet of their own says otherwise.
    window->setStyleSheet(m_styleSheet);
}
