#include "ui/widgets/afterfirstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace {

// Waits for the window to be shown, when it has a platform window, then for
// that window's first expose, which paints the frame.
class FirstFrame final : public QObject {
public:
    FirstFrame(QWidget *window, std::function<void()> action)
        : QObject(window)
        , window_(window)
        , action_(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Show && window_->windowHandle()) {
                window_->removeEventFilter(this);
                window_->windowHandle()->installEventFilter(this);
            }
            return false;
        }
        auto *handle = static_cast<QWindow *>(watched);
        if (event->type() != QEvent::Expose || !handle->isExposed())
            return false;
        handle->removeEventFilter(this);
        // The window paints and flushes its frame while it handles the
        // expose; only then does the action run.
        QCoreApplication::sendEvent(handle, event);
        std::function<void()> action = std::move(action_);
        deleteLater();
        action();
        return true;
    }

private:
    QWidget *window_;
    std::function<void()> action_;
};

} // namespace

void AfterFirstFrame(QWidget *window, std::function<void()> action)
{
    new FirstFrame(window, std::move(action));
}
