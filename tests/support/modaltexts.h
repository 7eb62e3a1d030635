// Answers every modal message that opens while a test action runs, and keeps
// their texts, so a test can check what the user would have been told.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ModalTexts
{
public:
    // Each message is answered with the button of that text ("&" aside),
    // or accepted when it has none.
    explicit ModalTexts(const QString &answer = QString())
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this, answer] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            details.append(box->informativeText());
            titles.append(box->windowTitle());
            QStringList offered, written;
            for (QAbstractButton *button : box->buttons()) {
                offered.append(button->text().remove(u'&'));
                written.append(button->text());
            }
            buttons.append(offered);
            captions.append(written);
            icons.append(box->icon());
            aboveAll.append(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            for (QAbstractButton *button : box->buttons()) {
                if (!answer.isEmpty() && button->text().remove(u'&') == answer) {
                    button->click();
                    return;
                }
            }
            box->accept();
        });
        m_timer.start();
    }

    QStringList texts;
    QStringList details; // the informative text below the question
    QStringList titles;
    QList<QStringList> buttons;
    QList<QStringList> captions; // the buttons as written, access keys marked by "&"
    QList<QMessageBox::Icon> icons;
    QList<bool> aboveAll; // kept above every window, the top-most help viewer included

private:
    QTimer m_timer;
};
