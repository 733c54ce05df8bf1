#pragma once

#include "engine/base/Files.h"
#include "programs/slingcart-assets/AssetPipeline.h"

#include <string>

// A few authored files in a temporary folder, and the real asset build over them.
class AssetProject {
public:
    const AssetFolders& Folders() const { return m_folders; }

    void Write(const std::string& path, std::string_view text) const {
        Files::Write(Files::Join(m_folders.source, path), text);
    }

    // Both give the faults, a line each. Check builds first, and needs there to be no Engine.
    std::string Build() const { return FaultsOf(AssetPipeline::Build); }
    std::string Check() const { return FaultsOf(AssetPipeline::Update); }

private:
    std::string FaultsOf(void (*run)(const AssetFolders&, Faults&)) const {
        Faults faults;
        run(m_folders, faults);
        std::string text;
        for (const std::string& line : faults.Lines()) {
            text += line + '\n';
        }
        return text;
    }

    TemporaryFolder m_root;
    AssetFolders m_folders{m_root.PathOf("assets"), m_root.PathOf("src"), m_root.PathOf("shipped"),
                           m_root.PathOf("served"), m_root.PathOf("cache")};
};
