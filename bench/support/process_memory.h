// The resident memory of this process (its working set on Windows), read from the system, and
// a sampler that follows its peak while a piece of work runs on the main thread.
#pragma once

#include <atomic>
#include <thread>

// Bytes of this process held in memory now; -1 when the system does not say.
long long ResidentBytes();

// Reads ResidentBytes about every millisecond on a thread of its own from construction until
// Stop, and keeps the highest figure (with the figure at construction as a floor).
class ResidentPeakSampler {
  public:
    ResidentPeakSampler();
    ~ResidentPeakSampler();
    // Stops sampling (once) and answers the peak.
    long long Stop();
    long long Start() const { return start_; }

  private:
    long long start_;
    std::atomic<long long> peak_;
    std::atomic<bool> running_{true};
    std::thread thread_;
};
