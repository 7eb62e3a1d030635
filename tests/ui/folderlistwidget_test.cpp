// The folder list: its entries, and one look for all of them.
#include "support/tempfolder.h"
#include "ui/folderlistwidget.h"

#include <gtest/gtest.h>

TEST(FolderList, AncestorsThenSubFoldersIndentedTogetherInOneRowHeight)
{
    TempFolder folder;
    folder.addFolder("trip/day 10");
    folder.addFolder("trip/day 2");
    folder.addFolder("trip/.hidden");
    const QString trip = folder.path() + QStringLiteral("/trip");
    FolderListWidget list;
    list.resize(300, 400);
    list.showFolder(folder.path(), trip);

    ASSERT_EQ(list.count(), 4);
    const QStringList expectedNames{folder.path(), "trip", "day 2", "day 10"};
    const QList<int> expectedDepths{0, 1, 2, 2};
    for (int row = 0; row < list.count(); ++row) {
        SCOPED_TRACE(row);
        const QListWidgetItem *item = list.item(row);
        // The name carries no indent of spaces: the entry as a whole is indented.
        EXPECT_EQ(item->text(), expectedNames[row]);
        EXPECT_EQ(item->data(FolderListWidget::DepthRole).toInt(), expectedDepths[row]);
        EXPECT_EQ(list.sizeHintForRow(row), list.sizeHintForRow(0));
        EXPECT_EQ(item->icon().actualSize(list.iconSize()), list.iconSize());
    }
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(list.item(3)->data(FolderListWidget::PathRole).toString(), trip + QStringLiteral("/day 10"));
}
