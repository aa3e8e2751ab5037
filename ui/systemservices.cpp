#include "applicationtitle.h"
#include "calc/clock.h"
#include "formservices.h"
#include "openviewurl.h"
#include "systemregionalsettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

class SystemClock final : public Clock {
public:
    nuvelta::DateTimeValue now() const override { return nuvelta::CurrentMoment(); }
};

class QtMessageBoxes final : public MessageBoxes {
public:
    void notice(const QString &text) override
    {
        show(QMessageBox::NoIcon, ApplicationTitle(QCoreApplication::applicationFilePath()), text);
    }
    void error(const QString &text) override
    {
        show(QMessageBox::Critical, QStringLiteral("Error"), text);
    }

private:
    static void show(QMessageBox::Icon icon, const QString &caption, const QString &text)
    {
        QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText); // a typed text is shown as typed, never as markup
        box.exec();
    }
};

class SystemUrlOpener final : public UrlOpener {
public:
    void open(const QString &url) override { OpenExternalUrl(url, false); }
};

class PrimaryScreenSpace final : public ScreenSpace {
public:
    QRect available() const override
    {
        return QGuiApplication::primaryScreen()->availableGeometry();
    }
};

} // namespace

std::shared_ptr<ScreenSpace> SystemScreenSpace()
{
    return std::make_shared<PrimaryScreenSpace>();
}

FormServices SystemFormServices()
{
    return {std::make_shared<SystemClock>(), std::make_shared<QtMessageBoxes>(),
            std::make_shared<SystemUrlOpener>(), SystemRegionalSettings()};
}
