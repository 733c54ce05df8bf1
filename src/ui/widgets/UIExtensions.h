#pragma once

#include <string_view>

class Label;
class Transform;

namespace UIExtensions {

// To the right for a text with Arabic letters or where lines read from the right, else to the left. Nothing for no
// label.
void SetAlignement(Label* label, std::string_view text);
void ReverseChildrenOrder(Transform* transform);

} // namespace UIExtensions
