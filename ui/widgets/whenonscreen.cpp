#include "ui/widgets/whenonscreen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// Waits for the first expose of one window, then goes.
class FirstExpose final : public QObject {
public:
    FirstExpose(QWindow *window, std::function<void()> action)
        : QObject(window)
        , action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if (event->type() != QEvent::Expose || !window->isExposed())
            return false;
        window->removeEventFilter(this);
        // Queued: a message box the action shows would otherwise run its
        // own event loop inside the expose.
        QMetaObject::invokeMethod(window, std::move(action_), Qt::QueuedConnection);
        deleteLater();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void WhenOnScreen(QWidget *window, std::function<void()> action)
{
    QWindow *handle = window->windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        action();
        return;
    }
    new FirstExpose(handle, std::move(action));
}
