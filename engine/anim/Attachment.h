#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

/// What a slot shows, as a renderer needs it: a named box (placeholder artwork) placed relative
/// to the slot's bone. `type` is the kind written in the data ("region", "point", "boundingbox").
struct Attachment {
    std::string name;
    std::string type = "region";
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color = Color::white();
};

}  // namespace engine
