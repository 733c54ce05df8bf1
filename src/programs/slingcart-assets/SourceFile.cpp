/*
 * Reads the file on each call and keeps nothing, handing its path to the JSON parser.
 */
#include "programs/slingcart-assets/SourceFile.h"

#include "engine/base/Files.h"

std::string SourceFile::Read() const {
    return Files::Read(path);
}

Json SourceFile::ReadJson() const {
    return Json::ParseAuthored(Read(), path);
}
