// "renamer relabel": a copy of an executable with other values in its version record.
#pragma once

#include "brand/versionrecord.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The values to change; an absent one keeps the input's value.
struct RelabelValues
{
    std::optional<QString> productName;
    std::optional<QString> companyName;
    std::optional<QString> website;
    std::optional<QString> fileVersion; // "A.B.C.D"; fewer parts are filled with zeros
};

struct RelabelRequest
{
    QString inputPath;
    QString outputPath;
    RelabelValues values;
};

// Writes a copy of the input executable whose version record holds the new
// values, rewritten inside the record's fixed size so nothing else in the file
// moves. The copy replaces the output atomically and is executable; the input
// is only read. Gives the record the copy now holds, or why nothing was
// written: a value that isn't valid text or doesn't fit, an input without a
// readable record, an output that is the input or exists as anything but a
// regular file, or a failed write.
std::variant<VersionRecord, QString> RelabelExecutable(const RelabelRequest &request);

// The bytes of an executable with the new values in its version record, or
// why it can't be done. `inputName` names the input in the reason.
std::variant<QByteArray, QString> RelabelBytes(QByteArray bytes, const RelabelValues &values, const QString &inputName);

// One line telling what a relabel wrote.
QString RelabelSummary(const QString &outputPath, const VersionRecord &record);
