/*
 * Dresses the object on start only while m_setOnstart is set; otherwise nothing changes until
 * SetDifficulty is called.
 */
#include "level/session/DifficultyLooks.h"

#include "config/parameters/MetaGameParameters.h"
#include "engine/reflect/Describe.h"

DESCRIBE(DifficultyBase) {
    FIELDS(m_setOnstart);
    INJECTS(m_diffContent);
}

DESCRIBE(PlayButtonDifficulty) {
    FIELDS(m_assets);
}

DESCRIBE(PopupDifficulty) {
    FIELDS(m_assets);
    INJECTS(m_metaGame);
}

void DifficultyBase::OnStart() {
    if (m_setOnstart) SetDifficulty();
}

void PopupDifficulty::SetDifficulty() {
    // The layout flag is read on each call and picks between holder and holderTest.
    m_diffContent->SetDifficultyContent(m_assets, m_metaGame->Data().failScreenLayoutConfig.improvement);
}
