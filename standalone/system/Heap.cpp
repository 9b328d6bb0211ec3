/*
 * Hands free heap pages back with malloc_trim, keeping no padding.
 */
#include "standalone/system/Heap.h"

#include <malloc.h>

void ReturnFreeMemory() { malloc_trim(0); }
