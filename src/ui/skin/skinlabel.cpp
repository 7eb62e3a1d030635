#include "ui/skin/skinlabel.h"

#include "ui/skin/controlkind.h"

SkinLabel::SkinLabel(QWidget *parent)
    : QLabel(parent)
{
    SetControlKind(this, "SkinLabel");
    // A caption is shown as it is, never read as markup.
    setTextFormat(Qt::PlainText);
}

SkinLabel *SkinLabel::prototype(QWidget *container, const QString &arrayName, const QRect &geometry)
{
    auto *label = new SkinLabel(container);
    label->setObjectName(arrayName);
    label->setGeometry(geometry);
    label->hide();
    return label;
}

void SubstituteSkinLabels(QWidget *window, const QList<SkinLabel *> &prototypes, bool containerTest)
{
    // Taken before the walk: copies made during it are not labels to copy.
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        auto *label = qobject_cast<QLabel *>(control);
        if (!label || ControlKind(label) != QLatin1String("Label"))
            continue;
        SkinLabel *prototype = nullptr;
        for (SkinLabel *candidate : prototypes) {
            if (!containerTest || candidate->parentWidget() == label->parentWidget()) {
                prototype = candidate;
                break;
            }
        }
        if (!prototype)
            continue;

        int highest = 0;
        for (const SkinLabel *element :
             prototype->parentWidget()->findChildren<SkinLabel *>(prototype->objectName(), Qt::FindDirectChildrenOnly))
            highest = std::max(highest, element->index());
        auto *copy = new SkinLabel(prototype->parentWidget());
        copy->setObjectName(prototype->objectName());
        copy->m_index = highest + 1;
        copy->m_source = label;
        copy->setAlignment(label->alignment());
        copy->setContentsMargins(label->contentsMargins());
        // The copy is what shows: it carries the access key to the same field.
        copy->setBuddy(label->buddy());
        copy->setWordWrap(label->wordWrap());
        copy->setGeometry(label->geometry());
        copy->setFont(label->font());
        copy->setText(label->text());
        copy->setVisible(label->isVisibleTo(label->parentWidget()));
        copy->raise();
        // The copy stands in for the label: on screen, for its access key,
        // and for screen readers, which would otherwise read it twice.
        label->hide();
    }
}

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    if (!label->parentWidget())
        return;
    // The copy lies in its prototype's container, which may not be the label's.
    const QWidget *window = label->window();
    for (SkinLabel *copy : window->findChildren<SkinLabel *>())
        if (copy->source() == label)
            copy->setText(text);
}

void SetLabelShown(QLabel *label, bool shown)
{
    for (SkinLabel *copy : label->window()->findChildren<SkinLabel *>()) {
        if (copy->source() == label) {
            copy->setVisible(shown);
            return;
        }
    }
    label->setVisible(shown);
}
