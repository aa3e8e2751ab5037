#pragma once

#include <QHash>
#include <QTableWidget>

// The schedule's table, every row as tall as its wrapped text. Measuring
// wrapped text is the costliest part of recomputing the summary, so the
// height of each cell is kept for its text and font, and measured again only
// when the columns' widths change.
class ScheduleTable : public QTableWidget {
    Q_OBJECT

public:
    explicit ScheduleTable(int columns, QWidget *parent = nullptr);

    // The row as tall as resizeRowToContents() makes it.
    void fitRow(int row);

signals:
    // Every row was measured anew for a new width.
    void rowsFitted();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitAllRows();
    int cellHeight(int row, int column);

    QHash<QString, int> cellHeights_; // by column, weight and the text's shape
};
