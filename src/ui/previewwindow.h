// The preview window: every selected file's current and new name and what
// happens to it, following the main window's inputs as they change.
#pragma once

#include "models/previewmodel.h"

#include <QWidget>

class QComboBox;
class RenamingOptionsPanel;
class QLabel;
class QPushButton;
class QTableView;

// Modeless, without owner. Rows that need attention (a taken name, a file
// replaced, a file that can't be renamed) carry an icon and a tint. The
// window only shows the model; its "Rename Now" asks the main window to run.
class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    // The model, and the options whose steps it lists, must outlive the window.
    PreviewWindow(PreviewModel &model, RenamingOptionsPanel &options, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    QString summaryText() const;

    // While a run is under way the rows are gone; the summary says why.
    void showRunUnderWay(bool underWay);

    // The numbering order chosen, wherever it was chosen.
    void showNumberOrder(NumberOrder order);

signals:
    void renameRequested();
    void numberOrderChosen(NumberOrder order);
    void closed(); // by the user, as a window

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showState();
    void showCurrentRow();
    void showRows();
    void showDateColumn();
    void fitColumns(bool growWindow);

    PreviewModel &m_model;
    RenamingOptionsPanel &m_options;
    bool m_runUnderWay = false;
    bool m_headerPressed = false;
    bool m_columnsSizedByUser = false;
    int m_grownFor = 0; // the table width the window last grew to show
    QComboBox *m_orderCombo;
    QLabel *m_summary;
    QLabel *m_detail;
    QTableView *m_table;
    QPushButton *m_renameButton;
};
