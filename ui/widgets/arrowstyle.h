#pragma once

#include <QIcon>
#include <QProxyStyle>

// The platform's own style, but with the left and right arrows (the month
// calendar's) drawn from pictures rendered while building: the style's own
// arrows are read from PNG files, and reading the first picture loads every
// image format plugin. Set it as the application's style before any calendar
// is built, which asks for its arrows when it is made.
class ArrowStyle final : public QProxyStyle {
public:
    ArrowStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    QIcon left_;
    QIcon right_;
};
