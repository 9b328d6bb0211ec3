#pragma once

// What the input in hand has changed stays an undo step of its own when the running command ends. Without this, the
// steps of a command become one then.
void QOV_NewDlgTransaction();
