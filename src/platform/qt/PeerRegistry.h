#pragma once
// Which peer draws which control. Each peer's .cpp registers the model class it draws with a
// PeerRegistrar; a control gets the peer of the most derived class it is an instance of.

#include <functional>
#include <memory>

#include "ui/Control.h"

namespace nmqt {

using PeerMatch = std::function<bool(ui::Control&)>;
using PeerFactory = std::function<std::unique_ptr<ui::ControlPeer>(ui::Control&)>;

// `depth` orders the matches: a class derived from another registers a higher depth than it
// (TBitBtn 3 over TButton 2 over TWinControl 1).
void registerPeer(int depth, PeerMatch match, PeerFactory factory);
// The peer of the best match, or null when no registered class matches.
std::unique_ptr<ui::ControlPeer> makePeer(ui::Control& control);

template <class Model, class Peer>
struct PeerRegistrar {
    explicit PeerRegistrar(int depth) {
        registerPeer(
            depth, [](ui::Control& c) { return dynamic_cast<Model*>(&c) != nullptr; },
            [](ui::Control& c) -> std::unique_ptr<ui::ControlPeer> {
                auto peer = std::make_unique<Peer>(static_cast<Model&>(c));
                peer->syncAll();
                return peer;
            });
    }
};

}  // namespace nmqt
