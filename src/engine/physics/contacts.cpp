// The contact tracker: a merge of last step's sorted pairs with this step's.
#include "engine/physics/contacts.h"

#include <algorithm>

namespace engine {

// Walks the old and new pairs side by side in serial order: old {A, B} and new {B, C} report A
// ended, C began, and B and C stayed. Unsorted or repeated input would report false changes.
void ContactTracker::Update(const std::vector<ContactPair>& touching, ContactChanges& changes) {
    changes.began.clear();
    changes.stayed = touching;
    changes.ended.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < touching.size()) {
        if (j == touching.size() || (i < current_.size() && current_[i] < touching[j])) {
            changes.ended.push_back(current_[i++]);
        } else if (i == current_.size() || touching[j] < current_[i]) {
            changes.began.push_back(touching[j++]);
        } else {
            ++i, ++j;
        }
    }
    current_ = touching;
}

// Checks both serials because the collider may be on either side; erasing keeps the rest sorted.
void ContactTracker::Forget(std::uint64_t serial) {
    std::erase_if(current_, [serial](const ContactPair& p) {
        return p.firstSerial == serial || p.secondSerial == serial;
    });
}

}  // namespace engine
