#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class TypeInfo;

// Tutorials name popups and level-object kinds by their simple class names, and each kind of step tries its own
// namespaces in turn. The game's root namespace is the global one, so "Lumo." names a class outside any namespace,
// "Lumo.Core." one in Core and so on; a name that already holds dots is taken as written.
namespace TutorialTypes {

inline constexpr std::string_view Root = "Lumo.";
inline constexpr std::string_view Core = "Lumo.Core.";
inline constexpr std::string_view Meta = "Lumo.Meta.";
inline constexpr std::string_view Paddock = "PaddockMeta.";
// Stands for the name unchanged.
inline constexpr std::string_view AsWritten = "";

// The first of prefix + name that names a described type; nothing when none does.
const TypeInfo* Resolve(const std::string& name, std::initializer_list<std::string_view> prefixes);

} // namespace TutorialTypes
