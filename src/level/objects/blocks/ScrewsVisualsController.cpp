/*
 * Runs an endless routine that tweens the _Offset of the shared rivet material from 0 to -1, over
 * and over.
 */
#include "level/objects/blocks/ScrewsVisualsController.h"

#include "engine/async/Tween.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "level/model/database/GameDatabase.h"
#include "level/model/database/GameDatabaseConfig.h"

DESCRIBE(ScrewsVisualsController) {
    FIELDS(m_scrollDuration, m_scrollDellay);
    INJECTS(m_gameDatabase);
}

void ScrewsVisualsController::OnStart() {
    // The sweep reads the material from the database's assets, so the routine starts only once the
    // database reports that it is initialized.
    m_gameDatabase->Initialized().WhereTrue().Subscribe(this, [this] { StartRoutine(Shine()); });
}

Routine ScrewsVisualsController::Shine() {
    while (true) {
        Tween::Value(this, 0, -1, m_scrollDuration,
                     [this](float offset) { m_gameDatabase->Assets().BlockRivetMat->SetFloat("_Offset", offset); });
        co_await Seconds(m_scrollDellay);
    }
}
