#pragma once

// Gives the system the memory that the heap holds free, as it does not by itself: after much has been freed at once,
// while the system may have run out.
void ReturnFreeMemory();
