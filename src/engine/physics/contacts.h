// Trigger contacts from one physics step to the next: which touching pairs began, went on or
// ended. Pairs are keyed by the colliders' registration serials and kept sorted, so the events of
// a step come out in one fixed order whatever order the broad phase found them in.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Collider;

struct ContactPair {
    std::uint64_t firstSerial = 0, secondSerial = 0;  // firstSerial < secondSerial
    Collider* first = nullptr;
    Collider* second = nullptr;

    bool operator<(const ContactPair& o) const {
        return firstSerial != o.firstSerial ? firstSerial < o.firstSerial
                                            : secondSerial < o.secondSerial;
    }
};

struct ContactChanges {
    std::vector<ContactPair> began, stayed, ended;  // stayed includes the pairs that began
};

class ContactTracker {
public:
    // Takes the pairs touching this step (sorted, no repeats) and tells what changed.
    void Update(const std::vector<ContactPair>& touching, ContactChanges& changes);
    // Drops every contact of a collider that left the world, with no end reported.
    void Forget(std::uint64_t serial);

private:
    std::vector<ContactPair> current_;
};

}  // namespace engine
