#include "game/analytics_kit/QELTFileWriter.h"

#include <algorithm>
#include <vector>

#include "engine/platform/File.h"
#include "game/analytics_kit/QELTJson.h"

namespace game::analytics {

QELTFileWriter::QELTFileWriter(std::string dir, Executor executor)
    : m_dir(std::move(dir)), m_executor(std::move(executor)) {}

std::string QELTFileWriter::PathOf(const std::string& name) const { return m_dir + "/" + name; }

void QELTFileWriter::Save(const std::string& name, Producer producer, bool now) {
    if (now || !m_executor) {
        SaveNow(name, producer);
        return;
    }
    bool startDrain = false;
    {
        std::lock_guard<std::mutex> lock(m_ioLock);
        if (m_closed) {
            return;
        }
        m_ioPending[name] = Pending{++m_ioSeq, std::move(producer)};
        if (!m_ioBusy) {
            m_ioBusy = true;
            startDrain = true;
        }
    }
    if (startDrain) {
        std::shared_ptr<QELTFileWriter> self = shared_from_this();
        m_executor([self] { self->DrainWrites(); });
    }
}

// A write on the calling thread happens when the process may be killed next (background,
// quit). Every older snapshot still pending, and a background write in progress, reach the
// disk before it, so the files always show one point of the history in request order.
void QELTFileWriter::SaveNow(const std::string& name, const Producer& producer) {
    std::uint64_t seq = 0;
    std::vector<std::pair<std::string, Pending>> earlier;
    {
        std::unique_lock<std::mutex> lock(m_ioLock);
        if (m_closed) {
            return;
        }
        seq = ++m_ioSeq;
        for (auto& [pendingName, pending] : m_ioPending) {
            if (pendingName != name) {
                earlier.emplace_back(pendingName, std::move(pending));
            }
        }
        m_ioPending.clear();
        m_ioIdle.wait(lock, [this] { return !m_ioWriting; });
    }
    std::sort(earlier.begin(), earlier.end(), [](const auto& a, const auto& b) { return a.second.seq < b.second.seq; });
    for (const auto& [pendingName, pending] : earlier) {
        WriteSeq(pendingName, pending.seq, pending.producer);
    }
    WriteSeq(name, seq, producer);
}

// Pending snapshots are written oldest request first, so the files on disk always reflect a
// consistent point of the history: the queue holding a session's first events, saved when the
// session started, is on disk no later than the state that counts the session.
void QELTFileWriter::DrainWrites() {
    for (;;) {
        std::string name;
        Pending pending;
        {
            std::lock_guard<std::mutex> lock(m_ioLock);
            if (m_ioWriting) {
                m_ioWriting = false;
                m_ioIdle.notify_all();
            }
            if (m_ioPending.empty() || m_closed) {
                m_ioPending.clear();
                m_ioBusy = false;
                m_ioIdle.notify_all();
                return;
            }
            m_ioWriting = true;
            auto oldest = m_ioPending.begin();
            for (auto it = m_ioPending.begin(); it != m_ioPending.end(); ++it) {
                if (it->second.seq < oldest->second.seq) {
                    oldest = it;
                }
            }
            name = oldest->first;
            pending = std::move(oldest->second);
            m_ioPending.erase(oldest);
        }
        WriteSeq(name, pending.seq, pending.producer);
    }
}

void QELTFileWriter::WriteSeq(const std::string& name, std::uint64_t seq, const Producer& producer) {
    std::string text;
    try {
        text = producer();
    } catch (...) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_fileLock);
    auto written = m_ioWritten.find(name);
    if (written != m_ioWritten.end() && seq < written->second) {
        return;
    }
    if (WriteFile(name, text)) {
        m_ioWritten[name] = seq;
    }
}

bool QELTFileWriter::WriteFile(const std::string& name, const std::string& text) {
    bool ok = engine::File::WriteAtomic(PathOf(name), text);
    if (ok) {
        ++m_writeCount;
    }
    return ok;
}

QELTValue QELTFileWriter::ReadJson(const std::string& name) const {
    std::string path = PathOf(name);
    if (!engine::File::Exists(path)) {
        return QELTValue();
    }
    std::string text;
    if (!engine::File::ReadAll(path, text)) {
        return QELTValue();
    }
    return QELTJson::Parse(text);
}

bool QELTFileWriter::Exists(const std::string& name) const { return engine::File::Exists(PathOf(name)); }

void QELTFileWriter::WaitIdle() {
    std::unique_lock<std::mutex> lock(m_ioLock);
    m_ioIdle.wait(lock, [this] { return !m_ioBusy; });
}

void QELTFileWriter::Close() {
    std::unique_lock<std::mutex> lock(m_ioLock);
    m_closed = true;
    m_ioPending.clear();
    m_ioIdle.wait(lock, [this] { return !m_ioWriting; });
}

std::uint64_t QELTFileWriter::WriteCount() const { return m_writeCount.load(); }

}  // namespace game::analytics
