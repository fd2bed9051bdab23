/*
 * Holds one list of priced decorations per room slot and passes each list to the visitor under its
 * own name. The keys use underscores, as in deco_right, where ThemeUI calls the same slot
 * deco-right.
 */
#pragma once

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "game/home/DecoInfo.h"

namespace game {

/// The priced decoration choices of each slot of the home room.
struct ThemeInfo {
    std::vector<DecoInfo> wall;
    std::vector<DecoInfo> bed;
    std::vector<DecoInfo> curtains;
    std::vector<DecoInfo> deco_right;
    std::vector<DecoInfo> deco_left;
    std::vector<DecoInfo> deco;
    std::vector<DecoInfo> paint;

    void Fields(engine::FieldVisitor& v) {
        v.Field("wall", wall);
        v.Field("bed", bed);
        v.Field("curtains", curtains);
        v.Field("deco_right", deco_right);
        v.Field("deco_left", deco_left);
        v.Field("deco", deco);
        v.Field("paint", paint);
    }
};

}  // namespace game
