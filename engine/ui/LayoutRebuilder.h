#pragma once

#include <vector>

namespace engine {

class LayoutGroup;
class Object;
class RectTransform;

// Keeps layouts up to date with dirty flags: a change that can move or resize laid-out rects marks the
// outermost layout controller it affects, and pending rebuilds run once, at the canvas update before hit
// tests and drawing. A rebuild computes sizes children first and places parents first, widths before
// heights; layouts it resizes further down are rebuilt after it in the same update. Main thread only.
class LayoutRebuilder {
public:
    // Marks the layout that `rect` takes part in (its own controller, and the groups above it) as dirty.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the subtree of `rect` now (the shop needs its cards placed before it scrolls to the top).
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Runs the pending rebuilds, after looking for children added, removed, reordered or (de)activated
    // under every layout group.
    static void RebuildPending();
    static bool isRebuilding();

private:
    friend class LayoutGroup;
    static void RegisterGroup(LayoutGroup* group);
    static void UnregisterGroup(LayoutGroup* group);
};

}  // namespace engine
