/*
 * Registers the picker button classes so that they can be created by name.
 */
#include "suite/Pickers.h"

namespace suite {
namespace {
const ui::ClassRegistrar<TKNivel> kKNivel("TKNivel");
const ui::ClassRegistrar<TLxDivPol> kLxDivPol("TLxDivPol");
const ui::ClassRegistrar<TLxHora> kLxHora("TLxHora");
}  // namespace
}  // namespace suite
