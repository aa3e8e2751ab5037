#include "ui/summary/findinglines.h"

#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

FindingLines::FindingLines(const QString &objectName, const QString &lineName, QWidget *parent)
    : QWidget(parent)
    , lineName_(lineName)
{
    setObjectName(objectName);
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    hide();
}

QLabel *FindingLines::label(qsizetype index)
{
    while (labels_.size() <= index) {
        auto *label = new QLabel;
        label->setObjectName(lineName_);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        layout()->addWidget(label);
        labels_ << label;
    }
    return labels_[index];
}

void FindingLines::show(const QList<Line> &lines)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QLabel *line = label(i);
        if (line->text() != lines[i].text)
            line->setText(lines[i].text);
        // The summary's style gives a label with the hint property its amber.
        if (line->property("hint").toBool() != lines[i].outside) {
            line->setProperty("hint", lines[i].outside);
            line->style()->unpolish(line);
            line->style()->polish(line);
        }
        line->setVisible(true);
    }
    for (qsizetype i = lines.size(); i < labels_.size(); ++i)
        labels_[i]->hide();
    setVisible(!lines.isEmpty());
}
