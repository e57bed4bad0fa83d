#pragma once
// The suite's picker buttons that the forms only dress: the organisation level, the political
// division and the time of day.

#include "ui/Buttons.h"

namespace suite {

class TKNivel : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TKNivel)
};

class TLxDivPol : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TLxDivPol)
};

class TLxHora : public ui::TSpeedButton {
public:
    NM_COMPONENT_CLASS(TLxHora)
};

}  // namespace suite
