/*
 * Registers OnRescue by name, so the marker has a receiver, and exposes the skin id as a field.
 */
#include "game/core/CutSceneRescue.h"

#include "engine/core/FieldVisitor.h"

namespace game {

void CutSceneRescue::Fields(engine::FieldVisitor& v) { v.Field("m_skin", m_skin); }

void CutSceneRescue::Awake() { Messages("OnRescue", &CutSceneRescue::OnRescue); }

}  // namespace game
