#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

/// The pets popup: the pet's skills (Default, Magnet, Heart) and its skins in two tabs, each a
/// list and the chosen item's details. A skin is unlocked by one video, a skill by its number
/// of videos; either is then selected. The pet drawn wears the skin and flies as the skill
/// looked at. The coin box shows what the chosen skin has mined (refreshed every 0.1 s, up to
/// 10000, where it shakes until claimed). It always opens on the skills tab.
///
/// A skill that needs no video counts as unlocked (the stored default lists only skill 1, so
/// the Default skill would otherwise be locked while in use).
class PopupPet : public engine::Behaviour {
    ENGINE_COMPONENT(PopupPet)

public:
    static constexpr const char* PLACEMENT_SKIN = "UNLOCK_PET_SKIN";
    static constexpr const char* PLACEMENT_SKILL = "UNLOCK_PET_SKILL";
    static constexpr float MINING_REFRESH_SECONDS = 0.1f;
    static constexpr const char* LIST_CONTENT = "scroll/Viewport/Content";
    static constexpr const char* LIST_TEMPLATE = "scroll/Viewport/item";

    /// The coin counter.
    engine::Ref<engine::Text> m_textTotalCoin;
    /// The coins the pet has mined so far.
    engine::Ref<engine::Text> m_textMiningCoin;
    /// The pet's figure.
    engine::Ref<engine::SkeletonGraphic> m_petSpine;
    /// The skins tab's list (children list content and item template).
    engine::Ref<engine::GameObject> m_skinContent;
    /// The skills tab's list (child list content).
    engine::Ref<engine::GameObject> m_skillContent;
    /// The chosen skin's details, shown on the skins tab.
    engine::Ref<engine::GameObject> m_skinSelected;
    /// The chosen skill's details, shown on the skills tab.
    engine::Ref<engine::GameObject> m_skillSelected;
    /// The skills tab's toggle.
    engine::Ref<engine::Toggle> m_tabSkill;
    /// The box of mined coins, shaken and set back at its resting place.
    engine::Ref<engine::GameObject> m_boxCoin;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void TabSkillOnclick(bool isOn);
    void TabSkinOnclick(bool isOn);
    void SkinItemOnclick(engine::Toggle& toggle);
    void SkillItemOnclick(engine::Toggle& toggle);
    void SelectSkinOnclick();
    void SelectSkillOnclick();
    void UnlockSkinOnclick();
    void UnlockSkillOnclick();
    void ClaimCoinOnclick();
    void CloseOnclick();

    void OnUpdateCoin(int coins);
    void OnUpdateSkin();
    void OnUpdateSkill();

    /// The items whose details are shown (none before one is).
    engine::GameObject* skinSelecting() const;
    engine::GameObject* skillSelecting() const;
    bool itemCreating() const { return m_itemCreating; }
    bool boxShaking() const { return m_boxShaking; }
    /// A skill counts as unlocked: listed, or needing no video.
    static bool SkillUnlocked(int skill);
    /// The pet's animation for a skill: "fly", "fly_magnet" or "fly_heart".
    static std::string FlyAnimation(int skill);

private:
    void InitSkills();
    void InitSkillInfo(engine::GameObject& item);
    engine::Routine InitSkins();
    void InitSkinItem(engine::GameObject& item);
    void InitSkinInfo(engine::GameObject& item);
    engine::Routine InitPetAnim();
    void StartPetAnim();
    /// True when the box is full (the refresh stops there).
    bool UpdateMiningCoin();
    engine::Routine IMiningTimer();
    void StartMining();
    void StopShake();
    void WireToggle(engine::GameObject& item, bool skin);
    engine::Transform* SkillList() const;
    engine::Transform* SkinList() const;

    engine::Vector3 m_boxRest;
    engine::Ref<engine::GameObject> m_skinSelecting;
    engine::Ref<engine::GameObject> m_skillSelecting;
    bool m_itemCreating = false;
    bool m_boxShaking = false;
    engine::CoroutineHandle m_skinBuilder;
    engine::CoroutineHandle m_mining;
};

}  // namespace game
