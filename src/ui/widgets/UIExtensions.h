#pragma once

#include "engine/async/Observable.h"
#include "engine/base/Ref.h"

#include <string_view>

class Button;
class Label;
class Transform;

namespace UIExtensions {

// To the right for a text with Arabic letters or where lines read from the right, else to the left. Nothing for no
// label.
void SetAlignement(Label* label, std::string_view text);
void ReverseChildrenOrder(Transform* transform);
// The button at each of its clicks.
Observable<Ref<Button>> ClickAsObservable(const Ref<Button>& button);

} // namespace UIExtensions
