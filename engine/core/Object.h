#pragma once

#include <cstdint>

namespace engine {

/// Identity of a live engine object: a slot and the generation the slot had when the object was made.
/// Once the object is gone the slot's generation moves on and the id no longer resolves.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of every engine object (game objects and components). Gives each object an id that
/// weak handles (`Ref<T>`) and events use to tell whether it still exists.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// This object's id; stays the same for its whole life.
    ObjectId id() const { return m_id; }
    /// A number unique among live objects (the slot index).
    int GetInstanceID() const { return static_cast<int>(m_id.index); }
    /// The object with this id, or nullptr once it has been destroyed. Inline: every handle
    /// and event goes through it.
    static Object* Resolve(ObjectId id) {
        if (id.index >= s_slotCount) return nullptr;
        const Slot& slot = s_slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    /// True while the object with this id exists.
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    /// Number of live objects (for tests and leak checks).
    static int LiveCount();
    /// Hands out the free slots lowest first from now on, as a new process does, so that
    /// objects made after it get ids in the order a new process gives them (the harness calls
    /// it between tests). Live objects and the ids of gone ones are untouched.
    static void ResetSlotOrder();

private:
    // The slot table: slot 0 is never used, so a default ObjectId never resolves. Free slots
    // form a list through `nextFree`, the last freed first. The table is never freed, so
    // objects may still go while the program's statics are torn down.
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
        uint32_t nextFree = 0;
    };
    static uint32_t TakeSlot();

    static inline constinit Slot* s_slots = nullptr;
    static inline constinit uint32_t s_slotCount = 0;
    static inline constinit uint32_t s_slotCapacity = 0;
    static inline constinit uint32_t s_firstFree = 0;  // 0: none
    static inline constinit int s_liveCount = 0;

    ObjectId m_id;
};

}  // namespace engine
