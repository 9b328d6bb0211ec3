#pragma once

// Gives a program that opens one sketcher after another in a single process, as the test programs do, a host as a new
// process has it: the environment and the switches as they were at the first call, the settings, repositories and
// part preferences at their defaults, no command and no undo step, a new part, and no message box logged or answer
// queued. Call it with no Application alive.
void ResetHost();
