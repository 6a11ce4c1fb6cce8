#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <type_traits>
#include <utility>

// Runs f on the window's thread and waits for it, also while that thread is inside a message box
// or a transfer: posted calls are served by every event loop.
template <typename F> auto onGui(F&& f) {
    using Result = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<Result>) {
        QMetaObject::invokeMethod(qApp, std::forward<F>(f), Qt::BlockingQueuedConnection);
    } else {
        Result result{};
        QMetaObject::invokeMethod(qApp, std::forward<F>(f), Qt::BlockingQueuedConnection, &result);
        return result;
    }
}
