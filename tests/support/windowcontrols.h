// Reaching the main window's controls and the preview window in a test, and
// answering the text questions the window asks.
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QInputDialog>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// The preview window while it shows, or null.
inline QWidget *ShownPreviewWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PreviewWindow") && w->isVisible())
            return w;
    return nullptr;
}

// The control of that design name in `window`; a test fails where there is none.
template<typename T>
T *Control(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The preview's rows as OLD>NEW.
inline QStringList ShownPreviewRows()
{
    const QAbstractItemModel *rows = Control<QTableView>(ShownPreviewWindow(), "previewTable")->model();
    QStringList texts;
    for (int row = 0; row < rows->rowCount(); ++row)
        texts.append(rows->index(row, 0).data().toString() + u'>' + rows->index(row, 1).data().toString());
    return texts;
}

// Answers the next text question with `text`.
inline void AnswerTextQuestion(const QString &text)
{
    QTimer::singleShot(0, [text] {
        (void)QTest::qWaitFor([] { return qobject_cast<QInputDialog *>(QApplication::activeModalWidget()); }, 5000);
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(text);
            dialog->accept();
        }
    });
}
