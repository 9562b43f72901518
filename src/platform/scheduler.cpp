/*
 * Runs timed actions whose lifetime lies with the timers handed out: the scheduler itself holds
 * only weak references, so dropping a timer cancels its job. The host asks when the next job is
 * due and then has the due ones run.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <map>

namespace kovelta {

using namespace std::chrono_literals;

timer scheduler::after(milliseconds delay, action run) {
  return schedule(delay, std::nullopt, std::move(run));
}

timer scheduler::every(milliseconds interval, action run) {
  return schedule(interval, interval, std::move(run));
}

timer scheduler::every_frame(action run) {
  return schedule(0ms, 0ms, std::move(run));
}

void scheduler::adopt(timer orphan) {
  adopted_.push_back(std::move(orphan));
}

timer scheduler::schedule(milliseconds delay, std::optional<milliseconds> interval, action run) {
  std::erase_if(jobs_, [](const auto& job) { return job.expired(); });
  auto job = std::make_shared<timer::job>(timer::job{std::move(run), uptime() + delay, interval});
  jobs_.push_back(job);
  return timer(std::move(job));
}

std::optional<milliseconds> scheduler::next_due() const {
  std::optional<milliseconds> earliest;
  for (const auto& entry : jobs_) {
    const auto job = entry.lock();
    // A single-shot job that has fired has no due time, though its timer may still exist.
    if (!job || !job->due) continue;
    // A frame's job joins whichever call comes, but asks for one only once a frame.
    const milliseconds due = *job->due + (job->interval == 0ms ? frame_interval : 0ms);
    earliest = std::min(earliest.value_or(due), due);
  }
  return earliest;
}

void scheduler::run_due(const std::function<void(const action&)>& as_event) {
  const milliseconds now = uptime();
  // Collected before any runs, because an action may schedule or drop timers and so change the job
  // list. Jobs due at the same time keep the order in which they were scheduled.
  std::multimap<milliseconds, std::weak_ptr<timer::job>> due_jobs;
  for (const auto& entry : jobs_) {
    const auto job = entry.lock();
    if (job && job->due && *job->due <= now) due_jobs.emplace(*job->due, job);
  }

  for (const auto& [due, entry] : due_jobs) {
    // The lock also keeps the action alive if it destroys its own timer.
    const auto job = entry.lock();
    if (!job) continue;  // An earlier one cancelled it.
    job->due.reset();
    if (const auto interval = job->interval) {
      // Keeps the beat, but does not catch up on beats missed while the app was suspended.
      job->due = due + *interval > now ? due + *interval : now + *interval;
    }
    as_event(job->run);
  }
  std::erase_if(adopted_, [](const timer& orphan) { return !orphan.running(); });
}

std::size_t scheduler::running_timers() const {
  return std::ranges::count_if(jobs_, [](const auto& entry) {
    const auto job = entry.lock();
    return job && job->due;
  });
}

}  // namespace kovelta
