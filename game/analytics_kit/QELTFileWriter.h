#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "game/analytics_kit/QELTValue.h"

namespace game::analytics {

/// Writes the kit's files in its data folder. Each save request carries a producer that
/// builds the file's text from a snapshot the caller no longer changes. Ordinary saves are
/// produced and written on a background executor; bursts for one file collapse into one
/// write of the newest snapshot, and an older snapshot never replaces a newer one on disk.
/// Every file is replaced atomically, so a kill leaves the old or the new whole document.
///
/// Two locks, never held together: one for the request bookkeeping, one for the writes.
/// No lock is held while a producer runs. Held by shared pointer so that background work
/// still queued when the owner goes away stays valid.
class QELTFileWriter : public std::enable_shared_from_this<QELTFileWriter> {
public:
    /// Builds the text of one file; runs on the writing thread.
    using Producer = std::function<std::string()>;
    /// Runs work on another thread.
    using Executor = std::function<void(std::function<void()>)>;

    /// A writer for files in `dir`. Without an executor every write happens on the caller.
    QELTFileWriter(std::string dir, Executor executor);

    /// Requests a write of `name`. With now = true (or without an executor) the file is
    /// produced and written on the calling thread before returning, after every older
    /// pending snapshot and any background write in progress; otherwise the snapshot
    /// replaces any older pending one for that file and a background drain is started.
    /// Pending snapshots are written oldest request first.
    void Save(const std::string& name, Producer producer, bool now);
    /// Reads and parses a file of the folder; null when missing, unreadable or invalid.
    QELTValue ReadJson(const std::string& name) const;
    /// Whether the named file exists (valid or not).
    bool Exists(const std::string& name) const;
    /// Replaces the whole file atomically; false on any failure.
    bool WriteFile(const std::string& name, const std::string& text);
    /// Blocks until no background drain is running and nothing is pending.
    void WaitIdle();
    /// Drops pending snapshots that have not started and waits for a write in progress;
    /// later saves are ignored. Used when the owner goes away.
    void Close();
    /// Number of files written so far (tests and benchmarks).
    std::uint64_t WriteCount() const;
    /// The folder of the files.
    const std::string& Dir() const { return m_dir; }

private:
    struct Pending {
        std::uint64_t seq = 0;
        Producer producer;
    };

    void SaveNow(const std::string& name, const Producer& producer);
    void DrainWrites();
    void WriteSeq(const std::string& name, std::uint64_t seq, const Producer& producer);
    std::string PathOf(const std::string& name) const;

    const std::string m_dir;
    const Executor m_executor;

    std::mutex m_ioLock;
    std::condition_variable m_ioIdle;
    std::uint64_t m_ioSeq = 0;
    std::map<std::string, Pending> m_ioPending;
    bool m_ioBusy = false;
    bool m_ioWriting = false;
    bool m_closed = false;

    mutable std::mutex m_fileLock;
    std::map<std::string, std::uint64_t> m_ioWritten;
    std::atomic<std::uint64_t> m_writeCount{0};
};

}  // namespace game::analytics
