#include "updater/worker.h"

#include <QCoreApplication>

namespace kovra::updater {

Worker::Worker(std::function<void(const QString&)> failed)
    : failed_(std::move(failed))
{}

bool Worker::start(Job job)
try {
    stop();
    thread_ = std::jthread([this, job = std::move(job)](const std::stop_token& stop) {
        try {
            job(stop);
        } catch (const std::exception& failure) {
            post([this, message = QString::fromUtf8(failure.what())] { failed_(message); });
        }
    });
    return true;
} catch (const std::system_error&) {
    return false;
}

void Worker::stop()
{
    thread_ = {}; // Requests the stop, and joins.
    QCoreApplication::removePostedEvents(&mailbox_);
}

void Worker::post(Handler handler)
{
    QMetaObject::invokeMethod(
        &mailbox_, [handler = std::move(handler)] { guarded(handler); }, Qt::QueuedConnection);
}

} // namespace kovra::updater
