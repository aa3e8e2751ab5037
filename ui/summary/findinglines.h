#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

// Readings a line each, those beyond their rule's normal range on amber one
// by one: among ten normal readings the one raised blood pressure stands
// out, not the whole block. Hidden while it has no line.
class FindingLines : public QWidget {
public:
    struct Line {
        QString text;
        bool outside = false;
    };

    // Each label is named `lineName`.
    FindingLines(const QString &objectName, const QString &lineName, QWidget *parent = nullptr);

    // Labels kept from the last time are reused, and polished again only
    // when their colour changes: polishing takes longer than a recompute.
    void show(const QList<Line> &lines);

private:
    QLabel *label(qsizetype index);

    QString lineName_;
    QList<QLabel *> labels_; // in order; those past the lines hidden
};
