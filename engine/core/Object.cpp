#include "engine/core/Object.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

// Slot 0 is never used, so a default ObjectId never resolves.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> freeSlots;
    return freeSlots;
}

int g_liveCount = 0;

}  // namespace

Object::Object() {
    auto& slots = Slots();
    auto& freeSlots = FreeSlots();
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = this;
    m_id = {index, slots[index].generation};
    ++g_liveCount;
}

Object::~Object() {
    Slot& slot = Slots()[m_id.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(m_id.index);
    --g_liveCount;
}

Object* Object::Resolve(ObjectId id) {
    const auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& slot = slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

int Object::LiveCount() { return g_liveCount; }

}  // namespace engine
