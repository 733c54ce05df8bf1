/*
 * Opens and closes the console and keeps the picture of the game that goes with its log. Toggle
 * takes two paths: opening waits for the end of the frame and captures the screen before
 * ToggleActive shows the console, while closing drops the picture and hides it at once. The shown
 * state lives in m_console; the panel, mask and button letter are set from it. SendLogs hands the
 * work to m_skerryGameLogs and shows the status it reports.
 */
#include "tools/console/ConsoleUI.h"

#include <cmath>

#include "backend/kit/Application.h"
#include "config/build/BuildConfig.h"
#include "engine/async/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "tools/console/ConsoleLog.h"
#include "tools/console/SkerryGameLogs.h"

DESCRIBE(ConsoleUI) {
    FIELDS(m_console, m_panel, m_backgroundMask, m_status);
    OPTIONAL_FIELDS(m_buttonText, m_previousSessionsToggle, m_skerryGameLogs, m_openDebugLogListener);
    METHODS(Toggle, SendLogs);
}

void ConsoleUI::OnAwake() {
    m_backgroundMask->SetEnabled(false);
    if (m_buttonText) m_buttonText->SetText("L");
    m_openDebugLogListener.StartListening(this);
    InitSequence().Start(this);
}

Routine ConsoleUI::InitSequence() {
    Transform& view = *GetTransform();
    const Vector3 position = view.LocalPosition();
    // Moved far off for the first frame, so that the console can be active without being seen; the
    // position is restored just before it is hidden.
    view.SetLocalPosition({0, 10000, 0});
    co_await EndOfFrame();
    view.SetLocalPosition(position);
    m_console->SetShow(false);
    m_panel->SetActive(m_console->Show());
}

Routine ConsoleUI::CoShow() {
    co_await EndOfFrame();
    // Taken before the console shows, so the picture is of the game.
    try {
        m_screenshot = Graphics::CaptureScreen();
    } catch (const std::exception&) {
        // A failed capture does not stop the console from opening; GetScreenshot then returns an
        // empty string.
        m_screenshot.reset();
    }
    ToggleActive();
}

void ConsoleUI::OnDestroy() {
    m_openDebugLogListener.StopListening();
    Super::OnDestroy();
}

void ConsoleUI::Toggle() {
    if (!m_console->Show()) {
        CoShow().Start(this);
        return;
    }
    m_screenshot.reset();
    ToggleActive();
}

void ConsoleUI::ToggleActive() {
    m_console->SetShow(!m_console->Show());
    m_panel->SetActive(m_console->Show());
    m_backgroundMask->SetEnabled(m_console->Show());
    if (m_buttonText) m_buttonText->SetText(m_console->Show() ? "X" : "L");
}

void ConsoleUI::SetError(bool hasError) {
    if (!m_buttonText) return;
    if (const Ref<Image> image = m_buttonText->GetComponentInParent<Image>()) {
        // Green and blue of 0 leave red, and of 1 white; the image's alpha is kept.
        const float g = hasError ? 0 : 1;
        image->SetColor({1, g, g, image->GetColor().a});
    }
}

std::string ConsoleUI::ScaledPng(const Bitmap& screen) {
    constexpr int Height = 960;
    // Keeps the proportions at a height of 960: a 1920 by 1080 screen becomes 1707 by 960.
    const int width = int(std::nearbyint(double(screen.Width()) / screen.Height() * Height));
    Bitmap scaled({width, Height});
    for (int row = 0; row < Height; ++row) {
        for (int column = 0; column < width; ++column) {
            scaled.SetPixel(column, row, screen.Sample(float(column) / width, float(row) / Height).WithAlpha(1));
        }
    }
    return scaled.EncodePng();
}

std::string ConsoleUI::GetScreenshot() const {
    return m_screenshot ? ScaledPng(*m_screenshot) : std::string();
}

void ConsoleUI::SendLogs() {
    m_status->SetText("");
    if (!m_skerryGameLogs) return;
    // The upload's own requests stay out of the log that it sends.
    const bool wasLogging = Skerry::Application::IsInternalLoggerEnabled();
    Skerry::Application::EnableInternalLogger(/*logHttpRequests=*/false);
    m_skerryGameLogs->PostToSkerry(
        m_previousSessionsToggle && m_previousSessionsToggle->IsOn(),
        {this, [this, wasLogging](const std::string& status) {
             m_status->SetText(status);
             // The state from before the send decides whether the logger stays on, now with the
             // build's own setting for requests.
             if (wasLogging) {
                 Skerry::Application::EnableInternalLogger(BuildConfig::EnableSkerryHttpRequestsLogger());
             } else {
                 Skerry::Application::DisableInternalLogger();
             }
         }});
}
