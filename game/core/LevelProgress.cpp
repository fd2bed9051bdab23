/*
 * Picks which map levels the strip shows and runs its animation. Start records the template's y
 * and parks the strip out of view; OnEnterInGame then fills the nodes around m_centerIndex and
 * calls Show. Show slides the strip in, lets FillConnections run once the slide is complete, and
 * schedules the slide out by a delayed call. The callbacks hold a Ref and look the strip up again,
 * because it may be destroyed while they wait.
 */
#include "game/core/LevelProgress.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/frame/GameExtension.h"
#include "game/frame/LevelConfig.h"
#include "game/frame/MainModel.h"

namespace game {

namespace {

// Getter and setter pair for ToProperty, so a tween moves y alone while x keeps its current value.
float AnchoredY(engine::RectTransform& rect) { return rect.anchoredPosition().y; }
void SetAnchoredY(engine::RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.anchoredPosition().x, y}); }

}  // namespace

void LevelProgress::Fields(engine::FieldVisitor& v) {
    v.Field("m_rectTransform", m_rectTransform);
    v.Field("m_canvasGroup", m_canvasGroup);
    v.Field("m_nodes", m_nodes);
    v.Field("m_centerIndex", m_centerIndex);
}

void LevelProgress::Awake() { GameController::readyEvent.Add(this, &LevelProgress::OnEnterInGame); }

void LevelProgress::Start() {
    // Must be read before ResetView, which overwrites it. A template y of 100 parks the strip at
    // -100; it slides to 0 and later back to -100.
    if (engine::RectTransform* rect = m_rectTransform.Get()) m_yAxis = rect->anchoredPosition().y;
    ResetView();
}

void LevelProgress::OnDestroy() {
    GameController::readyEvent.Remove(this, &LevelProgress::OnEnterInGame);
    KillTweens();
}

// The slide and the fade run on the rectangle and the group, while the delayed slide out and the
// fill sequence are targeted at this component, so all three targets have to be cleared.
void LevelProgress::KillTweens() {
    if (engine::RectTransform* rect = m_rectTransform.Get()) engine::Tweens::Kill(*rect);
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) engine::Tweens::Kill(*group);
    engine::Tweens::Kill(*this);
}

// Hides every node because OnEnterInGame switches on only those it needs, and empties the fills so
// that they can run from 0.
void LevelProgress::ResetView() {
    if (engine::RectTransform* rect = m_rectTransform.Get()) SetAnchoredY(*rect, -m_yAxis);
    if (engine::CanvasGroup* group = m_canvasGroup.Get()) group->SetAlpha(0.0f);
    for (LevelProgressNode& node : m_nodes) {
        GameExtension::SetActive(node.node, false);
        GameExtension::SetActive(node.progress, false);
        if (engine::Image* fill = node.fill.Get()) fill->SetFillAmount(0.0f);
    }
}

// Level 0 and anything below it shows TUTORIAL_TEXT instead of a number. Without a level list the
// node counts as an ordinary one.
bool LevelProgress::UpdateNodeView(LevelProgressNode& node, int level) {
    GameExtension::SetActive(node.node, true);
    GameExtension::SetActive(node.progress, true);
    if (engine::Text* text = node.nodeText.Get()) text->SetText(level <= 0 ? TUTORIAL_TEXT : std::to_string(level));
    const LevelConfig* config = LevelConfig::instance.Get();
    const bool boss = config && config->IsBossLevel(level);
    GameExtension::SetActive(node.normalIcon, !boss);
    GameExtension::SetActive(node.bossIcon, boss);
    return boss;
}

void LevelProgress::OnEnterInGame() {
    if (MainModel::IsChallenge() || MainModel::IsAutoFire()) return;
    const LevelConfig* config = LevelConfig::instance.Get();
    const int c = m_centerIndex;
    // The nodes up to c + 2 are written below, so a center index of 2 needs five nodes.
    if (!config || c < 0 || static_cast<int>(m_nodes.size()) < c + 3) {
        engine::Log::Error("LevelProgress: needs the level list and at least " + std::to_string(c + 3) + " nodes");
        return;
    }
    // The stored map level is outside input: the nodes beside it saturate rather than wrap.
    const int level = MainModel::mapLevel;
    auto plus = [](int a, int b) { return engine::Mathf::SaturatingAdd(a, b); };
    // Leaves out the nodes that would stand for levels below 0. With c = 2, level 1 gives first =
    // 1, so only node 1 is shown, for level 0; level 5 gives -3, clamped to 0, and nodes 1 and 0
    // show 4 and 3. The subtraction is done in 64 bits so that a very low stored level cannot
    // overflow it.
    const int first = static_cast<int>(std::clamp<int64_t>(int64_t{c} - level, 0, c));
    for (int i = c - 1; i >= first; --i) UpdateNodeView(m_nodes[i], plus(level, i - c));
    const bool boss = UpdateNodeView(m_nodes[c], level);
    const int count = static_cast<int>(config->levels.size());
    // A boss level ends the strip, and so does the end of the list: with 10 levels, level 9 has no
    // next node.
    if (!boss && plus(level, 1) != count) {
        const int next = plus(level, 1);
        const bool nextBoss = UpdateNodeView(m_nodes[c + 1], next);
        if (plus(next, 1) != count && !nextBoss) {
            const int bossLevel = config->GetNextBossLevel(next);
            // When the next boss is the next level itself there is nothing further to show, and
            // the last node stays hidden.
            if (bossLevel != next) UpdateNodeView(m_nodes[c + 2], bossLevel);
        }
    }
    Show();
}

void LevelProgress::Show() {
    engine::RectTransform* rect = m_rectTransform.Get();
    engine::CanvasGroup* group = m_canvasGroup.Get();
    if (!rect || !group) return;
    // Clears a show still in progress, whose delayed slide out would otherwise hide the new one
    // too early.
    KillTweens();
    engine::Tweens::ToProperty(*group, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, 1.0f, SLIDE_TIME);
    engine::Ref<LevelProgress> self(*this);
    engine::Tweens::ToProperty(*rect, &AnchoredY, &SetAnchoredY, 0.0f, SLIDE_TIME).OnComplete([self] {
        if (LevelProgress* strip = self.Get()) strip->FillConnections();
    });
    const float back = -m_yAxis;
    // Counted from the start of the show: the slide in ends at 0.5 s, the slide out starts at 2.0
    // s and is over at 2.5 s.
    engine::Tweens::DelayedCall(SHOW_TIME, [self, back] {
        LevelProgress* strip = self.Get();
        engine::RectTransform* shown = strip ? strip->m_rectTransform.Get() : nullptr;
        engine::CanvasGroup* faded = strip ? strip->m_canvasGroup.Get() : nullptr;
        if (!shown || !faded) return;
        engine::Tweens::ToProperty(*faded, &engine::CanvasGroup::alpha, &engine::CanvasGroup::SetAlpha, 0.0f,
                                   SLIDE_TIME);
        engine::Tweens::ToProperty(*shown, &AnchoredY, &SetAnchoredY, back, SLIDE_TIME);
    }).SetTarget(*this);
}

// Each fill starts where the one before it ends, and a node without a fill image takes no time.
// Four images start at 0, 0.3, 0.6 and 0.9 s, and the pop follows at 1.2 s. Nodes left hidden
// still take their turn, so the timing does not depend on how many are shown.
void LevelProgress::FillConnections() {
    auto& sequence = engine::Tweens::NewSequence();
    float at = 0.0f;
    for (LevelProgressNode& node : m_nodes) {
        engine::Image* fill = node.fill.Get();
        if (!fill) continue;
        sequence.Insert(at, GameExtension::DOFillAmount(*fill, 1.0f, FILL_TIME));
        at += FILL_TIME;
    }
    engine::Ref<LevelProgress> self(*this);
    sequence.AppendCallback([self] {
        LevelProgress* strip = self.Get();
        if (!strip || strip->m_centerIndex >= static_cast<int>(strip->m_nodes.size())) return;
        if (engine::GameObject* current = strip->m_nodes[strip->m_centerIndex].node.Get()) {
            engine::TransformTweens::DOScale(current->transform(), engine::Vector3{POP_SCALE, POP_SCALE, 1.0f},
                                             POP_TIME)
                .SetEase(engine::Ease::OutElastic);
        }
    });
    // Lets KillTweens find the sequence.
    sequence.SetTarget(*this);
}

}  // namespace game
