#include "ui/skin/skin.h"

#include "brand/installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

namespace {

// A style sheet is text of a few kilobytes; more is not a style sheet.
constexpr qint64 kMaxStyleSheetBytes = 1024 * 1024;

std::optional<QColor> readColor(const QSettings &ini, const char *key)
{
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString text = ini.value(QLatin1String("Colors/") + QLatin1String(key)).toString().trimmed();
    if (!hex.match(text).hasMatch())
        return std::nullopt;
    return QColor(text);
}

// url(images/x.png) in the sheet names a file of the skin's folder.
QString resolveUrls(QString sheet, const QString &folder)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*["']?([^"')]+)["']?\s*\))"));
    QString out;
    qsizetype last = 0;
    for (const QRegularExpressionMatch &match : url.globalMatch(sheet)) {
        const QString path = match.captured(1).trimmed();
        const bool absolute = path.startsWith(u'/') || path.startsWith(u':');
        out += QStringView(sheet).mid(last, match.capturedStart() - last);
        out += QStringLiteral("url(\"%1\")").arg(absolute ? path : folder + u'/' + path);
        last = match.capturedEnd();
    }
    out += QStringView(sheet).mid(last);
    return out;
}

} // namespace

std::optional<Skin> Skin::fromFolder(const QString &folder, QString *error)
{
    const auto fail = [error](const QString &reason) -> std::optional<Skin> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString iniPath = folder + QStringLiteral("/skin.ini");
    if (!QFile::exists(iniPath))
        return fail(QStringLiteral("no skin.ini"));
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
    QFile sheet(folder + u'/' + sheetName);
    if (!sheet.open(QIODevice::ReadOnly) || sheet.size() > kMaxStyleSheetBytes)
        return fail(QStringLiteral("the style sheet can't be read"));
    const QByteArray bytes = sheet.read(kMaxStyleSheetBytes);
    if (sheet.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the style sheet can't be read"));
    skin.m_styleSheet = resolveUrls(QString::fromUtf8(bytes), folder);
    return skin;
}

std::optional<Skin> Skin::forProgram(const QString &programFolder)
{
    const QStringList folders{
        programFolder + QStringLiteral("/skin"),
        DataFolder(QStringLiteral("skin"), programFolder) + QStringLiteral("/skin"),
        bundledFolder(),
    };
    for (const QString &folder : folders) {
        if (auto skin = fromFolder(folder))
            return skin;
    }
    return std::nullopt;
}

void Skin::draw(QWidget *window) const
{
    window->setStyleSheet(m_styleSheet);
}
