// The data layer's fake application server, built into this test program as well.
#include "platform/data/FakeServer_support.cpp"
