#pragma once

#include "ui/popups/Popup.h"

class INetworkProviderManager;

// The popups that tell how signing in went. Each has one button, which closes it.
namespace SignInMessages {

// From text ids. The argument is "name,textId".
Ref<UI::Popup> Show(const std::string& title, const std::string& message, const std::string& argument = {});

Ref<UI::Popup> ShowSuccess(const INetworkProviderManager& network);
Ref<UI::Popup> ShowError();
Ref<UI::Popup> ShowNetworkError();
Ref<UI::Popup> ShowCancelled();

} // namespace SignInMessages
