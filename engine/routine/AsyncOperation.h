#pragma once

namespace engine {

// Something that finishes over later frames (an asset load, an HTTP request).
// A routine can wait for it: `co_await operation;`.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    // 0..1; 1 once done.
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
