#include "ui/folderlistwidget.h"

#include "core/folderlisting.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int kPathRole = Qt::UserRole;
}

FolderListWidget::FolderListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { emit folderOpened(item->data(kPathRole).toString()); });
}

void FolderListWidget::showFolder(const QString &root, const QString &folder)
{
    m_folder = folder;
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirIcon);

    // Ancestors: the root, then each step down to the folder itself.
    QStringList chain;
    for (QString path = folder;; path = QDir::cleanPath(path + QStringLiteral("/.."))) {
        chain.prepend(path);
        if (path == root || path == QLatin1String("/") || !path.startsWith(root))
            break;
    }
    int depth = 0;
    for (const QString &path : chain) {
        const QString name = path == chain.first() ? path : QDir(path).dirName();
        auto *item = new QListWidgetItem(open, QString(depth * 2, u' ') + name, this);
        item->setData(kPathRole, path);
        ++depth;
    }
    QListWidgetItem *current = item(count() - 1);

    QStringList children = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(children.begin(), children.end(),
              [](const QString &a, const QString &b) { return CompareNames(a, b) < 0; });
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    for (const QString &child : children) {
        auto *item = new QListWidgetItem(closed, QString(depth * 2, u' ') + child, this);
        item->setData(kPathRole, base + child);
    }
    setCurrentItem(current);
}
