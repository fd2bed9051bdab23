#pragma once

namespace game {

/// The auto-fire camera's zoom profile for a room.
enum class CameraZoomRoomType { Normal = 0, Boss = 1 };

}  // namespace game
