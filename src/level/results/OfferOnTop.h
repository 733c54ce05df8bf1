#pragma once

#include "engine/base/Ref.h"

class ILevelFailOffer;
namespace UI {
class Popup;
}

// Has an open level-fail offer drawn above the popup, and so above its shade, whenever that comes to the front.
void KeepOfferOnTop(UI::Popup& popup, const Ref<ILevelFailOffer>& offer);
