#pragma once
// The application object lives with the forms it owns.
#include "ui/Forms.h"
