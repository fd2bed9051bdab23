/*
 * Gives each engine object a slot in one global table and takes the slot back in the destructor.
 * The generation goes up as the object dies, so old ids fail even once the slot is reused. Nothing
 * here locks, so objects must not be made or destroyed on several threads at once.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/ObjectsGone.h"

namespace engine {

uint32_t Object::TakeSlot() {
    if (s_firstFree != 0) {
        uint32_t index = s_firstFree;
        s_firstFree = s_slots[index].nextFree;
        return index;
    }
    if (s_slotCount == s_slotCapacity) {
        uint32_t capacity = std::max<uint32_t>(s_slotCapacity * 2, 1024);
        Slot* grown = new Slot[capacity];
        std::copy(s_slots, s_slots + s_slotCount, grown);
        delete[] s_slots;
        s_slots = grown;
        s_slotCapacity = capacity;
    }
    if (s_slotCount == 0) s_slotCount = 1;  // slot 0 stays empty
    return s_slotCount++;
}

Object::Object() {
    uint32_t index = TakeSlot();
    // Must follow TakeSlot, which may move the table.
    Slot& slot = s_slots[index];
    slot.object = this;
    slot.nextFree = 0;
    m_id = {index, slot.generation};
    ++s_liveCount;
}

Object::~Object() {
    Slot& slot = s_slots[m_id.index];
    slot.object = nullptr;
    ++slot.generation;
    slot.nextFree = s_firstFree;
    s_firstFree = m_id.index;
    --s_liveCount;
    ++ObjectsGone::s_count;
}

int Object::LiveCount() { return s_liveCount; }

void Object::ResetSlotOrder() {
    s_firstFree = 0;
    // Walking down and pushing each free slot at the head leaves the lowest first: free slots 2
    // and 5 are handed out as 2, then 5. The loop ends before slot 0.
    for (uint32_t index = s_slotCount; index-- > 1;) {
        if (s_slots[index].object != nullptr) continue;
        s_slots[index].nextFree = s_firstFree;
        s_firstFree = index;
    }
}

}  // namespace engine
