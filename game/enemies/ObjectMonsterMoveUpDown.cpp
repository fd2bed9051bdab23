/*
 * Moves a body down and up on an endless tween and stretches a thread sprite to match. Start
 * records the rest height and the thread's top, which UpdateLine needs on each tween update. Dead
 * ends the motion and starts the fades.
 */
#include "game/enemies/ObjectMonsterMoveUpDown.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

// Starts from the sprite's present alpha and writes back alpha alone, so its tint is kept.
void FadeOut(engine::SpriteRenderer* sprite, float seconds) {
    if (!sprite) return;
    engine::Tweens::ToProperty(
        *sprite, [](engine::SpriteRenderer& s) { return s.color().a; },
        [](engine::SpriteRenderer& s, float a) {
            engine::Color c = s.color();
            c.a = a;
            s.SetColor(c);
        },
        0.0f, seconds);
}

}  // namespace

void ObjectMonsterMoveUpDown::Fields(engine::FieldVisitor& v) {
    v.Field("m_range", m_range);
    v.Field("m_moveTime", m_moveTime);
    v.Field("m_healthReduce", m_healthReduce);
    v.Field("m_monster", m_monster);
    v.Field("m_line", m_line);
    v.Field("m_lineHead", m_lineHead);
}

void ObjectMonsterMoveUpDown::Start() {
    m_dead = false;
    engine::Transform* body = m_monster.Get();
    if (!body) return;
    m_startPosY = body->localPosition().y;
    // The position is the sprite's centre, so half the height is added: centre -0.5 and height 1
    // give a top of 0.
    if (const engine::SpriteRenderer* line = m_line.Get())
        m_lineTop = line->transform().localPosition().y + line->size().y / 2.0f;
    engine::TransformTweens::DOLocalMoveY(*body, m_startPosY - m_range, m_moveTime)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnUpdate([self = engine::Ref<ObjectMonsterMoveUpDown>(this)] {
            if (ObjectMonsterMoveUpDown* monster = self.Get()) monster->UpdateLine();
        });
}

void ObjectMonsterMoveUpDown::UpdateLine() {
    engine::SpriteRenderer* line = m_line.Get();
    const engine::Transform* body = m_monster.Get();
    if (!line || !body) return;
    // With a start of 3 and the body at -1, the height is 5; a top of 0 then puts the centre at
    // -2.5.
    const float height = std::abs(body->localPosition().y - m_startPosY) + 1.0f;
    line->SetSize({line->size().x, height});
    // Sprites are drawn about their centre: the thread's top stays at the anchor as it grows.
    engine::Transform& t = line->transform();
    t.SetLocalPosition({t.localPosition().x, m_lineTop - height / 2.0f, t.localPosition().z});
}

void ObjectMonsterMoveUpDown::OnDestroy() {
    // The endless move and the fades may still be running here, and they act on these objects.
    if (engine::Transform* body = m_monster.Get()) engine::TransformTweens::DOKill(*body);
    if (engine::SpriteRenderer* line = m_line.Get()) engine::Tweens::Kill(*line);
    if (engine::SpriteRenderer* head = m_lineHead.Get()) engine::Tweens::Kill(*head);
}

void ObjectMonsterMoveUpDown::Dead() {
    m_dead = true;
    // UpdateLine runs from this tween, so the thread also keeps its last length while it fades.
    if (engine::Transform* body = m_monster.Get()) engine::TransformTweens::DOKill(*body);
    FadeOut(m_line.Get(), THREAD_FADE_SECONDS);
    FadeOut(m_lineHead.Get(), THREAD_FADE_SECONDS);
}

}  // namespace game
