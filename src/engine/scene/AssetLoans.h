#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

// The ways out of the AssetLibrary, which otherwise keeps what it has loaded for the run.
//
// A template that has only ever been borrowed is destroyed when its last borrower gives it back. Once anything has
// found it by name, another asset included, it stays.
namespace AssetLoans {

// Builds the template of that name, if there is one. For an asset of another kind, this and GiveBack do nothing.
void Borrow(const std::string& name);
void GiveBack(const std::string& name);
// As AssetLibrary::Find, for one who has borrowed the name.
RefBase Find(const TypeInfo& type, const std::string& name);

// For a name whose source has changed: it is read anew when next asked for. Who holds the old asset keeps it.
void Forget(const std::string& name);

} // namespace AssetLoans
