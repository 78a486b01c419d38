// Independent work on a range of items, cut into fixed chunks that the calling thread and a few
// worker threads take in turn from a shared counter. The cut depends on the count and the chunk
// size alone, never on the processor, so the work is done the same way whether 0, 1 or every
// worker exists; the caller returns only once every chunk has finished, with the exception of
// the lowest failed chunk, the first in item order.
#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace RunTime {

class TChunkWorkers {
public:
    // A chunk's computation keeps its locals on a few frames; 256 KiB leaves room for the
    // sanitizer build's larger frames and for an exception's unwinding, while three workers
    // cost under 1 MiB of address space.
    static constexpr std::size_t DefaultStackBytes = 256 * 1024;

    // Up to WantedWorkers workers, started when first needed (a run of two chunks or more, or Started);
    // where a thread cannot be had (an address-space limit, a process limit) there are fewer,
    // and the caller takes the chunks they would have taken.
    explicit TChunkWorkers(int WantedWorkers, std::size_t WorkerStackBytes = DefaultStackBytes)
        : Wanted(WantedWorkers), StackBytes(WorkerStackBytes)
    {
    }
    ~TChunkWorkers();
    TChunkWorkers(const TChunkWorkers&) = delete;
    TChunkWorkers& operator=(const TChunkWorkers&) = delete;

    // Starts the workers if they are not yet started, and says how many there are.
    int Started();

    // How many chunks RunChunks cuts Count items into.
    static std::ptrdiff_t ChunkCount(std::ptrdiff_t Count, std::ptrdiff_t ChunkSize) noexcept
    {
        return Count / ChunkSize;
    }

    // Calls Body(Begin, End) once for each chunk of [0, Count): chunks of ChunkSize items, the
    // remainder below one chunk joining the last, so a count under two chunks runs in the caller
    // alone and wakes no worker. The workers compute in the caller's floating-point environment
    // (rounding, and the x87 unit's precision). While another call is running, the caller runs
    // all of its chunks itself.
    template <typename TBody>
    void RunChunks(std::ptrdiff_t Count, std::ptrdiff_t ChunkSize, const TBody& Body)
    {
        Run(Count, ChunkSize,
            {&Body, [](const void* Context, std::ptrdiff_t Begin, std::ptrdiff_t End) {
                 (*static_cast<const TBody*>(Context))(Begin, End);
             }});
    }

private:
    struct TBodyRef {
        const void* Context;
        void (*Call)(const void* Context, std::ptrdiff_t Begin, std::ptrdiff_t End);
    };
    struct TJob;

    void Run(std::ptrdiff_t Count, std::ptrdiff_t ChunkSize, TBodyRef Body);
    void Start();
    static void* WorkerMain(void* Workers);
    void Serve();

    const int Wanted;
    const std::size_t StackBytes;
    std::once_flag StartOnce;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Left;
    TJob* Job = nullptr;
    std::uint64_t JobNumber = 0;
    int Joined = 0;
    bool Stopping = false;
    std::atomic_flag Busy;
    std::vector<pthread_t> Threads;
};

// The program's workers, started on first need and joined at exit: a fixed three, so that a
// machine of two cores and one of sixteen split the work alike.
TChunkWorkers& ProgramChunkWorkers();

} // namespace RunTime
