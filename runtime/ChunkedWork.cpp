/*
 * Splits a range into chunks that the calling thread and a pool of threads claim from one atomic
 * counter. Run publishes a job that lives on its own stack, takes chunks itself, then withdraws
 * the job and waits until the workers that joined it have left. Job, JobNumber, Joined and
 * Stopping are shared under Mutex, while Busy admits one shared job at a time.
 */
#include "runtime/ChunkedWork.h"

#include <cfenv>
#include <exception>

namespace RunTime {

struct TChunkWorkers::TJob {
    TBodyRef Body;
    std::ptrdiff_t Count;
    std::ptrdiff_t ChunkSize;
    std::ptrdiff_t Chunks;
    std::fenv_t Environment;
    std::atomic<std::ptrdiff_t> NextChunk{0};
    std::mutex FailureMutex;
    std::ptrdiff_t FailedChunk;
    std::exception_ptr Failure;

    void TakeChunks() noexcept
    {
        // Relaxed order is enough: the counter only hands out each index once, and the job's
        // fields reach a worker through Mutex.
        for (std::ptrdiff_t Chunk; (Chunk = NextChunk.fetch_add(1, std::memory_order_relaxed)) < Chunks;) {
            const std::ptrdiff_t Begin = Chunk * ChunkSize;
            // Count 10 with ChunkSize 4 gives 2 chunks, [0, 4) and [4, 10).
            const std::ptrdiff_t End = Chunk == Chunks - 1 ? Count : Begin + ChunkSize;
            try {
                Body.Call(Body.Context, Begin, End);
            } catch (...) {
                const std::lock_guard Lock(FailureMutex);
                // FailedChunk starts at Chunks, above every index, so the first failure is kept
                // and only a lower chunk replaces it.
                if (Chunk < FailedChunk) {
                    FailedChunk = Chunk;
                    Failure = std::current_exception();
                }
            }
        }
    }
};

void TChunkWorkers::Start()
{
    pthread_attr_t Attributes;
    if (pthread_attr_init(&Attributes) != 0)
        return;
    if (pthread_attr_setstacksize(&Attributes, StackBytes) == 0) {
        Threads.reserve(static_cast<std::size_t>(Wanted));
        for (int i = 0; i < Wanted; ++i) {
            pthread_t Thread;
            if (pthread_create(&Thread, &Attributes, WorkerMain, this) != 0)
                break;
            Threads.push_back(Thread);
        }
    }
    pthread_attr_destroy(&Attributes);
}

int TChunkWorkers::Started()
{
    std::call_once(StartOnce, &TChunkWorkers::Start, this);
    return static_cast<int>(Threads.size());
}

TChunkWorkers::~TChunkWorkers()
{
    {
        const std::lock_guard Lock(Mutex);
        // Set under the lock, so a worker between testing its condition and sleeping cannot miss
        // the wake.
        Stopping = true;
    }
    Wake.notify_all();
    for (const pthread_t Thread : Threads)
        pthread_join(Thread, nullptr);
}

void* TChunkWorkers::WorkerMain(void* Workers)
{
    static_cast<TChunkWorkers*>(Workers)->Serve();
    return nullptr;
}

void TChunkWorkers::Serve()
{
    std::uint64_t Served = 0;
    std::unique_lock Lock(Mutex);
    for (;;) {
        // Served keeps a worker from joining a job again that it has finished but the caller has
        // not yet withdrawn.
        Wake.wait(Lock, [&] { return Stopping || (Job != nullptr && JobNumber != Served); });
        if (Stopping)
            return;
        Served = JobNumber;
        TJob& Current = *Job;
        // Counted before the unlock, so Run cannot return and destroy the job while this worker
        // uses it.
        ++Joined;
        Lock.unlock();
        std::fenv_t Own;
        std::fegetenv(&Own);
        std::fesetenv(&Current.Environment);
        Current.TakeChunks();
        std::fesetenv(&Own);
        Lock.lock();
        if (--Joined == 0)
            Left.notify_all();
    }
}

void TChunkWorkers::Run(std::ptrdiff_t Count, std::ptrdiff_t ChunkSize, TBodyRef Body)
{
    const std::ptrdiff_t Chunks = ChunkCount(Count, ChunkSize);
    if (Chunks < 2) {
        Body.Call(Body.Context, 0, Count);
        return;
    }
    TJob Current{Body, Count, ChunkSize, Chunks, {}, {}, {}, Chunks, {}};
    std::fegetenv(&Current.Environment);
    const bool Shared = Started() > 0 && !Busy.test_and_set(std::memory_order_acquire);
    if (Shared) {
        {
            const std::lock_guard Lock(Mutex);
            Job = &Current;
            ++JobNumber;
        }
        Wake.notify_all();
    }
    Current.TakeChunks();
    if (Shared) {
        // A worker that joined still runs its last chunk; one that wakes after this finds no job.
        std::unique_lock Lock(Mutex);
        Job = nullptr;
        Left.wait(Lock, [&] { return Joined == 0; });
        Busy.clear(std::memory_order_release);
    }
    // No worker is in the job any more, so Failure is read without its mutex.
    if (Current.Failure)
        std::rethrow_exception(Current.Failure);
}

TChunkWorkers& ProgramChunkWorkers()
{
    static TChunkWorkers Workers(3);
    return Workers;
}

} // namespace RunTime
