#pragma once
// The module's own bitmap resources: the glyphs with which the base form dresses the suite's
// components.

namespace framework {

// Registers the resources once; later calls do nothing.
void RegistrarRecursos();

}  // namespace framework
