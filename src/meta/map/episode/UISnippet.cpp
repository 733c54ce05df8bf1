/*
 * Plays a snippet's reveal clip and holds the caller for the snippet's own delay.
 */
#include "meta/map/episode/UISnippet.h"

#include "engine/animation/clip/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "meta/map/episode/BezierPathPoints.h"

DESCRIBE(UISnippet) {
    FIELDS(m_id, m_order, m_delayAfterEnd);
    OPTIONAL_FIELDS(m_path);
}

Routine UISnippet::PlayRevealAnimation(std::string clip) {
    // A snippet without a player or without this clip still waits below, so the group keeps its
    // pace.
    if (const auto player = GetComponent<ClipPlayer>(); player && player->HasClip(clip)) player->Play(clip);
    co_await RealSeconds(m_delayAfterEnd);
}
