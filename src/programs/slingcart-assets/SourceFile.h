#pragma once

#include "engine/base/Json.h"
#include "programs/slingcart-assets/Packaging.h"

#include <string>

// One authored file.
struct SourceFile {
    // From the working folder, as error messages give it: "assets/ui/kit/Panel.template.json".
    std::string path;
    // From the source folder: "ui/kit/Panel.template.json".
    std::string relativePath;
    // The file's name up to its first dot: "Panel".
    std::string name;
    Packaging packaging;

    std::string Read() const;
    Json ReadJson() const;
};
