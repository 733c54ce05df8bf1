#pragma once

#include "core/events/EventManager.h"

// The backend session, consent, content download and errors.

enum class ConsentAnswer;
enum class LoginState;

struct Event_SkerryStartLogin : EventManager::Event {};

struct Event_SkerryRetryLogin : EventManager::Event {};

// A relogin starts, or a login attempt has finished.
struct SkerryLoginStatus : EventManager::Event {
    SkerryLoginStatus() = default;
    explicit SkerryLoginStatus(LoginState state) : State(state) {}

    LoginState State{};
};

struct GdprConsentUpdated : EventManager::Event {
    GdprConsentUpdated() = default;
    explicit GdprConsentUpdated(ConsentAnswer answer) : Answer(answer) {}

    ConsentAnswer Answer{};
};

struct RequestConsentsUpdate : EventManager::Event {};

// The splash allows content to be downloaded.
struct StartContentDownload : EventManager::Event {};

struct SkerryAssetMetadataUpdated : EventManager::Event {};

// The queue of client operations is about to be sent.
struct OperationQueueStartEvent : EventManager::Event {};

// Asks for the network-error popup.
struct NetworkError : EventManager::Event {};
