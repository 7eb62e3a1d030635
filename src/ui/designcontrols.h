// Making a control of the main window's design: its design name, the kind
// the skin colours it by and its place.
#pragma once

#include "ui/skin/controlkind.h"

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

template<typename Widget>
Widget *PlaceControl(QWidget *parent, const char *name, const char *kind, const QRect &geometry)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    SetControlKind(widget, kind);
    widget->setGeometry(geometry);
    return widget;
}

inline QLabel *PlaceLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = PlaceControl<QLabel>(parent, name, "Label", geometry);
    label->setText(text);
    return label;
}
