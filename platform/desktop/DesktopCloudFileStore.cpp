/*
 * Fetch checks a request on the main thread and queues it; worker threads take jobs in order, run
 * each through their own CurlTransfer and hand the result to answers_. mutex_ guards the queue,
 * the stopping flag, the idle count and each worker's running id. A worker's stop flag is atomic
 * because its transfer reads it without the lock.
 */
#include "platform/desktop/DesktopCloudFileStore.h"

#include <algorithm>
#include <utility>

#include "platform/CloudObjectPath.h"
#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/desktop/DesktopReachability.h"

namespace tv {

DesktopCloudFileStore::DesktopCloudFileStore(MainThreadQueue& queue)
    : DesktopCloudFileStore(Settings{}, queue) {}

DesktopCloudFileStore::DesktopCloudFileStore(Settings settings, MainThreadQueue& queue)
    : settings_(std::move(settings)), answers_(queue) {}

DesktopCloudFileStore::~DesktopCloudFileStore() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
        // Set under the same lock in which Loop takes a job, so a worker either sees stopping_ or
        // has its current transfer stopped.
        for (auto& worker : workers_) worker->stop = true;
    }
    wake_.notify_all();
    // Ends the polls in progress; otherwise each join could wait out a poll interval.
    for (auto& worker : workers_) worker->transfer.Wake();
    for (auto& worker : workers_) worker->thread.join();
}

void DesktopCloudFileStore::Answer(Done done, TaskResult result) {
    if (!done) return;
    answers_.Post([done = std::move(done), result = std::move(result)] { done(result); });
}

CloudFileStore::DownloadId DesktopCloudFileStore::Fetch(Request request, Done done) {
    // Refused requests use up an id too. Ids start at 1, which leaves 0 to mean that a worker runs
    // nothing.
    const DownloadId id = nextId_++;
    requests_.push_back(request.objectPath);
    // Moves the callback out, so it may run once only; each use returns straight away.
    auto refuse = [&](const std::string& why) {
        Log::Warning("Cloud store: " + Printable(request.objectPath) + " not downloaded: " + why);
        Answer(std::move(done), TaskResult{TaskResult::State::Faulted, why});
        return id;
    };
    if (Status path = CloudObjectPath::Check(request.objectPath); !path)
        return refuse(path.error());
    if (!settings_.bucket.Usable()) return refuse(kNoBucket);
    if (settings_.reachability && settings_.reachability->ForcedOffline()) return refuse(kOffline);
    if (request.localPath.empty()) return refuse("no local file to write");

    Job job;
    job.id = id;
    job.objectPath = request.objectPath;
    // Address and file are fixed now, so a later SetBucket does not redirect jobs already queued.
    job.transfer.url = settings_.bucket.ObjectUrl(request.objectPath);
    job.transfer.sourceFile = settings_.bucket.ObjectFile(request.objectPath);
    job.transfer.localPath = std::move(request.localPath);
    // A positive cap from the request wins, so 5000 stays 5000; zero or less falls back to the cap
    // for this object path.
    job.transfer.maxBytes =
        request.maxBytes > 0 ? request.maxBytes : MaxBytesFor(request.objectPath);
    job.done = std::move(done);
    if (workers_.empty()) StartWorkers();
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // A busy worker takes the next job itself; waking costs a system call per request,
        // which adds up when a catalogue asks for hundreds in one frame.
        wake = idle_ > 0;
    }
    if (wake) wake_.notify_one();
    return id;
}

void DesktopCloudFileStore::Cancel(DownloadId id) {
    std::unique_lock lock(mutex_);
    auto queued =
        std::find_if(queue_.begin(), queue_.end(), [id](const Job& job) { return job.id == id; });
    // A job still queued has no worker to answer for it, so its answer is sent from here, after
    // the lock is released.
    if (queued != queue_.end()) {
        Done done = std::move(queued->done);
        queue_.erase(queued);
        lock.unlock();
        Answer(std::move(done), TaskResult{TaskResult::State::Cancelled, "cancelled"});
        return;
    }
    for (auto& worker : workers_) {
        if (worker->running != id) continue;
        // No answer is sent here: Run returns and Loop answers, so the callback is not called
        // twice. An id that is neither queued nor running is ignored.
        worker->stop = true;
        worker->transfer.Wake();
    }
}

void DesktopCloudFileStore::StartWorkers() {
    CurlTransfer::GlobalInit();
    // Zero or a negative setting still gives one worker, or queued jobs would never run.
    const int count = std::max(1, settings_.workers);
    for (int i = 0; i < count; ++i) {
        auto worker = std::make_unique<Worker>();
        // The Worker sits on the heap, so this reference stays valid when the vector grows.
        Worker& started = *worker;
        workers_.push_back(std::move(worker));
        started.thread = std::thread([this, &started] { Loop(started); });
    }
}

void DesktopCloudFileStore::Loop(Worker& worker) {
    const CurlTransfer::Limits limits = settings_.limits;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            --idle_;
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            worker.running = job.id;
            // Clears a stop left from the previous job. Done in the same locked step that sets
            // running, so it cannot wipe out a Cancel meant for this job.
            worker.stop = false;
        }
        // Runs without the lock, so Fetch and Cancel are not held up by a download.
        TaskResult result = worker.transfer.Run(job.transfer, limits, worker.stop);
        {
            std::lock_guard lock(mutex_);
            // From here on Cancel no longer finds this job, and its result stands.
            worker.running = 0;
            if (stopping_) return;  // nobody is left to hear it
        }
        const std::string shown = Printable(job.objectPath);
        if (result.Faulted()) {
            // The object path is put in front, so the caller's error and the log line both name
            // the object.
            result.error = shown + ": " + result.error;
            Log::Warning("Cloud store: " + result.error);
        }
        Answer(std::move(job.done), std::move(result));
    }
}

}  // namespace tv
