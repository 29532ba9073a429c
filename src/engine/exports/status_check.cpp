#include "quillforge/quillforge.h"

int32_t StatusCheckNative() { return 1; }
