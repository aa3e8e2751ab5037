#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// One of the window's pictures (see pictures.h), square, centred and as large
// as fits, taken at the side it is shown at on this screen so it stays crisp
// at any screen scale.
class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)

public:
    explicit TImage(QWidget *parent = nullptr);

    QString picture() const { return picture_; }
    void setPicture(const QString &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString picture_;
    QImage shown_; // read at the first paint, again when the side changes
    bool shownHalfRight_ = false;
};
