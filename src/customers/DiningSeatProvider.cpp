/*
 * Searches tables for seats that are available or dirty. The static searches accept any list of
 * tables, and the member versions hand them the provider's own list. All of them share one walk,
 * which goes table by table and seat by seat, so the order of both lists decides which seat is
 * found first.
 */
#include "customers/DiningSeatProvider.h"

#include "platform/core/SceneObject.h"

namespace bistro::customers {

namespace {

using Tables = std::vector<platform::Ref<DiningTable>>;

// Visits the seats of the active tables in designer order until `visit` answers false.
template <class F>
void ForEachSeat(const Tables& tables, F&& visit) {
    for (const platform::Ref<DiningTable>& t : tables) {
        const DiningTable* table = t.Get();
        if (!table || !table->sceneObject().activeInHierarchy()) continue;
        for (const platform::Ref<DiningSeat>& s : table->seats) {
            if (DiningSeat* seat = s.Get()) {
                // Returns from the whole walk, not just the inner loop, so a visitor that has its
                // seat is not called again for later tables.
                if (!visit(seat)) return;
            }
        }
    }
}

}  // namespace

bool DiningSeatProvider::TryGetEmptySeat(const Tables& tables, DiningSeat*& seat) {
    // Cleared before the walk, so a failed search leaves null and not the caller's old pointer.
    seat = nullptr;
    ForEachSeat(tables, [&](DiningSeat* s) {
        if (!s->IsAvailable()) return true;
        seat = s;
        return false;
    });
    return seat != nullptr;
}

bool DiningSeatProvider::TryGetDirtySeat(const Tables& tables, DiningSeat*& seat) {
    seat = nullptr;
    ForEachSeat(tables, [&](DiningSeat* s) {
        if (!s->IsDirty()) return true;
        seat = s;
        return false;
    });
    return seat != nullptr;
}

std::vector<DiningSeat*> DiningSeatProvider::GetDirtySeats(const Tables& tables) {
    std::vector<DiningSeat*> dirty;
    ForEachSeat(tables, [&](DiningSeat* s) {
        if (s->IsDirty()) dirty.push_back(s);
        // Answers true even after a match, because this search needs every dirty seat and not just
        // the first.
        return true;
    });
    return dirty;
}

bool DiningSeatProvider::TryGetEmptySeat(DiningSeat*& seat) const {
    return TryGetEmptySeat(tables, seat);
}

bool DiningSeatProvider::TryGetDirtySeat(DiningSeat*& seat) const {
    return TryGetDirtySeat(tables, seat);
}

std::vector<DiningSeat*> DiningSeatProvider::GetDirtySeats() const {
    return GetDirtySeats(tables);
}

int DiningSeatProvider::GetUnlockedTableCount() const {
    int count = 0;
    for (const platform::Ref<DiningTable>& t : tables) {
        // The same active test as in the seat walk, so a table that is counted is also one whose
        // seats are searched.
        if (const DiningTable* table = t.Get(); table && table->sceneObject().activeInHierarchy())
            ++count;
    }
    return count;
}

}  // namespace bistro::customers
