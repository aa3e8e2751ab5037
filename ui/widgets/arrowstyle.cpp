#include "ui/widgets/arrowstyle.h"

#include "ui/widgets/pictures.h"

ArrowStyle::ArrowStyle()
    : left_(PictureIcon(QStringLiteral("arrows/left")))
    , right_(PictureIcon(QStringLiteral("arrows/right")))
{
}

QIcon ArrowStyle::standardIcon(StandardPixmap which, const QStyleOption *option,
                               const QWidget *widget) const
{
    switch (which) {
    case SP_ArrowLeft:
        return left_;
    case SP_ArrowRight:
        return right_;
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}
