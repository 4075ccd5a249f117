#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/Future.h"
#include "engine/system/Worker.h"
#include "services/local/Database.h"

namespace brimvale {

/// The file in which the local services keep players, scores and cloud data, and the thread that works on it.
/// Several running games may share one file.
class AccountStore {
public:
    explicit AccountStore(std::filesystem::path file) : _file(std::move(file)) {}

    /// Begins to open the file. A failure shows at the next job, which tries again.
    void Prepare();

    /// Queues `job(Database&)` at once; the task gives its result, or its failure, in a later frame. The job
    /// runs on another thread, so it must own all that it uses.
    template <class Job>
    auto Run(Job job) {
        return Await(_worker.Run([this, job = std::move(job)] { return job(Opened()); }));
    }

    /// The same, but a failure of the file reaches the caller as whatever `translate` makes of it.
    template <class Job, class Translate>
    auto Run(Job job, Translate translate) {
        return Await(_worker.Run([this, job = std::move(job), translate] {
            try {
                return job(Opened());
            } catch (const DatabaseError& failure) {
                throw translate(failure);
            }
        }));
    }

private:
    Database& Opened();

    const std::filesystem::path _file;
    std::optional<Database> _database; // the worker's alone
    Worker _worker;                    // last, so that its jobs end before the rest goes
};

} // namespace brimvale
