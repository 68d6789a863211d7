#pragma once

#include "platform/widgets/guard.h"

#include <thread>

namespace kovra::updater {

/// One job at a time on a thread of its own. The job touches no widget: it post()s what is to be done.
/// Declare the worker after everything that its jobs use, so that it ends first.
class Worker
{
public:
    using Job = std::function<void(const std::stop_token&)>;

    /// `failed` runs on the owner's thread with the message of whatever a job throws.
    explicit Worker(std::function<void(const QString&)> failed);

    /// Stops the job before it. False when no thread can be had.
    bool start(Job job);
    /// Asks the job to end and waits for it. What it has posted and is not yet done is dropped.
    void stop();
    /// For the job: has `handler` run on the owner's thread.
    void post(Handler handler);

private:
    std::function<void(const QString&)> failed_;
    QObject mailbox_;
    std::jthread thread_;
};

} // namespace kovra::updater
