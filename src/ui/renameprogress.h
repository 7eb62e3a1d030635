// How the main window follows a rename run carried out off its thread:
// progress on its bar while the window repaints, a refusal as a message once
// the run is back.
#pragma once

#include "core/running/renamerun.h"

#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>

class QWidget;

class RenameProgress : public RenameObserver
{
public:
    // `window` parents the refusal message, titled `title`; `showProgress`
    // gets the progress on a 0..100 scale on the window's thread, a few
    // dozen times a second and once at the end.
    RenameProgress(QWidget *window, QString title, std::function<void(float)> showProgress);

    // `showDates` gets how many of how many dates are read, on the window's
    // thread while the run reads them, then (0, 0) once it renames.
    void setDatesShown(std::function<void(qsizetype done, qsizetype total)> showDates);

    // Called by the run, on its own thread.
    void refused(const QString &message) override;
    void progressChanged(float value) override;
    void readingDates(qsizetype done, qsizetype total) override;

    // Once the run is back: the last progress.
    void finish();
    // Then the refusal if any, once the window shows what the user sees
    // without a run (the preview shows why again).
    void showRefusal() const;
    bool refused() const { return !m_refusal.isEmpty(); }

private:
    void paint();

    QWidget *m_window;
    QString m_title;
    std::function<void(float)> m_showProgress;
    std::function<void(qsizetype, qsizetype)> m_showDates;
    std::atomic<float> m_value{0};
    std::atomic<qsizetype> m_datesRead{0};
    std::atomic<qsizetype> m_datesTotal{0};
    bool m_datesShown = false;
    QString m_refusal; // written by the run before it ends, read after
    QTimer m_paint;
};
