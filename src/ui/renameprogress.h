// How the main window follows a rename run: refusals as messages, progress
// on its bar, the window repainted while input waits until the run is over.
#pragma once

#include "core/renamerun.h"

#include <QElapsedTimer>
#include <QString>
#include <functional>

class QWidget;

class RenameProgress : public RenameObserver
{
public:
    // `window` parents the refusal message, titled `title`; `showProgress`
    // gets every new value on a 0..100 scale.
    RenameProgress(QWidget *window, QString title, std::function<void(float)> showProgress);

    void refused(const QString &message) override;
    void progressChanged(float value) override;

private:
    QWidget *m_window;
    QString m_title;
    std::function<void(float)> m_showProgress;
    QElapsedTimer m_sincePaint;
};
