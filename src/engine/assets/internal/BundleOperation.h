#pragma once

#include "engine/assets/BundleProvider.h"
#include "engine/assets/internal/AssetOperation.h"

// Gets one bundle from its provider, and keeps it mounted in the asset store while it is in use.
class BundleOperation final : public AssetOperation {
public:
    BundleOperation(const AssetLocation& location, std::shared_ptr<BundleProvider> provider);

    void AskProvider();
    BundleProgress Progress() const override { return m_request->Progress(); }

private:
    bool IsReady() const override { return m_request->IsAnswered(); }
    void Hurry() override;
    std::any DoWork() override;
    void OnReleased() override;

    void CallProvider(void (BundleProvider::*method)(Ref<BundleRequest>));

    std::shared_ptr<BundleProvider> m_provider;
    std::unique_ptr<BundleRequest> m_request;
};
