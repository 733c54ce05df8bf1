#pragma once

// The inbox page of the settings, which the player's messages fill: the popup starts it and asks it whether a survey
// holds the back key.
class ISettingsInbox {
public:
    virtual ~ISettingsInbox() = default;

    // Opens on the inbox when something is unread, unless customer support has answered.
    virtual void Init(bool newSupportMessage) = 0;
    virtual bool IsSurveyOpen() const = 0;
};
