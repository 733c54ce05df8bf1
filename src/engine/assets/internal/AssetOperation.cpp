/*
 * Carries asset loads from frame to frame. Start puts an operation in s_running, and the Input
 * phase hook tries each entry; once its dependencies are done, it does its work, keeps the result
 * or the exception, and then calls back. FinishNow takes the same path without waiting for a
 * frame.
 */
#include "engine/assets/internal/AssetOperation.h"

#include "engine/base/Guarded.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"

#include <algorithm>

namespace {

// In the order of their start, so each comes after its dependencies.
PerRun<std::vector<std::shared_ptr<AssetOperation>>> s_running;

void FinishReadyOperations() {
    // Loops over a copy, because work or a callback may start another operation, and that
    // push_back would invalidate iterators into the list itself.
    for (const std::shared_ptr<AssetOperation>& operation : std::vector(*s_running)) {
        operation->FinishIfReady();
    }
    std::erase_if(*s_running, [](const auto& operation) { return AssetHandle(operation).IsDone(); });
}

const FrameHook s_frameHook(FramePhase::Input, FinishReadyOperations);

} // namespace

AssetOperation::AssetOperation(std::string name, std::vector<AssetHandle> dependencies, Work work)
    : m_name(std::move(name)), m_dependencies(std::move(dependencies)), m_work(std::move(work)) {}

AssetHandle AssetOperation::Start() {
    s_running->push_back(shared_from_this());
    return AssetHandle(shared_from_this());
}

BundleProgress AssetOperation::Progress() const {
    BundleProgress sum;
    for (const AssetHandle& dependency : m_dependencies) {
        const BundleProgress progress = dependency.Progress();
        sum.downloadedBytes += progress.downloadedBytes;
        sum.totalBytes += progress.totalBytes;
    }
    return sum;
}

void AssetOperation::OnCompleted(const Delegate<>& callback) {
    if (IsRunning()) {
        m_callbacks.push_back(callback);
    } else {
        callback();
    }
}

void AssetOperation::FinishIfReady() {
    if (!IsRunning() || !IsReady()) {
        return;
    }
    try {
        m_result = DoWork();
        m_status = AssetStatus::Succeeded;
    } catch (...) {
        m_failure = std::current_exception();
        m_status = AssetStatus::Failed;
    }
    // The status is already set and the list already emptied, so a callback that registers another
    // has it called at once, and one that releases the operation does not disturb this loop.
    for (const Delegate<>& callback : std::exchange(m_callbacks, {})) {
        Guarded("an asset load's callback", callback);
    }
}

void AssetOperation::FinishNow() {
    if (IsRunning()) {
        Hurry();
        FinishIfReady();
    }
}

void AssetOperation::Release() {
    if (--m_uses == 0) {
        // Callbacks still waiting at the last release are dropped uncalled.
        m_callbacks.clear();
        OnReleased();
    }
}

bool AssetOperation::IsReady() const {
    // With no dependencies this is true at the first look.
    return std::all_of(m_dependencies.begin(), m_dependencies.end(), std::mem_fn(&AssetHandle::IsDone));
}

void AssetOperation::Hurry() {
    for (const AssetHandle& dependency : m_dependencies) {
        dependency.WaitForCompletion();
    }
}

std::any AssetOperation::DoWork() {
    for (const AssetHandle& dependency : m_dependencies) {
        // The first failed dependency, in list order, passes its exception on as this operation's
        // own failure, and m_work is not called.
        if (const std::exception_ptr failure = dependency.Failure()) {
            std::rethrow_exception(failure);
        }
    }
    return m_work();
}

void AssetOperation::OnReleased() {
    for (const AssetHandle& dependency : std::exchange(m_dependencies, {})) {
        dependency.Release();
    }
}
