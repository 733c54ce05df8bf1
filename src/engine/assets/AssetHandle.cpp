/*
 * Forwards each call to the shared operation, after checking that it is still in use. Queries
 * answer an invalid handle with a neutral value, while calls that act on the operation pass
 * through Operation() and throw.
 */
#include "engine/assets/AssetHandle.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/internal/AssetOperation.h"

bool AssetHandle::IsValid() const {
    return m_operation && m_operation->IsInUse();
}

bool AssetHandle::IsDone() const {
    return !IsValid() || m_operation->Status() != AssetStatus::None;
}

AssetStatus AssetHandle::Status() const {
    return IsValid() ? m_operation->Status() : AssetStatus::None;
}

std::exception_ptr AssetHandle::Failure() const {
    return IsValid() ? m_operation->Failure() : nullptr;
}

float AssetHandle::PercentComplete() const {
    // An invalid handle counts as done and so gives 1 as well.
    if (IsDone()) {
        return 1;
    }
    const BundleProgress progress = Progress();
    // 25 of 100 bytes give 0.25; an unknown total gives 0 instead of a division by zero.
    return progress.totalBytes > 0 ? static_cast<float>(progress.downloadedBytes) / progress.totalBytes : 0;
}

BundleProgress AssetHandle::Progress() const {
    return IsValid() ? m_operation->Progress() : BundleProgress();
}

std::string AssetHandle::ToString() const {
    return m_operation ? m_operation->Name() : "";
}

void AssetHandle::OnCompleted(const Delegate<>& callback) const {
    Operation().OnCompleted(callback);
}

void AssetHandle::WaitForCompletion() const {
    Operation().FinishNow();
}

void AssetHandle::Acquire() const {
    Operation().Acquire();
}

void AssetHandle::Release() const {
    Operation().Release();
}

const std::any* AssetHandle::ErasedResult() const {
    return Status() == AssetStatus::Succeeded ? &m_operation->Result() : nullptr;
}

AssetOperation& AssetHandle::Operation() const {
    if (!IsValid()) {
        // ToString still works after the release, so the message can name the operation.
        throw AssetError("The asset handle '" + ToString() + "' is empty or already released");
    }
    return *m_operation;
}
