/*
 * Lists the path from a root down to one folder, then that folder's sub-folders, each row indented
 * by its depth. showFolder stores a path and a depth in each item; the delegate turns the depth
 * into pixels, and activating an item sends its path out through folderOpened. The list doesn't
 * move to the opened folder by itself: it changes when showFolder is called again.
 */
#include "ui/folderlistwidget.h"

#include "core/filesystem/folderlisting.h"

#include <QDir>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

constexpr int kIndent = 12; // pixels per level, icon and name together
constexpr int kIconSize = 16;

// Indents the whole entry, icon included, and gives every row one height.
class IndentedDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves, so a deep entry gets less room for its text instead of running
        // past the right edge.
        indented.rect.setLeft(option.rect.left() + indent(index));
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // With a 13-pixel font this is max(13, 16) + 4 = 20 pixels.
        const int height = std::max(option.fontMetrics.height(), kIconSize) + 4;
        return {size.width() + indent(index), height};
    }

private:
    static int indent(const QModelIndex &index) { return index.data(FolderListWidget::DepthRole).toInt() * kIndent; }
};

// Open and closed folders from one icon set, so both have one size and style:
// the desktop's theme when it has both, else the style's own pair.
std::pair<QIcon, QIcon> folderIcons(const QStyle *style)
{
    const QIcon themeOpen = QIcon::fromTheme(QStringLiteral("folder-open"));
    const QIcon themeClosed = QIcon::fromTheme(QStringLiteral("folder"));
    if (!themeOpen.isNull() && !themeClosed.isNull())
        return {themeOpen, themeClosed};
    return {style->standardIcon(QStyle::SP_DirOpenIcon), style->standardIcon(QStyle::SP_DirClosedIcon)};
}

} // namespace

FolderListWidget::FolderListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    setIconSize(QSize(kIconSize, kIconSize));
    setItemDelegate(new IndentedDelegate(this));
    // The path is taken out of the item before the signal goes out, as a slot may call showFolder,
    // whose clear() deletes the item.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit folderOpened(item->data(PathRole).toString()); });
}

void FolderListWidget::showFolder(const QString &root, const QString &folder)
{
    m_folder = folder;
    clear();
    const auto [open, closed] = folderIcons(style());

    // Ancestors: the root, then each step down to the folder itself.
    QStringList chain;
    // Walks upwards, so each parent is put in front. Root "/media/usb" with folder
    // "/media/usb/a/b" gives "/media/usb", "/media/usb/a", "/media/usb/a/b". The test for "/" ends
    // the walk where ".." leads no higher.
    for (QString path = folder;; path = QDir::cleanPath(path + QStringLiteral("/.."))) {
        chain.prepend(path);
        if (path == root || path == QLatin1String("/") || !path.startsWith(root))
            break;
    }
    int depth = 0;
    for (const QString &path : chain) {
        // The top entry shows its whole path, because dirName() of "/" is empty.
        const QString name = path == chain.first() ? path : QDir(path).dirName();
        auto *item = new QListWidgetItem(open, name, this);
        item->setData(PathRole, path);
        item->setData(DepthRole, depth);
        item->setToolTip(path);
        ++depth;
    }
    // Taken before the sub-folders are appended, while the last row is still the folder itself.
    // The chain holds at least that one entry.
    QListWidgetItem *current = item(count() - 1);

    QStringList children = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(children.begin(), children.end(),
              [](const QString &a, const QString &b) { return CompareNames(a, b) < 0; });
    // Keeps a sub-folder of "/" as "/home", not "//home".
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(closed, child, this);
        item->setData(PathRole, base + child);
        // One level below the folder for all of them: after a chain of three entries, depth is 3,
        // or 36 pixels.
        item->setData(DepthRole, depth);
    }
    setCurrentItem(current);
}
