/*
 * Holds the display code the store tiles share: mark, lock, picture and the unlock text's
 * animation. Derived tiles call these helpers from their Init, and Unlock later turns a shown tile
 * into an owned one without a new setup.
 */
#include "game/meta/StoreTile.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaUi.h"

namespace game {

std::string StoreTile::UnlockText(int level) { return "UNLOCK\nAT LEVEL " + std::to_string(level); }

void StoreTile::Fields(engine::FieldVisitor& v) {
    v.Field("m_avatar", m_avatar);
    v.Field("m_check", m_check);
    v.Field("m_lock", m_lock);
}

void StoreTile::Focus(bool focused) { MetaUi::Show(m_check, focused); }

// The mark's visibility is itself the state; no separate flag is kept.
bool StoreTile::focused() const { return MetaUi::Shown(m_check); }

void StoreTile::Unlock() {
    MetaUi::Show(m_lock, false);
    if (engine::Image* avatar = m_avatar.Get()) avatar->SetColor(OWNED_COLOUR);
}

void StoreTile::SetAvatar(const std::string& sprite, bool owned, bool nativeSize) {
    engine::Image* avatar = m_avatar.Get();
    if (!avatar) return;
    if (nativeSize) {
        MetaUi::SetIcon(avatar, sprite);
    } else {
        // An empty sprite name hides the picture on this path.
        avatar->gameObject().SetActive(!sprite.empty());
        avatar->SetSprite(sprite);
    }
    avatar->SetColor(owned ? OWNED_COLOUR : LOCKED_COLOUR);
}

void StoreTile::AnimationUnlock(const engine::Ref<engine::Text>& text, bool active) {
    engine::Text* label = text.Get();
    if (!active || !label) return;
    engine::GameObject& object = label->gameObject();
    engine::Transform& t = label->transform();
    object.SetActive(true);
    // Ends tweens still running on this text, so two animations don't fight over its scale.
    engine::TransformTweens::DOKill(t);
    engine::Ref<engine::GameObject> shown(object);
    engine::Sequence& grow = engine::Tweens::NewSequence();
    // The times add up: wait until 1.0 s, grow until 1.5 s, shrink until 2.0 s, then hide.
    grow.AppendInterval(UNLOCK_DELAY)
        .Append(engine::TransformTweens::DOScale(t, UNLOCK_GROW, UNLOCK_STEP_SECONDS))
        .Append(engine::TransformTweens::DOScale(t, 0.0f, UNLOCK_STEP_SECONDS))
        .AppendCallback([shown] {
            if (engine::GameObject* o = shown.Get()) o->SetActive(false);
        });
    // Ties the sequence to the same transform that DOKill is given above.
    grow.SetTarget(t);
}

}  // namespace game
