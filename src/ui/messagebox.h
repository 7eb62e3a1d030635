// The program's messages and questions.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

// The program's message: one OK button, no icon, the program's title.
void ShowMessage(QWidget *parent, const QString &title, const QString &text);

// Runs a message box modally above every window, the top-most help viewer
// included: a question that can't be seen would hold the program up unseen.
// Returns what exec() returns.
int ExecAboveAll(QMessageBox &box);
