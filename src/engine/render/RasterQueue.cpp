/*
 * Runs picture loading on one worker thread fed by a queue. Ask adds a job, Work loads it with the
 * lock released and files the result in done_, and TakeDone hands the results over and makes room
 * for more. One mutex guards the shared state; wake_ rouses the worker, idle_ rouses Finish.
 */
#include "engine/render/RasterQueue.h"

#include <SDL.h>
#include <pthread.h>

namespace engine {

RasterQueue::RasterQueue() {
    worker_ = SDL_CreateThread(
        [](void* self) {
            static_cast<RasterQueue*>(self)->Work();
            return 0;
        },
        "rasterise", this);
}

RasterQueue::~RasterQueue() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Joined before done_ is freed, since the job in hand still adds its pictures there.
    if (worker_) SDL_WaitThread(worker_, nullptr);
    for (Done& d : done_) {
        image::FreeSurface(d.picture);
        image::FreeSurface(d.silhouette);
    }
}

double RasterQueue::WorkerSeconds() const {
    clockid_t clock{};
    {
        std::lock_guard lock(mutex_);
        if (!clockKnown_) return 0;
        clock = workerClock_;
    }
    timespec t{};
    if (clock_gettime(clock, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RasterQueue::Ask(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<RasterQueue::Done> RasterQueue::TakeDone() {
    std::vector<Done> out;
    {
        std::lock_guard lock(mutex_);
        out.swap(done_);
        held_ = 0;
    }
    wake_.notify_one();  // a worker waiting for room goes on
    return out;
}

void RasterQueue::Finish() {
    if (!worker_) return;
    std::unique_lock lock(mutex_);
    // A full hold must end the wait too: the worker then sleeps until TakeDone, which this blocked
    // caller could not reach.
    idle_.wait(lock, [this] { return !busy_ && (jobs_.empty() || held_ >= kHeldBytes); });
}

size_t RasterQueue::Pending() const {
    std::lock_guard lock(mutex_);
    // The job being worked on is in neither list, so busy_ counts it.
    return jobs_.size() + (busy_ ? 1 : 0) + done_.size();
}

void RasterQueue::Work() {
    std::unique_lock lock(mutex_);
    clockKnown_ = pthread_getcpuclockid(pthread_self(), &workerClock_) == 0;
    for (;;) {
        // Room is checked before a job, not after: with pictures of 10 MB a third starts at 20
        // held and leaves 30.
        wake_.wait(lock, [this] { return stop_ || (!jobs_.empty() && held_ < kHeldBytes); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        Done d;
        d.id = job.id;
        d.picture = image::LoadSurface(job.file, job.info, job.width, job.height, d.error);
        if (d.picture && job.silhouette) d.silhouette = image::MakeSilhouette(d.picture, d.opaque);
        else if (d.picture) d.opaque = image::Opaque(d.picture);
        lock.lock();
        // Cleared under the same lock that files the result, so Pending never misses the job
        // between the two.
        busy_ = false;
        for (void* s : {d.picture, d.silhouette})
            if (auto* surface = static_cast<SDL_Surface*>(s))
                held_ += static_cast<size_t>(surface->pitch) * surface->h;
        done_.push_back(std::move(d));
        if (jobs_.empty() || held_ >= kHeldBytes) idle_.notify_all();
    }
}

}  // namespace engine
