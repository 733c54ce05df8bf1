#include "programs/slingcart-assets/checks/AssetCheck.h"

void AssetCheck::Run(const AssetFolders& folders, Faults& faults) {}
