#pragma once

#include <optional>
#include <string>

#include "core/events/assets/GameEventListener.h"
#include "core/util/runtime/SceneBehaviour.h"
#include "engine/async/Task.h"
#include "engine/render/Bitmap.h"

class ConsoleLog;
class SkerryGameLogs;
class Image;
class Label;
class Toggle;

// The console's view: the button that opens and closes it, the picture of the screen taken just before it opens, and
// the button that hands the log files to the game-log upload.
class ConsoleUI : public SceneBehaviour {
    DESCRIBED(ConsoleUI, SceneBehaviour)

public:
    // Opens the console, after taking a picture of the screen, or closes it.
    void Toggle();
    void ToggleActive();
    void SetError(bool hasError);
    // The picture to send, 960 pixels high, as PNG; empty without one.
    std::string GetScreenshot() const;
    void SendLogs();
    bool HasScreenshot() const { return m_screenshot.has_value(); }

    static std::string ScaledPng(const Bitmap& screen);

    // Lays the console out once, far above the screen, and then hides it.
    Routine InitSequence();
    // Takes the picture once the frame is drawn, and then opens the console.
    Routine CoShow();

private:
    void OnAwake() override;
    void OnDestroy() override;

    Ref<ConsoleLog> m_console;
    Ref<SceneObject> m_panel;
    Ref<Image> m_backgroundMask;
    Ref<Label> m_buttonText;
    Ref<::Toggle> m_previousSessionsToggle;
    Ref<Label> m_status;
    Ref<SkerryGameLogs> m_skerryGameLogs;
    std::optional<Bitmap> m_screenshot;
    // The cheats menu opens the console through it.
    GameEventListener m_openDebugLogListener;
};
