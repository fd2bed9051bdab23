/*
 * Puts a coloured tag before each message and passes it to the engine log when the switch for that
 * kind is on. Identifier doesn't log anything itself: callers pass an id through it while building
 * their message.
 */
#include "game/frame/AppLogger.h"

#include "engine/platform/Log.h"

namespace game {

void AppLogger::Info(std::string_view message) {
    if (m_showInfo) engine::Log::Info("<color=white>INFO:</color> " + std::string(message));
}

void AppLogger::Debug(std::string_view message) {
    if (m_showDebug) engine::Log::Info("<color=orange>DEBUG:</color> " + std::string(message));
}

void AppLogger::Error(std::string_view message) {
    if (m_showError) engine::Log::Info("<color=red>ERROR:</color> " + std::string(message));
}

std::string AppLogger::Identifier(std::string_view id) {
    if (id.empty() || m_logIdentifiers) return std::string(id);
    return HIDDEN_IDENTIFIER;
}

}  // namespace game
