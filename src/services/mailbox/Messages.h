/*
 * Ties each message class to the action that handles it and to the id that gives its priority. The
 * base templates supply Priority and ActionType, so most classes have no body and serve as plain
 * signals: the mailbox holds one of each at a time, and the action has to find its data elsewhere.
 * The two classes with a field override Equals, so that messages with different values can wait
 * together. The order of running comes from the ids, so moving a declaration changes nothing.
 */
#pragma once

#include "backend/operations/VideoAdChestType.h"
#include "services/mailbox/IMessage.h"

#include <string>

// Every kind of message, in the order in which they run, with the action that handles it.

struct AccountRecoverMessage
    : NonPersistentMessage<class AccountRecoverAction, MessagePriorities::ACCOUNT_RECOVER_MESSAGE> {};
// Persistent messages carry no data, because the mailbox stores the class name alone and rebuilds
// the message from it. A new one must also be added to PERSISTENT_MESSAGES in InternalMailbox.cpp.
struct CheckCustomAvatarsMessage
    : PersistentMessage<class CheckCustomAvatarsAction, MessagePriorities::CHECK_CUSTOM_AVATARS> {};
struct FreeGiftCheckMessage
    : NonPersistentMessage<class FreeGiftCheckAction, MessagePriorities::FREE_GIFT_CHECK_MESSAGE> {};
struct DownloadsCheckMessage
    : NonPersistentMessage<class DownloadsCheckAction, MessagePriorities::DOWNLOADS_CHECK_MESSAGE> {};
struct BirdUnlockMessage : NonPersistentMessage<class BirdUnlockAction, MessagePriorities::BIRD_UNLOCK_MESSAGE> {};
struct CheckFreePowerUpsMessage
    : NonPersistentMessage<class CheckFreePowerUpsAction, MessagePriorities::CHECK_FREE_POWERUPS_MESSAGE> {};
struct CheckFreeIAPMessage : NonPersistentMessage<class CheckFreeIAPAction, MessagePriorities::CHECK_FREE_IAP_MESSAGE> {
};
struct StarChestUpdateMessage
    : NonPersistentMessage<class StarChestUpdateAction, MessagePriorities::STAR_CHEST_UPDATE_MESSAGE> {};
struct CheckChapterStatusMessage
    : NonPersistentMessage<class CheckChapterStatusAction, MessagePriorities::CHECK_CHAPTER_STATUS_MESSAGE> {};
struct SunChestUpdateMessage
    : NonPersistentMessage<class SunChestUpdateAction, MessagePriorities::SUN_CHEST_UPDATE_MESSAGE> {};
// Has the same id as SunChestUpdateMessage but is another class, so the two are not equal and can
// both be queued. Between them the one posted first runs first.
struct SunChestUpdateAfterRewardsMessage
    : NonPersistentMessage<class SunChestUpdateAfterRewardsAction, MessagePriorities::SUN_CHEST_UPDATE_MESSAGE> {};
struct CheckStarChestRewardMessage
    : PersistentMessage<class CheckStarChestRewardAction, MessagePriorities::AVATAR_STAR_CHEST_MESSAGE> {};
struct TeamVsTeamEventEndMessage
    : NonPersistentMessage<class TeamVsTeamEventEndAction, MessagePriorities::TEAM_VS_TEAM_EVENT_END_MESSAGE> {};
struct TeamVsTeamEventStartMessage
    : NonPersistentMessage<class TeamVsTeamEventStartAction, MessagePriorities::TEAM_VS_TEAM_EVENT_START_MESSAGE> {};
// Holds no amount, so several posts before the map runs it count as one.
struct TeamVsTeamTokenFlowMessage
    : NonPersistentMessage<class TeamVsTeamTokenFlowAction, MessagePriorities::TEAM_VS_TEAM_EVENT_TOKEN_FLOW_MESSAGE> {
};
struct TeamVsTeamRewardMessage
    : NonPersistentMessage<class TeamVsTeamRewardMessageAction, MessagePriorities::TEAM_VS_TEAM_ROUND_REWARD_MESSAGE> {
};
struct BonfireEndMessage : PersistentMessage<class BonfireEndAction, MessagePriorities::BONFIRE_END_MESSAGE> {};
struct BonfireStartMessage : PersistentMessage<class BonfireStartAction, MessagePriorities::BONFIRE_START_MESSAGE> {};
// Unlike the start and end messages of the same event, this one is not persistent, so a queue
// loaded from the save file never contains it.
struct BonfireTokenFlowMessage
    : NonPersistentMessage<class BonfireTokenFlowAction, MessagePriorities::BONFIRE_TOKEN_FLOW_MESSAGE> {};
struct ShopEventEndMessage : PersistentMessage<class ShopEventEndAction, MessagePriorities::SHOP_EVENT_END_MESSAGE> {};
struct ShopEventStartMessage
    : PersistentMessage<class ShopEventStartAction, MessagePriorities::SHOP_EVENT_START_MESSAGE> {};
struct ShopEventTokenFlowMessage
    : NonPersistentMessage<class ShopEventTokenFlowAction, MessagePriorities::SHOP_EVENT_TOKEN_FLOW_MESSAGE> {};
struct EndGameEventEndMessage
    : PersistentMessage<class EndGameEventEndAction, MessagePriorities::END_GAME_EVENT_END_MESSAGE> {};
struct EndGameEventStartMessage
    : PersistentMessage<class EndGameEventStartAction, MessagePriorities::END_GAME_EVENT_START_MESSAGE> {};
struct EndGameTokenFlowMessage
    : NonPersistentMessage<class EndGameTokenFlowAction, MessagePriorities::END_GAME_TOKEN_FLOW_MESSAGE> {};
// Uses the same action as CheckChapterStatusMessage under another id. As a separate class it is
// not equal to the first, so one run can check the chapter at two points.
struct CheckChapterAfterEndGameMessage
    : NonPersistentMessage<class CheckChapterStatusAction, MessagePriorities::CHECK_CHAPTER_STATUS_EOC_MESSAGE> {};
struct FeatureUnlockMessage
    : NonPersistentMessage<class FeatureUnlockAction, MessagePriorities::FEATURE_UNLOCK_MESSAGE> {};
struct TutorialCheckMessage
    : NonPersistentMessage<class TutorialCheckAction, MessagePriorities::TUTORIAL_CHECK_MESSAGE> {};
struct ShowBrewerPopupMessage
    : NonPersistentMessage<class ShowBrewerPopupAction, MessagePriorities::SHOW_BREWER_POPUP_MESSAGE> {};
// GameNotificationsManager posts this to have the player asked about notifications.
struct RequestNotificationsPermissionMessage
    : PersistentMessage<class RequestNotificationsPermissionAction,
                        MessagePriorities::REQUEST_NOTIFICATIONS_PERMISSION_MESSAGE> {};
struct ShowStarChestTooltipMessage
    : NonPersistentMessage<class ShowStarChestTooltipAction, MessagePriorities::SHOW_STAR_CHEST_TOOLTIP_MESSAGE> {};
// The four sunflower messages share one id, so they run in the order of posting: a welcome tooltip
// posted before this popup runs before it.
struct ShowSunflowerPopupMessage
    : NonPersistentMessage<class ShowSunflowerPopupAction, MessagePriorities::SHOW_SUNFLOWER_POPUP_MESSAGE> {};
struct ShowSunflowerLastDayMessage
    : NonPersistentMessage<class ShowSunflowerLastDayAction, MessagePriorities::SHOW_SUNFLOWER_POPUP_MESSAGE> {};
struct ShowSunflowerWelcomeTooltipMessage
    : NonPersistentMessage<class ShowSunflowerWelcomeTooltipAction, MessagePriorities::SHOW_SUNFLOWER_POPUP_MESSAGE> {};
struct ShowSunflowerResetTooltipMessage
    : NonPersistentMessage<class ShowSunflowerResetTooltipAction, MessagePriorities::SHOW_SUNFLOWER_POPUP_MESSAGE> {};
struct PlayerCommMessage : NonPersistentMessage<class PlayerCommAction, MessagePriorities::PLAYER_COMM_MESSAGE> {};

// Stands for one chest type. It has no default constructor, which CreateOneOf needs, so it could
// not join the persistent messages as it is.
struct VideoAdChestMessage : NonPersistentMessage<class VideoAdChestAction, MessagePriorities::VIDEO_AD_CHEST_MESSAGE> {
    explicit VideoAdChestMessage(VideoAdChestType type) : Type(type) {}

    // The cast gives null for a message of another class, which makes them unequal. Two messages
    // with the same Type are equal and the second is dropped; with different types both stay
    // queued, in the order of posting.
    bool Equals(const IMessage& other) const override {
        const auto* message = dynamic_cast<const VideoAdChestMessage*>(&other);
        return message && message->Type == Type;
    }

    // Constant, because the mailbox compares only when a message is added: a later change could
    // leave two equal messages in the queue.
    const VideoAdChestType Type;
};

struct SeasonalOfferMessage
    : NonPersistentMessage<class SeasonalOfferMessageAction, MessagePriorities::SEASONAL_OFFER_MESSAGE> {
    // Takes the id by value and moves it in, so a temporary string is not copied.
    explicit SeasonalOfferMessage(std::string offerId) : OfferId(std::move(offerId)) {}

    // Offers are told apart by the exact text of the id, including its case. To remove one offer
    // from the queue, pass a message with the same OfferId.
    bool Equals(const IMessage& other) const override {
        const auto* message = dynamic_cast<const SeasonalOfferMessage*>(&other);
        return message && message->OfferId == OfferId;
    }

    const std::string OfferId;
};

struct RaceEventCheckUnlimitedLivesMessage : NonPersistentMessage<class RaceEventCheckUnlimitedLivesAction,
                                                                  MessagePriorities::RACE_EVENT_CHECK_UNLIMITED_LIVES> {
};
// Holds no position. A second update posted while one is queued is dropped, so the action must
// read the position when it runs.
struct RaceEventPositionUpdateMessage
    : NonPersistentMessage<class RaceEventPositionUpdateAction, MessagePriorities::RACE_EVENT_POSITION_UPDATE_MESSAGE> {
};
struct RaceEventStartMessage
    : NonPersistentMessage<class RaceEventStartAction, MessagePriorities::RACE_EVENT_START_MESSAGE> {};
struct RaceEventTierEndMessage
    : NonPersistentMessage<class RaceEventTierEndAction, MessagePriorities::RACE_EVENT_TIER_END_MESSAGE> {};
struct SLTMapTokenFlowMessage
    : NonPersistentMessage<class SLTMapTokenFlowAction, MessagePriorities::SLT_MAP_TOKEN_FLOW_MESSAGE> {};
struct SLTEventStartMessage
    : NonPersistentMessage<class SLTEventStartAction, MessagePriorities::SLT_EVENT_START_MESSAGE> {};
struct SLTShowPopupMessage : NonPersistentMessage<class SLTShowPopupAction, MessagePriorities::SLT_SHOW_POPUP_MESSAGE> {
};
struct SLTCheckRewardsMessage
    : NonPersistentMessage<class SLTCheckRewardsAction, MessagePriorities::SLT_CHECK_REWARDS_MESSAGE> {};
struct RaceEventEndMessage : NonPersistentMessage<class RaceEventEndAction, MessagePriorities::RACE_EVENT_END_MESSAGE> {
};
