// "renamer edit" with an editor the test writes: the names it is given, the
// run it makes of the edited lines (undoable), the question on a terminal,
// and every way it renames nothing.
#include "support/runprocess.h"
#include "support/tempfolder.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// An editor, in a folder of its own: keeps a copy of what it was given
// beside it (see seen), then runs `edit` on the file ($1).
QString writeEditor(const TempFolder &tools, const QByteArray &edit)
{
    const QString path = tools.path() + QStringLiteral("/editor.sh");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ncp \"$1\" \"$(dirname \"$0\")/seen.txt\"\n" + edit + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QByteArray seen(const TempFolder &tools)
{
    QFile file(tools.path() + QStringLiteral("/seen.txt"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ProcessOutput edit(const QString &editor, const QStringList &arguments, const QByteArray &input = QByteArray())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EDITOR"), editor);
    environment.remove(QStringLiteral("VISUAL"));
    return RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), QStringList{"edit"} + arguments, environment, input);
}

// The same on a terminal: `script` gives the command one, and `answer` is typed into it.
ProcessOutput editOnTerminal(const QString &editor, const QString &folder, const QByteArray &answer)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("EDITOR"), editor);
    environment.remove(QStringLiteral("VISUAL"));
    const QString command = QStringLiteral("'%1' edit '%2'").arg(QStringLiteral(RENAMER_EXECUTABLE), folder);
    return RunProcessBytes(QStringLiteral("script"), {"-qec", command, "/dev/null"}, environment, answer);
}

} // namespace

TEST(EditCommand, RenamesToTheEditedLinesAsAnUndoableRun)
{
    TempFolder folder, tools;
    folder.addFiles({"a.txt", "b.txt", "c.md", "d.md"});
    const QString editor = writeEditor(tools, "sed -i 's/^a/A/; s/^d/D/' \"$1\"");
    const ProcessOutput r = edit(editor, {folder.path(), "--filter", "txt", "--yes"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(seen(tools), "a.txt\nb.txt\n"); // only the listed names
    EXPECT_EQ(r.out, "a.txt -> A.txt\n");
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"A.txt", "b.txt", "c.md", "d.md"}));
    ASSERT_EQ(RunProcessBytes(QStringLiteral(RENAMER_EXECUTABLE), {"undo"}).exitCode, 0);
    EXPECT_EQ(folder.names(), (QList<QByteArray>{"a.txt", "b.txt", "c.md", "d.md"}));
}

TEST(EditCommand, RenamesNothingWhenTheEditCantBeTaken)
{
    struct Case
    {
        const char *label;
        QByteArray edit; // the editor's command after keeping its copy
        QList<QByteArray> files;
        const char *message;
        bool keepsTheEditedFile;
    };
    const Case cases[] = {
        {"nothing changed", "true", {"a.txt", "b.txt"}, "Nothing to rename", false},
        {"a line deleted", "sed -i 1d \"$1\"", {"a.txt", "b.txt"}, "The edited file holds 1 names for 2 files", true},
        {"an empty line", "sed -i 's/^a.txt$//' \"$1\"", {"a.txt", "b.txt"}, "Line 1 of the list is empty.", true},
        {"a slash", "sed -i 's/^a/sub\\/a/' \"$1\"", {"a.txt", "b.txt"}, "Line 1 of the list holds a slash", true},
        {"the editor failed", "exit 3", {"a.txt", "b.txt"}, "ended with exit code 3; nothing was renamed.", false},
        {"a name with a line break", "true", {"a.txt", "two\nlines.txt"}, "holds a line break", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder, tools;
        folder.addFiles(c.files);
        const ProcessOutput r = edit(writeEditor(tools, c.edit), {folder.path(), "--yes"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.constData();
        EXPECT_EQ(folder.names(), c.files);
        const QRegularExpressionMatch kept
            = QRegularExpression(QStringLiteral("kept in (\\S+)")).match(QString::fromUtf8(r.err));
        EXPECT_EQ(kept.hasMatch(), c.keepsTheEditedFile) << r.err.constData();
        if (kept.hasMatch()) {
            EXPECT_TRUE(QFile::exists(kept.captured(1)));
            QFile::remove(kept.captured(1));
        }
    }

    // An editor that is not there, and no terminal to ask on without --yes.
    TempFolder folder, tools;
    folder.addFiles({"a.txt"});
    const ProcessOutput missing = edit(QStringLiteral("no-such-editor-here"), {folder.path(), "--yes"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("could not be started")) << missing.err.constData();
    const ProcessOutput unasked = edit(writeEditor(tools, "sed -i s/a/b/ \"$1\""), {folder.path()});
    EXPECT_EQ(unasked.exitCode, 1);
    EXPECT_TRUE(unasked.err.contains("Give --yes")) << unasked.err.constData();
    EXPECT_EQ(folder.names(), QList<QByteArray>{"a.txt"});
}

// On a terminal the plan is shown and the question asked: only "y" renames.
TEST(EditCommand, AsksOnATerminal)
{
    TempFolder folder, tools;
    folder.addFiles({"a.txt"});
    const QString editor = writeEditor(tools, "sed -i s/a/b/ \"$1\"");
    const ProcessOutput no = editOnTerminal(editor, folder.path(), "n\n");
    EXPECT_TRUE(no.out.contains("a.txt -> b.txt")) << no.out.constData();
    EXPECT_TRUE(no.out.contains("Rename 1 file? [y/N]")) << no.out.constData();
    EXPECT_EQ(folder.names(), QList<QByteArray>{"a.txt"});
    const ProcessOutput yes = editOnTerminal(editor, folder.path(), "y\n");
    EXPECT_EQ(yes.exitCode, 0) << yes.out.constData();
    EXPECT_EQ(folder.names(), QList<QByteArray>{"b.txt"});
}
