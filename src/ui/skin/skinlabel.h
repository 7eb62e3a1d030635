// A label drawn in the skin's style, and the substitution that puts one over
// each plain label of a window.
#pragma once

#include <QLabel>
#include <QList>
#include <QPointer>

// A skinnable label. As an element of a label array it has the array's
// name as objectName and its index; element 0 is the hidden prototype.
// A copy made over a plain label stays bound to it: setting that label's
// caption through SetCaption sets the copy's too.
class SkinLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SkinLabel(QWidget *parent = nullptr);

    int index() const { return m_index; }
    QLabel *source() const { return m_source; }

    // Element 0 of an array: hidden, in the container whose labels it serves.
    static SkinLabel *prototype(QWidget *container, const QString &arrayName, const QRect &geometry);

private:
    friend void SubstituteSkinLabels(QWidget *, const QList<SkinLabel *> &, bool);
    int m_index = 0;
    QPointer<QLabel> m_source;
};

// Walks the window's controls in their order; for each plain label (kind
// "Label") it picks the first prototype in the same container (or, without
// the container test, the first prototype), adds the array's next element
// and copies place, size, font, caption, access key and visibility onto it,
// in front of the label, which is then hidden behind its copy (so that it is
// not read twice). Copies are never copied.
void SubstituteSkinLabels(QWidget *window, const QList<SkinLabel *> &prototypes, bool containerTest);

// Sets a label's caption, and its skin copy's when it has one.
void SetCaption(QLabel *label, const QString &text);

// Shows or hides a label: its skin copy when it has one, the label itself
// staying hidden behind it.
void SetLabelShown(QLabel *label, bool shown);
