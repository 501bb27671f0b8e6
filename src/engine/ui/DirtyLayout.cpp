#include "engine/core/Object.h"
#include "engine/ui/LayoutGroup.h"

#include <unordered_set>

namespace engine::ui {

namespace {

bool HasGroup(const Object* o) { return o && o->GetComponent<LayoutGroup>() != nullptr; }

// Collects the objects below `o` (and `o`) whose layout must be made again, and forgets the
// changes noted on them. Only the paths to noted changes are walked.
void Collect(Object& o, std::vector<Object*>& dirty) {
    const Object::LayoutChange change = o.TakeLayoutChange();
    // A new size or new inputs change what the object reports to a group above it and the sizes
    // below it; a new place matters only to a group placing it (which puts it back).
    if (change.size || change.inputs || (change.place && HasGroup(o.parent()))) dirty.push_back(&o);
    // Children that came, went or moved: only a group of this object places them.
    if (change.children && HasGroup(&o)) dirty.push_back(&o);
    if (!change.below) return;
    for (std::size_t i = 0; i < o.childCount(); ++i) Collect(*o.child(i), dirty);
}

// The object whose layout covers a change at `o`: up through the parents while a parent's group
// sizes or places the one below it, and never above the canvas.
Object* LayoutRoot(Object* o, const Object& top) {
    while (o != &top && HasGroup(o->parent())) o = o->parent();
    return o;
}

}  // namespace

void LayoutChanged(Object& root) {
    std::vector<Object*> dirty;
    Collect(root, dirty);
    if (dirty.empty()) return;
    std::unordered_set<const Object*> roots;
    for (Object*& o : dirty) {
        o = LayoutRoot(o, root);
        roots.insert(o);
    }
    auto coveredAbove = [&](const Object* o) {
        for (; o != &root && o->parent(); o = o->parent()) {
            if (roots.count(o->parent())) return true;
        }
        return false;
    };
    // each root once, in the order met, unless a root above it lays it out too
    std::unordered_set<const Object*> done;
    for (Object* o : dirty) {
        if (done.insert(o).second && !coveredAbove(o)) ForceLayout(*o);
    }
}

}  // namespace engine::ui
