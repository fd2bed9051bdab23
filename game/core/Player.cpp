#include "game/core/Player.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/frame/MainModel.h"

namespace game {

void Player::Awake() {
    parent = transform().parent();
    MainModel::currentPlayer = engine::Ref<PlayerCharacter>(this);
}

void Player::OnDestroy() {
    if (MainModel::currentPlayer.Get() == this) MainModel::currentPlayer.Reset();
}

void Player::Fields(engine::FieldVisitor& v) { v.Field("m_immortalTime", m_immortalTime); }

bool Player::Immortal() const { return engine::Time::time - m_startImmortal < m_immortalTime; }

bool Player::isDead() const { return MainModel::health <= 0; }

int Player::Direction() const { return transform().localScale().x >= 0 ? 1 : -1; }

}  // namespace game
