/*
 * Decides once, at Start: any mapLevel other than 0 switches the object off.
 */
#include "game/core/LockCutscene.h"

#include "engine/core/GameObject.h"
#include "game/frame/MainModel.h"

namespace game {

void LockCutscene::Start() {
    if (MainModel::mapLevel != 0) gameObject().SetActive(false);
}

}  // namespace game
