// Small stateless helpers of the rename run: counter zero fill, name splitting,
// new names, the exact-name file test and the last path component.
#pragma once

#include "core/naming/renamejob.h"

class FileOperations;

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

// Zero-fills a counter text to a width chosen from the list's entry count n:
// 3 below 100, 4 to 999, 5 to 9999, 6 to 99999, unchanged from 100000 on.
// Every character counts, a sign or a blank included.
QString PadNumber(const QString &text, qint64 n);
int PadWidth(qint64 n); // 0 for no zero fill

// Writes a counter's value into `bytes` in plain decimal, zero-filled to
// `width` characters as PadNumber fills them (0: no zero fill).
void WriteCounter(QByteArray &bytes, qint64 value, int width);

// Where a name's extension starts: at its last dot, or at its end when it
// has none. Everything before is its base.
inline qsizetype ExtensionStart(QByteArrayView name)
{
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? name.size() : dot;
}

// Splits a name at its last dot: (text before the dot, the dot and the rest).
// A name without a dot is the whole base with an empty extension.
std::pair<QByteArray, QByteArray> SplitAtLastDot(const QByteArray &name);

// Puts one "_" before the last dot of the name (at the end when it has no dot).
QByteArray InsertUnderscore(const QByteArray &name);

// The text after the path's last "/", or the whole text when it has none.
QString FileNameFromPath(const QString &path);

// True when the folder holds a plain, non-hidden file whose name equals the
// path's last component, letter case ignored. Any failure gives false.
bool FileExists(FileOperations &operations, const QString &path);
