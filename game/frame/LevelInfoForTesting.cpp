/*
 * Counts taps on a hidden target and shows the map level for a while once a burst is long enough.
 * Taps arrive through the "Trigger" message bound in Awake.
 */
#include "game/frame/LevelInfoForTesting.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"
#include "game/frame/DecimalText.h"
#include "game/frame/MainModel.h"

namespace game {

void LevelInfoForTesting::Fields(engine::FieldVisitor& v) {
    v.Field("m_levelInfo", m_levelInfo);
    v.Field("m_levelText", m_levelText);
}

void LevelInfoForTesting::Awake() { Messages("Trigger", &LevelInfoForTesting::Trigger); }

void LevelInfoForTesting::OnDestroy() { StopAllCoroutines(); }

void LevelInfoForTesting::Trigger() {
    ++m_counting;
    // Each tap restarts the countdown; otherwise the first tap's timer would clear the count in
    // the middle of a longer burst.
    StopCoroutine(m_coroutine);
    m_coroutine = StartCoroutine(IResetCount());
    // Testing for equality shows the panel once per burst: an eleventh tap only pushes the reset
    // back.
    if (m_counting != TAPS_TO_SHOW) return;
    if (engine::Text* text = m_levelText.Get()) text->SetText("Level " + DecimalText::FromInt(MainModel::mapLevel));
    if (engine::GameObject* panel = m_levelInfo.Get()) panel->SetActive(true);
    StartCoroutine(IHide());
}

engine::Routine LevelInfoForTesting::IResetCount() {
    co_await engine::WaitSeconds(BURST_GAP);
    m_counting = 0;
}

engine::Routine LevelInfoForTesting::IHide() {
    co_await engine::WaitSeconds(SHOW_TIME);
    if (engine::GameObject* panel = m_levelInfo.Get()) panel->SetActive(false);
}

}  // namespace game
