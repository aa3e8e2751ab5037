#pragma once

#include "ui/platform/formservices.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class SummaryWindow;

// The pregnancy record the summary window shows, kept as a file of its own
// (RecordJson): Kaydet (Ctrl+S) writes it where it was last saved or opened,
// asking where only the first time; "Farklı kaydet" (Ctrl+Shift+S) always
// asks; Aç (Ctrl+O) reads a record into the window. A file that cannot be
// read leaves the window as it was and ends in the error box, as does any
// other error of these actions. Kaydet asks before writing over a file
// another program changed since. The window's title names the file ("Adsız"
// before the first save) and marks a record changed since it was saved or
// opened. Closing the window or opening another record while it is marked
// asks first whether to save it. A file dropped on the window opens as Aç
// opens it.
class SummaryFile : public QObject {
    Q_OBJECT

public:
    // `window` is where the dialogs open and what owns the actions.
    SummaryFile(SummaryWindow *window, FormServices services);

    // Save, save as and open, in that order.
    QList<QAction *> actions() const { return actions_; }

    // Opens the record at `path` as Aç does once the file is chosen, asking
    // first about a changed record; an error ends in the error box. Whether
    // the window now shows the file's record.
    bool openPath(const QString &path);

signals:
    // The record was written whole at `path`.
    void saved(const QString &path);

protected:
    // The window's close, asked about first; a file dragged onto it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the window may leave the record it shows: it is saved, the
    // user saved it now or let it go.
    bool mayLeave();
    // Whether the record is now in its file: not when the user cancelled.
    bool save();
    // Asks where, under `caption`, then saves there.
    bool saveAs(const QString &caption);
    void open();
    void readFrom(const QString &path);
    void saveTo(const QString &path);
    // The record is now the file's at `path`, which holds `bytes`.
    void keptIn(const QString &path, const QByteArray &bytes);
    // Whether another program wrote the record's file since this window
    // last read or wrote it.
    bool changedElsewhere() const;
    void addAction(const char *name, const QString &text, const QKeySequence &keys,
                   const std::function<void()> &action);

    SummaryWindow *window_;
    FormServices services_;
    QList<QAction *> actions_;
    // Where the record was last saved or opened from; empty for a record
    // never saved.
    QString path_;
    // What the file held then.
    QByteArray bytes_;
};
