/*
 * Turns game events into Android notifications and keeps the player's permission for them.
 * Requests become PendingNotification objects held in memory under their internal id; they reach
 * the platform only when the app loses focus or quits, and coming back to the foreground dismisses
 * those on display. OnContextStart subscribes to the events and creates the platform, while Init
 * waits for the config before it reports that it is done. Permission is asked for through a
 * mailbox message, and the answer is stored in the user preferences, which NotificationsAllowed
 * reads together with the platform's authorization.
 */
#include "services/notifications/GameNotificationsManager.h"

#include <algorithm>
#include <stdexcept>

#include "backend/kit/Consents.h"
#include "backend/profile/CoreProgressBase.h"
#include "core/events/EventManager.h"
#include "core/events/records/NotificationEvents.h"
#include "core/events/streams/StreamExtensions.h"
#include "core/services/IUserPrefs.h"
#include "core/util/logging/Debug.h"
#include "core/util/runtime/DateTimeUtils.h"
#include "engine/base/Format.h"
#include "engine/device/Device.h"
#include "engine/reflect/Describe.h"
#include "services/mailbox/InternalMailbox.h"
#include "services/mailbox/Messages.h"
#include "services/notifications/NotificationsConfig.h"
#include "services/notifications/NotificationsPermissionPopup.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/generic/MessagePopup.h"

DESCRIBE(GameNotificationsManager) {
    INJECTS(m_userPrefs, m_notificationsConfig, m_coreProgress, m_mailbox);
    STATE(m_initialized, m_isPlatformReady);
}

namespace {

constexpr const char* ProductName = "Slingcart";
constexpr const char* SmallIcon = "notification_small";
constexpr const char* LargeIcon = "notification_large";

} // namespace

PendingNotification::PendingNotification(std::string id, std::shared_ptr<IGameNotification> notification)
    : Id(std::move(id)), Notification(std::move(notification)) {
    // The rest of the class, and the scheduling code, use Notification without checking it for
    // null.
    if (!Notification) throw std::invalid_argument("notification");
}

std::string PendingNotification::ToString() const {
    // A missing delivery time or internal id is printed as 0.
    const std::optional<DateTime> time = Notification->DeliveryTime();
    return "Id : " + Id + " \r\n" + Format("Internal Id : {0}", Notification->InternalId().value_or(0)) + " \r\n" +
           "Platform : Android \r\n" + Format("DeliveryTime : {0}", time ? time->ToUnixMilliseconds() : 0) + " \r\n" +
           "Title : " + Notification->Title() + " \r\n" + "Message : " + Notification->Body() + " \r\n";
}

GameNotificationsManager::GameNotificationsManager() = default;
GameNotificationsManager::~GameNotificationsManager() = default;

void GameNotificationsManager::OnContextStart() {
    StreamExtensions::OnApplicationFocusAsObservable().Subscribe(m_disposables,
                                                                 [this](bool focus) { OnApplicationFocus(focus); });
    // Quitting counts as losing focus, since the pending notifications would otherwise be lost
    // with the process.
    StreamExtensions::OnApplicationQuitAsObservable().Subscribe(m_disposables, [this] { OnApplicationFocus(false); });
    EventManager::AsObservable<NotificationRequestEvent>().Subscribe(
        m_disposables, [this](const NotificationRequestEvent& request) { OnNotificationRequested(request); });
    EventManager::AsObservable<NotificationCancelEvent>().Subscribe(
        m_disposables, [this](const NotificationCancelEvent& cancel) { OnNotificationCancelled(cancel); });
    // Once the popup has been shown there is nothing left to record. Otherwise the first opening
    // sets the flag, whoever opened it, and First ends the subscription.
    if (!PermissionPopupShown()) {
        PopupHost::PopupOpenAsObservable<NotificationsPermissionPopup>().First().Subscribe(
            m_disposables, [this] { SetPermissionPopupShown(true); });
    }
    // Asks only on the exact levels listed. With levels 10 and 25, it asks at 25 but not at 26;
    // players already past the last level are handled by ShowPermissionPopupCheck.
    EventManager::Connect(SimpleEvent::LevelCompleted, this, [this] {
        const auto& levels = m_notificationsConfig->Data().PermissionQuerySagaLevels;
        if (std::ranges::count(levels, m_coreProgress->CurrentSagaLevel()) > 0 && !PermissionGiven() &&
            !NotificationsAllowed()) {
            RequestNotificationPermissionPopup();
        }
    });
    Initialize({GameNotificationChannel(GenericChannel, "Generic Game Channel", "Generic notifications")});
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    // The exchange sets the flag and tests its old value in one step, so a second call throws
    // before it can replace the platform.
    if (std::exchange(m_isPlatformReady, true)) throw std::logic_error("NotificationsManager already initialized.");
    m_platform = std::make_unique<AndroidNotificationsPlatform>(Device::Current().Notifications());
    for (const GameNotificationChannel& channel : channels) {
        // The first channel with an id becomes the default one.
        if (m_platform->DefaultChannelId.empty()) m_platform->DefaultChannelId = channel.Id;
        m_platform->RegisterChannel(channel);
    }
    if (!m_platform) {
        Debug::LogError("Notifications Manager Initialization failed, Platform is NULl!");
        return;
    }
    m_pendingNotifications.clear();
    OnForegrounding();
}

void GameNotificationsManager::Init(InitCallback onInitDone) {
    // The config may load later than this call, and the permission check needs its levels. Until
    // then onInitDone is not called and m_initialized stays false.
    m_notificationsConfig->AppConfigLoaded().WhereTrue().First().Subscribe(m_disposables, [this, onInitDone] {
        ShowPermissionPopupCheck();
        m_initialized = true;
        onInitDone(GetTypeInfo());
    });
}

void GameNotificationsManager::Dispose() {
    m_disposables.Clear();
}

bool GameNotificationsManager::NotificationsAllowed() const {
    // The player's setting and the device's authorization must both hold. NotificationsEnabled is
    // a separate switch from the config, and ScheduleNotification checks both.
    return m_userPrefs->GetBool(NotificationsEnabledKey) && m_platform && m_platform->Authorized();
}

bool GameNotificationsManager::NotificationsEnabled() const {
    return m_notificationsConfig->Data().NotificationsEnabled;
}

bool GameNotificationsManager::NotificationsEligible() const {
    return Skerry::Consents::IsFeatureEligible(Skerry::Consents::Fev::PushMessages);
}

bool GameNotificationsManager::PermissionGiven() const {
    // Set when permission is granted from the popup. Turning notifications off later does not
    // clear it, so the level check does not ask such a player again.
    return m_userPrefs->GetBool(PermissionGivenKey);
}

bool GameNotificationsManager::PermissionPopupShown() const {
    return m_userPrefs->GetBool(PermissionPopupShownKey);
}

void GameNotificationsManager::SetPermissionPopupShown(bool shown) {
    m_userPrefs->SetBool(PermissionPopupShownKey, shown);
}

std::optional<std::string> GameNotificationsManager::StartedFromNotification() const {
    std::string title;
    if (!m_isPlatformReady || !m_platform || !m_platform->StartedFromNotification(title)) return std::nullopt;
    return title;
}

void GameNotificationsManager::ScheduleTestNotification() {
    NotificationRequestEvent request;
    request.NotificationId = TestNotificationId;
    // The test takes the normal path, so the app must lose focus early enough: if less than
    // MinimumNotificationTime is left by then, the notification is dropped.
    request.DeliveryTime = DateTimeUtils::LocalNow().AddSeconds(10);
    EventManager::Send(request);
}

void GameNotificationsManager::ShowPermissionPopupCheck() {
    const auto& levels = m_notificationsConfig->Data().PermissionQuerySagaLevels;
    // The check for an empty list must come first, because max_element would then return the end,
    // which cannot be dereferenced. With levels 10 and 25 this asks from level 26 on, if the popup
    // was never shown.
    if (!levels.empty() && m_coreProgress->CurrentSagaLevel() > *std::ranges::max_element(levels) &&
        !PermissionPopupShown()) {
        RequestNotificationPermissionPopup();
    }
}

void GameNotificationsManager::RequestNotificationPermissionPopup() {
    if (!m_mailbox->HasMessageOfType<RequestNotificationsPermissionMessage>())
        m_mailbox->Post<RequestNotificationsPermissionMessage>();
}

std::shared_ptr<IGameNotification> GameNotificationsManager::CreateNotification() {
    if (!m_isPlatformReady) throw std::logic_error("Must call Initialize() first.");
    return m_platform ? m_platform->CreateNotification(ProductName) : nullptr;
}

void GameNotificationsManager::OnNotificationRequested(const NotificationRequestEvent& request) {
    const NotificationsConfigData::LocalNotificationData* entry =
        m_notificationsConfig->GetNotificationData(request.NotificationId);
    if (!entry) {
        Debug::LogError("Tried to schedule non existing notification with id " + request.NotificationId);
        return;
    }
    // An entry switched off in the config is an expected case, so it is skipped without an error.
    if (!entry->Enabled) return;
    const std::shared_ptr<IGameNotification> notification = CreateNotification();
    if (!notification) return;
    notification->SetInternalId(entry->InternalId);
    notification->SetTitle(!request.TitleOverride.empty() ? request.TitleOverride
                                                          : Kestrom::Localizer::Localize(entry->Title));
    notification->SetBody(!request.MessageOverride.empty() ? request.MessageOverride
                                                           : Kestrom::Localizer::Localize(entry->Message));
    notification->SetSmallIcon(SmallIcon);
    notification->SetLargeIcon(LargeIcon);
    notification->SetStyle(AndroidGameNotification::BigTextStyle);
    notification->SetDeliveryTime(request.DeliveryTime);
    // Must come after the config's id has been set, so that the override wins; 0 means no
    // override. Requests for one entry with different overrides can be pending side by side, where
    // the config's id would make each replace the last.
    if (request.InternalIdOverride != 0) notification->SetInternalId(request.InternalIdOverride);
    ScheduleNotification(PendingNotification(entry->Id, notification), false);
}

void GameNotificationsManager::ScheduleNotification(PendingNotification pending, bool forceSchedule) {
    if (!m_isPlatformReady) Debug::LogError("Unable to schedule notification, Manager not initialized");
    if (!NotificationsEnabled() || !NotificationsAllowed() || !m_platform) return;
    if (forceSchedule) return m_platform->ScheduleNotification(pending.Notification);
    // Read before `pending` is moved from. A later request with the same id replaces the earlier
    // one: two requests with id 7 leave only the second.
    const int id = pending.Notification->InternalId().value_or(0);
    m_pendingNotifications.insert_or_assign(id, std::move(pending));
}

// Whatever goes wrong on the way, nothing stays pending for the next time.
void GameNotificationsManager::ScheduleAllPendingNotifications() {
    // When notifications are not allowed the pending ones are kept, and are considered again at
    // the next loss of focus.
    if (m_pendingNotifications.empty() || !NotificationsAllowed()) return;
    std::vector<PendingNotification> list;
    for (const auto& [id, pending] : m_pendingNotifications) {
        list.push_back(pending);
    }
    const DateTime now = DateTimeUtils::LocalNow();
    // Goes backwards, because erasing shifts the elements behind the index. The index is compared
    // before it is decremented, so a list of 3 visits 2, 1, 0 and the unsigned value never wraps
    // within the loop.
    for (auto index = list.size(); index-- > 0;) {
        const std::optional<DateTime> time = list[index].Notification->DeliveryTime();
        // Drops what has no delivery time or is due too soon, or already past. The sort below
        // relies on this when it dereferences the time.
        if (time && *time - now >= MinimumNotificationTime) continue;
        m_pendingNotifications.erase(list[index].Notification->InternalId().value_or(0));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::ranges::stable_sort(
        list, {}, [](const PendingNotification& pending) { return pending.Notification->DeliveryTime()->Ticks(); });
    try {
        // Badges follow the order of delivery, so the numbers can only be given after the sort:
        // notifications due at 9:00, 12:00 and 18:00 get 1, 2 and 3.
        int badge = 0;
        for (const PendingNotification& pending : list) {
            pending.Notification->SetBadgeNumber(++badge);
            m_platform->ScheduleNotification(pending.Notification);
        }
    } catch (const std::exception& error) {
        // A failure abandons the rest of the list; those already handed to the platform stay
        // there.
        Debug::LogError(std::string("[Notifications] ") + error.what());
    }
    m_pendingNotifications.clear();
}

void GameNotificationsManager::OnNotificationCancelled(const NotificationCancelEvent& cancel) {
    if (!m_isPlatformReady) {
        Debug::LogError("Unable to cancel notifications, Manager not initialized");
        return;
    }
    if (!m_platform) return;
    // A given internal id goes before the config's. A notification requested with
    // InternalIdOverride has to be cancelled by that same id, as the lookup by NotificationId
    // finds only the config's.
    int internalId = cancel.InternalNotificationId;
    if (internalId != 0) {
        m_platform->CancelNotification(internalId);
    } else if (const auto* entry = m_notificationsConfig->GetNotificationData(cancel.NotificationId)) {
        internalId = entry->InternalId;
        m_platform->CancelNotification(internalId);
    }
    // The notification may still be waiting here or may already be with the platform, so it is
    // removed from both.
    m_pendingNotifications.erase(internalId);
}

void GameNotificationsManager::OnApplicationFocus(bool hasFocus) {
    if (!m_platform || !m_isPlatformReady) return;
    if (hasFocus) return OnForegrounding();
    m_platform->OnBackground();
    ScheduleAllPendingNotifications();
}

void GameNotificationsManager::OnForegrounding() {
    m_platform->OnForeground();
    m_platform->DismissAllDisplayedNotifications();
}

void GameNotificationsManager::SetNotificationsPermission(bool enabled, bool fromPopup, Delegate<> callback) {
    if (!enabled) {
        // Passes false even when the popup was the source, so a refusal does not set
        // PermissionGivenKey.
        SetNotificationsPermissionInternal(false, false);
        if (callback) callback();
        return;
    }
    // If the device refuses, the stored setting stays as it was and the player is told. The
    // callback runs in either case, after the setting is stored, and gets no result, so the caller
    // must read the outcome from the manager.
    const auto onAnswer = [this, fromPopup, callback](bool granted) {
        if (granted) {
            SetNotificationsPermissionInternal(true, fromPopup);
        } else {
            ShowDeviceDisabledNotificationsMessage();
        }
        if (callback) callback();
    };
    // Without a platform there is nobody to ask, so the setting is stored as if granted;
    // NotificationsAllowed still returns false until a platform exists.
    if (!m_platform) return onAnswer(true);
    m_platform->AskForAuthorization(onAnswer);
}

void GameNotificationsManager::ShowDeviceDisabledNotificationsMessage() {
    PopupHost::Show<MessagePopup>({{"title", "NOTIFICATIONS/DeviceNotificationsDisabledTitle"},
                                   {"message", "NOTIFICATIONS/DeviceNotificationsDisabled"}});
}

void GameNotificationsManager::SetNotificationsPermissionInternal(bool allowed, bool fromPopup) {
    m_userPrefs->SetBool(NotificationsEnabledKey, allowed);
    if (fromPopup) m_userPrefs->SetBool(PermissionGivenKey, true);
    m_userPrefs->Save();
}
