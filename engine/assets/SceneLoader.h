#pragma once

#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SceneHandle.h"

namespace engine {

/// Loads named scenes from the scene templates of the catalog (entries of kind "scene"). A
/// switch replaces the active scene: the old scene's objects are destroyed (OnDisable and
/// OnDestroy run), objects kept with Engine::DontDestroyOnLoad stay, and the new scene's objects
/// are built from the template and woken. A "first instance wins" singleton is a component that,
/// in Awake, keeps itself (and calls DontDestroyOnLoad) when no instance is set yet and destroys
/// its object otherwise.
class SceneLoader {
public:
    /// Reads the scene's template now and switches to it at the start of the next frame. False
    /// (logged; the active scene stays) when the scene cannot be loaded.
    static bool LoadScene(std::string_view name, AssetCatalog& catalog = AssetCatalog::Main());
    /// Reads the scene's template and switches to it now (start-up, tests).
    static bool LoadSceneNow(std::string_view name, AssetCatalog& catalog = AssetCatalog::Main());
    /// Loads the scene in later frames. With `activateOnLoad` false the loaded scene waits until
    /// SceneHandle::Activate. `priority` orders it among asset requests ready in the same frame.
    /// A switch requested later, before this one happened, replaces it (this handle then fails).
    static SceneHandle LoadSceneAsync(std::string_view name, bool activateOnLoad = true, int priority = 0,
                                      AssetCatalog& catalog = AssetCatalog::Main());
};

}  // namespace engine
