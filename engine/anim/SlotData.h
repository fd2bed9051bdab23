#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

/// A slot of a skeleton's data: a place on a bone that shows one attachment at a time.
/// `attachmentName` is the key shown in the setup pose ("" for none); skins map keys to
/// attachments.
struct SlotData {
    std::string name;
    int index = 0;
    int boneIndex = 0;
    std::string attachmentName;
    Color color = Color::white();
};

}  // namespace engine
