#pragma once

#include "engine/base/Delegate.h"

#include <any>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

class AssetOperation;

enum class AssetStatus { None, Succeeded, Failed };

// How much of some bundles has been fetched. Both are 0 until a provider says otherwise.
struct BundleProgress {
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;
};

// A running or finished operation of KeyedAssets. Handles are small values, and their copies share the operation.
//
// An operation is counted: it starts with one use and keeps its bundles loaded until the last is released, which also
// cancels it if it is still running. Its handles are invalid from then on.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> operation) : m_operation(std::move(operation)) {}

    bool IsValid() const;
    // Also true for an invalid handle, so that nothing waits for it.
    bool IsDone() const;
    AssetStatus Status() const;
    // Null unless it failed.
    std::exception_ptr Failure() const;
    // From 0 to 1.
    float PercentComplete() const;
    BundleProgress Progress() const;
    std::string ToString() const;

    // Calls back when it has succeeded or failed; at once if it has already.
    void OnCompleted(const Delegate<>& callback) const;
    // Finishes it within the call. It fails if a bundle cannot be had without waiting for later frames.
    void WaitForCompletion() const;

    // These throw for an invalid handle.
    void Acquire() const;
    void Release() const;

    bool operator==(const AssetHandle&) const = default;

protected:
    // Null unless it succeeded.
    const std::any* ErasedResult() const;

private:
    AssetOperation& Operation() const;

    std::shared_ptr<AssetOperation> m_operation;
};

// A handle whose operation gives a T.
template <class T>
class AssetHandleOf : public AssetHandle {
public:
    AssetHandleOf() = default;
    explicit AssetHandleOf(AssetHandle handle) : AssetHandle(std::move(handle)) {}

    // Empty unless it succeeded.
    T Result() const {
        const std::any* result = ErasedResult();
        return result ? std::any_cast<T>(*result) : T();
    }

    T WaitForCompletion() const {
        AssetHandle::WaitForCompletion();
        return Result();
    }
};
