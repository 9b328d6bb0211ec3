// Lets a host check that what it has loaded is this library.
extern "C" int ZAXSkuCommandsMarker() { return 1; }
