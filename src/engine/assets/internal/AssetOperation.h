#pragma once

#include "engine/assets/AssetHandle.h"

#include <functional>
#include <vector>

// What an AssetHandle points at. It waits for its dependencies, then does its work in the next frame.
class AssetOperation : public std::enable_shared_from_this<AssetOperation> {
public:
    using Work = std::function<std::any()>;

    // Takes over one use of each dependency.
    AssetOperation(std::string name, std::vector<AssetHandle> dependencies, Work work);
    virtual ~AssetOperation() = default;

    // Has it looked at in every frame until it is done.
    AssetHandle Start();

    const std::string& Name() const { return m_name; }
    bool IsInUse() const { return m_uses > 0; }
    AssetStatus Status() const { return m_status; }
    std::exception_ptr Failure() const { return m_failure; }
    const std::any& Result() const { return m_result; }
    virtual BundleProgress Progress() const;

    void OnCompleted(const Delegate<>& callback);
    void FinishIfReady();
    void FinishNow();
    void Acquire() { ++m_uses; }
    void Release();

protected:
    virtual bool IsReady() const;
    // Must leave it ready.
    virtual void Hurry();
    // Gives the result, or throws the failure.
    virtual std::any DoWork();
    virtual void OnReleased();

private:
    bool IsRunning() const { return IsInUse() && m_status == AssetStatus::None; }

    std::string m_name;
    std::vector<AssetHandle> m_dependencies;
    Work m_work;
    int m_uses = 1;
    AssetStatus m_status = AssetStatus::None;
    std::exception_ptr m_failure;
    std::any m_result;
    std::vector<Delegate<>> m_callbacks;
};
