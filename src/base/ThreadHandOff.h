#pragma once
// The one cross-thread idiom of the worker objects: an operation called from a foreign thread
// re-posts itself, with copied arguments, as a queued call to its object's thread and returns.

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

namespace lu {

// Returns true when `call` was posted to `obj`'s thread; the caller then returns at once.
// Returns false when the caller already runs on that thread and should do the work itself.
template <typename Call>
bool handOff(QObject* obj, Call&& call)
{
    if (QThread::currentThread() == obj->thread())
        return false;
    QMetaObject::invokeMethod(obj, std::forward<Call>(call), Qt::QueuedConnection);
    return true;
}

} // namespace lu
