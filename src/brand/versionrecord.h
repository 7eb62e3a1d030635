// The version record's values, and reading the running program's own record.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

// A four-part file version, "major.minor.build.revision", each 0 to 65535.
struct FileVersion
{
    quint16 major = 0;
    quint16 minor = 0;
    quint16 build = 0;
    quint16 revision = 0;

    // One to four whole numbers from 0 to 65535 separated by dots ("2", "3.12",
    // "1.0.0.0"); missing parts are 0. Nothing for any other text.
    static std::optional<FileVersion> fromString(QStringView text);

    // All four parts: "2.5.0.0".
    QString toString() const;

    // "major.minor" in plain decimal, the way the program shows its version: "2.5".
    QString majorMinorText() const;

    friend bool operator==(const FileVersion &, const FileVersion &) = default;
};

struct VersionRecord
{
    QString productName;
    QString companyName;
    QString comments; // the company's website
    FileVersion fileVersion;
};

// Reads a note descriptor: a JSON object up to the first NUL. A text the
// object lacks, or holds as something other than a string, is empty; a
// missing or malformed file version is 0.0.0.0. Never fails.
VersionRecord ParseVersionRecord(QByteArrayView descriptor);

// The running program's own record, taken from its mapped note segments, so a
// re-labelled copy reports its new values. A missing or damaged note gives
// empty texts and version 0.0.0.0.
VersionRecord ReadOwnVersionRecord();
