// The preview's columns against their content, in each language the
// program speaks: dates and statuses show whole, inside the window, which
// stays on its screen; the names give way first. The suite runs this on a
// 1280x1024 screen at the scale of 1 and of 2.
#include "models/previewmodel.h"
#include "support/privateconfig.h"
#include "support/programwords.h"
#include "support/recordingsettings.h"
#include "support/tempfolder.h"
#include "ui/mainwindow.h"
#include "ui/programstate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PreviewColumns : public testing::TestWithParam<const char *>
{
protected:
    PreviewColumns()
    {
        EXPECT_TRUE(m_words.loaded());
        m_program.profile.productName = QStringLiteral("Acme Renamer");
        m_program.profile.useSkin = false;
        m_program.profile.showBanner = false;
        m_settings.values.insert(QStringLiteral("showHelp"), QStringLiteral("0"));
    }
    ~PreviewColumns() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ProgramWords m_words{GetParam()};
    PrivateConfig m_config;
    RecordingSettings m_settings;
    ProgramState m_program;
    TempFolder m_folder;
};

QWidget *shownPreview()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("PreviewWindow") && top->isVisible())
            return top;
    return nullptr;
}

// What doesn't show whole, one line each. A status may be cut only where the
// screen has no more room: both names at their least width, the status
// taking the rest of the table.
QStringList cutCells(QTableView *table)
{
    QStringList cut;
    const QHeaderView *header = table->horizontalHeader();
    const int viewport = table->viewport()->width();
    const int floor = std::max(table->fontMetrics().averageCharWidth() * 12,
                               header->sectionSizeHint(PreviewModel::CurrentNameColumn));
    const bool namesAtLeast = header->sectionSize(PreviewModel::CurrentNameColumn) <= floor + 1
        && header->sectionSize(PreviewModel::NewNameColumn) <= floor + 1;
    for (int column : {int(PreviewModel::DateColumn), int(PreviewModel::StatusColumn)}) {
        if (header->sectionViewportPosition(column) + header->sectionSize(column) > viewport)
            cut.append(QStringLiteral("column %1 ends past the table's edge").arg(column));
        if (column == PreviewModel::StatusColumn && namesAtLeast)
            continue;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, column);
            const int needed = table->sizeHintForIndex(index).width();
            if (needed > header->sectionSize(column))
                cut.append(QStringLiteral("\"%1\" needs %2 px, has %3")
                               .arg(index.data().toString())
                               .arg(needed)
                               .arg(header->sectionSize(column)));
        }
    }
    return cut;
}

// Numbered by date modified, one file replacing another: the two columns
// whose words run longest in German and French.
TEST_P(PreviewColumns, DatesAndStatusesShowWhole)
{
    m_folder.addFile("Ferien 001.txt");
    for (int day = 1; day <= 12; ++day)
        m_folder.addFile(
            QStringLiteral("Urlaub an der Nordsee, Tag %1.txt").arg(day, 2, 10, QLatin1Char('0')).toUtf8());
    MainWindow window(m_settings, m_program, nullptr, m_folder.path());
    window.load();
    window.show();
    window.findChild<QComboBox *>(QStringLiteral("Combo3"))->setCurrentIndex(1);
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Ferien "));
    window.findChild<QCheckBox *>(QStringLiteral("Check4"))->setChecked(false);
    window.findChild<QAction *>(QStringLiteral("mnuFileNumberBy_modified"))->trigger();
    window.fileSelection().selectAll();
    auto *files = window.fileSelection().fileList();
    files->selectionModel()->select(files->index(0), QItemSelectionModel::Deselect); // Ferien 001.txt stays

    window.openPreview();
    QWidget *preview = shownPreview();
    ASSERT_NE(preview, nullptr);
    auto *table = preview->findChild<QTableView *>(QStringLiteral("previewTable"));
    const auto replaced = [table] {
        return table->model()->rowCount() == 12
            && table->model()->index(0, PreviewModel::StatusColumn).data().toString().contains(u'(');
    };
    ASSERT_TRUE(QTest::qWaitFor(replaced, 5000));
    QCoreApplication::processEvents();

    EXPECT_EQ(cutCells(table), QStringList());
    const QRect screen = preview->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(preview->frameGeometry()))
        << preview->frameGeometry().width() << " px wide on " << screen.width();
    // The names keep room to be read.
    const QHeaderView *header = table->horizontalHeader();
    const int floor = table->fontMetrics().averageCharWidth() * 12;
    for (int column : {int(PreviewModel::CurrentNameColumn), int(PreviewModel::NewNameColumn)})
        EXPECT_GE(header->sectionSize(column), floor);

    // A narrower window: the names give way, the dates and statuses stay whole.
    const int slack = header->sectionSize(PreviewModel::CurrentNameColumn)
        + header->sectionSize(PreviewModel::NewNameColumn) - 2 * floor;
    if (slack > 20) {
        preview->resize(preview->width() - slack / 2, preview->height());
        QCoreApplication::processEvents();
        EXPECT_EQ(cutCells(table), QStringList());
    }

    // Once the user drags a column's edge, it keeps that size.
    QWidget *handles = header->viewport();
    const int edge = header->sectionViewportPosition(PreviewModel::CurrentNameColumn)
        + header->sectionSize(PreviewModel::CurrentNameColumn) - 1;
    const int middle = header->height() / 2;
    QTest::mousePress(handles, Qt::LeftButton, {}, QPoint(edge, middle));
    QMouseEvent drag(QEvent::MouseMove, QPointF(edge - 40, middle), handles->mapToGlobal(QPointF(edge - 40, middle)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handles, &drag);
    QTest::mouseRelease(handles, Qt::LeftButton, {}, QPoint(edge - 40, middle));
    const int dragged = header->sectionSize(PreviewModel::CurrentNameColumn);
    EXPECT_LT(dragged, edge);
    window.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("Ferienhaus "));
    ASSERT_TRUE(QTest::qWaitFor(
        [table] {
            return table->model()->index(0, PreviewModel::NewNameColumn).data().toString().startsWith(u"Ferienhaus");
        },
        5000));
    EXPECT_EQ(header->sectionSize(PreviewModel::CurrentNameColumn), dragged);
}

INSTANTIATE_TEST_SUITE_P(Languages, PreviewColumns, testing::Values("en", "de", "fr"));

} // namespace
