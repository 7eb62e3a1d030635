// The program's message: one OK button, no icon, the program's title.
#pragma once

#include <QString>

class QWidget;

void ShowMessage(QWidget *parent, const QString &title, const QString &text);
