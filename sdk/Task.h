#pragma once

#include <memory>
#include <string>
#include <utility>

namespace sdk {

/// The result of an asynchronous service call, polled once a frame by its caller. The service
/// ends it on the main thread with SetResult, SetError or Cancel; only the first ending counts.
template <class T>
class Task {
public:
    enum class Status { Running, Succeeded, Faulted, Cancelled };

    /// A running task, shared by the service and the caller.
    static std::shared_ptr<Task> Make() { return std::make_shared<Task>(); }
    /// A task that has already succeeded with `value`.
    static std::shared_ptr<Task> FromResult(T value) {
        auto task = Make();
        task->SetResult(std::move(value));
        return task;
    }

    Status status() const { return m_status; }
    /// True once the task has ended in any way.
    bool IsCompleted() const { return m_status != Status::Running; }
    /// True when it ended with a result (not faulted, not cancelled).
    bool IsSucceeded() const { return m_status == Status::Succeeded; }
    bool IsFaulted() const { return m_status == Status::Faulted; }
    bool IsCancelled() const { return m_status == Status::Cancelled; }
    /// The result; a default value unless the task succeeded.
    const T& Result() const { return m_result; }
    /// The error text of a faulted task, else empty.
    const std::string& Error() const { return m_error; }

    void SetResult(T value) {
        if (IsCompleted()) return;
        m_result = std::move(value);
        m_status = Status::Succeeded;
    }
    void SetError(std::string message) {
        if (IsCompleted()) return;
        m_error = std::move(message);
        m_status = Status::Faulted;
    }
    void Cancel() {
        if (!IsCompleted()) m_status = Status::Cancelled;
    }

private:
    Status m_status = Status::Running;
    T m_result{};
    std::string m_error;
};

}  // namespace sdk
