#pragma once

#include <QHash>
#include <QList>
#include <QTableWidget>

// The schedule's table, every row as tall as its wrapped text and every
// column at least as wide as its longest word and its title, so that text
// wraps between words and never inside one; on a wide window the columns
// beside the names as wide as their longest text. Measuring wrapped text is the
// costliest part of recomputing the summary, so the height of each cell is
// kept for its text and font, and measured again only when the columns'
// widths change.
class ScheduleTable : public QTableWidget {
    Q_OBJECT

public:
    // The column `stretched` takes what the others leave; those are as wide
    // as their `usualTexts` in bold (one for each column, the stretched
    // one's ignored) unless a word of theirs asks for more.
    ScheduleTable(int stretched, const QStringList &usualTexts, QWidget *parent = nullptr);

    // The row as tall as resizeRowToContents() makes it.
    void fitRow(int row);
    // Every column as wide as its words ask, after its cells changed.
    void fitColumns();

    // As wide as the names ask to stand on a line or two.
    QSize sizeHint() const override;

signals:
    // Every row was measured anew for a new width.
    void rowsFitted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool placeColumns();
    void fitAllRows();
    int cellHeight(int row, int column);
    int widestWord(int column) const;
    int widest(int column, bool words) const;
    int padding() const;
    int usualWidth(int column) const;

    const int stretched_;
    const QStringList usualTexts_;
    int comfortableWidth_ = 0;
    QHash<QString, int> cellHeights_; // by column, weight and the text's shape
};
