#pragma once

#include <string>

class Json;

// Reaches the described members of a service or a live component by name: "Type.member". A field's name may go on
// into its value with more dots: "Inventory.m_items.0.count".
namespace Inspector {

Json Read(const std::string& path);
// Also false while there is no such object. `expected` is JSON or a bare text, and may start with <, > or !.
bool Matches(const std::string& path, const std::string& expected);
void Write(const std::string& path, const std::string& value);
// An empty argument is none.
void Call(const std::string& path, const std::string& argument);

} // namespace Inspector
