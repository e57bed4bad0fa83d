/*
 * Keeps one list of matches and factories, and builds a control's peer from the deepest entry that
 * matches.
 */
#include "qt/PeerRegistry.h"

#include <vector>

namespace nmqt {
namespace {

struct Entry {
    int depth;
    PeerMatch match;
    PeerFactory factory;
};

// Created on first use, so registrars may run during static initialisation in any order.
std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

void registerPeer(int depth, PeerMatch match, PeerFactory factory) {
    entries().push_back({depth, std::move(match), std::move(factory)});
}

std::unique_ptr<ui::ControlPeer> makePeer(ui::Control& control) {
    const Entry* best = nullptr;
    // At equal depths the entry registered first wins.
    for (const Entry& e : entries())
        if ((!best || e.depth > best->depth) && e.match(control)) best = &e;
    return best ? best->factory(control) : nullptr;
}

}  // namespace nmqt
